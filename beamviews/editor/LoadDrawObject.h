#pragma once
// CLoadDrawObject: one single load of the load figure (draw object n shows
// row n of the load case's single loads). It keeps the load's type, colour,
// position, extent, values and direction as the record last gave them, and
// works its symbol out from them, the member's place and the figure's lane
// layout. Every change it makes goes through the figure into the record.
// A row of a type without a symbol gets an empty placeholder that draws
// nothing and is never hit, so that the objects stay in row order.

#include "beamviews/editor/LoadSymbol.h"
#include "drawing/graphics/QvDrawObject.h"

class CEnkLastQvRec;
class CLoadFigure;
class CStavQvElem;

class CLoadDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CLoadDrawObject)
public:
    // Selectable, moved at once, only to the left and to the right.
    static constexpr DWORD kFlags = kSelectable | kMoveAtOnce | kMoveLeft | kMoveRight;

    CLoadDrawObject(int nType, int nColour, float x1, float fExtent, float q1, float q2, int nDirection,
                    DWORD dwFlags = kFlags);
    // Stands for a row whose type has no symbol.
    static CLoadDrawObject* CreatePlaceholder(int nType);

    // The load's colour as the pen, then the symbol.
    void Draw(CQvDrawing* pDrawing) override;
    void DrawShape(CQvDrawing* pDrawing) override;
    // Point, moment and normal force move along the beam, into the next
    // member while they pass its end, and stop at the beam's ends.
    void OnMoved(const CQvSize& size) override;
    CQvRecord* GetSourceRecord() const override;
    const CRuntimeClass* GetCloneClass() const override { return RUNTIME_CLASS(CLoadDrawObject); }

    // The extent along the beam.
    virtual float GetLength() const { return m_fExtent; }
    virtual void OnBeginResize() {}
    // The base of the load's lane in the figure's layout.
    virtual float GetLaneBase() const;
    // The symbol in world units; nothing for a placeholder.
    virtual void AppendStrokes(CLoadSymbol& rSymbol) const {}
    CLoadSymbol GetSymbol() const;

    // Takes the fields of the record.
    void ReadFrom(CEnkLastQvRec* pLoad);
    int GetType() const { return m_nType; }
    int GetColour() const { return m_nColour; }
    float GetX1() const { return m_fX1; }
    float GetValue1() const { return m_fQ1; }
    // The row shown; the figure numbers its objects after every change of
    // the rows.
    int GetRow() const { return m_nRow; }
    void SetRow(int nRow) { m_nRow = nRow; }
    CLoadFigure* GetLoadFigure() const;
    CStavQvElem* GetMember() const;
    // The beam x of the member's start, and of the load's position.
    float GetMemberStart() const;
    float GetStartX() const { return GetMemberStart() + m_fX1; }
    // The scale of the figure's layout (world units per load unit).
    float GetScale() const;

protected:
    // A value label at the point: "%.1f" with the local decimal sign.
    static void AddLabel(CLoadSymbol& rSymbol, const CQvPoint& at, float fValue);
    static void AddArrow(CLoadSymbol& rSymbol, const CQvPoint& from, const CQvPoint& to, DWORD dwFlags);
    static void AddLine(CLoadSymbol& rSymbol, const CQvPoint& from, const CQvPoint& to);

    int m_nType;
    int m_nColour;
    float m_fX1;
    float m_fExtent;
    float m_fQ1;
    float m_fQ2;
    int m_nDirection;
    int m_nRow = -1;
};

// Writes a value as the load labels show it.
void FormatLoadValue(float fValue, char* pBuffer, int nSize);
