/*
 * Serves one edit interface with two Qt widgets: QLineEdit for a single line and QPlainTextEdit
 * for several. LineOf and TextOf give null for the other kind, so the methods try one and then the
 * other, and do nothing or report zero or FALSE when neither is there. Text, selection, undo
 * history and the modified flag all live in the widget. Focus changes are passed on to the parent
 * as EN_ notifications.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/QvControls_p.h"
#include "platform/ui/forms/FormControls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

QLineEdit* LineOf(const CEdit* pEdit)
{
    return qobject_cast<QLineEdit*>(QvWindow::WidgetOf(pEdit));
}

QPlainTextEdit* TextOf(const CEdit* pEdit)
{
    return qobject_cast<QPlainTextEdit*>(QvWindow::WidgetOf(pEdit));
}

} // namespace

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    if (QLineEdit* line = LineOf(this)) {
        const int length = int(line->text().size());
        // A negative start removes the selection, whatever the end is.
        if (nStartChar < 0) {
            line->deselect();
            return;
        }
        // A negative end means the end of the text. With 10 characters, (0, -1) selects all 10,
        // and (4, 99) is cut to end at 10 and selects 6.
        const int end = nEndChar < 0 ? length : std::min(nEndChar, length);
        const int start = std::min(nStartChar, length);
        line->setSelection(start, end - start);
    } else if (QPlainTextEdit* text = TextOf(this)) {
        QTextCursor cursor = text->textCursor();
        // The count includes the document's closing paragraph separator: "abc" counts 4 and has
        // length 3.
        const int length = text->document()->characterCount() - 1;
        // The first setPosition moves the anchor too; the second keeps it and so spans the
        // selection. Both are clamped, as QTextCursor rejects positions out of range.
        cursor.setPosition(std::clamp(nStartChar, 0, length));
        cursor.setPosition(nEndChar < 0 ? length : std::clamp(nEndChar, 0, length), QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    // Both outputs get a value even when there is no widget.
    nStartChar = nEndChar = 0;
    if (const QLineEdit* line = LineOf(this)) {
        if (line->hasSelectedText()) {
            nStartChar = line->selectionStart();
            nEndChar = line->selectionEnd();
        } else {
            // Without a selection, start and end are both the caret position.
            nStartChar = nEndChar = line->cursorPosition();
        }
    } else if (const QPlainTextEdit* text = TextOf(this)) {
        // Start is never greater than end here, even if the user selected backwards.
        const QTextCursor cursor = text->textCursor();
        nStartChar = cursor.selectionStart();
        nEndChar = cursor.selectionEnd();
    }
}

void CEdit::ReplaceSel(const char* lpszNewText, BOOL)
{
    // Null counts as empty text, which just deletes the selection. With nothing selected, the text
    // goes in at the caret.
    const QString text = QString::fromUtf8(lpszNewText ? lpszNewText : "");
    if (QLineEdit* line = LineOf(this))
        line->insert(text);
    else if (QPlainTextEdit* edit = TextOf(this))
        edit->insertPlainText(text);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    if (QLineEdit* line = LineOf(this))
        line->setReadOnly(bReadOnly != FALSE);
    else if (QPlainTextEdit* text = TextOf(this))
        text->setReadOnly(bReadOnly != FALSE);
    else
        return FALSE;
    // A field that has a read-only background shows it, or gives it up, at
    // once.
    QvShowReadOnlyBack(this);
    // TRUE says that a widget took the setting, not that the state changed.
    return TRUE;
}

BOOL CEdit::IsReadOnly() const
{
    if (const QLineEdit* line = LineOf(this))
        return line->isReadOnly();
    const QPlainTextEdit* text = TextOf(this);
    return text && text->isReadOnly();
}

void CEdit::LimitText(int nChars)
{
    // Zero or less goes back to 32767, the default of QLineEdit. A multi-line field ignores the
    // call.
    if (QLineEdit* line = LineOf(this))
        line->setMaxLength(nChars > 0 ? nChars : 32767);
}

BOOL CEdit::CanUndo() const
{
    if (const QLineEdit* line = LineOf(this))
        return line->isUndoAvailable();
    const QPlainTextEdit* text = TextOf(this);
    return text && text->document()->isUndoAvailable();
}

BOOL CEdit::Undo()
{
    // Tested first because Qt's undo returns nothing; this is how the caller learns whether there
    // was a step to undo.
    if (!CanUndo())
        return FALSE;
    if (QLineEdit* line = LineOf(this))
        line->undo();
    else if (QPlainTextEdit* text = TextOf(this))
        text->undo();
    return TRUE;
}

void CEdit::Cut()
{
    if (QLineEdit* line = LineOf(this))
        line->cut();
    else if (QPlainTextEdit* text = TextOf(this))
        text->cut();
}

void CEdit::Copy()
{
    if (QLineEdit* line = LineOf(this))
        line->copy();
    else if (QPlainTextEdit* text = TextOf(this))
        text->copy();
}

void CEdit::Paste()
{
    if (QLineEdit* line = LineOf(this))
        line->paste();
    else if (QPlainTextEdit* text = TextOf(this))
        text->paste();
}

// Unlike Cut, this leaves the clipboard alone.
void CEdit::Clear()
{
    if (QLineEdit* line = LineOf(this))
        line->del();
    else if (QPlainTextEdit* text = TextOf(this))
        text->textCursor().removeSelectedText();
}

BOOL CEdit::GetModify() const
{
    // Qt sets this flag when the user edits; setText on a QLineEdit clears it.
    if (const QLineEdit* line = LineOf(this))
        return line->isModified();
    const QPlainTextEdit* text = TextOf(this);
    return text && text->document()->isModified();
}

void CEdit::SetModify(BOOL bModified)
{
    if (QLineEdit* line = LineOf(this))
        line->setModified(bModified != FALSE);
    else if (QPlainTextEdit* text = TextOf(this))
        text->document()->setModified(bModified != FALSE);
}

void CEdit::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // Sent after the base class has handled the focus. When the parent is a combo box, its
    // OnCommand turns this into CBN_SETFOCUS.
    QvNotifyParent(this, EN_SETFOCUS);
}

void CEdit::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    QvNotifyParent(this, EN_KILLFOCUS);
}
