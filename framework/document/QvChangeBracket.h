#pragma once
// CQvChangeBracket: tells the views of a document that a change of many
// records begins (QVM_BEGINCHANGE) and, on every path out of the scope,
// that it ends (QVM_ENDCHANGE) with the same wparam and view mask.

#include "platform/core/WinTypes.h"

class CQvDocument;

class CQvChangeBracket {
public:
    CQvChangeBracket(CQvDocument* pDocument, WPARAM wParam, LPARAM lViewMask);
    ~CQvChangeBracket();
    CQvChangeBracket(const CQvChangeBracket&) = delete;
    CQvChangeBracket& operator=(const CQvChangeBracket&) = delete;

private:
    CQvDocument* m_pDocument;
    WPARAM m_wParam;
    LPARAM m_lViewMask;
};
