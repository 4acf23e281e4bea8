#pragma once
// CGuiThread: the thread that the windows belong to, the program's main
// thread, on which the toolkit runs. Windows, their messages and their
// painting are touched there only; work on another thread (document
// reading and writing on a large stack) hands whatever must reach a window
// to it through CLargeStack::CallOnCaller. A window call from any other
// thread is a fault that would corrupt the window system quietly (a
// toolkit object made for the wrong thread, a notice read after its item
// went), so it ends the program at once, with the call named, in every
// build.

class CGuiThread {
public:
    CGuiThread() = delete;

    // True on the program's main thread.
    static bool IsCurrent();
    // Ends the program, naming the call, when made off the GUI thread.
    static void Require(const char* pszCall)
    {
        if (!IsCurrent())
            Refuse(pszCall, nullptr);
    }
    // The same for a window message, named with its number.
    static void Require(const char* pszCall, unsigned nMessage);

private:
    [[noreturn]] static void Refuse(const char* pszCall, const unsigned* pMessage);
};
