/*
 * Brings the module into a QML engine. Loading the library logs two lines, and constructing the
 * plug-in takes over the host's collector. Qt then calls registerTypes, and after it
 * initializeEngine, which adds the import paths and context properties.
 */
#include "plugin/tyxQuick.h"

#include "plugin/registration.h"
#include "plugin/tyxQuickRoot.h"
#include "utils/GarbageCollection.h"
#include "utils/logging.h"
#include "views/columnview/touchlist/tyxQuickTouchList.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

#include <stdexcept>

namespace {

void logLibraryLoad()
{
    qCDebug(log_tyx_svg) << "init"
                         << "tyx.svg";
    qCDebug(log_quick) << "init"
                       << "tyx.quick";
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(logLibraryLoad)

tyxQuick::tyxQuick()
{
    const QObject* application = QCoreApplication::instance();
    // Null without an application or without the property. The cast below is valid only if the
    // host stored a pointer to exactly that class as void*.
    void* collector = application ? application->property("tyx::GarbageCollection").value<void*>() : nullptr;
    tyx::GarbageCollection::s_theGarbageCollection = static_cast<tyx::GarbageCollection*>(collector);
}

void tyxQuick::registerTypes(const char* uri)
{
    registerQmlTypes(uri);
}

void tyxQuick::initializeEngine(QQmlEngine* engine, const char* uri)
{
    if (qstrcmp(uri, "tyxQuick") != 0)
        throw std::runtime_error("uri != tyxQuick");

    engine->addImportPath(QStringLiteral("qrc:///Libs/"));
    engine->addImportPath(QStringLiteral("qrc:///Libs/tyxQuick"));
    // The engine must be the parent: it deletes the root, and the root finds the running script
    // through parent().
    engine->rootContext()->setContextProperty(QStringLiteral("tyxQuickRoot"), new tyxQuickRoot(engine));
    tyxQuickTouchList::registerQmlConstants(engine->rootContext());
}
