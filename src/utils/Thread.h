#pragma once

#include "utils/refcounted.h"

#include <boost/core/noncopyable.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <pthread.h>

namespace boost {
class thread;
}

namespace tyx {

/// A worker thread with a scheduling priority, stopped by agreement: run() watches threadShouldStop().
///
/// Priorities up to 8 mean batch scheduling, higher ones real-time FIFO scheduling with 11 at the top.
/// One owner starts and stops the thread. A subclass stops it in its own destructor, while run() still has an
/// object to work on.
class Thread : private boost::noncopyable
{
public:
    /// Lets a host run code inside every Thread, before and after run().
    class ThreadInitializer : public refcounted
    {
    public:
        virtual void threadStarted(int threadArgument) = 0;
        virtual void threadFinished(int threadArgument) = 0;
    };

    /// For startThread(): stay at the stored priority.
    static constexpr int kKeepPriority = -2;
    /// For stopThread(): wait as long as it takes.
    static constexpr int kNoTimeout = -1;

    Thread(int priority, int threadArgument);
    virtual ~Thread();

    virtual void run() = 0;

    /// Stops an earlier run and starts a new one. Throws boost::thread_resource_error if it cannot.
    void startThread(int priority);
    /// Asks the thread to stop, wakes it and waits for it for `timeout` milliseconds. False if it still runs.
    bool stopThread(int timeout);
    /// Only sets the stop flag: it neither wakes nor waits.
    void askThreadToStop();
    bool threadShouldStop();
    /// True from the start until stopThread() has succeeded, also if run() has returned meanwhile.
    bool isThreadRunning();

    /// Waits for notify() or stopThread(). Once the stop flag is set, it returns at once.
    void wait();
    /// The same for at most `ms` milliseconds; false if they ran out.
    bool wait(int ms);
    void notify();

    /// Stores the priority and applies it to a live thread. 1 if it was applied, otherwise 0.
    int setPriority(int priority);
    int priority() const { return m_priority; }

    static void sleep(int ms);
    /// 0, or the error code of a refusal, which is also a warning.
    static int setThreadPriority(pthread_t thread, int priority);
    /// Set it before any thread starts.
    static void setGlobalThreadInitializer(const refptr<ThreadInitializer>& initializer);
    /// `nativeThread` is a pthread_t cast to a pointer. Refusals are warnings, here and in the next three.
    static void lockThreadToCPU(void* nativeThread, int cpu);
    static void lockCurrentThreadToCPU(int cpu);
    static void lockProcessToFirstTwoCPUs();
    static void lockProcessToFirstCPU();
    /// Does nothing on this platform.
    static void setCurrentThreadName(const char* name);

protected:
    /// stopThread(), except that a failure to join is thrown instead of logged.
    bool joinThread(int timeout);

    static refptr<ThreadInitializer> s_threadInitializer;

private:
    void _run();

    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_priority;
    const int m_threadArgument;

    std::mutex m_waitMutex;
    std::condition_variable m_wakeUp;

    /// Lets any thread look at m_thread while the owner starts or stops it. Never held during a join.
    std::mutex m_controlMutex;
    std::unique_ptr<boost::thread> m_thread;
    /// Cleared by the thread's last act: from then on a join may give its native handle away.
    bool m_alive = false;
};

/// Applies a priority to the thread, or to the caller if it has no native handle. False if refused.
bool _setThreadPriority(boost::thread* thread, int priority);
void _lockCurrentThreadToCPU(int cpu);

} // namespace tyx
