// The printout of a steel geometry of the beam: the section figure and the
// table, as the run's print contents ask for them.
#include "steel/geometry/StalGeomKBRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "resources/steelgeom_resourcesIds.h"
#include "statics/beam/common/BeamPrint.h"
#include "statics/beam/common/BeamRunLink.h"
#include "statics/beam/settings/StaBjeUtsRec.h"
#include "steel/profiles/StlProfil.h"

namespace {

constexpr int kNoOrientation = -1;

// Whether the run's print contents have the item on.
BOOL IsPrintItemOn(CQvRecord* pRecord, int nFieldId)
{
    // A record without a run, or a run without print settings, counts as having the item switched
    // off.
    CBeamRunLink* pRun = CBeamRunLink::Of(pRecord->GetRootRecord());
    CStaBjeUtsRec* pContents = pRun ? pRun->GetPrintSettings() : nullptr;
    return pContents && pContents->GetChoice(nFieldId);
}

} // namespace

void CStalGeomKBRec::PrintGeometry(CQmtPrintFile* pFile)
{
    if (!pFile)
        return;
    CStlProfil* pProfil = GetStlProfil();
    const CString name = GetFieldString(fldName);
    const CString title = AfxLoadString(IDS_STALGEOM_PRINT_PROFILE) + ": " + GetShownName();
    const BOOL bTable = IsPrintItemOn(this, CStaBjeUtsRec::fldGeometry);
    // Without a section to draw there is no figure.
    const BOOL bFigure =
        pProfil && pProfil->HasGeometry() && IsPrintItemOn(this, CStaBjeUtsRec::fldGeometryFigure);
    // The figure is split in two: its extents are set here, before the table is written, and the
    // section is drawn after it. Both steps must use the same rotation and the same UseUV()
    // choice.
    if (bFigure) {
        if (!bTable)
            PrintTitleLine(pFile, title);
        pFile->m_nOrientation = GetFieldInt(fldOrientation);
        pProfil->SetDrawingExtents(pFile, UseUV());
    }
    // A geometry named "B1" on a profile named "P200" prints its rows even with the table switched
    // off, so the reader can tell which section it stands for.
    const BOOL bNamedOtherwise = pProfil && name != pProfil->GetFieldString(fldName);
    if (pProfil && (bTable || bNamedOtherwise)) {
        // The group is given the address of this local, so PrintGroups has to run before the block
        // ends.
        CStalGeomKBInfo info;
        info.SetRecord(this);
        PrintTitleLine(pFile, title);
        const int nGroup = pFile->AddGroup(&info, 0, 0, 0, 0, 0, 0, 1);
        pFile->AddGroupColumn(nGroup, CStalGeomKBInfo::colRotation, IDS_STALGEOM_ROTATION,
                              IDS_STALGEOM_ROTATION_SHORT, IDS_STALGEOM_ROTATION_UNIT, IDS_STALGEOM_ROTATION_0,
                              nullptr);
        if (pProfil->HasPrincipalAxes())
            pFile->AddGroupColumn(nGroup, CStalGeomKBInfo::colUseUV, IDS_STALGEOM_UV, IDS_STALGEOM_UV_SHORT, 0, 0,
                                  nullptr);
        pFile->PrintGroups();
        pProfil->GetPropertyRows(pFile, bNamedOtherwise);
    }
    if (bFigure) {
        pProfil->DrawSection(pFile, UseUV());
        pFile->EndPicture();
        // The rotation was set on the shared print file, so it is taken off again before anything
        // else is printed; 0 would not do, being itself a rotation.
        pFile->m_nOrientation = kNoOrientation;
    }
}
