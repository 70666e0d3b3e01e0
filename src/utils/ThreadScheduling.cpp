// The side of tyx::Thread that talks to the Linux scheduler: policies and CPU affinity.

#include "utils/Thread.h"
#include "utils/logging.h"

#include <boost/thread/thread_only.hpp>

#include <algorithm>
#include <cerrno>

#include <sched.h>

namespace tyx {
namespace {

constexpr int kHighestBatchPriority = 8;
constexpr int kHighestPriority = 11;
/// Just below the kernel's interrupt threads.
constexpr int kHighestFifoValue = 49;

// Scales a priority onto the FIFO values with integer division. On Linux, where these run from 1
// to 99, the cap is 49: priority 9 gives 9 * 49 / 11 + 1 = 41, priority 10 gives 45, and 11 gives
// 50, which is cut to 49. Higher priorities count as 11.
int fifoValueFor(int priority)
{
    const int cap = std::min(sched_get_priority_max(SCHED_FIFO), kHighestFifoValue);
    const int value = std::min(priority, kHighestPriority) * cap / kHighestPriority + 1;
    return std::max(std::min(value, cap), sched_get_priority_min(SCHED_FIFO));
}

const char* describeRefusal(int error)
{
    switch (error) {
    case ESRCH:
        return "No thread with the ID thread could be found.";
    case EINVAL:
        return "policy is not a recognized policy, or param does not make sense for the policy.";
    case EPERM:
        return "The caller does not have appropriate privileges to set the specified scheduling policy and "
               "parameters.";
    case ENOTSUP:
        return "tempt was made to set the policy or scheduling parameters to an unsupported value";
    default:
        return "Failed to set thread priority";
    }
}

cpu_set_t cpuSet(std::initializer_list<int> cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) {
        // A number outside the fixed-size set is skipped. If that leaves the set empty, the kernel
        // refuses it and the caller logs a warning.
        if (cpu >= 0 && cpu < CPU_SETSIZE)
            CPU_SET(cpu, &set);
    }
    return set;
}

void pinThread(pthread_t thread, int cpu)
{
    // Not const, because the query below writes the mask in force back into it.
    cpu_set_t set = cpuSet({cpu});
    if (pthread_setaffinity_np(thread, sizeof set, &set) != 0)
        qWarning("Failed setting CPU Affinity");
    else if (pthread_getaffinity_np(thread, sizeof set, &set) != 0)
        qWarning("Failed retrieving CPU Affinity");
    else
        qCDebug(log_thread) << "CPU Affinity set to:" << cpu;
}

void pinProcess(const cpu_set_t& set, const char* successMessage)
{
    // The 0 stands for the calling thread; threads that it creates later inherit the set.
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        qWarning("Failed to set process affinity!");
    else
        qCDebug(log_thread) << successMessage;
}

} // namespace

int Thread::setThreadPriority(pthread_t thread, int priority)
{
    const bool realTime = priority > kHighestBatchPriority;
    sched_param parameters{};
    // SCHED_BATCH accepts no static priority but 0, while SCHED_FIFO needs at least 1, which
    // fifoValueFor() ensures.
    parameters.sched_priority = realTime ? fifoValueFor(priority) : 0;
    // The call returns its error code instead of setting errno, so the result itself is described
    // and handed on.
    const int error = pthread_setschedparam(thread, realTime ? SCHED_FIFO : SCHED_BATCH, &parameters);
    if (error != 0)
        qWarning("%s", describeRefusal(error));
    return error;
}

void Thread::lockThreadToCPU(void* nativeThread, int cpu)
{
    pinThread(reinterpret_cast<pthread_t>(nativeThread), cpu);
}

void Thread::lockCurrentThreadToCPU(int cpu)
{
    _lockCurrentThreadToCPU(cpu);
}

void Thread::lockProcessToFirstTwoCPUs()
{
    pinProcess(cpuSet({0, 1}), "Successfully set process affinity to CPU 0 and CPU 1.");
}

void Thread::lockProcessToFirstCPU()
{
    pinProcess(cpuSet({0}), "Successfully set process affinity to CPU 0.");
}

bool _setThreadPriority(boost::thread* thread, int priority)
{
    // The thread pointer must not be null. When _run() calls this, the thread is itself the
    // caller, so pthread_self() names the same thread as the handle.
    const pthread_t handle = thread->native_handle();
    return Thread::setThreadPriority(handle ? handle : pthread_self(), priority) == 0;
}

void _lockCurrentThreadToCPU(int cpu)
{
    pinThread(pthread_self(), cpu);
}

} // namespace tyx
