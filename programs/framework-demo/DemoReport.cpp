/*
 * Builds the demo's report in a temporary memory print file. The records list their fields in
 * DoFieldExchange, a CQvSpreadInfo binds a record or a list to column numbers, and the print file
 * is told which of those columns to print with which texts. WriteDemoReport opens the file, has
 * WriteReport fill both chapters, ends the document and only then hands the file over. Item names
 * and utilisations come from the document's run.
 */
#include "programs/framework-demo/DemoReport.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/binding/QvSpreadInfo.h"
#include "framework/records/QvDataExchange.h"
#include "framework/records/QvRecordList.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/Exception.h"
#include "programs/framework-demo/DemoDocument.h"
#include "resources/qvdemo_resourcesIds.h"

IMPLEMENT_SERIAL(CDemoMaterial, CQvRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_SERIAL(CDemoMemberRow, CQvRecord, VERSIONABLE_SCHEMA | 622)
IMPLEMENT_SERIAL(CDemoLoadRow, CQvRecord, VERSIONABLE_SCHEMA | 622)

void CDemoMaterial::DoFieldExchange(CQvDataExchange* pDX)
{
    // The F_ numbers run from 0 without gaps because Bind maps column n to field n up to a given
    // count: 4 covers F_GRADE to F_MODULUS. A new field needs a higher count in WriteReport too.
    ExchangeInt(pDX, &CDemoMaterial::m_nGrade, F_GRADE, 0, 0, nullptr, 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CDemoMaterial::m_fYield, F_YIELD, 0, 0, "%.1f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CDemoMaterial::m_fGamma, F_GAMMA, 0, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CDemoMaterial::m_fModulus, F_MODULUS, 0, 0, "%.0f", 0, 0, 0, 0, 0);
}

void CDemoMemberRow::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CDemoMemberRow::m_name, F_NAME, 0, 0, nullptr);
    ExchangeFloat(pDX, &CDemoMemberRow::m_fLength, F_LENGTH, 0, 0, "%.2f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CDemoMemberRow::m_fUtilisation, F_UTILISATION, 0, 0, "%.3f", 0, 0, 0, 0, 0);
}

void CDemoLoadRow::DoFieldExchange(CQvDataExchange* pDX)
{
    ExchangeString(pDX, &CDemoLoadRow::m_name, F_NAME, 0, 0, nullptr);
    ExchangeFloat(pDX, &CDemoLoadRow::m_fLoad, F_LOAD, 0, 0, "%.1f", 0, 0, 0, 0, 0);
    ExchangeFloat(pDX, &CDemoLoadRow::m_fFactor, F_FACTOR, 0, 0, "%.2f", 0, 0, 0, 0, 0);
}

namespace {

// The binding of a list or a record: column n shows field n.
void Bind(CQvSpreadInfo& binding, CQvDataSource* pSource, int nColumns)
{
    // With nColumns 3 the pairs are 0-0, 1-1 and 2-2, which lets the print code use the F_ numbers
    // as column numbers.
    binding.SetMainSource(pSource);
    for (int n = 0; n < nColumns; ++n)
        binding.SetColumn(n, n);
}

struct DemoLoad {
    const char* name;
    float load;
    float factor;
};
constexpr DemoLoad kLoads[] = {
    {"Egenvekt", 2.5f, 1.2f}, {"Nyttelast", 12.0f, 1.5f}, {"Snølast", 3.75f, 1.5f}, {"Vindlast", 0.8f, 1.6f}};

void WriteReport(CDemoDocument& document, CQmtPrintFile& file)
{
    // Design data: the material as a group.
    file.HeadingFromResource(IDS_REPORT_BASIS, 0);
    // Declared before its binding and so destroyed after it; the binding is given a pointer to
    // this local.
    CDemoMaterial material;
    CQvSpreadInfo materialBinding;
    Bind(materialBinding, &material, 4);
    const int group = file.AddGroup(&materialBinding, IDS_REPORT_MATERIAL, 1, 0, 0, 0, 0, 1);
    file.AddGroupColumn(group, CDemoMaterial::F_GRADE, IDS_REPORT_GRADE, 0, 0, IDS_REPORT_GRADE_S235, nullptr);
    file.AddGroupColumn(group, CDemoMaterial::F_YIELD, IDS_REPORT_YIELD, IDS_REPORT_YIELD_SYMBOL,
                        IDS_REPORT_STRESS_UNIT, 0, nullptr);
    file.AddGroupColumn(group, CDemoMaterial::F_GAMMA, IDS_REPORT_GAMMA, IDS_REPORT_GAMMA_SYMBOL, 0, 0, nullptr);
    file.AddGroupColumn(group, CDemoMaterial::F_MODULUS, IDS_REPORT_MODULUS, IDS_REPORT_MODULUS_SYMBOL,
                        IDS_REPORT_STRESS_UNIT, 0, nullptr);
    file.PrintGroups();

    // Items and loads side by side.
    file.HeadingFromResource(IDS_REPORT_MEMBERS_AND_LOADS, 0);
    CQvRecordList members;
    int nIndex = 0;
    CQvRecordList& items = document.GetRun()->m_items;
    // GetNextRecord returns the record at pos and moves pos on, so pos is null after the last
    // item. A run without items gives a table without rows.
    for (POSITION pos = items.GetHeadPosition(); pos; ++nIndex) {
        auto* pItem = static_cast<CDemoItem*>(items.GetNextRecord(pos));
        auto* pRow = new CDemoMemberRow;
        members.AddTail(pRow);
        pRow->m_name = pItem->m_name;
        // The length is made up from the item's place in the list: 4.50, 5.75, 7.00 and so on.
        pRow->m_fLength = 4.5f + 1.25f * float(nIndex);
        pRow->m_fUtilisation = float(pItem->m_utilisation);
    }
    CQvRecordList loads;
    for (const DemoLoad& load : kLoads) {
        auto* pRow = new CDemoLoadRow;
        loads.AddTail(pRow);
        pRow->m_name = load.name;
        pRow->m_fLoad = load.load;
        pRow->m_fFactor = load.factor;
    }
    // Declared after the two lists, so the bindings are destroyed before the rows they refer to.
    CQvSpreadInfo memberBinding, loadBinding;
    Bind(memberBinding, &members, 3);
    Bind(loadBinding, &loads, 3);
    const int memberTable = file.AddTable(&memberBinding, IDS_REPORT_MEMBERS, 1, IDS_REPORT_ROW, 0, 0, 3);
    file.AddTableColumn(memberTable, CDemoMemberRow::F_NAME, IDS_REPORT_NAME_NOTE, IDS_REPORT_NAME, 0, 0, 0, 0, 0);
    file.AddTableColumn(memberTable, CDemoMemberRow::F_LENGTH, IDS_REPORT_LENGTH_NOTE, IDS_REPORT_LENGTH,
                        IDS_REPORT_METRE_UNIT, 0, 0, 0, 0);
    file.AddTableColumn(memberTable, CDemoMemberRow::F_UTILISATION, IDS_REPORT_UTILISATION_NOTE,
                        IDS_REPORT_UTILISATION, 0, 0, 0, 0, 0);
    const int loadTable = file.AddTable(&loadBinding, IDS_REPORT_LOADS, 1, 0, 0, 0, 1);
    file.AddTableColumn(loadTable, CDemoLoadRow::F_NAME, IDS_REPORT_LOAD_NAME_NOTE, IDS_REPORT_LOAD_NAME, 0, 0, 0,
                        0, 0);
    file.AddTableColumn(loadTable, CDemoLoadRow::F_LOAD, IDS_REPORT_LOAD_NOTE, IDS_REPORT_LOAD,
                        IDS_REPORT_LOAD_UNIT, 0, 0, 0, 0);
    file.AddTableColumn(loadTable, CDemoLoadRow::F_FACTOR, IDS_REPORT_FACTOR_NOTE, IDS_REPORT_FACTOR, 0, 0, 0, 0,
                        0);
    // Both tables are added before this one call, which prints them together.
    file.PrintTables();
}

} // namespace

BOOL WriteDemoReport(CDemoDocument& document, std::unique_ptr<CQvPrintFile>& rpFile)
{
    // Held in a local until it is complete, so a failure leaves rpFile as the caller passed it.
    auto pFile = std::make_unique<CQmtPrintFile>();
    pFile->SetRunRecord(document.GetRun());
    try {
        // TRUE does not promise a file: rpFile is unchanged here, so a caller has to test the
        // pointer as well as the result.
        if (!pFile->Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
            return TRUE; // no file: the print view says so
        WriteReport(document, *pFile);
        pFile->EndDocument();
    } catch (const CException& e) {
        // A CException from opening, writing or ending the file is reported and becomes FALSE.
        // Exceptions of other types pass on to the caller; pFile is destroyed in both cases.
        ReportException(e);
        return FALSE;
    }
    rpFile = std::move(pFile);
    return TRUE;
}
