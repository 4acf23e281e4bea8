#pragma once
// CEnkLastKBProp: "Last egenskaper", one single load as the graphic editor
// opens it: its type, direction, span number, distance, intensities and
// extent. The direction always fits the type (a normal force acts along
// the member, no other load does); a span number past the last span puts
// the load on the last span. Opened for several loads only the extent and
// intensities are given; the opener copies them to the other loads. The
// steel beam program's template has no direction: its loads act in the
// one plane.

#include "beamviews/figures/HovedLastTegneInfo.h"
#include "beamviews/properties/BjelkePropDialog.h"
#include "framework/binding/QvSpreadInfo.h"

class CEnkLastQvRec;
class CQvRecordList;

class CEnkLastKBProp : public CBjelkePropDialog {
    DECLARE_DYNAMIC(CEnkLastKBProp)
public:
    enum : int { colKind = 0, colDirection = 2, colPosition = 3, colExtent = 4, colValue = 5, colValue2 = 6 };
    enum : int { directionX = 1, directionZ = 2, directionY = 3 };

    // pMultiAction: see CBjelkePropDialog.
    explicit CEnkLastKBProp(CEnkLastQvRec* pLoad, CQvUndoHeldAction* pMultiAction = nullptr,
                            CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The load edited: a change of its type on OK replaces the record.
    CEnkLastQvRec* GetLoad() const;
    // The direction that suits a load type: X for a normal force; for the
    // other types X becomes Y (a moment) or Z, any other stays.
    static int FitDirection(int nKind, int nDirection);
    // Selects the direction that suits the selected type; TRUE when the
    // selected one did already, or when the template has no direction.
    BOOL FixDirection();
    // Enables the controls that the selected type uses.
    void UpdateEnabling();

protected:
    void InitControls() override;

private:
    void OnTypeChanged();
    void OnDirectionChanged();
    // The key of the item selected in a list; -1 without a selection.
    int GetSelectedKey(int nID);
    CQvRecordList* GetMembers() const;
    // The span number through the members: the place of the load's span,
    // 0 without one.
    void ShowSpan();
    // The number typed, clamped to the spans, becomes the load's span;
    // FALSE (reported) when the text is no integer. Without a span there
    // is nothing to choose and the load's span stays as it is.
    BOOL PutSpan();

    CEnkLastQvRec* m_pLoad;
    CQvSpreadInfo m_info;
    CHovedLastTegneInfo m_loadHelp;

    DECLARE_MESSAGE_MAP()
};
