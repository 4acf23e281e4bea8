#pragma once
// CBjelkeDocTemplate: the document template of the continuous-beam
// programs. It holds the application's program (CBeamProgram, not owned)
// and hands it to the run of every document it makes, before the document
// reads a file or is initialised; the views it makes for a document that
// does not exist yet ask it too.

#include "framework/document/QvMultiDocTemplate.h"

class CBeamProgram;

class CBjelkeDocTemplate : public CQvMultiDocTemplate {
    DECLARE_DYNAMIC(CBjelkeDocTemplate)
public:
    CBjelkeDocTemplate(const CBeamProgram& program, UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);

    const CBeamProgram& Program() const { return m_program; }

    // The document of the base, its run given the program.
    CQvDocument* CreateNewDocument() override;

private:
    const CBeamProgram& m_program;
};
