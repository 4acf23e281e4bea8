#pragma once
// The replay of a print file on the recording device (ten pixels a
// millimetre) as texts by page: how every test of a printout reads it.

#include "drawing/PrintLoop.h"
#include "drawing/QvPrintFile.h"
#include "platform/gfx/RecordingDC.h"

#include <map>
#include <string>
#include <vector>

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
    // Every text, page after page, in the order drawn.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& [page, calls] : pages)
            for (const QvRecordedCall& call : calls)
                texts.push_back(call.text);
        return texts;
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
