#include "plugin/registration.h"

#include "plugin/tyxQuickDoubleValidator.h"
#include "plugin/tyxQuickFont.h"

#include <QQmlEngine>

namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

template <typename T>
void creatable(const char* uri, const char* name)
{
    qmlRegisterType<T>(uri, kMajorVersion, kMinorVersion, name);
}

template <typename T>
void uncreatable(const char* uri, const char* name, const char* reason)
{
    qmlRegisterUncreatableType<T>(uri, kMajorVersion, kMinorVersion, name, QLatin1String(reason));
}

} // namespace

void registerQmlTypes(const char* uri)
{
    creatable<tyxQuickFont>(uri, "TYXFont");
    creatable<tyxQuickDoubleValidator>(uri, "TYXDoubleValidator");
}
