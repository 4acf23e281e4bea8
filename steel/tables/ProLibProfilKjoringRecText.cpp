// CProLibProfilKjoringRec: the profile tables in their text form (.sd),
// written and read whole.
#include "steel/tables/ProLibProfilKjoringRec.h"

#include "framework/document/QmtDocument.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/core/Archive.h"
#include "platform/core/MessageResponder.h"
#include "resources/framework_resourcesIds.h"
#include "steel/tables/ProLibAsciiLine.h"
#include "steel/tables/ProLibProfil.h"
#include "steel/tables/ProLibProfilGruppeHolder.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kAsciiHeader = "!     Dette er en automatisk generert profiltabell.";
// ReadAsciiFile cuts this mark off before decoding, so that it cannot end up as part of the first
// line's text.
constexpr const char* kUtf8Mark = "\xEF\xBB\xBF";

} // namespace

CString CProLibProfilKjoringRec::FileFilterText(const char* pszExtension)
{
    return CString("Profiltabell (*") + pszExtension + ")";
}

BOOL CProLibProfilKjoringRec::WriteAsciiFile(CArchive& ar)
{
    CProLibAsciiLine::WriteLine(ar, kAsciiHeader);
    return WriteAsciiTables(ar);
}

BOOL CProLibProfilKjoringRec::WriteAsciiTables(CArchive& ar)
{
    // The call stands on the left of &&, so a group is still written after an earlier one has
    // answered FALSE; with the operands swapped, the first failure would silence all groups behind
    // it.
    BOOL bAll = TRUE;
    for (POSITION pos = m_pGroups ? m_pGroups->GetHeadPosition() : nullptr; pos;)
        if (auto* pGroup = dynamic_cast<CProLibProfilGruppeHolder*>(m_pGroups->GetNextRecord(pos)))
            bAll = pGroup->WriteAscii(ar) && bAll;
    return bAll;
}

CProLibProfil* CProLibProfilKjoringRec::ApplyAsciiLine(const CProLibAsciiLine& line)
{
    // FindOrCreateGroup may rewrite the code to the document's prefix, so it gets a copy, and the
    // profile is then read under the code as stored rather than as the line spelt it.
    CString strCode = line.m_strCode;
    CProLibProfilGruppeHolder* pGroup = FindOrCreateGroup(strCode, nullptr);
    return pGroup ? pGroup->ReadAsciiProfil(strCode, line.m_strName, line.m_strText, line.m_strValues, line.m_nNumber)
                  : nullptr;
}

// Opens no undo action of its own; ReadAsciiFile puts one around its calls of ApplyAsciiLine.
CProLibProfil* CProLibProfilKjoringRec::ParseAsciiLine(const char* pszLine)
{
    const CString strLine = pszLine ? pszLine : "";
    CProLibAsciiLine line;
    CString strDetail;
    // Parse answers 0 for a good line and the id of a reason otherwise, so a refused line leaves
    // here before any group or table is made for it.
    if (CProLibAsciiLine::IsComment(strLine) || CProLibAsciiLine::IsBlank(strLine) || line.Parse(strLine, strDetail))
        return nullptr;
    return ApplyAsciiLine(line);
}

BOOL CProLibProfilKjoringRec::ReadAsciiFile(CArchive& ar)
{
    // Builds the message from the inside out: the detail goes into the reason, then line number
    // and reason into the outer text. The constant FALSE lets a caller report and leave in one
    // return statement.
    const auto refuse = [](int nLine, UINT nReasonId, const CString& strDetail) {
        CString strReason;
        AfxFormatString1(strReason, nReasonId, strDetail);
        CString strMessage;
        CString strLine;
        strLine.Format("%i", nLine);
        AfxFormatString2(strMessage, IDS_TABLE_LINE_REFUSED, strLine, strReason);
        AfxMessageBox(strMessage, MB_OK | MB_ICONERROR, IDS_TABLE_LINE_REFUSED);
        return FALSE;
    };

    // The size is tested before the buffer is allocated. The limit of 32 << 20 = 33554432 bytes
    // also keeps the casts to size_t and UINT below from losing digits.
    const ULONGLONG nSize = ar.GetBytesLeft();
    if (nSize > kMaxTextFileSize) {
        AfxMessageBox(IDS_TABLE_FILE_TOO_LARGE, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    std::string bytes(std::size_t(nSize), '\0');
    ar.EnsureRead(bytes.data(), UINT(nSize));
    if (bytes.starts_with(kUtf8Mark))
        bytes.erase(0, std::strlen(kUtf8Mark));
    const CString strText = CString::FromTextFileBytes(bytes);

    // Every line is checked before anything changes.
    std::vector<std::pair<int, CProLibAsciiLine>> lines;
    int nLine = 0;
    for (int nStart = 0; nStart < strText.GetLength();) {
        // A last line without a line feed runs to the end of the text. For "ab\ncd" the first
        // round ends at 2 and continues at 3, the second ends at 5 and sets nStart to 6, which
        // ends the loop.
        int nEnd = strText.Find('\n', nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strLine = strText.Mid(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        ++nLine;
        // Splitting at the line feed leaves the carriage return of a CR LF pair on the line, where
        // it would become part of the last field.
        strLine.TrimRight("\r");
        if (CProLibAsciiLine::IsComment(strLine) || CProLibAsciiLine::IsBlank(strLine))
            continue;
        CProLibAsciiLine line;
        CString strDetail;
        if (const UINT nReason = line.Parse(strLine, strDetail))
            return refuse(nLine, nReason, strDetail);
        lines.emplace_back(nLine, std::move(line));
    }

    CQvUndoActionScope change(GetDocument(), IDS_ACTION_READ_ASCII);
    for (const auto& [nLineNumber, line] : lines) {
        CProLibProfil* pProfil = ApplyAsciiLine(line);
        if (!pProfil) {
            // The lines applied so far are rolled back before the message opens, so the tables are
            // already as they were while the user reads it.
            change.Cancel();
            return refuse(nLineNumber, IDS_TABLE_LINE_CODE, line.m_strCode);
        }
        // A value no section can have would change what a write and a read
        // derive from it.
        if (const CString strValue = pProfil->DescribeImpossibleValue(); !strValue.IsEmpty()) {
            change.Cancel();
            return refuse(nLineNumber, IDS_TABLE_LINE_SECTION, strValue);
        }
    }
    change.Commit();
    return TRUE;
}
