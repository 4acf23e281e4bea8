/*
 * Runs a caller's print function, reports a CException it throws, and hands the ended print file
 * over to the caller.
 */
#include "drawing/layout/QmtReportFile.h"

#include "drawing/layout/QmtPrintFile.h"
#include "framework/util/FrameworkUtil.h"
#include "platform/core/Exception.h"
#include "resources/framework_resourcesIds.h"

BOOL WriteReportFile(const std::function<std::unique_ptr<CQmtPrintFile>()>& write,
                     std::unique_ptr<CQvPrintFile>& rpFile)
{
    std::unique_ptr<CQmtPrintFile> pFile;
    try {
        pFile = write();
    } catch (const CException& e) {
        ReportException(e, IDS_PRINT_FILE_FAILED);
        return FALSE;
    }
    // Nothing to print is no failure: the result is TRUE and rpFile keeps what it held.
    if (!pFile || !pFile->GetFile())
        return TRUE;
    pFile->EndDocument();
    rpFile = std::move(pFile);
    return TRUE;
}
