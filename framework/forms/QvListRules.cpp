/*
 * Translates between a field's value and the selected item of a list control, in both directions.
 * ShowCell goes from field to selection, and Refresh and CellChanged lead to it; Store goes from
 * selection to field, by position or key with index binding, else by parsing the item's text.
 * Nothing is kept between calls: the control's items, source and map come in as arguments.
 */
#include "framework/forms/QvListRules.h"

#include "framework/binding/QvSpreadInfo.h"
#include "framework/binding/QvWndDestination.h"
#include "framework/document/QmtDocument.h"
#include "framework/forms/QvControlSource.h"
#include "framework/forms/QvStringMap.h"
#include "framework/records/QvFieldFlags.h"
#include "framework/records/QvRecord.h"
#include "framework/settings/QvCountrySettings.h"
#include "framework/undo/QvUndoActionScope.h"
#include "platform/ui/forms/ClipboardText.h"
#include "resources/framework_resourcesIds.h"

#include <climits>

namespace {

// Go with each put; Store adds the flag for the caller's kind of control.
constexpr DWORD kListPutFlags = QVP_VALIDATEBEFORE | QVP_VALIDATEAFTER | QVP_USERENTRY;

// Index binding: the position, or the key at it; nothing for no selection.
void StoreIndex(int v, CQvControlSource* pSource, DWORD dwFlags, CObject* pSender)
{
    // For a BOOL field position 0 is FALSE and any other TRUE. Field types without a case store
    // nothing.
    switch (pSource->GetFieldType()) {
    case QVT_BOOL:
        pSource->PutBool(v != 0, dwFlags, pSender);
        break;
    case QVT_BYTE:
        // Out of range is dropped, since the cast would turn 256 into 0.
        if (v >= 0 && v <= 255)
            pSource->PutByte(BYTE(v), dwFlags, pSender);
        break;
    case QVT_INT:
        pSource->PutInt(v, dwFlags, pSender);
        break;
    case QVT_LONG:
        pSource->PutLong(LONG(v), dwFlags, pSender);
        break;
    default:
        break;
    }
}

void StoreText(const CString& text, CQvControlSource* pSource, DWORD dwFlags, CObject* pSender)
{
    // The text is read by the country settings as the field's own type; one that does not parse
    // leaves the field as it was.
    CQvCountrySettings& cs = QvCountrySettings();
    switch (pSource->GetFieldType()) {
    case QVT_BYTE: {
        int v = 0;
        // "300" parses but is no byte; the cast alone would store 44.
        if (cs.ParseInt(text, v) == CQvCountrySettings::parseOk && v >= 0 && v <= 255)
            pSource->PutByte(BYTE(v), dwFlags, pSender);
        break;
    }
    case QVT_INT: {
        int v = 0;
        if (cs.ParseInt(text, v) == CQvCountrySettings::parseOk)
            pSource->PutInt(v, dwFlags, pSender);
        break;
    }
    case QVT_LONG: {
        LONG v = 0;
        if (cs.ParseLong(text, v) == CQvCountrySettings::parseOk)
            pSource->PutLong(v, dwFlags, pSender);
        break;
    }
    case QVT_FLOAT: {
        float v = 0;
        if (cs.ParseFloat(text, v) == CQvCountrySettings::parseOk)
            pSource->PutFloat(v, dwFlags, pSender);
        break;
    }
    case QVT_DOUBLE: {
        double v = 0;
        if (cs.ParseNumber(text, v) == CQvCountrySettings::parseOk)
            pSource->PutDouble(v, dwFlags, pSender);
        break;
    }
    case QVT_STRING:
        pSource->PutString(text, dwFlags, pSender);
        break;
    default:
        break;
    }
}

} // namespace

void QvListRules::ShowCell(CQvItemAccess& items, const CQvDataCell& cell, BOOL bIndexBinding, const CQvStringMap* pMap)
{
    CQvRecord* pRecord = cell.GetRecord();
    if (!pRecord)
        return;
    if (bIndexBinding) {
        int v = pRecord->GetFieldInt(cell.GetFieldId());
        // A key may be held signed or unsigned: -2 and 65534 both look up key 65534. The range
        // test comes before the cast, which would turn 70000 into key 4464.
        if (pMap)
            v = v >= SHRT_MIN && v <= 0xFFFF ? pMap->IndexOfKey(WORD(v)) : CQvStringMap::kNotFound;
        // kNotFound is negative too, so an unknown key clears the selection.
        items.SetCurSel(v >= 0 ? v : -1);
        return;
    }
    CString text;
    pRecord->FormatField(text, cell.GetFieldId(), 0, 0);
    int nIndex = items.FindExact(text);
    // A value that is no item yet is added and stays in the list, where the user can choose it
    // later.
    if (nIndex < 0)
        nIndex = items.Add(text);
    items.SetCurSel(nIndex);
}

void QvListRules::Store(CQvItemAccess& items, CQvControlSource* pSource, BOOL bIndexBinding, const CQvStringMap* pMap,
                        DWORD dwKindFlag)
{
    // These returns come before the undo scope, so an unbound control or an empty selection begins
    // no action.
    if (!pSource || pSource->GetFieldType() < 0)
        return;
    const int nSel = items.GetCurSel();
    if (nSel < 0)
        return;
    CQvUndoActionScope action(pSource->GetSpreadInfo()->GetDocument(), IDS_ACTION_WRITE_DATA);
    // Names the control and column that the write comes from; it lives only until Store returns.
    CQvWndDestination sender(pSource->GetControl(), pSource->GetColumn());
    const DWORD dwFlags = kListPutFlags | dwKindFlag;
    if (bIndexBinding) {
        // Key 65534 goes to an int field as -2 and to a long field as 65534; ShowCell finds the
        // same item from either. A position past the map's end gives kNotFound, which no 16-bit
        // key can equal.
        int v = pMap ? pMap->GetKeyAt(nSel) : nSel;
        // Keys are 16 bits: a negative value (such as -2) is kept as its
        // two's complement, and an int field gets it back signed.
        if (v != CQvStringMap::kNotFound && v > SHRT_MAX && pSource->GetFieldType() == QVT_INT)
            v = int(short(WORD(v)));
        if (v != CQvStringMap::kNotFound)
            StoreIndex(v, pSource, dwFlags, &sender);
    } else {
        StoreText(items.GetItem(nSel), pSource, dwFlags, &sender);
    }
    // Reached also when the item gave no value. The action is closed before the source does its
    // work after a store.
    action.Commit();
    pSource->AfterStore();
}

void QvListRules::CopySelection(const CQvItemAccess& items)
{
    const int nSel = items.GetCurSel();
    const CString text = nSel >= 0 ? items.GetItem(nSel) : CString();
    // An empty text leaves the clipboard as it is.
    if (!text.IsEmpty())
        QvSetClipboardText(text);
}

BOOL QvListRules::PasteSelection(CQvItemAccess& items)
{
    CString clip;
    if (!QvGetClipboardText(clip))
        return FALSE;
    // Unlike ShowCell, a paste adds no item: an unknown text leaves the selection alone. Storing
    // is left to the caller.
    const int nIndex = items.FindExact(QvFirstCell(clip));
    if (nIndex < 0)
        return FALSE;
    items.SetCurSel(nIndex);
    return TRUE;
}

LRESULT QvListRules::Refresh(const CQvListBinding& list)
{
    if (!list.pSource)
        return 0;
    ShowCell(list.items, list.pSource->GetCell(), list.bIndexBinding, list.pMap);
    return 1;
}

LRESULT QvListRules::CellChanged(const CQvListBinding& list, LPARAM lParam)
{
    if (!list.pSource)
        return 0;
    // The list is captured by reference and may be the caller's temporary, so the callback must
    // not outlive this call.
    return list.pSource->OnCellChanged(lParam, [&list](const CQvDataCell& cell) {
        // ShowCell would keep the old selection for a cell without a record, so it is cleared
        // here.
        if (cell.GetRecord())
            ShowCell(list.items, cell, list.bIndexBinding, list.pMap);
        else
            list.items.SetCurSel(-1);
    });
}
