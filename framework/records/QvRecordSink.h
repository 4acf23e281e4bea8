#pragma once
// CQvRecordSink: the document as its records and its undo list see it.
// Records keep a sink, not a document: through it they ask what the file
// being read is, find the undo list that takes their changes, and tell the
// document that its records changed, so that the record model knows no
// document, view or window. The document implements it.

#include "platform/core/WinTypes.h"

class CQmtDocument;
class CQvRecord;
class CQvUndoList;

class CQvRecordSink {
public:
    // The document behind the sink, for the layers that know documents.
    virtual CQmtDocument* GetSinkDocument() = 0;

    // The file being read or written.
    virtual BOOL GetSinkFormatFlags(DWORD& rFlags) = 0;
    virtual int GetSinkFileVersion() const = 0;
    // A compatible sibling program's file, read under this program's classes.
    virtual BOOL IsSinkSiblingFile() = 0;
    // The file was written by a newer program than this one.
    virtual BOOL IsSinkFileNewer() const = 0;

    // The record tree and its history.
    virtual CQvRecord* GetSinkRootRecord() const = 0;
    virtual CQvUndoList* GetSinkUndoList() const = 0;

    // The modified flag and the calculation status word.
    virtual BOOL IsSinkModified() const = 0;
    virtual void SetSinkModified(BOOL bModified) = 0;
    virtual DWORD GetSinkCalcStatus() const = 0;
    virtual void SetSinkCalcStatus(DWORD dwStatus) = 0;

    // The change notices of the record tree: a change of many records
    // begins and ends (wParam goes to the views unchanged), or the tree
    // gained or lost records.
    virtual void OnTreeChangeBegin(WPARAM wParam) = 0;
    virtual void OnTreeChangeEnd(WPARAM wParam) = 0;
    virtual void OnTreeChanged() = 0;

    // Brackets a change of many records with the two notices, the end on
    // every path out of the scope; nothing without a sink.
    class CTreeChangeScope {
    public:
        CTreeChangeScope(CQvRecordSink* pSink, WPARAM wParam) : m_pSink(pSink), m_wParam(wParam)
        {
            if (m_pSink)
                m_pSink->OnTreeChangeBegin(m_wParam);
        }
        ~CTreeChangeScope()
        {
            if (m_pSink)
                m_pSink->OnTreeChangeEnd(m_wParam);
        }
        CTreeChangeScope(const CTreeChangeScope&) = delete;
        CTreeChangeScope& operator=(const CTreeChangeScope&) = delete;

    private:
        CQvRecordSink* m_pSink;
        WPARAM m_wParam;
    };

protected:
    ~CQvRecordSink() = default;
};
