#pragma once
// CMinMaxDialogHost: what a view that shows min/max figures offers them:
// the dialog about the values at one calculation section of a span. The
// view knows which combination (or which extremes) it shows.

#include <memory>

class CDialog;
class CQvTverrElem;

class CMinMaxDialogHost {
public:
    virtual ~CMinMaxDialogHost() = default;
    // The dialog about the section of the span (0-based); none when the
    // view has nothing to show there.
    virtual std::unique_ptr<CDialog> CreateMinMaxDialog(CQvTverrElem* pSection, int nSpan) = 0;
};
