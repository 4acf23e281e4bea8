/*
 * Extends the steel material with a fire flag and a temperature, and gives it the run's views,
 * clipboard format and printout. The two fields are stored here but take effect only when
 * LendFireData passes them to the base class, which CFireDataScope pairs with ClearFireMode.
 * Copying, pasting and printing all go through a CStalMatAnalInfo set on the root record, so they
 * work on the run's material as its columns present it.
 */
#include "programs/pelsto/model/StaalMatAnalRec.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvFieldFlags.h"
#include "programs/pelsto/model/StalAnalyseQvRec.h"
#include "programs/pelsto/model/StalMatAnalInfo.h"
#include "programs/pelsto/model/StanalChangeViews.h"
#include "programs/pelsto/model/StanalClipboard.h"
#include "programs/pelsto/model/StanalFieldSettings.h"
#include "resources/pelsto_resourcesIds.h"

IMPLEMENT_SERIAL(CStaalMatAnalRec, CStaalMatQvRec, VERSIONABLE_SCHEMA | 510)

CQvChangeView* CStaalMatAnalRec::GetChangeView(int nKind, BOOL bQueryOnly)
{
    // The base class's lookup is passed as a callable with its own query flag, so Provide can ask
    // whether a view exists without making one. Only kind 0 is marked as the program's own view.
    return CStanalChangeViews::Provide([&](BOOL bQuery) { return CStaalMatQvRec::GetChangeView(nKind, bQuery); },
                                       bQueryOnly, nKind == 0, CStanalChangeViews::kMaterialView,
                                       CStanalChangeViews::kProfileGraphic, CStanalClipboard::formatMaterial);
}

COleDataSource* CStaalMatAnalRec::CopyToClipboard()
{
    CStalMatAnalInfo info;
    info.SetRootSource(GetRootRecord());
    return CStanalClipboard::CopyParts({{&info, true}}, CStanalClipboard::formatMaterial);
}

void CStaalMatAnalRec::PasteFromClipboard(COleDataObject* pDataObject)
{
    CStalMatAnalInfo info;
    info.SetRootSource(GetRootRecord());
    CStanalClipboard::PasteParts({{&info, true}}, pDataObject, CStanalClipboard::formatMaterial);
}

void CStaalMatAnalRec::Print(CQmtPrintFile& rFile)
{
    struct SRow {
        int nColumn;
        UINT nLabel, nSymbol, nUnit, nTextBase;
    };
    // A zero unit means that the row has none, as for the grade and GammaM. Only the grade has a
    // text base, from which its number is turned into a name.
    const SRow rows[] = {
        {CStalMatAnalInfo::colGrade, IDC_STANAL_GRADE, IDS_STANAL_GRADE_SHORT, 0, IDS_STANAL_GRADE_0},
        {CStalMatAnalInfo::colFy, IDC_STANAL_FY, IDS_STANAL_FY_SHORT, IDS_STANAL_FY_UNIT, 0},
        {CStalMatAnalInfo::colFu, IDC_STANAL_FU, IDS_STANAL_FU_SHORT, IDS_STANAL_FU_UNIT, 0},
        {CStalMatAnalInfo::colGammaM, IDC_STANAL_GAMMAM, IDS_STANAL_GAMMAM_SHORT, 0, 0},
        {CStalMatAnalInfo::colE, IDC_STANAL_E, IDS_STANAL_E_SHORT, IDS_STANAL_E_UNIT, 0},
        {CStalMatAnalInfo::colG, IDC_STANAL_G, IDS_STANAL_G_SHORT, IDS_STANAL_G_UNIT, 0},
        {CStalMatAnalInfo::colRho, IDC_STANAL_RHO, IDS_STANAL_RHO_SHORT, IDS_STANAL_RHO_UNIT, 0},
        {CStalMatAnalInfo::colTemperature, IDC_STANAL_TEMPERATURE, IDS_STANAL_TEMPERATURE_SHORT,
         IDS_STANAL_TEMPERATURE_UNIT, 0},
    };
    CStalMatAnalInfo info;
    info.SetRootSource(GetRootRecord());
    const int nGroup = rFile.AddGroup(&info, IDS_STANAL_MATERIAL, 1, 0, 0, 0, 0, 0);
    // The temperature is left out of a normal calculation, where it has no effect.
    for (const SRow& row : rows)
        if (row.nColumn != CStalMatAnalInfo::colTemperature || m_bFire)
            rFile.AddGroupColumn(nGroup, row.nColumn, row.nLabel, row.nSymbol, row.nUnit, row.nTextBase, nullptr);
    rFile.PrintGroups();
}

BOOL CStaalMatAnalRec::IsViewAvailable(CQvChangeView* /*pView*/)
{
    // A material outside a run has no view.
    CStalAnalyseQvRec* pRun = CStalAnalyseQvRec::Of(this);
    return pRun && pRun->CheckInput(CStalAnalyseQvRec::checkMaterial);
}

void CStaalMatAnalRec::LendFireData()
{
    // Without fire the state is cleared rather than left alone, so a fire state set earlier can't
    // enter this calculation.
    if (m_bFire)
        SetFireMode(m_fTemperature);
    else
        ClearFireMode();
}

BOOL CStaalMatAnalRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CStaalMatQvRec::GetFormatFlags(rFlags))
        return FALSE;
    // This limit and the one in IsFieldInFile must stay adjacent: a file of version 612 gets the
    // flag for optional fields and lacks the fire fields, while one of 613 has the fields and
    // doesn't get the flag here.
    if (GetFileVersion() <= kLastVersionWithOptionalFields)
        rFlags |= QVFF_OPTIONALFIELDS;
    return TRUE;
}

BOOL CStaalMatAnalRec::IsFieldInFile(int nFieldId)
{
    // A new record read from such a file stays at no fire and 20 degrees, the values its members
    // start with.
    if ((nFieldId == fldFire || nFieldId == fldTemperature) && GetFileVersion() < kFirstVersionWithFire)
        return FALSE;
    return CStaalMatQvRec::IsFieldInFile(nFieldId);
}

void CStaalMatAnalRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CStaalMatQvRec::DoFieldExchange(pDX);
    // Settings are applied twice: here after the inherited fields, and at the end after this
    // class's two fields have been exchanged.
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeMaterial);
    ExchangeBool(pDX, &CStaalMatAnalRec::m_bFire, fldFire, QVF_DEFAULT, 0, FALSE);
    ExchangeFloat(pDX, &CStaalMatAnalRec::m_fTemperature, fldTemperature, QVF_DEFAULT, 0, "%.0f", 20.0f, 0, 0, 0, 0);
    CStanalFieldSettings::Apply(pDX, CStanalFieldSettings::typeProgramMaterial);
}
