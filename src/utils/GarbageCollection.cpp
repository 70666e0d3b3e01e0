/*
 * Objects whose last owner has let go arrive through deleteMe() on a lock-free stack, and the
 * passes in run() release them. A pass detaches the whole stack, turns it oldest first, waits out
 * what is left of an object's grace period and then drops its reference. Once disableGC() has set
 * its flag, callers release on the spot. Shutdown relies on its order: set the flag, join, make a
 * last pass, then clear the static pointer.
 */
#include "utils/GarbageCollection.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace tyx {
namespace {

constexpr int kNormalPriority = 0;
constexpr int kBoostedPriority = 5;
constexpr int kBacklogBeforeBoost = 100;
constexpr int kThreadArgument = -1;

// False means a direct delete: the object has no thread, lives in this one, or its thread no
// longer runs and could not carry out a deleteLater().
bool mustDieInItsOwnThread(const QObject& object, bool final)
{
    const QThread* home = object.thread();
    if (!home || home == QThread::currentThread() || !home->isRunning())
        return false;
    const QCoreApplication* application = QCoreApplication::instance();
    return !final || (application && home != application->thread());
}

} // namespace

struct GarbageCollection::Node
{
    refptr<Irefcounted> object;
    std::clock_t queuedAt;
    Node* next;
};

GarbageCollection* GarbageCollection::s_theGarbageCollection = nullptr;

GarbageCollection::GarbageCollection(int periodMs)
    : Thread(kNormalPriority, kThreadArgument), m_periodMs(periodMs)
{
    // Published before the thread starts, so a failed start has to withdraw the pointer before the
    // exception ends this object's life.
    s_theGarbageCollection = this;
    try {
        startThread(kKeepPriority);
    } catch (...) {
        unpublish();
        throw;
    }
}

GarbageCollection::~GarbageCollection()
{
    disableGC();
    unpublish();
}

void GarbageCollection::deleteMe(refptr<Irefcounted> object)
{
    if (m_disabled) {
        releaseCollected(std::move(object), true);
        return;
    }

    // The count before the increment is compared, so the boost is first requested when 101 are
    // pending and this is the 102nd.
    if (m_pending++ > kBacklogBeforeBoost)
        setBoosted(true);

    auto* node = new Node{std::move(object), std::clock(), m_newest};
    // A failed exchange writes the current head into node->next, so the loop needs no body.
    while (!m_newest.compare_exchange_weak(node->next, node)) {
    }

    // disableGC() may have made its last pass between the test above and the push.
    if (m_disabled)
        gcrun(false);
}

bool GarbageCollection::gcrun(bool wait)
{
    return collect(wait, false);
}

void GarbageCollection::disableGC()
{
    m_disabled = true;
    joinThread(kNoTimeout);
    gcrun(false);
}

void GarbageCollection::run()
{
    QThread::currentThread()->setObjectName(QStringLiteral("Garbage"));
    while (!threadShouldStop()) {
        if (!collect(true, true) && !threadShouldStop())
            sleep(m_periodMs);
    }
}

void GarbageCollection::releaseCollected(refptr<Irefcounted> reference, bool final)
{
    // Detached, because the pointer's own release would hand the object in again.
    Irefcounted* object = reference.detach();
    if (!object || object->decRef() != 1)
        return;

    object->lifeSign()->bury();
    auto* qobject = dynamic_cast<QObject*>(object);
    if (qobject && mustDieInItsOwnThread(*qobject, final))
        qobject->deleteLater();
    else
        delete object;
}

double GarbageCollection::remainingGrace(std::clock_t queuedAt, std::clock_t now)
{
    using Ticks = std::make_unsigned_t<std::clock_t>;
    // Unsigned subtraction survives a wrap of clock(). With 1,000,000 ticks per second, an age of
    // 250,000 gives 0.75, so a period of 100 ms leaves 75 ms to sleep.
    const Ticks age = static_cast<Ticks>(now) - static_cast<Ticks>(queuedAt);
    return std::max(0.0, 1.0 - static_cast<double>(age) / CLOCKS_PER_SEC);
}

bool GarbageCollection::collect(bool wait, bool ownPass)
{
    const int handled = releaseQueued(wait, !wait, ownPass);
    m_pending -= handled;
    setBoosted(false);
    return handled > 0;
}

GarbageCollection::Node* GarbageCollection::takeOldestFirst()
{
    Node* oldest = nullptr;
    // Reverses the stack in place: C, B, A with C newest becomes A, B, C.
    for (Node* node = m_newest.exchange(nullptr); node;) {
        Node* older = std::exchange(node->next, oldest);
        oldest = std::exchange(node, older);
    }
    Node* unfinished = m_unfinished.exchange(nullptr);
    if (!unfinished)
        return oldest;
    Node* last = unfinished;
    while (last->next)
        last = last->next;
    last->next = oldest;
    return unfinished;
}

int GarbageCollection::releaseQueued(bool wait, bool final, bool ownPass)
{
    int handled = 0;
    for (std::unique_ptr<Node> node(takeOldestFirst()); node; node.reset(node->next)) {
        if (wait && !threadShouldStop())
            sleep(static_cast<int>(remainingGrace(node->queuedAt, std::clock()) * m_periodMs));
        // Released here, a QObject of the main thread would be left to its event loop, which may have ended
        // for good by the time that a disableGC() waiting for this thread returns.
        if (ownPass && threadShouldStop()) {
            // This node still holds its object, so it stays at the head of the rest that the next
            // pass takes up.
            m_unfinished = node.release();
            break;
        }
        releaseCollected(std::move(node->object), final);
        ++handled;
    }
    return handled;
}

void GarbageCollection::setBoosted(bool boosted)
{
    if (m_boosted.exchange(boosted) == boosted)
        return;
    // Two threads may get here in either order; whoever is last applies what the flag says by then.
    const std::lock_guard lock(m_boostMutex);
    setPriority(m_boosted ? kBoostedPriority : kNormalPriority);
}

void GarbageCollection::unpublish()
{
    // Cleared first, so that objects which lose their last reference during the release below are
    // deleted at once instead of being queued here.
    s_theGarbageCollection = nullptr;
    releaseQueued(false, false);
}

} // namespace tyx
