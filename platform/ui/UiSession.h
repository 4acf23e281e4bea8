#pragma once
// CUiSession: the toolkit application of the process for the lifetime of
// this object (the program's main and the test mains make one). Windows can
// be created only while a session runs.

#include <memory>

class CUiSession {
public:
    // Starts the toolkit with the program's arguments unless it runs
    // already.
    CUiSession(int argc, char** argv);
    // Delivers what is still queued, then ends the toolkit it started.
    ~CUiSession();
    CUiSession(const CUiSession&) = delete;
    CUiSession& operator=(const CUiSession&) = delete;

    // TRUE while a session runs.
    static bool IsRunning();
    // Delivers posted messages and events and runs the idle passes that are
    // due, without waiting. Outside every message handler it also deletes
    // what waits for the end of the current event.
    static void ProcessPendingEvents();

private:
    struct Data;
    std::unique_ptr<Data> m_pData;
};
