#include "platform/core/LargeStack.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <exception>
#include <pthread.h>
#include <unistd.h>

namespace {

struct ThreadWork {
    const std::function<void()>* pFn;
    std::exception_ptr error;
};

void* ThreadMain(void* pArg)
{
    auto* pWork = static_cast<ThreadWork*>(pArg);
    try {
        (*pWork->pFn)();
    } catch (...) {
        pWork->error = std::current_exception();
    }
    return nullptr;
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
    nBytes = (nBytes + nPage - 1) / nPage * nPage;

    ThreadAttributes attributes;
    if (!attributes.SetStackSize(nBytes))
        AfxThrowMemoryException();
    ThreadWork work{&fn, nullptr};
    pthread_t thread;
    if (pthread_create(&thread, attributes.Get(), ThreadMain, &work) != 0)
        AfxThrowMemoryException();
    pthread_join(thread, nullptr);
    if (work.error)
        std::rethrow_exception(work.error);
}
