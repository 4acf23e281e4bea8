/*
 * Turns a document's header into the display strings of the information dialog, copied at
 * construction so that later changes do not show in them, and writes back only the comment.
 */
#include "framework/document/QvDocumentInfo.h"

#include "framework/document/QvDocument.h"

CQvDocumentInfo::CQvDocumentInfo(const CQvDocument& document) : comment(document.GetComment())
{
    CQvDocument::FormatTimeAndUser(document.GetCreatedTime(), document.GetCreatedBy(), created);
    CQvDocument::FormatTimeAndUser(document.GetSavedTime(), document.GetSavedBy(), saved);
    document.GetModuleDisplayName(module);
    document.GetLanguageText(language);
    document.GetNormName(norm);
}

void CQvDocumentInfo::Apply(CQvDocument& document, const char* pszComment)
{
    document.SetComment(pszComment);
    document.SetModifiedFlag(TRUE);
}
