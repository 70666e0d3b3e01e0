/*
 * Tests how objects with a reference count die once their last owner lets go: in the collector's
 * thread, in a pass that the test makes itself, or at once when nothing queues them. The tests
 * drop Probes, whose destructors report when and in which thread they run. Where the order
 * matters, a Roadblock holds the collector inside one deletion while more objects queue up for the
 * next pass. Whatever a probe's callback writes to must outlive the probe.
 */
#include "utils/GarbageCollection.h"

#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <functional>
#include <future>
#include <thread>

using tyx::GarbageCollection;
using tyx::refptr;

namespace {

struct Probe : tyx::refcounted
{
    explicit Probe(std::function<void()> onDeletion = [] {}) : m_onDeletion(std::move(onDeletion)) {}
    ~Probe() override { m_onDeletion(); }

    std::function<void()> m_onDeletion;
};

// Bases are destroyed last to first, so the callback in Probe runs while the QObject part is still
// whole.
struct ObjectProbe : QObject, Probe
{
    using Probe::Probe;
};

// The pointer must not be used afterwards unless a collector is known to keep the object waiting.
// With no collector the object is gone before drop() returns.
void drop(Probe* probe)
{
    const refptr<Probe> onlyOwner(probe);
}

/// A collector whose thread has ended, so that the test makes the passes.
std::unique_ptr<GarbageCollection> manualCollector()
{
    // Ending the thread leaves the queueing on, unlike disableGC(), so released objects wait until
    // the test calls gcrun().
    auto collector = std::make_unique<GarbageCollection>(1);
    collector->stopThread(GarbageCollection::kNoTimeout);
    return collector;
}

/// Keeps the collector's thread inside a destructor, in the middle of a pass, until open() is called.
class Roadblock
{
public:
    // Needs a collector whose thread is running. With none, the probe would be deleted right here
    // and wait for an open() that cannot come. Once this returns, whatever is dropped waits for
    // the next pass.
    Roadblock()
    {
        drop(new Probe([this] {
            m_reached.set_value();
            m_opened.get_future().wait();
        }));
        m_reached.get_future().wait();
    }

    // To be called exactly once: a second set_value() throws, and without the first the
    // collector's thread stays stuck.
    void open() { m_opened.set_value(); }

private:
    std::promise<void> m_reached;
    std::promise<void> m_opened;
};

} // namespace

class CollectorTest : public QObject
{
    Q_OBJECT

private slots:
    void theLifeSignFollowsTheOwners()
    {
        const auto collector = manualCollector();
        int deletions = 0;
        auto* probe = new Probe([&] { ++deletions; });
        refptr<Probe> owner(probe);
        const refptr<tyx::LifeSign> sign = probe->lifeSign();
        QVERIFY(sign->alive);

        // The probe is now waiting but not yet deleted, which is why its sign still points to it
        // and it can be owned again.
        owner.reset();
        QVERIFY(!sign->alive);
        QCOMPARE(sign->owner.load(), probe);

        owner = probe;
        QVERIFY(sign->alive);
        // The pass finds the probe owned again and spares it. The result tells that something was
        // queued, not that it was deleted; the empty queue at the end gives false.
        QVERIFY(collector->gcrun(false));
        QCOMPARE(deletions, 0);

        refptr<tyx::Irefcounted>(std::move(owner)).reset();
        QVERIFY2(sign->alive, "a release through the interface leaves the sign alone");
        QVERIFY(collector->gcrun(false));
        QCOMPARE(deletions, 1);
        QVERIFY(!sign->alive);
        QVERIFY(!sign->owner);
        QVERIFY(!collector->gcrun(false));
    }

    void withoutQueueingTheLastReleaseDeletesAtOnce()
    {
        int deletions = 0;
        const auto count = [&] { ++deletions; };
        {
            const auto collector = manualCollector();
            auto* probe = new Probe(count);
            probe->ref();
            // A direct unref() does not queue the probe, even with a collector there.
            probe->unref();
            QCOMPARE(deletions, 1);

            drop(new Probe(count));
            // The probe that is still waiting is deleted before disableGC() returns.
            collector->disableGC();
            QCOMPARE(deletions, 2);
            drop(new Probe(count));
            QCOMPARE(deletions, 3);
        }
        QVERIFY(!GarbageCollection::s_theGarbageCollection);
        drop(new Probe(count));
        QCOMPARE(deletions, 4);
    }

    void objectsDieOnTheCollectorsThreadOldestFirst()
    {
        QStringList journal;
        std::promise<void> done;
        GarbageCollection collector(1);
        Roadblock roadblock;
        for (const char* name : {"a", "b", "c"})
            drop(new Probe(
                [&, name] { journal << name + (" on " + QThread::currentThread()->objectName()); }));
        // Queued last and so deleted last: once done is set, the journal is complete and can be
        // read without a lock.
        drop(new Probe([&] { done.set_value(); }));

        roadblock.open();
        done.get_future().wait();
        QCOMPARE(journal.join(", "), "a on Garbage, b on Garbage, c on Garbage");
    }

    // The object belongs to the thread called home, and a final pass is gcrun(false). An ordinary
    // pass leaves the object to the main thread's event loop, while a final one deletes it on the
    // spot. A running worker gets its object even then. A thread that was never started has no
    // loop, so the releaser steps in.
    void aQObjectDiesInTheRightThread_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("final");
        QTest::addColumn<QString>("deleter");
        // clang-format off
        QTest::newRow("main")          << "main"    << false << "main";
        QTest::newRow("main, final")   << "main"    << true  << "releaser";
        QTest::newRow("worker, final") << "worker"  << true  << "worker";
        QTest::newRow("idle thread")   << "stopped" << false << "releaser";
        // clang-format on
    }

    void aQObjectDiesInTheRightThread()
    {
#ifdef __SANITIZE_THREAD__
        QSKIP("ThreadSanitizer does not see the locks of Qt's event queue.");
#endif
        QFETCH(QString, home);
        QFETCH(bool, final);
        QThread::currentThread()->setObjectName("main");
        QThread other;
        other.setObjectName(home);
        if (home == "worker")
            other.start();
        // A QThread must not be destroyed while it runs. For one that was never started, both
        // calls return at once.
        const auto stopOther = qScopeGuard([&] {
            other.quit();
            other.wait();
        });

        const auto collector = manualCollector();
        QString deleter;
        std::atomic<bool> deleted{false};
        auto* probe = new ObjectProbe([&] {
            deleter = QThread::currentThread()->objectName();
            deleted = true;
        });
        if (home != "main")
            probe->moveToThread(&other);
        drop(probe);
        std::thread([&] {
            QThread::currentThread()->setObjectName("releaser");
            collector->gcrun(!final);
        }).join();

        // Waiting this way runs the main event loop, without which the first row's object would
        // never be deleted. The flag is set after the name is written, so the name is complete
        // when it is read.
        QTRY_VERIFY(deleted);
        QTEST(deleter, "deleter");
    }

    void switchingOffInAPassDeletesTheRestInTheSwitchingThread()
    {
        QThread::currentThread()->setObjectName("main");
        QString deleter;
        // A deletion left to the event loop must not outlive what it writes to.
        const auto deferred =
            qScopeGuard([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
        GarbageCollection collector(1);
        std::promise<void> reached;
        std::promise<void> opened;
        Roadblock current;
        // Queued together, for the next pass. The stop request comes while the first is deleted.
        drop(new Probe([&] {
            reached.set_value();
            opened.get_future().wait();
        }));
        drop(new ObjectProbe([&] { deleter = QThread::currentThread()->objectName(); }));
        current.open();
        reached.get_future().wait();

        // The main thread is held up in disableGC() while the pass lasts, so another thread has to
        // release the blocked destructor, and only after the stop request is in.
        std::thread opener([&] {
            while (!collector.threadShouldStop())
                std::this_thread::yield();
            opened.set_value();
        });
        collector.disableGC();
        opener.join();
        QCOMPARE(deleter, "main");
    }

    void aBacklogRaisesThePriorityForOnePass()
    {
        const auto collector = manualCollector();
        // With 101 probes waiting the priority is still 0, one more raises it to 5, and the pass
        // sets it back. The second round shows that it can rise again.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 101; ++i)
                drop(new Probe);
            QCOMPARE(collector->priority(), 0);
            drop(new Probe);
            QCOMPARE(collector->priority(), 5);
            collector->gcrun(false);
            QCOMPARE(collector->priority(), 0);
        }
    }

    void theGraceStaysWithinOnePeriodWhenTheClockWraps()
    {
        using Clock = std::numeric_limits<std::clock_t>;
        constexpr std::clock_t quarter = CLOCKS_PER_SEC / 4;
        QCOMPARE(GarbageCollection::remainingGrace(5, 5), 1.0);
        QCOMPARE(GarbageCollection::remainingGrace(0, quarter), 0.75);
        // Nine quarters of a second are past the period, which gives 0 and not 1 - 2.25.
        QCOMPARE(GarbageCollection::remainingGrace(0, 9 * quarter), 0.0);
        // From the highest value to the lowest is one tick, and quarter - 1 more make a quarter of
        // a second, so 0.75 is left, as without the wrap.
        QCOMPARE(GarbageCollection::remainingGrace(Clock::max(), Clock::min() + quarter - 1), 0.75);
        QCOMPARE(GarbageCollection::remainingGrace(Clock::max(), 0), 0.0);
    }

    void switchingOffAmidReleasesAndRevivalsDeletesEachObjectOnce()
    {
        constexpr int kThreads = 6;
        constexpr int kObjects = 60;

        for (int round = 0; round < 40; ++round) {
            // One slot for each probe: every thread makes 60 to revive and 60 more afterwards, so
            // 2 * 6 * 60 = 720.
            std::vector<std::atomic<int>> deletions(2 * kThreads * kObjects);
            std::atomic<int> nextSlot{0};
            const auto newProbe = [&] { return new Probe([&, slot = nextSlot++] { ++deletions[slot]; }); };

            GarbageCollection collector(0);
            // An object may be revived only while it is known to be waiting.
            Roadblock roadblock;
            std::atomic<int> reviving{kThreads};
            std::vector<std::thread> threads;
            for (int t = 0; t < kThreads; ++t) {
                threads.emplace_back([&] {
                    std::vector<refptr<Probe>> revived;
                    for (int i = 0; i < kObjects; ++i) {
                        Probe* probe = newProbe();
                        drop(probe);
                        revived.emplace_back(probe);
                    }
                    --reviving;
                    // No thread goes on until all have revived their probes, so that the releases
                    // below run into disableGC() together.
                    while (reviving > 0)
                        std::this_thread::yield();
                    for (refptr<Probe>& probe : revived) {
                        probe.reset();
                        drop(newProbe());
                    }
                });
            }
            while (reviving > 0)
                std::this_thread::yield();
            // Opened any earlier, the collector could delete a probe between its drop() and its
            // revival. Opened after disableGC(), it would leave that call waiting for a thread
            // that is stuck.
            roadblock.open();
            collector.disableGC();
            for (std::thread& thread : threads)
                thread.join();

            // Counting the ones catches both a lost object, which leaves 0, and one deleted twice,
            // which leaves 2.
            QCOMPARE(size_t(std::count(deletions.begin(), deletions.end(), 1)), deletions.size());
        }
    }
};

// No window is needed, but the deferred deletions need the event handling of a QCoreApplication.
QTEST_GUILESS_MAIN(CollectorTest)
#include "tst_collector.moc"
