/*
 * Checks that delegates of a wrong type end the process with a clear message. As that would end
 * the test too, endTheProcess() starts its own executable again for a single data row, with an
 * environment variable that makes the child run the faulty script. The parent then compares the
 * child's exit code and the end of its error output.
 */
#include "ViewScene.h"
#include "support/ChildProcess.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Tells the expected end from a normal one: a child that meets no fatal message returns from the
// test and exits with another code.
constexpr int kFatalExitCode = 42;

/// Ends the process at a fatal message, as Qt would, but without a core dump.
void exitOnFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg)
        return;
    std::fputs(qPrintable(message), stderr);
    // Ends at once, without running destructors or exit handlers on a scene that is in the middle
    // of a change.
    std::_Exit(kFatalExitCode);
}

} // namespace

class TestWrongDelegates : public QObject
{
    Q_OBJECT

private slots:
    void endTheProcess_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        const char* const notACell =
            "tyxQuickColumnViewColumn delegate is not of type tyxQuickColumnViewCell (TYXColumnViewCell)";
        QTest::newRow("cell of a new row")
            << "Table.qml"
            << "view.model = null; first.delegate = plainItem; view.model = records" << notACell;
        QTest::newRow("cell of a shown row") << "Table.qml"
                                             << "first.delegate = plainItem" << notACell;
        QTest::newRow("touch list row") << "List.qml"
                                        << "view.rowDelegate = plainItem"
                                        << "TYXTouchList's delegate must be of type 'TYXTouchListDelegate'.";
    }

    void endTheProcess()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, change);
        QFETCH(QString, message);
        // Set only in the child, which also keeps it from starting a child of its own.
        if (qEnvironmentVariableIsSet("TYX_TEST_VICTIM")) {
            // Replaces the handler of the test library, so that the message reaches the error
            // output bare and as its last text.
            qInstallMessageHandler(exitOnFatal);
            ViewScene(fixture).eval(change);
            return;
        }

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TYX_TEST_VICTIM", "1");
        tyxtest::ChildProcess victim;
        victim.setProcessEnvironment(environment);
        // The argument "function:tag" limits the child to the data row that the parent is running.
        victim.start(QCoreApplication::applicationFilePath(),
                     {QString("endTheProcess:") + QTest::currentDataTag()});
        QVERIFY(victim.waitForFinished(4 * kPatienceMs));
        QCOMPARE(victim.exitCode(), kFatalExitCode);
        QVERIFY(victim.readAllStandardError().endsWith(message.toUtf8()));
    }
};

QTEST_MAIN(TestWrongDelegates)
#include "tst_wrongdelegates.moc"
