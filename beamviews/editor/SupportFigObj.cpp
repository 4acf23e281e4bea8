/*
 * Keeps one support of the beam figure: its kind, anchor and editability, and the symbol made from
 * them. The constructor and SetKind both build the symbol through CreateDrawObject, which may
 * leave the support without one; the loops over the draw objects then simply do nothing.
 */
#include "beamviews/editor/SupportFigObj.h"

#include "beamviews/editor/BeamOgAvsnFigure.h"
#include "beamviews/figures/DeviceModeScope.h"
#include "beamviews/editor/SupportDrawObject.h"
#include "drawing/QvDrawing.h"
#include "drawing/graphics/QvDrawObject.h"
#include "statics/app/ViewProgram.h"

IMPLEMENT_DYNAMIC(CSupportFigObj, CQvFigureObject)

CSupportFigObj::~CSupportFigObj() = default;

CSupportFigObj::CSupportFigObj(CBeamOgAvsnFigure* pFigure, const CQvPoint& anchor, int nKind, BOOL bEditable)
    : m_nKind(nKind), m_anchor(anchor), m_bEditable(bEditable)
{
    // The figure must be set first, because CreateDrawObject takes the symbol scale and the
    // program from it and would otherwise fall back to scale 1.
    SetFigure(pFigure);
    CreateDrawObject();
}

CBeamOgAvsnFigure* CSupportFigObj::GetBeamFigure() const
{
    return dynamic_cast<CBeamOgAvsnFigure*>(GetFigure());
}

void CSupportFigObj::CreateDrawObject()
{
    CBeamOgAvsnFigure* pFigure = GetBeamFigure();
    CSupportDrawObject* pObject =
        CSupportDrawObject::Create(m_nKind, m_anchor, pFigure ? pFigure->GetSymbolScale() : 1.0f,
                                   ProgramOfDocument(pFigure ? pFigure->GetDocument() : nullptr));
    if (!pObject)
        return;
    // Clearing the flags takes away selecting and moving.
    if (!m_bEditable)
        pObject->SetFlags(0);
    AddDrawObject(pObject);
}

void CSupportFigObj::SetKind(int nKind)
{
    if (nKind == m_nKind)
        return;
    // The new kind is stored before the rebuild that reads it, and the old symbol removed first,
    // since CreateDrawObject only adds.
    m_nKind = nKind;
    RemoveAllDrawObjects();
    CreateDrawObject();
}

void CSupportFigObj::OffsetWorld(const CQvSize& size)
{
    // A spring has no symbol but keeps its place for a later kind.
    m_anchor.x += size.cx;
    m_anchor.y += size.cy;
    for (int i = 0; i < GetDrawObjectCount(); ++i)
        FindDrawObject(i)->OffsetWorld(size);
}

void CSupportFigObj::Draw(CQvDrawing* pDrawing)
{
    CDeviceModeScope device(pDrawing);
    for (int i = 0; i < GetDrawObjectCount(); ++i)
        FindDrawObject(i)->Draw(pDrawing);
}
