#pragma once
// CWaitCursor: the wait cursor for the lifetime of the object. Scopes nest;
// the normal cursor comes back when the last one ends, also when the work
// inside throws.

class CWaitCursor {
public:
    CWaitCursor() { Begin(); }
    ~CWaitCursor() { End(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the wait cursor again (after a message box took it away).
    void Restore();

    // The unscoped form for code that begins and ends in different places
    // (CCmdTarget::BeginWaitCursor); an End without a Begin does nothing.
    static void Begin();
    static void End();
    // How many wait cursors are on.
    static int GetDepth();
};
