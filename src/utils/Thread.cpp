/*
 * Wraps a boost::thread whose body, _run(), applies the stored priority, calls the host's
 * initializer before and after run(), and catches what run() throws. Stopping sets a flag under
 * the wait mutex, wakes the waiters and joins. Two mutexes divide the work: m_waitMutex serves the
 * waits, while m_controlMutex guards m_thread and m_alive. While m_alive is true m_thread exists,
 * so testing the flag first makes the pointer usable.
 */
#include "utils/Thread.h"

#include <QDebug>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/thread/thread_only.hpp>

#include <thread>
#include <typeinfo>

namespace tyx {
namespace {

/// Call it inside a catch block.
std::string describeCurrentException()
{
    // boost::exception is tried first, as a type can derive from both and its diagnostic text says
    // more than what().
    try {
        throw;
    } catch (const boost::exception& error) {
        return boost::diagnostic_information(error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

} // namespace

refptr<Thread::ThreadInitializer> Thread::s_threadInitializer;

Thread::Thread(int priority, int threadArgument) : m_priority(priority), m_threadArgument(threadArgument) {}

Thread::~Thread()
{
    stopThread(kNoTimeout);
}

void Thread::startThread(int priority)
{
    // Fails only for a thread that tries to restart itself, which must not end up running twice.
    if (!stopThread(kNoTimeout))
        return;
    if (priority != kKeepPriority)
        setPriority(priority);
    // The old thread is joined by now; clearing the flag earlier could make it miss the request to
    // stop.
    m_stopRequested = false;

    // The new thread begins by taking this lock, so it finds itself in m_thread.
    const std::lock_guard lock(m_controlMutex);
    m_thread = std::make_unique<boost::thread>([this] { _run(); });
    m_alive = true;
}

bool Thread::stopThread(int timeout)
{
    try {
        return joinThread(timeout);
    } catch (...) {
        qWarning() << "caught exception stopping the thread" << typeid(*this).name()
                   << describeCurrentException().c_str();
        return false;
    }
}

bool Thread::joinThread(int timeout)
{
    if (!isThreadRunning())
        return true;

    {
        // Under the lock, so that the request cannot fall between a waiter's test and its sleep.
        const std::lock_guard lock(m_waitMutex);
        askThreadToStop();
    }
    m_wakeUp.notify_all();

    // m_controlMutex must be free here, because the ending thread takes it in _run() and a join
    // under it would never return. After a timeout, m_thread and the stop flag stay as they are,
    // so the call can be repeated.
    if (timeout < 0)
        m_thread->join();
    else if (!m_thread->timed_join(boost::posix_time::milliseconds(timeout)))
        return false;

    const std::lock_guard lock(m_controlMutex);
    m_thread.reset();
    return true;
}

void Thread::askThreadToStop()
{
    m_stopRequested = true;
}

bool Thread::threadShouldStop()
{
    if (m_stopRequested)
        return true;
    const std::lock_guard lock(m_controlMutex);
    return m_alive && m_thread->interruption_requested();
}

bool Thread::isThreadRunning()
{
    const std::lock_guard lock(m_controlMutex);
    return m_thread != nullptr;
}

void Thread::wait()
{
    // Waits once, without a loop: the return may be a spurious wake-up, so the caller has to test
    // its own condition.
    std::unique_lock lock(m_waitMutex);
    if (!m_stopRequested)
        m_wakeUp.wait(lock);
}

bool Thread::wait(int ms)
{
    const auto deadline = std::chrono::system_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock lock(m_waitMutex);
    if (!m_stopRequested)
        m_wakeUp.wait_until(lock, deadline);
    // The clock decides, not the cause of waking: wait(50) notified after 20 ms gives true, and
    // wait(0) gives false.
    return std::chrono::system_clock::now() < deadline;
}

void Thread::notify()
{
    // A notification that finds nobody waiting is not remembered for a later wait().
    m_wakeUp.notify_one();
}

int Thread::setPriority(int priority)
{
    const std::lock_guard lock(m_controlMutex);
    m_priority = priority;
    return m_alive && _setThreadPriority(m_thread.get(), priority) ? 1 : 0;
}

void Thread::sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Thread::setGlobalThreadInitializer(const refptr<ThreadInitializer>& initializer)
{
    s_threadInitializer = initializer;
}

void Thread::setCurrentThreadName(const char*) {}

void Thread::_run()
{
    {
        const std::lock_guard lock(m_controlMutex);
        if (!m_thread)
            qFatal("There was no thread pointer ?!");
        _setThreadPriority(m_thread.get(), m_priority);
    }

    if (s_threadInitializer)
        s_threadInitializer->threadStarted(m_threadArgument);
    try {
        run();
    } catch (const boost::thread_interrupted&) {
        // An interruption is a request to stop, not an error.
    } catch (...) {
        qWarning("general exception in _run()");
    }
    if (s_threadInitializer)
        s_threadInitializer->threadFinished(m_threadArgument);

    const std::lock_guard lock(m_controlMutex);
    m_alive = false;
}

} // namespace tyx
