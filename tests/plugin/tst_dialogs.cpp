/*
 * Opens items of a QML scene as dialogs and checks the window each one gets, the ways it closes,
 * and that window and item are both gone afterwards. Each test has a fresh scene, which init loads
 * and cleanup drops. The tests act through script in that scene, while open hands back guarded
 * pointers, so a test can still ask about a window or item that may have been deleted. Closing by
 * script hides the window at once and deletes later, so those checks come in two stages.
 */
#include "plugin/tyxQuickRoot.h"
#include "support/Scene.h"

#include <QQmlEngine>
#include <QTest>

class DialogsTest : public QObject
{
    Q_OBJECT

    struct Opened
    {
        QPointer<tyxQuickDialog> window;
        QPointer<QQuickItem> content;

        bool isGone() const { return !window && !content; }
    };

    // Relies on Qt listing the newest window first. Any window that is not a tyxQuickDialog casts
    // to null and ends the run.
    Opened open(const char* script = "open(this)")
    {
        m_scene->eval(script);
        auto* window = qobject_cast<tyxQuickDialog*>(QGuiApplication::allWindows().first());
        if (!window || !QTest::qWaitForWindowExposed(window, 30000))
            qFatal("No dialog has opened");
        return {window, window->contentItem()->childItems().value(0)};
    }

    tyxQuickRoot* root() { return m_scene->byId<tyxQuickRoot>("tyxQuickRoot"); }

    std::unique_ptr<tyxtest::Scene> m_scene;

private slots:
    void init()
    {
        m_scene = std::make_unique<tyxtest::Scene>();
        QVERIFY(m_scene->load(TEST_DATA_DIR "/dialogs.qml"));
    }

    void cleanup() { m_scene.reset(); }

    void aDialogIsAWindowOfItsOwnUntilItsItemClosesIt()
    {
        const Opened dialog = open();
        QVERIFY(dialog.window->isTopLevel());
        QCOMPARE(dialog.window->transientParent(), m_scene.get());
        QCOMPARE(dialog.window->size(), QSize(120, 80));
        QCOMPARE(dialog.window->color(), QColor(Qt::transparent));
        QCOMPARE(dialog.window->modality(), Qt::NonModal);

        QMetaObject::invokeMethod(dialog.content, "close");
        // The second call finds the window closed but not yet deleted, and must do no harm.
        QMetaObject::invokeMethod(dialog.content, "close");
        QVERIFY(dialog.window && !dialog.window->isVisible());
        QTRY_VERIFY(dialog.isGone());
    }

    // Nothing could close the window any more, and it would lie empty over the one it came from.
    void aDialogClosesWithAnItemDestroyedElsewhere()
    {
        const Opened dialog = open("open(page)");
        m_scene->eval("page.destroy()");
        // destroy() only schedules the deletion, so it has to be carried out before the item can
        // be checked.
        tyxtest::runDeferredDeletes();
        QVERIFY(!dialog.content);
        QVERIFY(!dialog.window || !dialog.window->isVisible());
        QTRY_VERIFY(dialog.isGone());
    }

    void anItemWithALayerLeavesItsFormerWindow()
    {
        const Opened dialog = open("tyxQuickRoot.openDialog(layered)");
        QCOMPARE(m_scene->byId("layered")->window(), dialog.window);
        QCOMPARE(dialog.window->grabWindow().pixelColor(20, 20), QColor(Qt::red));
    }

    void anItemWithoutParentSurvivesGarbageCollection()
    {
        const Opened dialog = open("open(null, Qt.ApplicationModal)");
        // The engine deletes collected objects through deleteLater, so survival shows only after
        // the deferred deletes have run.
        m_scene->engine()->collectGarbage();
        tyxtest::runDeferredDeletes();
        QVERIFY(dialog.content);
        QCOMPARE(dialog.window->modality(), Qt::ApplicationModal);
    }

    void closingAllDeletesEachItemOnce()
    {
        const Opened first = open();
        const Opened second = open();
        // Leaves closeDialogs one dialog whose item is already deleted beside an intact one.
        delete first.content;
        root()->closeDialogs();
        QVERIFY(first.isGone() && second.isGone());
    }

    void aHandlerInsideMayCloseAll()
    {
        const Opened byScript = open();
        QMetaObject::invokeMethod(byScript.content, "closeAll");
        // The item's own handler is what called closeAll, so the item has to outlive that call.
        QVERIFY(byScript.content && !byScript.window->isVisible());
        QTRY_VERIFY(byScript.isGone());

        const Opened byEvent = open();
        connect(byEvent.content, SIGNAL(released(QQuickMouseEvent*)), root(), SLOT(closeDialogs()));
        QTest::mouseClick(byEvent.window, Qt::LeftButton);
        QTRY_VERIFY(byEvent.isGone());
    }

    void theEngineTakesOpenAndClosingDialogsWithIt()
    {
        const Opened closing = open("open(null)");
        QMetaObject::invokeMethod(closing.content, "closeAll");
        m_scene->eval("open(null)");
        m_scene.reset();
        QVERIFY(closing.isGone());
        QCOMPARE(QGuiApplication::allWindows().size(), 0);
    }

    void aLateRequestDoesNotHitTheNextDialog()
    {
        open().window->close();
        root()->closeDialogs();
        const Opened next = open();
        // Lets anything the first close left queued arrive while the second dialog is open.
        QCoreApplication::processEvents();
        QVERIFY(next.window && next.window->isVisible());
    }

    void noItemOpensNothing()
    {
        QTest::ignoreMessage(QtWarningMsg, "tyxQuickRoot::openDialog: there is no item to show");
        m_scene->eval("tyxQuickRoot.openDialog(null)");
        // The one window left is the scene itself.
        QCOMPARE(QGuiApplication::allWindows().size(), 1);
    }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
