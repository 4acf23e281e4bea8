#pragma once
// The steel beam program's (program type 11) largest beam, as its
// calculation benchmark builds it (see DunmarCalcBench.cpp): 24 spans of
// 6 m with a cantilever of 1.5 m at each end, S355, 50 ultimate
// combinations of a permanent load case and a live load taken span by span,
// every member on its own geometry of the table's smallest profile, to be
// grown where it fails. The program's identity goes with it.

#include "bench/SteelDesignBeam.h"
#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecordList.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "programs/kelvra/model/VuraDeeBerRec.h"
#include "steel/geometry/StaalGeomKBList.h"
#include "steel/geometry/StalGeomKBInfo.h"
#include "steel/geometry/StalGeomKBRec.h"
#include "statics/beam/loads/LastKBRec.h"
#include "statics/beam/spans/KnuteOpplKBElem.h"
#include "statics/model/DunmarBeamProgram.h"
#include "statics/model/StatikkIds.h"
#include "statics/model/StavQvElem.h"
#include "statics/model/loads/EnkKombQvRec.h"
#include "statics/model/loads/KombQvRec.h"
#include "statics/model/results/ResultLists.h"
#include "steel/checks/StaalMatQvRec.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilTabell.h"

#include <memory>
#include <string>

// The steel beam program's identity and program object, for as long as it
// lives: its records take their layouts.
class CDunmarIdentity : public CQvAppInfo {
public:
    int GetProgramType() const override { return kDunmarProgramType; }

private:
    CBeamProgramInstall m_program{std::make_unique<CDunmarBeamProgram>()};
};

class CDunmarDesignBeam : public CSteelDesignBeam {
public:
    // The steel beam program's answers.
    static const CBeamProgram& Program()
    {
        static const CDunmarBeamProgram program;
        return program;
    }

    static constexpr int kSpans = 24, kCombinations = 50;
    static constexpr float kSpan = 6000.0f, kCantilever = 1500.0f;

    explicit CDunmarDesignBeam(CProLibProfilTabell* pTable) : CSteelDesignBeam(Program())
    {
        for (int i = 0; i < kSpans + 2; ++i)
            AddSpan(i == 0 || i == kSpans + 1 ? kCantilever : kSpan, static_cast<CProLibProfil*>(pTable->GetAt(0)));
        const auto nodes = RecordsOfClass<CKnuteOpplKBElem>(run->GetChildListById(QVL_NODES));
        nodes.front()->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
        nodes.back()->SetSupportKind(CKnuteOpplKBElem::kindCantilever);
        CLastKBRec* pPermanent = AddUniformLoadCase(run, "G", 6.0f);
        CLastKBRec* pLive = AddUniformLoadCase(run, "Q", 5.0f);
        AddCombinations(kCombinations, pPermanent, CEnkKombQvRec::kindPermanent, pLive,
                        CEnkKombQvRec::kindVariableSpanwise);
        options = CalculationOptions();
        options->SetDisplacements(FALSE);
        options->SetSteelCheck(TRUE, TRUE);
    }

    // The spans with the cantilevers.
    int MemberCount() const { return kSpans + 2; }
    void ChecksOff() { options->SetSteelCheck(FALSE, FALSE); }
};
