/*
 * Tests a drop into another process whose data is fetched only after the drag has ended. The
 * executable plays both parts: the test starts it again with an argument that turns it into the
 * receiver. The two talk in lines over the standard streams: the receiver reports that it is
 * ready, waits at the drop for a line, then prints what it got and quits. The test writes that
 * line once its own drag is over, in one case after destroying the source.
 */
#include "input/tyxQuickDropZone.h"
#include "support/ChildProcess.h"
#include "support/Gestures.h"
#include "support/Scene.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

using namespace tyxtest;

namespace {

constexpr int kPatienceMs = 30000;
constexpr QPoint kReceiverPosition(600, 0);
const char kReceiverArgument[] = "--receiver";
const char kType[] = "semicolon-separated-list/takes";

void say(const QString& line)
{
    std::puts(qPrintable(line));
    // Output to a pipe is buffered, so without the flush the test could wait in vain for a line
    // already written.
    std::fflush(stdout);
}

/// The other process: a window with a drop zone. It fetches what is dropped only when it is told to.
int runReceiver()
{
    Scene scene;
    scene.setPosition(kReceiverPosition);
    if (!scene.loadText(R"(TYXDropZone {
            width: 200; height: 200
            onDragEnter: event.acceptProposedAction()
            onDragMove: event.acceptProposedAction()
        })"))
        return 1;
    auto* zone = qobject_cast<tyxQuickDropZone*>(scene.rootObject());
    QObject::connect(zone, &tyxQuickDropZone::drop, [](tyxDropZoneEvent* event) {
        // Blocks the drop handler until the test writes its line, which puts off fetching the data
        // until then.
        std::getchar();
        event->acceptProposedAction();
        say(event->mimeData()->toVariant().toMap().value(kType).toStringList().join('+'));
        QCoreApplication::quit();
    });
    say("ready");
    return QGuiApplication::exec();
}

QString nextLine(ChildProcess& process)
{
    // On a timeout the receiver's errors are returned in place of the line, so the failed
    // comparison shows them.
    if (!QTest::qWaitFor([&] { return process.canReadLine(); }, kPatienceMs))
        return "no answer: " + process.readAllStandardError();
    return QString::fromUtf8(process.readLine().trimmed());
}

} // namespace

class TestForeignDrop : public QObject
{
    Q_OBJECT

private slots:
    void anotherProcessGetsTheDataAfterTheDragHasFinished_data()
    {
        QTest::addColumn<bool>("sourceGoes");
        QTest::newRow("source stays") << false;
        QTest::newRow("source is destroyed") << true;
    }

    void anotherProcessGetsTheDataAfterTheDragHasFinished()
    {
        QFETCH(bool, sourceGoes);
        ChildProcess receiver;
        receiver.start(QCoreApplication::applicationFilePath(), {kReceiverArgument});
        QCOMPARE(nextLine(receiver), "ready");

        Qt::DropAction answer = Qt::IgnoreAction;
        Scene scene;
        Mouse mouse(&scene);
        QVERIFY(scene.load(TEST_DATA_DIR "/MouseDrag.qml"));
        mouse.press({20, 50});
        mouse.moveTo({80, 50});
        QVERIFY(duringDrag([&] {
            // The connection is made here because the drag object exists only while the drag runs.
            connect(runningDrag(), &QDrag::actionChanged, &scene,
                    [&](Qt::DropAction action) { answer = action; });
            mouse.moveTo(scene.mapFromGlobal(kReceiverPosition + QPoint(100, 100)));
            // Releasing before the receiver has answered with a copy could end the drag without a
            // drop.
            QTRY_COMPARE_WITH_TIMEOUT(answer, Qt::CopyAction, kPatienceMs);
            mouse.release();
        }));
        QCOMPARE(scene.eval("log.join(', ')").toString(), "started, finished 1");
        if (sourceGoes)
            delete scene.byId("zone");

        receiver.write("\n");
        QCOMPARE(nextLine(receiver), "Grüße+take 2");
        // The state is checked first because waitForFinished returns false for a process that has
        // already ended.
        QVERIFY(receiver.state() == QProcess::NotRunning || receiver.waitForFinished(kPatienceMs));
    }
};

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // The receiver has to branch off before the tests run, or it would start a receiver of its
    // own.
    if (QCoreApplication::arguments().contains(kReceiverArgument))
        return runReceiver();
    TestForeignDrop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_foreigndrop.moc"
