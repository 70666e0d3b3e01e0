#pragma once

#include "utils/Thread.h"

#include <ctime>

namespace tyx {

/// The thread that deletes counted objects after their last owner has let go, so that no destructor costs the
/// GUI or the render thread a frame.
///
/// A host creates one, and publishes it before QML imports the module:
///
///     tyx::GarbageCollection collector(100);
///     qApp->setProperty("tyx::GarbageCollection", QVariant::fromValue<void*>(&collector));
///
/// It must outlive the threads that release objects.
class GarbageCollection : public Thread
{
public:
    /// Starts the thread. A fresh object waits for up to `periodMs` before it is deleted.
    explicit GarbageCollection(int periodMs);
    ~GarbageCollection() override;

    /// Takes over one reference and drops it later. Any thread may call it; it never waits for a pass.
    void deleteMe(refptr<Irefcounted> object);

    /// One pass over what is queued, oldest first, with or without the grace period. False if nothing was.
    bool gcrun(bool wait);

    /// Stops the thread and empties the queue, here in the calling thread, together with whatever the thread
    /// had taken but not reached yet. From now on objects are released by whoever hands them in.
    void disableGC();

    void run() override;

    /// Drops the reference, and deletes the object unless it was revived. A QObject of another running thread
    /// is left to that thread; with `final` not to the main thread, whose event loop may never turn again.
    static void releaseCollected(refptr<Irefcounted> reference, bool final);

    /// The share of the period, 0 to 1, that an object still has to wait: none after one second of processor
    /// time. The arguments are readings of clock(), which may have wrapped in between.
    static double remainingGrace(std::clock_t queuedAt, std::clock_t now);

    /// The collector that last releases go to. While it is null they delete at once.
    static GarbageCollection* s_theGarbageCollection;

private:
    struct Node;

    /// gcrun(). With `ownPass`, the thread's own, a stop request ends the pass, and leaves the rest of it
    /// to the next one.
    bool collect(bool wait, bool ownPass);
    Node* takeOldestFirst();
    int releaseQueued(bool wait, bool final, bool ownPass = false);
    void setBoosted(bool boosted);
    void unpublish();

    const int m_periodMs;
    std::atomic<Node*> m_newest{nullptr};
    /// Older than everything in the stack: the rest of a pass that a stop request ended, oldest first.
    std::atomic<Node*> m_unfinished{nullptr};
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_disabled{false};
    std::atomic<bool> m_boosted{false};
    std::mutex m_boostMutex;
};

} // namespace tyx
