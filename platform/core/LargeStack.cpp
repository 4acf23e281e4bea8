/*
 * Gives each run a pthread with a stack of the requested size, while the calling thread waits and
 * serves the calls that the work hands back. The two threads meet in a ThreadWork on the caller's
 * stack: one mutex and one condition variable cover its finish flag and its single call slot, and
 * the thread-local pointer tells CallOnCaller which run it belongs to. Exceptions cross in both
 * directions as exception_ptr. The caller joins the thread before it returns, so the record
 * outlives the worker's last use of it.
 */
#include "platform/core/LargeStack.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace {

// One run: the work, its outcome, and the calls it hands to the caller.
struct ThreadWork {
    const std::function<void()>* pFn;
    // Written before bFinished is set and read only after the join, so it needs no lock.
    std::exception_ptr error;
    std::mutex mutex;
    std::condition_variable changed;
    bool bFinished = false;
    const std::function<void()>* pCall = nullptr; // waiting for the caller
    std::exception_ptr callError;
    bool bCallDone = false;
};

// The run the current thread works for; null outside a worker.
thread_local ThreadWork* t_pWork = nullptr;

void* ThreadMain(void* pArg)
{
    auto* pWork = static_cast<ThreadWork*>(pArg);
    t_pWork = pWork;
    try {
        (*pWork->pFn)();
    } catch (...) {
        pWork->error = std::current_exception();
    }
    {
        std::lock_guard lock(pWork->mutex);
        pWork->bFinished = true;
    }
    pWork->changed.notify_all();
    return nullptr;
}

// Waits for the work to finish and serves its calls meanwhile.
void ServeUntilFinished(ThreadWork& work)
{
    std::unique_lock lock(work.mutex);
    for (;;) {
        // A served call stays in pCall until the worker wakes and clears it. Without the bCallDone
        // test the caller could run the same call twice.
        work.changed.wait(lock, [&] { return work.bFinished || (work.pCall && !work.bCallDone); });
        if (work.bFinished)
            return;
        const std::function<void()>* pCall = work.pCall;
        // The call runs without the lock; pCall stays valid because the worker is blocked in
        // CallOnCaller until bCallDone is set.
        lock.unlock();
        std::exception_ptr error;
        try {
            (*pCall)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        work.callError = error;
        work.bCallDone = true;
        work.changed.notify_all();
    }
}

// Releases the attributes on every path.
class ThreadAttributes {
public:
    ThreadAttributes() { m_ok = pthread_attr_init(&m_attr) == 0; }
    ~ThreadAttributes()
    {
        if (m_ok)
            pthread_attr_destroy(&m_attr);
    }
    ThreadAttributes(const ThreadAttributes&) = delete;
    ThreadAttributes& operator=(const ThreadAttributes&) = delete;

    bool SetStackSize(std::size_t nBytes) { return m_ok && pthread_attr_setstacksize(&m_attr, nBytes) == 0; }
    pthread_attr_t* Get() { return &m_attr; }

private:
    pthread_attr_t m_attr{};
    bool m_ok = false;
};

} // namespace

void CLargeStack::RunVoid(const std::function<void()>& fn, std::size_t nStackSize)
{
    // The size must be whole pages and at least the system's minimum.
    const auto nPage = std::size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
    std::size_t nBytes = std::max<std::size_t>(nStackSize, std::size_t(PTHREAD_STACK_MIN));
    // With 4096-byte pages, 20000 bytes become 20480.
    nBytes = (nBytes + nPage - 1) / nPage * nPage;

    ThreadAttributes attributes;
    if (!attributes.SetStackSize(nBytes))
        AfxThrowMemoryException();
    ThreadWork work;
    work.pFn = &fn;
    pthread_t thread;
    if (pthread_create(&thread, attributes.Get(), ThreadMain, &work) != 0)
        AfxThrowMemoryException();
    ServeUntilFinished(work);
    pthread_join(thread, nullptr);
    if (work.error)
        std::rethrow_exception(work.error);
}

void CLargeStack::CallOnCaller(const std::function<void()>& fn)
{
    ThreadWork* pWork = t_pWork;
    if (!pWork) {
        fn();
        return;
    }
    std::unique_lock lock(pWork->mutex);
    pWork->pCall = &fn;
    pWork->bCallDone = false;
    pWork->changed.notify_all();
    pWork->changed.wait(lock, [&] { return pWork->bCallDone; });
    // Emptied under the lock, so the caller goes back to waiting until the next call or the end.
    pWork->pCall = nullptr;
    const std::exception_ptr error = pWork->callError;
    pWork->callError = nullptr;
    lock.unlock();
    if (error)
        std::rethrow_exception(error);
}

bool CLargeStack::IsWorkerThread()
{
    return t_pWork != nullptr;
}
