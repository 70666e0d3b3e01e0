#pragma once

#include <QQmlExtensionPlugin>

/// The plug-in behind `import tyxQuick 1.0`.
class tyxQuick : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "tyxQuick")

public:
    /// Publishes the collector that the host left in the application property "tyx::GarbageCollection".
    tyxQuick();

    void registerTypes(const char* uri) override;

    /// Throws std::runtime_error, and changes nothing, unless `uri` is "tyxQuick".
    void initializeEngine(QQmlEngine* engine, const char* uri) override;
};
