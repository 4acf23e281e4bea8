// stdtable: turns the text form of the standard steel profile table into
// the archive that the programs open ("stalprofiler.spr").
//
//   stdtable TABLE.sd OUTPUT.spr [--check]
//
// The text is read by the steel library's own reader into a standard-table
// document and saved with the document machinery. A table whose shape the
// library does not make yet is left out of the archive (and named). With
// --check the same text is also read into a table of the user's own, where
// the shapes compute their section values, and every catalogue value that
// differs from the computed one by more than 1 % is listed.
#include "framework/app/QvAppInfo.h"
#include "framework/document/QmtDocument.h"
#include "platform/core/Archive.h"
#include "platform/core/Exception.h"
#include "platform/core/MemFile.h"
#include "platform/core/MessageResponder.h"
#include "platform/core/StringTable.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"
#include "steel/tables/ProLibProfilTabell.h"
#include "steel/tables/ProLibProfilTabellHolder.h"
#include "steel/tables/StalProfilKjoringRec.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

const CResourceModule& QvFrameworkResources();

namespace {

class CStdTableDocument : public CQmtDocument {
public:
    CProLibProfilKjoringRec* Root() const { return static_cast<CProLibProfilKjoringRec*>(GetRootRecord()); }

    // A new table document of the origin (unknown lets the codes that are
    // read decide), with its file header. The root gets the record
    // defaults only, none of the builder's own settings.
    static std::unique_ptr<CStdTableDocument> New(int nOrigin)
    {
        auto pDocument = std::make_unique<CStdTableDocument>();
        if (!pDocument->OnNewDocument())
            AfxThrowUserException();
        pDocument->SetRootRecord(new CStalProfilKjoringRec);
        pDocument->Root()->OnInitNew();
        pDocument->Root()->SetFieldInt(nOrigin, CProLibProfilKjoringRec::fldOrigin);
        return pDocument;
    }
};

class CToolAppInfo : public CQvAppInfo {
public:
    int GetProgramType() const override { return CProLibProfilKjoringRec::kProgramType; }

private:
    CQvAppInfoScope m_scope{*this};
};

// Any message box while the table is read or saved means a fault in the
// table: it is printed and counted, and the tool fails.
class CCountingResponder : public CMessageResponder {
public:
    explicit CCountingResponder(bool bPrint = true) : m_bPrint(bPrint) {}
    int Answer(const CMessageBoxRequest& request) override
    {
        if (m_bPrint)
            std::fprintf(stderr, "stdtable: %s\n", static_cast<const char*>(request.text));
        ++m_nCount;
        return request.GetDeclineAnswer();
    }
    int GetCount() const { return m_nCount; }

private:
    bool m_bPrint;
    int m_nCount = 0;
    CMessageResponderScope m_scope{*this};
};

// The profile class that each standard table must hold: a table read into
// any other class has no shape in this build.
const std::map<std::string, std::string> kShapeOfTable = {
    {"/STL/I/HEA", "CStlHEAProfil"},     {"/STL/I/HEB", "CStlProfil_I"},     {"/STL/I/HEM", "CStlProfil_I"},
    {"/STL/I/INP", "CStlINPProfil"},     {"/STL/I/IPE", "CStlProfil_I"},     {"/STL/CH/PIPE", "CStlProfil_Ror"},
    {"/STL/RH/VKR", "CStlProfil_HUP"},   {"/STL/RH/KKR", "CStlProfil_HUP"},  {"/STL/U/UNP", "CStlUNPProfil"},
    {"/STL/U/UPE", "CStlProfil_U"},      {"/STL/L/LEQ", "CStlProfil_L"},     {"/STL/L/LNEQ", "CStlProfil_L"},
    {"/STL/T/T", "CStlProfil_T"},
};

std::string PathOfCode(const CString& strCode)
{
    const std::string code = static_cast<const char*>(strCode);
    const std::string prefix = CProLibProfilKjoringRec::OriginPrefix(CProLibProfilKjoringRec::originStandard);
    return code.rfind(prefix, 0) == 0 ? code.substr(prefix.size()) : code;
}

template <class Visit>
void ForEachTable(CProLibProfilKjoringRec& root, Visit visit)
{
    CQvRecordList* pGroups = root.GetGroupList();
    for (POSITION groupPos = pGroups->GetHeadPosition(); groupPos;) {
        auto* pGroup = static_cast<CProLibProfilGruppeHolder*>(pGroups->GetNextRecord(groupPos));
        CQvRecordList* pHolders = pGroup->GetTableList();
        for (POSITION holderPos = pHolders->GetHeadPosition(); holderPos;) {
            auto* pHolder = static_cast<CProLibProfilTabellHolder*>(pHolders->GetNextRecord(holderPos));
            if (pHolder->GetTable())
                visit(*pHolder->GetTable());
        }
    }
}

BOOL ReadText(CProLibProfilKjoringRec& root, const std::string& text)
{
    CMemFile file;
    file.Write(text.data(), UINT(text.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    return root.ReadAsciiFile(ar);
}

// The comment and blank lines of the text, and the profile lines of the
// tables whose path passes the filter.
template <class Keep>
std::string LinesOfTables(const std::string& text, Keep keep)
{
    std::istringstream in(text);
    std::string result;
    for (std::string line; std::getline(in, line);) {
        const bool bData = !line.empty() && line[0] != '!' && line[0] != '\r';
        if (!bData || keep(PathOfCode(line.substr(0, line.find(';')).c_str())))
            result += line + "\n";
    }
    return result;
}

// Lists, for every profile of the standard table, the catalogue values
// that differ from what the shape computes from the dimensions by more than
// 1 % of the catalogue value (zeros are never compared).
int ReportDeviations(CProLibProfilKjoringRec& standard, CProLibProfilKjoringRec& computed)
{
    int nCount = 0;
    ForEachTable(standard, [&](CProLibProfilTabell& table) {
        CString strCode = PathOfCode(table.GetTableCode()).c_str();
        strCode = CString(CProLibProfilKjoringRec::OriginPrefix(computed.GetOrigin())) + strCode;
        CProLibProfilTabell* pOwn = computed.FindTableByCode(strCode);
        if (!pOwn || pOwn->GetCount() != table.GetCount())
            return;
        for (int i = 0; i < table.GetCount(); ++i) {
            CProLibProfil* pCatalogue = table.GetProfil(i);
            CProLibProfil* pShape = pOwn->GetProfil(i);
            for (int nField = 3; nField < pCatalogue->GetFieldCount(); ++nField) {
                const double dStored = pCatalogue->GetFieldFloat(nField);
                const double dComputed = pShape->GetFieldFloat(nField);
                if (std::fabs(dStored) < 1e-19 || std::fabs(dComputed - dStored) * 100.0 <= std::fabs(dStored))
                    continue;
                std::printf("%-14s %-20s field %2d: table %.4g, shape %.4g (%+.1f %%)\n",
                            PathOfCode(table.GetTableCode()).c_str(),
                            static_cast<const char*>(pCatalogue->GetFieldString(CProLibProfil::fldName)), nField,
                            dStored, dComputed, (dStored / dComputed - 1.0) * 100.0);
                ++nCount;
            }
        }
    });
    return nCount;
}

int Run(const char* pszText, const char* pszArchive, bool bCheck)
{
    std::ifstream in(pszText, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "stdtable: cannot read %s\n", pszText);
        return 1;
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();

    // Every table on its own first: a table whose shape this build does
    // not make (its lines are refused, or read into another class) is left
    // out of the archive.
    std::vector<std::string> paths;
    LinesOfTables(text, [&](const std::string& path) {
        if (paths.empty() || paths.back() != path)
            paths.push_back(path);
        return false;
    });
    std::set<std::string> kept;
    for (const std::string& path : paths) {
        const auto it = kShapeOfTable.find(path);
        auto pProbe = CStdTableDocument::New(CProLibProfilKjoringRec::originUnknown);
        CCountingResponder quiet(false);
        const bool bRead = it != kShapeOfTable.end() &&
                           ReadText(*pProbe->Root(), LinesOfTables(text, [&](const std::string& p) { return p == path; }));
        std::string strClass = "-";
        if (bRead) {
            ForEachTable(*pProbe->Root(), [&](CProLibProfilTabell& table) {
                if (table.GetCount())
                    strClass = table.GetProfil(0)->GetRuntimeClass()->m_lpszClassName;
            });
        }
        if (bRead && strClass == it->second)
            kept.insert(path);
        else
            std::fprintf(stderr, "stdtable: %s left out: its profiles are read as %s, not %s\n", path.c_str(),
                         strClass.c_str(), it == kShapeOfTable.end() ? "a known shape" : it->second.c_str());
    }

    CCountingResponder responder;
    const std::string table = LinesOfTables(text, [&](const std::string& path) { return kept.count(path) > 0; });
    auto pTable = CStdTableDocument::New(CProLibProfilKjoringRec::originUnknown);
    if (kept.empty()) {
        std::fprintf(stderr, "stdtable: no table of %s can be made\n", pszText);
        return 1;
    }
    if (!ReadText(*pTable->Root(), table) || responder.GetCount())
        return 1;
    if (pTable->Root()->GetOrigin() != CProLibProfilKjoringRec::originStandard) {
        std::fprintf(stderr, "stdtable: %s holds no standard table codes\n", pszText);
        return 1;
    }
    if (!pTable->OnSaveDocument(pszArchive) || responder.GetCount())
        return 1;

    if (bCheck) {
        auto pOwn = CStdTableDocument::New(CProLibProfilKjoringRec::originWelded);
        if (!ReadText(*pOwn->Root(), table))
            return 1;
        std::printf("%d catalogue values differ from the shapes' values by more than 1 %%\n",
                    ReportDeviations(*pTable->Root(), *pOwn->Root()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool bCheck = argc == 4 && std::strcmp(argv[3], "--check") == 0;
    if (argc != 3 && !bCheck) {
        std::fprintf(stderr, "usage: stdtable TABLE.sd OUTPUT.spr [--check]\n");
        return 2;
    }
    CResourceModuleScope strings{QvFrameworkResources()};
    CToolAppInfo app;
    try {
        return Run(argv[1], argv[2], bCheck);
    } catch (const CException&) {
        std::fprintf(stderr, "stdtable: %s could not be converted\n", argv[1]);
        return 1;
    }
}
