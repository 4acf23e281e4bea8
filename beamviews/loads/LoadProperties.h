#pragma once
// "Last egenskaper" as the beam's graphic editor opens it for its
// selection of single loads: the first load in the dialog (only its
// intensities and, for a trapezoid, its extent open when there are
// several), and after OK the others get them, all in one undo action
// "Egenskaper...". Answers the dialog's result; nothing happens for an
// empty selection.

#include <span>

class CEnkLastQvRec;
class CWnd;

// Every other load takes intensity 1; another trapezoid also takes
// intensity 2 (the edited trapezoid's, else its intensity 1) and, when the
// edited load is a trapezoid, its extent.
int ShowLoadProperties(std::span<CEnkLastQvRec* const> loads, CWnd* pParentWnd = nullptr);
