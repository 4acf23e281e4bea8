// The table of contents: lines noted from the headings while the pages are
// laid out, written as further pages over the end record at the end of the
// document.
#include "drawing/PrintFileFormat.h"
#include "drawing/QvPrintFile.h"
#include "drawing/QvPrinter.h"
#include "drawing/QvPrintFileReader.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/MemFile.h"
#include "resources/framework_resourcesIds.h"

#include <vector>

using namespace QvPrintFormat;

namespace {

// Tabs and line breaks would split a contents line: they become blanks.
CString Blanked(CString text)
{
    text.Replace('\t', ' ');
    text.Replace('\r', ' ');
    text.Replace('\n', ' ');
    return text;
}

// One stored line taken apart again. The page stays text because it is printed as it was noted,
// and bChapter is worked out from the form of the number.
struct ContentsLine {
    CString number;
    CString text;
    CString page;
    bool bChapter = false;
};

} // namespace

void CQvPrinter::EnableContents()
{
    // The operands are read before the early return below, so a request that is ignored still
    // leaves the reader at the next record.
    CQvPrintFileReader& reader = Reader();
    const CString title = reader.ReadString();
    const int titleFont = reader.ReadInt(), chapterFont = reader.ReadInt(), entryFont = reader.ReadInt();
    const int column = reader.ReadInt();
    // A replay from the start meets this record again; lines already being collected are kept.
    // Once the header says that contents were appended, no second set is begun.
    if (m_header[kAppendedOffset] == 1 || m_pContentsFile)
        return;
    m_strContentsTitle = title;
    m_nContentsTitleFont = titleFont;
    m_nContentsChapterFont = chapterFont;
    m_nContentsEntryFont = entryFont;
    m_nContentsColumn = column;
    try {
        // If the file can't be created, m_pContentsFile stays null and the job goes on after the
        // message.
        m_pContentsFile = std::make_unique<CTempFile>();
    } catch (const CFileException& e) {
        CString directory;
        GetTempDirectory(directory);
        ShowFormattedMessage(IDS_CANNOT_OPEN_FILE, 0, e.m_strFileName.IsEmpty() ? directory.c_str() : e.m_strFileName.c_str());
    }
}

void CQvPrinter::AddContentsLine(const CString& number, const CString& text)
{
    // Stored as number, tab, text, tab, page, line end: number "2.1", text "Scope" and page 5 give
    // "2.1\tScope\t5\n". m_pContentsFile must be set before this is called.
    CString line = Blanked(number) + "\t" + Blanked(text) + "\t";
    // The page is noted as it will be printed, not as counted: with an offset of 10, the fifth
    // page is noted as 14.
    line.AppendFormat("%d\n", m_nPageNumberOffset + m_nCurrentPage - 1);
    CFile& file = m_pContentsFile->GetFile();
    file.SeekToEnd();
    file.Write(line.c_str(), UINT(line.GetLength()));
}

void CQvPrinter::CloseContents()
{
    m_pContentsFile.reset(); // closes and removes the file
}

void CQvPrinter::AppendContents()
{
    try {
        // The lines noted so far.
        CFile& contents = m_pContentsFile->GetFile();
        const ULONGLONG length = contents.GetLength();
        std::string bytes(std::size_t(length), '\0');
        contents.SeekToBegin();
        if (length > 0 && contents.Read(bytes.data(), UINT(length)) != length)
            throw CFileException(CFileException::endOfFile);
        std::vector<ContentsLine> lines;
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            std::size_t end = bytes.find('\n', pos);
            if (end == std::string::npos)
                end = bytes.size();
            const std::string line = bytes.substr(pos, end - pos);
            pos = end + 1;
            // In "2.1\tScope\t5" the tabs are at 3 and 9, so the text is the five characters from
            // 4 and the page starts at 10. A line without a tab becomes a number alone.
            const std::size_t first = line.find('\t'), last = line.rfind('\t');
            ContentsLine entry;
            entry.number = CString(line.substr(0, first));
            if (first != std::string::npos) {
                entry.text = CString(line.substr(first + 1, last > first ? last - first - 1 : 0));
                entry.page = CString(line.substr(last + 1));
            }
            // A chapter number has its first point at its very end: "3." is a chapter, "3.1" and
            // "3.1." are not.
            const int point = entry.number.Find('.');
            entry.bChapter = point >= 0 && point == entry.number.GetLength() - 1;
            lines.push_back(entry);
        }

        // The contents records, written by a writer whose tab ids continue
        // after those of the file.
        CQvPrintFile writer;
        if (!writer.Open(nullptr, CQvPrintFile::memoryFile | CQvPrintFile::temporaryFile))
            throw CFileException(CFileException::genericException);
        // What the writer holds before its first record is its own header. It is measured here and
        // cut off later, since the print file already has one.
        const std::size_t headerBytes = std::string_view(static_cast<CMemFile*>(writer.GetFile())->Bytes()).size();
        int nextTab = 0;
        // One past the highest id in use: tabs 0 and 3 give 4, so the contents tab can't replace a
        // tab of the file.
        for (const auto& [id, tab] : m_tabs)
            nextTab = std::max(nextTab, id + 1);
        writer.SetNextTabId(nextTab);
        const bool newPage = m_nMode == modeBody;
        const int firstPage = m_nCurrentPage + (newPage ? 1 : 0);
        if (newPage)
            writer.WriteOpcode(opNewPage);
        writer.SetPageNumberPrefix(m_strPageNumberPrefix + "i-");
        // Makes the first contents page number 1: if it is page 8, the offset is -6, and -6 + 8 -
        // 1 = 1.
        writer.SetFirstPageNumber(2 - firstPage);
        writer.SelectColumn(m_nContentsColumn);
        writer.SetTextFont(m_nContentsTitleFont);
        writer.WriteText(m_strContentsTitle);
        writer.NewLines(2);
        // Slot 0 collects the widths of the numbers, each in the font it will be printed in. The
        // tab made from it afterwards must therefore follow this loop.
        writer.ResetMeasure(0);
        for (const ContentsLine& line : lines)
            if (!line.number.IsEmpty())
                writer.MeasureText(0, line.bChapter ? m_nContentsChapterFont : m_nContentsEntryFont, line.number, 2,
                                   kMeasureNewInChars);
        const int tab = writer.AddTab(kMeasureSlot0, kColumnLeftIndent, 0, 0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ContentsLine& line = lines[i];
            if (line.bChapter && i > 0)
                writer.NewLines(1);
            writer.SetTextFont(line.bChapter ? m_nContentsChapterFont : m_nContentsEntryFont);
            writer.SetAlignment(0);
            writer.WriteText(line.number);
            writer.WriteTabbedText(line.text, tab, 0);
            writer.SetTextFont(m_nContentsEntryFont);
            writer.SetAlignment(1);
            writer.WriteText(line.page);
            writer.NewLines(1);
        }
        writer.EndDocument();
        const std::string_view all = static_cast<CMemFile*>(writer.GetFile())->Bytes();
        const std::string_view records = all.substr(headerBytes);

        // Over the end record in one write, then the header says so.
        CQvPrintFileReader& reader = Reader();
        // The reader stands just behind the four bytes of the end record's operation code, so this
        // is where that record starts. The call must come before anything more is read.
        const ULONGLONG endRecord = reader.GetPosition() - 4;
        m_pFile->Seek(LONGLONG(endRecord), CFile::begin);
        m_pFile->Write(records.data(), UINT(records.size()));
        // Set only after the records are written, so a failed write of them doesn't leave the file
        // claiming contents it lacks.
        m_header[kAppendedOffset] = 1;
        m_pFile->SeekToBegin();
        m_pFile->Write(m_header, kHeaderSize);
        // Back to where the end record was, so the play goes on with the first contents record.
        reader.Seek(endRecord);
    } catch (const CException& e) {
        ReportException(e);
    }
    CloseContents();
}
