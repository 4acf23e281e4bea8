#pragma once
// Helpers of the report tests: a document of the test program (its run
// record has the default page set-up), and the replay of a print file on
// the recording device (ten pixels a millimetre) as texts by page.

#include "drawing/PrintLoop.h"
#include "drawing/layout/QmtPrintFile.h"
#include "framework/run/KjoringRecord.h"
#include "platform/gfx/RecordingDC.h"
#include "tests/drawing/PrintFileTestSupport.h"
#include "tests/framework/TestProgram.h"

#include <map>
#include <string>
#include <vector>

// A new document of the test program and its run record, the country
// settings Norwegian.
class CReportDocument {
public:
    CReportDocument() : document(program.NewDocument()) {}
    CKjoringRecord& Run() const { return *document->Run(); }

    CTestProgram program;
    DocumentPtr document;
};

// Whether the bytes hold the record sequence.
inline bool HasRecords(const std::string& bytes, const PrintBytes& records)
{
    return bytes.find(records.str()) != std::string::npos;
}

// The texts drawn by a print of the finished file, by page, in order.
class CReportReplay {
public:
    explicit CReportReplay(CQvPrintFile& file)
    {
        if (!file.IsFinished())
            file.EndDocument();
        result = QvPrintDocument(file, dc);
        for (const QvRecordedCall& call : dc.CallsOf("TextOut"))
            pages[call.nPage].push_back(call);
    }
    // The first call that drew the text, or null.
    const QvRecordedCall* Find(const std::string& text, int nPage = 0) const
    {
        for (const auto& [page, calls] : pages)
            for (const QvRecordedCall& call : calls)
                if (call.text == text && (nPage == 0 || page == nPage))
                    return &call;
        return nullptr;
    }
    // The texts of a page in the order drawn.
    std::vector<std::string> Texts(int nPage) const
    {
        std::vector<std::string> texts;
        if (const auto it = pages.find(nPage); it != pages.end())
            for (const QvRecordedCall& call : it->second)
                texts.push_back(call.text);
        return texts;
    }

    CRecordingDC dc;
    QvPrintResult result;
    std::map<int, std::vector<QvRecordedCall>> pages;
};
