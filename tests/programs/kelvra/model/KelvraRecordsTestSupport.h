#pragma once
// A steel run for the tests of the program's records: a document of the
// steel beam/column program in the steel model, with the program's
// material, columns and combinations in the run's lists, a profile table
// of HEA 200, 220 and 240 that is open for the run, and the strings of the
// framework, the beam and the program. Helpers build a beam through the
// record API and read a printout back as its texts.

#include "framework/document/QmtDocument.h"
#include "programs/kelvra/model/StaalBjelkeQvRec.h"
#include "tests/steel/SteelTestSupport.h"

#include <functional>
#include <string>
#include <vector>

class COleDataObject;
class CKombQvRec;
class CKombStlBjRec;
class CKombinDimensKBList;
class CQmtPrintFile;
class CSoylOpplSlbjElem;
class CStaalKapStavRec;
class CStaalMatKBRec;
class CStavQvElem;
class CStlHEAProfil;

const CResourceModule& QvStaticsResources();
const CResourceModule& QvKelvraModelResources();

class CKelvraRecordsDocument : public CQmtDocument {
    DECLARE_DYNCREATE(CKelvraRecordsDocument)
public:
    CKelvraRecordsDocument();
    CStaalBjelkeQvRec* Run() const { return static_cast<CStaalBjelkeQvRec*>(GetRootRecord()); }
    CQvRecordList* List(int nListId) const { return Run()->GetChildListById(nListId); }

    CStaalMatKBRec* Material() const;
    // A span of the length at the end of the beam.
    CStavQvElem* AppendSpan(float length);
    // A column of the type at the end of the column list.
    CSoylOpplSlbjElem* AddColumn(int nType);
    CSoylOpplSlbjElem* Column(int nIndex) const;
    CKombinDimensKBList* Combinations() const;
    CKombStlBjRec* Combination(int nIndex) const;
    // A combination of the type at the end of the list, with one entry of
    // the first load case (made when there is none) at the factor.
    CKombStlBjRec* AddCombination(const char* pszName, int nType, float factor = 1.2f);
    // The capacity record of span n for the combination.
    CStaalKapStavRec* Capacity(int nSpan, CKombQvRec* pCombination) const;
};

class KelvraRecordsTest : public CSteelDocumentTest<CKelvraRecordsDocument, 17> {
protected:
    KelvraRecordsTest();
    // A new steel run with one span of 6000 mm of a section of 10000 mm2.
    DocumentPtr<CKelvraRecordsDocument> NewRun();
    // The texts of a printout that the writer makes.
    static std::vector<std::string> Printed(CKelvraRecordsDocument& doc,
                                            const std::function<void(CQmtPrintFile*)>& write);
    static bool Drew(const std::vector<std::string>& texts, const std::string& part);
    // Pastes the block one byte short and one byte over the largest: each
    // is told once ("Dette gikk til @&* @@£$!"), leaves no undo step in the
    // target, and expectUnchanged finds nothing changed.
    void ExpectBrokenBlocksRefused(CQmtDocument& target, UINT nFormat, const std::vector<BYTE>& block,
                                   const std::function<void(COleDataObject*)>& paste,
                                   const std::function<void()>& expectUnchanged);

    CResourceModuleScope staticsStrings{QvStaticsResources()};
    CResourceModuleScope programStrings{QvKelvraModelResources()};
    CSteelTableDocument table{CProLibProfilKjoringRec::originStandard, true, false};
    COpenTableScope openTable{table.Table()};
    std::vector<CStlHEAProfil*> hea;
};
