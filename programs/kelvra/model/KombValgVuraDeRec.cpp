/*
 * Keeps six yes-or-no printout choices beside those of the base record and works out which of them
 * a file holds. DoFieldExchange binds the members to their field numbers, while IsFieldInFile and
 * GetFormatFlags answer from the file version and the document's program type. These two answers
 * belong together: version 612 and the beam program's type steer both, so a change to one needs
 * the same change in the other.
 */
#include "programs/kelvra/model/KombValgVuraDeRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/FeltValgDimensRec.h"
#include "statics/beam/common/RunProgram.h"
#include "statics/model/BeamFieldRegistration.h"
#include "statics/model/FormatVersion.h"
#include "statics/model/BeamProgram.h"
#include "statics/model/StatikkIds.h"

IMPLEMENT_SERIAL(CKombValgVuraDeRec, CKombValgRec, VERSIONABLE_SCHEMA | 510)

void CKombValgVuraDeRec::DoFieldExchange(CQvDataExchange* pDX)
{
    CKombValgRec::DoFieldExchange(pDX);
    ExchangeInfoFlags(pDX, QVI_KEEPSTATUS);
    using R = CKombValgVuraDeRec;
    const struct {
        BOOL R::*pMember;
        int nFieldId;
        BOOL bDefault;
    } choices[] = {
        {&R::m_bUtilisations, fldUtilisations, FALSE}, {&R::m_bUtilisationGraphic, fldUtilisationGraphic, FALSE},
        {&R::m_bFreeBuckling, fldFreeBuckling, FALSE}, {&R::m_bBracedBuckling, fldBracedBuckling, FALSE},
        {&R::m_bVipping, fldVipping, FALSE},           {&R::m_bPlakne, fldPlakne, TRUE},
    };
    // Where the registration program has vertical layouts, four of the six entries are bound and
    // fields 8 and 9 are passed over; otherwise all six are bound.
    for (const auto& choice : choices)
        if (!FieldRegistrationProgram().HasVerticalLayouts()
            || (choice.nFieldId != fldFreeBuckling && choice.nFieldId != fldBracedBuckling))
            ExchangeBool(pDX, choice.pMember, choice.nFieldId, QVF_DEFAULT, 0, choice.bDefault);
}

BOOL CKombValgVuraDeRec::IsBeamProgramFile()
{
    // A record without a document counts as not being in a beam program file, so fields 8 and 9
    // are then left to the base's answer.
    const CQmtDocument* pDocument = GetDocument();
    return pDocument && pDocument->GetProgramType() == kDunmarProgramType;
}

BOOL CKombValgVuraDeRec::IsFieldInFile(int nFieldId)
{
    if (nFieldId == fldPlakne && GetFileVersion() < kPlakneVersion)
        return FALSE;
    if ((nFieldId == fldFreeBuckling || nFieldId == fldBracedBuckling) && IsBeamProgramFile())
        return FALSE;
    return CKombValgRec::IsFieldInFile(nFieldId);
}

BOOL CKombValgVuraDeRec::GetFormatFlags(DWORD& rFlags)
{
    if (!CKombValgRec::GetFormatFlags(rFlags) || !ApplyFileVersion(GetFileVersion(), rFlags, kPlakneVersion, QVFF_OPTIONALFIELDS))
        return FALSE;
    // The beam program's documents lack fields 8 and 9 whatever their version, so the flag is
    // needed even at version 612, where the version check in IsFieldInFile leaves nothing out.
    if (IsBeamProgramFile())
        rFlags |= QVFF_OPTIONALFIELDS;
    return TRUE;
}

void CKombValgVuraDeRec::ChooseForNewCombination()
{
    m_bUtilisations = TRUE;
    // Dunmar's choice holds no flexural buckling.
    if (!ProgramOfRun(*this).HasVerticalLayouts())
        m_bFreeBuckling = m_bBracedBuckling = TRUE;
    m_bVipping = TRUE;
    m_bPlakne = TRUE;
}

CQvRecord* CKombValgVuraDeRec::CreateChildRecord(CQvRecordList* pList, int nKindValue, int nFieldId)
{
    return GetChildListId(pList) == QVL_SPANCHOICES ? new CFeltValgDimensRec
                                                    : CKombValgRec::CreateChildRecord(pList, nKindValue, nFieldId);
}
