#pragma once
// CVuraDeelk3WaySplitter: the document frame of the steel beam/column
// program: the beam's three-pane frame with the command "Dimensjonering",
// which shows the summary of the member checks of a steel run (disabled for
// a statics run).

#include "beamviews/frame/StatBjelk3WaySplitter.h"

class CCmdUI;
class CStatBjelkQvRec;
class CFrameWnd;

class CVuraDeelk3WaySplitter : public CStatBjelk3WaySplitter {
    DECLARE_DYNCREATE(CVuraDeelk3WaySplitter)
public:
    // The view kind of the run that holds the summary of the checks.
    static constexpr int kChecksViewKind = 5;

protected:
    void OnDimensioning();
    void OnUpdateDimensioning(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

// The run of the document whose tree the frame shows; none when that
// document or its window does not exist.
CStatBjelkQvRec* GetFrameRootRecord(CFrameWnd* pFrame);
