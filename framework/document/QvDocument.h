#pragma once
// CQvDocument: the document base of every program of the family. For now
// the part that the record model asks: the file-format version, the format
// flags and program match of the file being read, and the message fan-out
// to the views. The file header, reading and writing are added with the
// document file.

#include "platform/ui/Document.h"

class CView;

class CQvDocument : public CDocument {
    DECLARE_DYNAMIC(CQvDocument)
public:
    CQvDocument() = default;

    int GetFileVersion() const { return m_nFileVersion; }
    void SetFileVersion(int nVersion) { m_nFileVersion = nVersion; }

    // Whether the file being read is acceptable and with which format
    // flags: bit 0 (16-bit integers) for a version-0 file.
    virtual BOOL GetFormatFlags(DWORD& rFlags);
    // 1 when the file was written by this program, 0 for another program's
    // file (2 for a compatible sibling, in the layers that know one).
    virtual int GetProgramMatch() { return 1; }

    // Sends a private message to every view but pExcept, in view-list order,
    // over a snapshot of the views; answers the last view's answer.
    LRESULT SendMessageToViews(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, CView* pExcept = nullptr);

private:
    int m_nFileVersion = 0;
};
