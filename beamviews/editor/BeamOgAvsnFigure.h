#pragma once
// CBeamOgAvsnFigure: the base of the beam figure and of the segment figure.
// Both show supports (one figure object per node) and follow the node
// list through the support grid's binding, which the base makes; the
// editing operations of the beam figure are empty here.

#include "drawing/graphics/QvFigure.h"

#include <memory>

class CBeamFigObj;
class CKnuteOpplVKBInfo;
class CQvFigureObject;
class CQvRecordList;
class CStatBjelkQvRec;

class CBeamOgAvsnFigure : public CQvFigure {
    DECLARE_DYNAMIC(CBeamOgAvsnFigure)
public:
    // The world depth of the beam body, from y = 0 down.
    static constexpr float kBeamDepth = 150.0f;

    CBeamOgAvsnFigure();
    ~CBeamOgAvsnFigure() override;

    // Makes the support binding and binds it to the run of the figure's
    // document.
    virtual void CreateSpreadInfos();
    // Writes a length that a drag changed and has not written yet.
    virtual void CommitPendingEdit() {}
    virtual void SetSpanEnd(CBeamFigObj* pSpan, float x, BOOL bCommit) {}
    virtual BOOL CanMove(CQvFigureObject* pObject) { return FALSE; }
    virtual void MoveSupport(CQvFigureObject* pObject, float x) {}
    virtual BOOL IsFirstObject(const CQvFigureObject* pObject) const { return FALSE; }
    virtual BOOL IsLastObject(const CQvFigureObject* pObject) const { return FALSE; }
    BOOL IsEndSupport(const CQvFigureObject* pObject) const { return IsFirstObject(pObject) || IsLastObject(pObject); }

    // The support binding (the figure's own binding or one it keeps).
    CKnuteOpplVKBInfo* GetNodeInfo() const { return m_pNodeInfo; }
    CStatBjelkQvRec* GetRun() const;
    CQvRecordList* GetNodes() const;
    CQvRecordList* GetMembers() const;
    // The size factor of the support and section symbols.
    float GetSymbolScale() const { return m_fSymbolScale; }
    // The position of the support among the support objects; -1.
    int GetSupportIndex(const CQvFigureObject* pObject) const;

protected:
    // Hands the support binding to the figure as its own binding.
    void AdoptNodeInfo();

    float m_fSymbolScale = 1.0f;

private:
    std::unique_ptr<CKnuteOpplVKBInfo> m_pOwnedNodeInfo;
    CKnuteOpplVKBInfo* m_pNodeInfo = nullptr;
};
