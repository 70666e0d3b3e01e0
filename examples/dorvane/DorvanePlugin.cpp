/*
 * Makes the translators and their handle creatable from QML, under the URI that the engine passes
 * in on import.
 */
#include "NumberTranslators.h"
#include "QObjProperty.h"
#include "StateTranslators.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

/// The plug-in behind `import Dorvane 1.0`.
class DorvanePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    // Translator itself is not registered, as its protected constructor keeps QML from creating
    // one. Its properties still reach QML, inherited by the types below.
    void registerTypes(const char* uri) override
    {
        qmlRegisterType<QObjProperty>(uri, 1, 0, "QObjProperty");
        qmlRegisterType<TwoStateTranslator>(uri, 1, 0, "TwoStateTranslator");
        qmlRegisterType<HoldTranslator>(uri, 1, 0, "HoldTranslator");
        qmlRegisterType<TriggerTranslator>(uri, 1, 0, "TriggerTranslator");
        qmlRegisterType<ContinuousTranslator>(uri, 1, 0, "ContinuousTranslator");
        qmlRegisterType<IntegerTranslator>(uri, 1, 0, "IntegerTranslator");
        qmlRegisterType<ListTranslator>(uri, 1, 0, "ListTranslator");
    }
};

#include "DorvanePlugin.moc"
