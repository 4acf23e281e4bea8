#pragma once
// The beam of the steel program's design benchmark (see
// KelvraDesignBench.cpp): 24 spans of 6 m (or as many as asked), a normal
// force on all but the last five, S355, 50 ultimate combinations of a
// permanent and a live load case, every span on its own geometry of the
// table's smallest profile, to be grown where it fails.

#include "bench/SteelDesignBeam.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "statics/model/BeamColumnProgram.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/checks/StalKapStavResult.h"
#include "steel/member/StalStavQvElem.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <cfloat>
#include <string>

class CKelvraDesignBeam : public CSteelDesignBeam {
public:
    // The steel beam/column program's answers.
    static const CBeamProgram& Program()
    {
        static const CBeamColumnProgram program;
        return program;
    }

    static constexpr int kSpans = 24, kFreeOfNormalForce = 5, kCombinations = 50;
    static constexpr float kSpan = 6000.0f;

    explicit CKelvraDesignBeam(CProLibProfilTabell* pTable, int nSpans = kSpans)
        : CSteelDesignBeam(Program()), m_nSpans(nSpans)
    {
        for (int i = 0; i < nSpans; ++i)
            AddSpan(kSpan, static_cast<CProLibProfil*>(pTable->GetAt(0)));
        CLastKBRec* pPermanent = AddLoadCase("G", 6.0f, -20.0f);
        CLastKBRec* pLive = AddLoadCase("Q", 5.0f, 0.0f);
        AddCombinations(kCombinations, pPermanent, 0, pLive, 0);
        options = CalculationOptions();
        options->SetFieldInt(FALSE, CVuraDeeBerRec::fldDisplacements);
        options->SetFieldInt(TRUE, CVuraDeeBerRec::fldSteel);
        options->SetFieldInt(TRUE, CVuraDeeBerRec::fldIncrease);
    }

    int MemberCount() const { return m_nSpans; }
    void ChecksOff() { options->SetFieldInt(FALSE, CVuraDeeBerRec::fldSteel); }

    // Whether every check of the span holds over the combinations.
    bool Holds(int nSpan)
    {
        auto* pSpan = static_cast<CStalStavQvElem*>(run->GetChildListById(QVL_MEMBERS)->GetAt(nSpan));
        for (CQvRecord* pResult : RecordsOf(pSpan->GetChildListById(CStalStavQvElem::kResultListId)))
            for (const int nFieldId : {CStalKapStavResult::fldUtnS, CStalKapStavResult::fldUtnY,
                                       CStalKapStavResult::fldUtnZ, CStalKapStavResult::fldUtnLT}) {
                const float value = pResult->GetFieldFloat(nFieldId);
                if (value < FLT_MAX && value > 1.0f)
                    return false;
            }
        return true;
    }

private:
    // The uniform load on every span and, unless 0, a normal force on
    // each span but the last five.
    CLastKBRec* AddLoadCase(const char* pszName, float q, float normalForce)
    {
        CLastKBRec* pCase = AddUniformLoadCase(run, pszName, q);
        if (normalForce == 0.0f)
            return pCase;
        CQvRecordList* pLoads = pCase->GetChildListById(QVL_SINGLELOADS);
        CQvRecordList* pSpans = run->GetChildListById(QVL_MEMBERS);
        for (int i = 0; i < pSpans->GetCount() - kFreeOfNormalForce; ++i) {
            CQvRecord* pNormal =
                pLoads->GetRecordAt(pLoads->AddTail(CLastKBRec::CreateLoadOfKind(CEnkLastQvRec::kindNormalForce)));
            pNormal->SetFieldRecord(pSpans->GetAt(i), CEnkLastQvRec::fldMember);
            pNormal->SetFieldFloat(150.0f, CEnkLastQvRec::fldPosition);
            pNormal->SetFieldFloat(normalForce, CEnkLastQvRec::fldValue);
            pNormal->SetFieldInt(1, CEnkLastQvRec::fldDirection);
        }
        return pCase;
    }

    int m_nSpans;
};
