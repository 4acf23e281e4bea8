#pragma once
// CVelgGeomDial: "Velg tverrsnittstype", the kind of cross-section that a
// new geometry gets, in the program kinds that do not settle it
// themselves. Each kind allows only its own types; on OK the geometry list,
// when there is one, takes the chosen type for its next new geometry.

#include "statics/app/BjelkeDialog.h"
#include "statics/beam/geometry/GeomKindChoice.h"

class CTverrGeomKBList;

class CVelgGeomDial : public CBjelkeDialog, public CGeomKindChoice {
    DECLARE_DYNCREATE(CVelgGeomDial)
public:
    static constexpr int kRadioCount = 5;

    // Starts on a rectangular beam, without a list.
    CVelgGeomDial();
    // pList: the list that gets the type, and whose run the dialog asks.
    CVelgGeomDial(int nGeomType, CTverrGeomKBList* pList, CWnd* pParentWnd = nullptr);

    // The radio button of a geometry type (a type without one: the last,
    // "Generelt tverrsnitt"), and the type of a radio button (none: 0).
    static int RadioOfType(int nGeomType);
    static int TypeOfRadio(int nRadio);

    int GetGeomType() const { return TypeOfRadio(m_nRadio); }

    // The dialog; on OK the list's next type is the chosen one.
    int DoModal() override;
    int ChooseKind(CTverrGeomKBList* pList, int nInitialKind) override;

    BOOL OnInitDialog() override;
    // Reads the group with every button enabled, then ends.
    void OnOK() override;

private:
    void SetList(CTverrGeomKBList* pList);
    // The buttons that the run's program kind allows.
    void EnableByProgramKind();

    int m_nRadio;
    CTverrGeomKBList* m_pList = nullptr; // not owned
};
