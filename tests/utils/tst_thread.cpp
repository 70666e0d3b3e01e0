/*
 * Checks the thread class through a small subclass that runs a given function: starting and
 * stopping, waiting and notifying, the global initializer, and the mapping of priorities and CPU
 * affinity to the system's settings. Scheduling and affinity belong to a single thread, so the
 * tests read them inside the worker and hand them out through captured variables. These may be
 * read without a lock once the worker has been joined.
 */
#include "utils/Thread.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <boost/thread/exceptions.hpp>

#include <functional>
#include <future>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using tyx::Thread;

namespace {

class Worker : public Thread
{
public:
    using Body = std::function<void(Worker&)>;

    // The 7 is the argument that the initializer's callbacks receive, as in "started 7".
    explicit Worker(Body body, int priority = 0) : Thread(priority, 7), m_body(std::move(body)) {}
    // The join has to happen here: by the time the base destructor runs, m_body is gone while
    // run() might still be using it.
    ~Worker() override { stopThread(kNoTimeout); }

    void run() override { m_body(*this); }

private:
    Body m_body;
};

// Returns only after the body has ended, because the worker's destructor joins the thread. What
// the body wrote may then be read directly.
void runToTheEnd(Worker::Body body, int priority = 0)
{
    Worker worker(std::move(body), priority);
    worker.startThread(Thread::kKeepPriority);
}

// A pid of 0 means the calling thread on Linux, so this must be called on the thread in question.
std::pair<int, int> currentScheduling()
{
    sched_param parameters{};
    sched_getparam(0, &parameters);
    return {sched_getscheduler(0), parameters.sched_priority};
}

QVector<int> currentCpus()
{
    cpu_set_t set;
    sched_getaffinity(0, sizeof set, &set);
    QVector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            cpus << cpu;
    }
    return cpus;
}

// Tries the highest value the tests expect, 49, on a thread of its own, so that the test's thread
// keeps its scheduling.
bool mayUseRealTime()
{
    return std::async(std::launch::async,
                      [] {
                          const sched_param parameters{49};
                          return sched_setscheduler(0, SCHED_FIFO, &parameters) == 0;
                      })
        .get();
}

struct Journal : Thread::ThreadInitializer
{
    void threadStarted(int argument) override { lines << QStringLiteral("started %1").arg(argument); }
    void threadFinished(int argument) override { lines << QStringLiteral("finished %1").arg(argument); }

    QStringList lines;
};

} // namespace

class ThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void aTimedOutStopCanBeRepeated()
    {
        std::promise<void> gate;
        Worker worker([&](Worker&) { gate.get_future().wait(); });
        // Stopping a thread that was never started counts as success.
        QVERIFY(worker.stopThread(0));

        worker.startThread(0);
        const bool stoppedEarly = worker.stopThread(10);
        // Opens the gate before anything is checked. A failing QVERIFY leaves the function at
        // once, and the worker's destructor would then wait forever for a body that is still
        // blocked.
        gate.set_value();

        QVERIFY(!stoppedEarly);
        // The body may have returned by now, but the thread counts as running until a stopThread()
        // has joined it.
        QVERIFY(worker.isThreadRunning());
        QVERIFY(worker.threadShouldStop());
        QVERIFY(worker.stopThread(Thread::kNoTimeout));
        QVERIFY(!worker.isThreadRunning());
    }

    void aWaitEndsWheneverTheStopRequestCame()
    {
        int runs = 0;
        // Odd runs go straight into the wait, so the request may come before or during it. Even
        // runs first spin until the request is there and only then wait. Both kinds of wait must
        // return.
        Worker worker([&](Worker& self) {
            ++runs;
            while (runs % 2 == 0 && !self.threadShouldStop())
                std::this_thread::yield();
            self.wait();
            // An hour is far more than the 60 seconds the final stop allows, so a wait that missed
            // the request would fail the test.
            self.wait(3600 * 1000);
        });
        // Each start has to end the run before it and begin a new one, or the count would not
        // reach 100.
        for (int i = 0; i < 100; ++i)
            worker.startThread(0);
        QVERIFY(worker.stopThread(60000));
        QCOMPARE(runs, 100);
    }

    void aTimedWaitTellsANotificationFromATimeOut()
    {
        std::atomic<bool> timedOut{false};
        std::atomic<bool> notified{false};
        Worker worker([&](Worker& self) {
            timedOut = !self.wait(0);
            notified = self.wait(3600 * 1000);
        });
        worker.startThread(0);
        // Sends a new notification at each poll, so the test need not know when the worker has
        // reached its second wait.
        QTRY_VERIFY((worker.notify(), notified.load()));
        QVERIFY(timedOut);
    }

    void aThreadCannotStopItself()
    {
        // Joining itself throws inside stopThread(), which logs the exception and returns false.
        // The stop request stays set all the same, and the worker's destructor does the real join
        // from the test's thread.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("^caught exception stopping the thread .*Worker.*joining itself",
                                             QRegularExpression::DotMatchesEverythingOption));
        std::promise<bool> stopped;
        Worker worker([&](Worker& self) { stopped.set_value(self.stopThread(Thread::kNoTimeout)); });
        worker.startThread(0);
        QVERIFY(!stopped.get_future().get());
        QVERIFY(worker.threadShouldStop());
    }

    void theInitializerSurroundsEveryRun()
    {
        const tyx::refptr<Journal> journal(new Journal);
        Thread::setGlobalThreadInitializer(journal);
        // The initializer is global, so it is taken away even if a check fails and leaves the
        // function early.
        const auto reset = qScopeGuard([] { Thread::setGlobalThreadInitializer(nullptr); });
        // Expected once, for the thrown int. The interruption exception must end its run without a
        // warning, and both runs must still reach threadFinished().
        QTest::ignoreMessage(QtWarningMsg, "general exception in _run()");

        runToTheEnd([&](Worker&) { journal->lines << "run"; });
        runToTheEnd([](Worker&) { throw 1; });
        runToTheEnd([](Worker&) { throw boost::thread_interrupted(); });

        QCOMPARE(journal->lines.join(", "), "started 7, run, finished 7, started 7, finished 7, "
                                            "started 7, finished 7");
    }

    void prioritiesMapToPolicies_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("value");
        // The policy changes between 8 and 9. Above that the value rises until it is capped, so
        // INT_MAX gives 49 and must not overflow on the way.
        QTest::newRow("8") << 8 << SCHED_BATCH << 0;
        QTest::newRow("9") << 9 << SCHED_FIFO << 41;
        QTest::newRow("10") << 10 << SCHED_FIFO << 45;
        QTest::newRow("largest") << INT_MAX << SCHED_FIFO << 49;
    }

    void prioritiesMapToPolicies()
    {
        QFETCH(int, priority);
        QFETCH(int, policy);
        // Only the real-time rows need the privilege; the row for 8 is checked for every user.
        if (policy == SCHED_FIFO && !mayUseRealTime())
            QSKIP("This user may not use real-time scheduling.");

        std::pair<int, int> scheduling;
        runToTheEnd([&](Worker&) { scheduling = currentScheduling(); }, priority);
        QCOMPARE(scheduling.first, policy);
        QTEST(scheduling.second, "value");
    }

    void aRefusedPriorityIsReported()
    {
        const rlimit none{0, 0};
        // Lowers the soft and the hard limit for the whole process and is not undone, so this test
        // must stay after prioritiesMapToPolicies(), as Qt Test runs the slots in their order of
        // declaration. The limit does not bind root, hence the change of user in the body.
        setrlimit(RLIMIT_RTPRIO, &none);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^The caller does not have appropriate privileges"));

        int granted = 0;
        int refused = 1;
        int policy = 0;
        runToTheEnd([&](Worker& self) {
            // The bare system call takes root's rights from this one thread only.
            syscall(SYS_setresuid, 65534, 65534, 65534);
            granted = self.setPriority(5);
            // The refusal must leave the policy that priority 5 has set.
            refused = self.setPriority(10);
            policy = currentScheduling().first;
        });

        QCOMPARE(granted, 1);
        QCOMPARE(refused, 0);
        QCOMPARE(policy, SCHED_BATCH);
    }

    void affinityIsSetOrLeftAlone()
    {
        const QVector<int> all = currentCpus();
        if (!all.contains(0) || !all.contains(1))
            QSKIP("This process may not use CPUs 0 and 1.");
        // Belongs to the call with CPU -1, which must leave the mask as it was. The later masks go
        // from {1} to {0, 1}, so each call sets a new mask rather than narrowing the current one.
        QTest::ignoreMessage(QtWarningMsg, "Failed setting CPU Affinity");

        QVector<QVector<int>> seen;
        runToTheEnd([&](Worker&) {
            Thread::lockCurrentThreadToCPU(-1);
            seen << currentCpus();
            Thread::lockThreadToCPU(reinterpret_cast<void*>(pthread_self()), 1);
            seen << currentCpus();
            Thread::lockProcessToFirstTwoCPUs();
            seen << currentCpus();
            Thread::lockProcessToFirstCPU();
            seen << currentCpus();
        });

        QCOMPARE(seen, (QVector<QVector<int>>{all, {1}, {0, 1}, {0}}));
    }
};

QTEST_GUILESS_MAIN(ThreadTest)
#include "tst_thread.moc"
