#pragma once
// CQvGridNote: a line of text under the grid of a form view, that says
// something of the values the grid shows. It is a text control of the
// form's template, hidden until there is something to say; while it shows,
// it keeps its template's height at the bottom of the form (of the view
// when the form scales to fit, else of the template's area), the grid
// above it ending where the note begins; hidden, the grid reaches the
// bottom of the form again. The form lays it out after each change of its
// size, when its grid has stretched to the bottom.

#include "platform/core/String.h"

class CFormView;
class CWnd;

class CQvGridNote {
public:
    // The form and the id of its note's text control.
    CQvGridNote(CFormView& rForm, int nNoteId) : m_rForm(rForm), m_nNoteId(nNoteId) {}
    CQvGridNote(const CQvGridNote&) = delete;
    CQvGridNote& operator=(const CQvGridNote&) = delete;

    // Shows the text under the grid; an empty text hides the note.
    void Show(CWnd* pGrid, const CString& text);
    // The grid and the note in the form as it is now.
    void LayOut(CWnd* pGrid);

private:
    CFormView& m_rForm;
    int m_nNoteId;
    bool m_bShown = false;
    // The note's height as the template gives it.
    int m_nHeight = -1;
};
