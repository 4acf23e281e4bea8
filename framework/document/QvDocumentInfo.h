#pragma once
// CQvDocumentInfo: what the document information dialog shows of a
// document (created and last saved, each with its user; the program that
// wrote it; language; norm; the comment), and what its OK does. The dialog
// window itself comes with the dialogs and fills its controls from here.

#include "platform/core/String.h"

class CQvDocument;

struct CQvDocumentInfo {
    explicit CQvDocumentInfo(const CQvDocument& document);

    // OK: the comment goes to the document, which counts as modified even
    // when the comment did not change.
    static void Apply(CQvDocument& document, const char* pszComment);

    CString created; // "Opprettet:"
    CString saved;   // "Sist endret:"
    CString module;  // "Tilhører modul:"
    CString language; // "Språk:"
    CString norm;    // "Norm:"
    CString comment; // "&Innhold:"
};
