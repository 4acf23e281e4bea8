#pragma once
// The property dialogs as the beam's graphic editor opens them for its
// selection: the first object in the dialog (with the multi flag when
// there are several), and after OK its values given to the others, all in
// one undo action "Egenskaper...". Each answers the dialog's result;
// nothing happens for an empty selection.

#include "platform/core/WinTypes.h"

#include <span>

class CKnuteOpplKBElem;
class CStavQvElem;
class CWnd;

// The spans take the length, the distance to the axis and the geometry of
// the first one (a missing geometry is not copied).
int ShowSpanProperties(std::span<CStavQvElem* const> members, CWnd* pParentWnd = nullptr);
// The supports take the type of the first one as the user would give it;
// each support that becomes user-defined then asks for its locked degrees
// of freedom.
int ShowSupportProperties(std::span<CKnuteOpplKBElem* const> nodes, CWnd* pParentWnd = nullptr);
