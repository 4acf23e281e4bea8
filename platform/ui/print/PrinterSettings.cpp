#include "platform/ui/print/PrinterSettings.h"

#include "platform/core/AppProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr const char* kSection = "Oppsett";
constexpr const char* kPdfFileEntry = "PdfFil";
constexpr const char* kToPdfEntry = "SkrivTilPdf";
// No path of a file the user chose is longer.
constexpr int kMaxPathLength = 4096;

// The user's documents folder when it exists, else the home folder.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The stored file when it is an absolute path of a file; its name in the
// documents folder when its own folder is gone; empty when it is no path.
CString CheckedPdfFile(const CString& stored)
{
    if (stored.IsEmpty() || stored.GetLength() > kMaxPathLength)
        return CString();
    const QString path = QString::fromUtf8(stored.c_str());
    if (std::any_of(path.begin(), path.end(), [](QChar c) { return c.unicode() < 0x20; }))
        return CString();
    const QFileInfo file(path);
    if (!file.isAbsolute() || file.fileName().isEmpty() || file.isDir())
        return CString();
    const QString folder = file.absoluteDir().exists() ? file.absolutePath() : DocumentsFolder();
    return CString(QDir(folder).filePath(file.fileName()).toUtf8().constData());
}

} // namespace

CPrinterSettings& CPrinterSettings::Get()
{
    static CPrinterSettings settings;
    return settings;
}

CString CPrinterSettings::GetDisplayName() const
{
    if (IsPdfFile())
        return m_strOutputFile;
    if (!m_strPrinterName.IsEmpty())
        return m_strPrinterName;
    return CString(QPrinterInfo::defaultPrinterName().toUtf8().constData());
}

void CPrinterSettings::Load()
{
    m_strLastPdfFile = CheckedPdfFile(CAppProfile::GetProfileString(kSection, kPdfFileEntry));
    m_strOutputFile = CAppProfile::GetProfileInt(kSection, kToPdfEntry, 0) == 1 ? m_strLastPdfFile : CString();
}

void CPrinterSettings::Save() const
{
    if (!m_strLastPdfFile.IsEmpty())
        CAppProfile::WriteProfileString(kSection, kPdfFileEntry, m_strLastPdfFile);
    CAppProfile::WriteProfileInt(kSection, kToPdfEntry, IsPdfFile() ? 1 : 0);
}

CString CPrinterSettings::GetProposedPdfFile() const
{
    if (const CString last = CheckedPdfFile(m_strLastPdfFile); !last.IsEmpty())
        return last;
    return CString(QDir(DocumentsFolder()).filePath(QStringLiteral("print.pdf")).toUtf8().constData());
}
