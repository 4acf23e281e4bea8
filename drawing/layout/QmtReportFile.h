#pragma once
// A document's report for the printer: the writer fills a new print file;
// a failure on the way is reported to the user and leaves no file.

#include "platform/core/WinTypes.h"

#include <functional>
#include <memory>

class CQmtPrintFile;
class CQvPrintFile;

// FALSE when the writer failed (the user was told that the printout could
// not be made, and why; nothing is printed);
// TRUE with the file finished for the printer, or without a file when the
// writer could not open one (the print view says so).
BOOL WriteReportFile(const std::function<std::unique_ptr<CQmtPrintFile>()>& write,
                     std::unique_ptr<CQvPrintFile>& rpFile);
