#pragma once
// What the design benchmarks' steel beams (KelvraDesignBeam.h,
// DunmarDesignBeam.h) have in common: a steel run in S355, spans added one
// by one, each on a geometry of its own of the table's first profile, and
// ultimate combinations of a permanent and a live load case.

#include "bench/BenchBeamRecords.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/KombQvRec.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <string>

class CSteelDesignBeam : public CQmtDocument {
public:
    static constexpr int kUserEntry = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER;

    CStalGeomKBRec* Geometry(int nMember)
    {
        return static_cast<CStalGeomKBRec*>(run->GetChildListById(QVL_GEOMETRIES)->GetAt(nMember));
    }

    CStaalBjelkeQvRec* run = nullptr;
    CVuraDeeBerRec* options = nullptr;

protected:
    // The run of the program, as a document template hands it.
    explicit CSteelDesignBeam(const CBeamProgram& program)
    {
        run = new CStaalBjelkeQvRec;
        run->SetProgram(program);
        SetRootRecord(run);
        run->OnInitNew();
        SetWarningsOn(FALSE);
        run->SetProgramKind(EProgramKind::steel);
        run->GetMaterial()->PutFieldInt(3, kUserEntry, nullptr, CStaalMatQvRec::fldGrade);
    }

    // The calculation options as the beam's spans and loads left them.
    CVuraDeeBerRec* CalculationOptions()
    {
        return static_cast<CVuraDeeBerRec*>(run->GetChildListById(QVL_CALCSETTINGS)->GetAt(0));
    }

    // A span of the length at the end, on a new geometry of the profile
    // (the geometry of the same place as the span).
    void AddSpan(float length, CProLibProfil* pProfil)
    {
        auto* pGeometries = static_cast<CStaalGeomKBList*>(run->GetChildListById(QVL_GEOMETRIES));
        CQvRecordList* pMembers = run->GetChildListById(QVL_MEMBERS);
        const int i = pMembers->GetCount();
        pGeometries->NewGeometry();
        CStalGeomKBInfo info;
        info.SetRecord(static_cast<CStalGeomKBRec*>(pGeometries->GetAt(i)));
        info.ApplyProfil(pProfil); // a geometry of the profile's shape takes the new one's place
        auto* pMember = static_cast<CStavQvElem*>(pMembers->GetRecordAt(pMembers->AddTail()));
        pMember->PutFieldFloat(length, kUserEntry, nullptr, CStavQvElem::fldLength);
        pMember->SetAvsnittGeometri(static_cast<CTGeomQvRec*>(pGeometries->GetAt(i)), FALSE);
    }

    // The ultimate combinations "K1" to "Kn": the permanent load case at
    // 1.2 (1.0) and the live one at 1.5 (0.0), each entry of its kind.
    void AddCombinations(int nCount, CLastKBRec* pPermanent, int nPermanentKind, CLastKBRec* pLive,
                         int nLiveKind)
    {
        CQvRecordList* pList = run->GetChildListById(QVL_COMBINATIONS);
        for (int c = 0; c < nCount; ++c) {
            auto* pCombination = static_cast<CKombQvRec*>(pList->GetRecordAt(pList->AddTail()));
            pCombination->SetFieldInt(QV_COMB_ULTIMATE, CKombQvRec::fldType);
            pCombination->SetFieldString(("K" + std::to_string(c + 1)).c_str(), CKombQvRec::fldName);
            AddCombinationEntry(pCombination, pPermanent, nPermanentKind, 1.2f, 1.0f);
            AddCombinationEntry(pCombination, pLive, nLiveKind, 1.5f, 0.0f);
        }
    }
};
