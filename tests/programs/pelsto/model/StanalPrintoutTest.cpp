// The material and the concentrated load in the printout: their rows in
// the program's order, the temperature only in a fire calculation, the
// load's rows by where it acts, and nothing of a load without forces.
#include "tests/programs/pelsto/model/PelstoTestSupport.h"
#include "tests/drawing/ReportReplay.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/records/QvRecordList.h"
#include "framework/settings/CountrySettingsScope.h"
#include "platform/core/FixedIntlSource.h"
#include "programs/pelsto/model/StaalMatAnalRec.h"
#include "programs/pelsto/model/StalAnalKonsentrertLast.h"
#include "steel/member/StalKonsentrertKraft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Prints a single record into a print file held in memory, replays the file and compares the texts
// that come out with the Norwegian labels expected. Each test wraps its record's Print in a lambda
// and hands it to the fixture's helper, which opens a new file per call, so texts from an earlier
// printing can't satisfy a later check. The lambdas hold a pointer to the record, so a field
// changed between two calls shows in the next printing.
class StanalPrintoutTest : public PelstoModelTest {
protected:
    // Every text of the printout of the record.
    std::vector<std::string> Printed(const std::function<void(CQmtPrintFile&)>& print)
    {
        CQmtPrintFile file;
        file.SetRunRecord(Run());
        EXPECT_TRUE(file.Open(nullptr, CQvPrintFile::memoryFile));
        print(file);
        return CReportReplay(file).Texts();
    }
    static bool Has(const std::vector<std::string>& texts, const char* pszText)
    {
        // Matches a whole text, not a part of one: a label printed with anything added to it
        // counts as absent.
        return std::find(texts.begin(), texts.end(), pszText) != texts.end();
    }

    CCountrySettingsScope country{CFixedIntlSource::Norwegian()};
};

TEST_F(StanalPrintoutTest, TheMaterialPrintsItsRowsAndTheTemperatureOnlyInFire)
{
    CStaalMatAnalRec* pSteel = Run()->GetMaterial();
    const auto print = [pSteel](CQmtPrintFile& file) { pSteel->Print(file); };
    std::vector<std::string> texts = Printed(print);
    ASSERT_TRUE(Has(texts, "Materialdata"));
    // The grade by name, the rows in the program's order.
    const char* labels[] = {"Stålsort etter NS3472", "Stålkvalitet (flytespenning)", "Bruddgrense for stålet",
                            "Materialfaktor", "Stålets Elastisitetsmodul", "Stålets Skjærmodul",
                            "Stålets spesifikke tyngde"};
    // The search goes on from the last label found, so a label printed earlier than its
    // predecessor is not found. Once one is missing, the iterator stays at the end and the labels
    // after it fail too.
    auto at = texts.begin();
    for (const char* pszLabel : labels) {
        at = std::find(at, texts.end(), pszLabel);
        EXPECT_NE(at, texts.end()) << pszLabel;
    }
    EXPECT_TRUE(Has(texts, "S235"));
    EXPECT_FALSE(Has(texts, "Temperatur for konstruksjonen"));

    pSteel->SetFieldBool(TRUE, CStaalMatAnalRec::fldFire);
    texts = Printed(print);
    EXPECT_TRUE(Has(texts, "Temperatur for konstruksjonen"));
}

TEST_F(StanalPrintoutTest, TheLoadPrintsWhereItActsAndItsForces)
{
    UseHea();
    CStalAnalKonsentrertLast* pLoad = Run()->GetKonsLast();
    const auto print = [pLoad](CQmtPrintFile& file) { pLoad->Print(file); };
    EXPECT_FALSE(Has(Printed(print), "Konsentrerte laster")) << "nothing without forces";

    // One added force, with no field set here, is enough for the load to print.
    pLoad->GetForceList()->AddTail();
    struct SCase {
        bool bAtEnd, bBetween;
        std::vector<bool> shown; // stiffeners, both flanges, a, c
    };
    // The end decides first: in the third case bBetween is still true, yet the stiffener question
    // and the distance between stiffeners are gone and only the distance to the end is shown.
    const SCase cases[] = {{false, false, {true, true, false, false}},
                           {false, true, {true, true, true, false}},
                           {true, true, {false, false, false, true}}};
    for (const SCase& c : cases) {
        pLoad->SetFieldBool(c.bAtEnd, CStalKonsentrertLast::fldAtEnd);
        pLoad->SetFieldBool(c.bBetween, CStalKonsentrertLast::fldBetweenStiffeners);
        const std::vector<std::string> texts = Printed(print);
        EXPECT_TRUE(Has(texts, "Konsentrerte laster"));
        EXPECT_TRUE(Has(texts, "Skal du beregne last ved ende?"));
        EXPECT_TRUE(Has(texts, "Lastbredde"));
        // Compared as one vector, so a failure shows all four rows at once. The extra parentheses
        // keep the macro from splitting its argument at the commas within the braces.
        EXPECT_EQ((std::vector<bool>{Has(texts, "Står lasten mellom avstivere?"),
                                     Has(texts, "Virker lasten både ovenfra og nedenfra?"),
                                     Has(texts, "Avstand mellom avstivere"), Has(texts, "Avstand fra last til ende")}),
                  c.shown)
            << c.bAtEnd << c.bBetween;
        // The table of the forces with its eleven columns.
        EXPECT_TRUE(Has(texts, "Ff (kN)"));
        EXPECT_TRUE(Has(texts, "UtnF"));
    }
}
