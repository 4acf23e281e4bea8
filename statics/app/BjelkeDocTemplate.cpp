/*
 * Makes documents whose run already knows its beam program when the caller receives them. The
 * program is held by reference and must outlive the template.
 */
#include "statics/app/BjelkeDocTemplate.h"

#include "statics/app/BjelkeDocument.h"
#include "statics/beam/run/StatBjelkQvRec.h"

IMPLEMENT_DYNAMIC(CBjelkeDocTemplate, CQvMultiDocTemplate)

CBjelkeDocTemplate::CBjelkeDocTemplate(const CBeamProgram& program, UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CQvMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_program(program)
{
}

CQvDocument* CBjelkeDocTemplate::CreateNewDocument()
{
    CQvDocument* pDocument = CQvMultiDocTemplate::CreateNewDocument();
    // A null document, another document class or a missing run passes through unchanged.
    if (auto* pBeamDocument = dynamic_cast<CBjelkeDocument*>(pDocument))
        if (CStatBjelkQvRec* pRun = pBeamDocument->GetRun())
            pRun->SetProgram(m_program);
    return pDocument;
}
