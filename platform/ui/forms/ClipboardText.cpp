/*
 * Passes plain text between the program's UTF-8 strings and the desktop clipboard of Qt, and cuts
 * the first cell out of a copied row.
 */
#include "platform/ui/forms/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

BOOL QvHasClipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

BOOL QvGetClipboardText(CString& rText)
{
    if (!QvHasClipboardText())
        return FALSE;
    rText = QGuiApplication::clipboard()->text().toUtf8().constData();
    return TRUE;
}

void QvSetClipboardText(const char* pszText)
{
    QGuiApplication::clipboard()->setText(QString::fromUtf8(pszText ? pszText : ""));
}

CString QvFirstCell(const CString& text)
{
    int nEnd = text.GetLength();
    // The search starts at index 1, so a leading tab stays: "\tA\tB" gives "\tA".
    const int nTab = text.Find('\t', 1);
    const int nBreak = text.Find("\r\n", 1);
    if (nTab > 0)
        nEnd = nTab;
    if (nBreak > 0 && nBreak < nEnd)
        nEnd = nBreak;
    return text.Left(nEnd);
}
