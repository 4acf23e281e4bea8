#pragma once
// Helpers of the report tests: a document of the test program (its run
// record has the default page set-up), and the replay of a print file on
// the recording device (ReportReplay.h).

#include "drawing/layout/QmtPrintFile.h"
#include "framework/run/KjoringRecord.h"
#include "tests/drawing/PrintFileTestSupport.h"
#include "tests/drawing/ReportReplay.h"
#include "tests/framework/TestProgram.h"

#include <string>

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
