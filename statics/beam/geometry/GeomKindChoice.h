#pragma once
// CGeomKindChoice: what the geometry list asks of the dialog in which the
// user chooses the kind of a new cross-section geometry. The views supply
// the dialog; the list creates it by class name.

class CTverrGeomKBList;

class CGeomKindChoice {
public:
    virtual ~CGeomKindChoice() = default;
    // Asks for the kind of the list's next new geometry, starting on
    // nInitialKind; on OK the list's next kind is set. The dialog's answer
    // (IDOK or IDCANCEL).
    virtual int ChooseKind(CTverrGeomKBList* pList, int nInitialKind) = 0;
};
