#pragma once
// CLargeStack: runs work on a thread of its own with a large stack and waits
// for it, so that deep recursion (document I/O through 4096 levels of
// objects inside objects) cannot overflow the caller's stack. An exception
// of the work is rethrown in the caller. The work runs on another thread:
// state kept per thread (thread_local) is not the caller's.
//
// Whatever must happen on the caller's thread (message boxes, anything of
// the window system) goes through CallOnCaller: the caller, while it waits,
// runs such calls for its work one at a time. A window call made on the
// worker itself ends the program (CGuiThread).

#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class CLargeStack {
public:
    static constexpr std::size_t kDefaultStackSize = std::size_t(256) << 20;

    // Answers what fn answers. Throws CMemoryException when no thread can
    // be started.
    template <class F>
    static auto Run(F&& fn, std::size_t nStackSize = kDefaultStackSize) -> std::invoke_result_t<F&>
    {
        using Result = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<Result>) {
            RunVoid([&fn] { fn(); }, nStackSize);
        } else {
            static_assert(!std::is_reference_v<Result>, "answer a value, not a reference");
            std::optional<Result> result;
            RunVoid([&fn, &result] { result.emplace(fn()); }, nStackSize);
            return std::move(*result);
        }
    }

    // Continues a recursion that has reached nLevel: here while the level
    // lies within nSafeLevels or this already is a large stack, otherwise
    // on a large stack. When no thread can be started, here as well: the
    // work is done either way (a destructor's work cannot be left undone).
    template <class F>
    static void Continue(int nLevel, int nSafeLevels, F&& fn)
    {
        if (nLevel <= nSafeLevels || IsWorkerThread()) {
            fn();
            return;
        }
        bool bStarted = false;
        try {
            RunVoid(
                [&fn, &bStarted] {
                    bStarted = true;
                    fn();
                },
                kDefaultStackSize);
        } catch (...) {
            if (bStarted)
                throw;
            fn();
        }
    }

    // Runs fn on the thread that waits in Run for the current work and waits
    // for it; runs fn at once on any other thread. An exception of fn is
    // rethrown here.
    static void CallOnCaller(const std::function<void()>& fn);
    // True on a thread that Run started.
    static bool IsWorkerThread();

private:
    static void RunVoid(const std::function<void()>& fn, std::size_t nStackSize);
};
