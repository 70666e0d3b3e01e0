#include "support/Gestures.h"
#include "support/Scene.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QStyleHints>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <qpa/qwindowsysteminterface.h>

/// `Support` of `import TestSupport 1.0`: what Qt Quick Test cannot do by itself.
class Support : public QObject
{
    Q_OBJECT

public:
    explicit Support(QQmlEngine* engine) : m_engine(engine) {}

    /// Presses the item's middle and moves the real cursor, as a relative drag needs it: once to engage the
    /// drag and then by each of the offsets. The button stays down until release().
    Q_INVOKABLE void pressAndMove(QQuickItem* item, const QVariantList& offsets,
                                  int modifiers = Qt::NoModifier)
    {
        // Kept to the end, so that the X server's late reports of these moves reach no later test.
        if (!m_mouse)
            m_mouse = std::make_unique<tyxtest::Mouse>(item->window());
        m_mouse->setModifiers(Qt::KeyboardModifiers(modifiers));
        m_mouse->rest();
        m_mouse->press(tyxtest::centreOf(item));
        m_mouse->moveBy({1, 1});
        for (const QVariant& offset : offsets)
            moveBy(offset.toPoint());
    }

    Q_INVOKABLE void moveBy(const QPoint& offset) { m_mouse->moveBy(offset); }
    Q_INVOKABLE void release() { m_mouse->release(); }

    /// Clicks at each of the item's points in turn, as the platform reports clicks that come while the
    /// application is busy: all are queued first, then delivered in one go with nothing run between them.
    /// They keep to Qt Test's clock, and are spaced so as not to make double clicks.
    Q_INVOKABLE void clickTogether(QQuickItem* item, const QVariantList& points, int button)
    {
        using Queued = QWindowSystemInterface::AsynchronousDelivery;
        QQuickWindow* const window = item->window();
        const auto clicked = Qt::MouseButton(button);
        for (const QVariant& point : points) {
            const QPointF position = item->mapToScene(point.toPointF());
            const QPointF global = window->mapToGlobal(position.toPoint());
            QWindowSystemInterface::handleMouseEvent<Queued>(window, ++QTest::lastMouseTimestamp, position,
                                                             global, clicked, clicked,
                                                             QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<Queued>(window, ++QTest::lastMouseTimestamp, position,
                                                             global, Qt::NoButton, clicked,
                                                             QEvent::MouseButtonRelease);
            QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    /// Takes the mouse from whichever item has it, as a Flickable does.
    Q_INVOKABLE void stealMouse(QQuickItem* thief) { thief->grabMouse(); }

    /// ignoreWarning() for a message of console.error().
    Q_INVOKABLE void ignoreError(const QString& text)
    {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(text));
    }

    Q_INVOKABLE void runDeferredDeletes() { tyxtest::runDeferredDeletes(); }

    /// Calls the function while every incubation is ready at once, as it is in an engine without a window.
    Q_INVOKABLE void withoutIncubation(QJSValue function)
    {
        QQmlIncubationController* controller = m_engine->incubationController();
        m_engine->setIncubationController(nullptr);
        function.call();
        m_engine->setIncubationController(controller);
    }

    Q_INVOKABLE bool isIncubating() const
    {
        return m_engine->incubationController()->incubatingObjectCount() > 0;
    }

    /// The paths of the QML files below a folder.
    Q_INVOKABLE QStringList qmlFiles(const QString& folder) const
    {
        QStringList paths;
        for (QDirIterator file(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            paths << file.next();
        return paths;
    }

private:
    QQmlEngine* const m_engine;
    std::unique_ptr<tyxtest::Mouse> m_mouse;
};

int main(int argc, char** argv)
{
    qmlRegisterSingletonType<Support>(
        "TestSupport", 1, 0, "Support",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new Support(engine); });
    return quick_test_main(argc, argv, "tyxQuick", nullptr);
}

#include "main.moc"
