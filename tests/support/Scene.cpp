/*
 * Loads QML from a file or from text into the window, and reports success only once there is a
 * root object and the window is exposed. Expressions are then evaluated in the scope of that root
 * object, so a load has to come first.
 */
#include "support/Scene.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>

namespace tyxtest {
namespace {

void chooseOpenGLFlavour()
{
    if (!qEnvironmentVariableIsSet("TYX_TEST_GLES"))
        return;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    QSurfaceFormat::setDefaultFormat(format);
}

// Runs while the program's static objects are set up, so the default format is in place before
// main() creates the application.
Q_CONSTRUCTOR_FUNCTION(chooseOpenGLFlavour)

} // namespace

Scene::Scene()
{
    engine()->addImportPath(QStringLiteral(TYX_IMPORT_ROOT));
}

bool Scene::load(const QString& path)
{
    setSource(QUrl::fromLocalFile(path));
    return showContent();
}

bool Scene::loadText(const QByteArray& qml)
{
    const QUrl url = QUrl::fromLocalFile(QStringLiteral(TYX_IMPORT_ROOT "/text.qml"));
    auto* component = new QQmlComponent(engine(), this);
    // The imports stay on the first line of the text, so line numbers in errors match it. The URL
    // makes relative paths start from the import root.
    component->setData("import QtQuick 2.12; import tyxQuick 1.0; " + qml, url);
    setContent(url, component, component->create());
    return showContent();
}

void Scene::expose(const QString& name, QObject* object)
{
    rootContext()->setContextProperty(name, object);
}

QVariant Scene::eval(const QString& expression)
{
    QQmlExpression script(qmlContext(rootObject()), rootObject(), expression);
    const QVariant result = script.evaluate();
    if (script.hasError())
        qWarning() << script.error();
    return result;
}

bool Scene::showContent()
{
    if (!rootObject())
        return false;
    show();
    return QTest::qWaitForWindowExposed(this, 30000);
}

void runDeferredDeletes()
{
    // Carries out pending deleteLater() calls without a return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tyxtest
