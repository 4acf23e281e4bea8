/*
 * Sets up five figures that each show one field of the steel check results. The constructors only
 * hand fixed settings to CMinMaxFigure, which does the reading, scaling and drawing; kNoField as
 * second field leaves out curve B and selects the low one-curve band. The three flags are swap,
 * utilisation and negate, in that order. Only the lateral buckling figure also decides, member by
 * member, whether there is anything to show.
 */
#include "beamviews/envelopes/MaxUtnyttFigures.h"

#include "resources/beamenvelopes_resourcesIds.h"
#include "statics/model/StavQvElem.h"
#include "steel/member/StalStavQvElem.h"

IMPLEMENT_DYNAMIC(CMaxFriKnekkUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxBundetKnekkUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxVippUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxSpennUtnyttFigure, CMinMaxFigure)
IMPLEMENT_DYNAMIC(CMaxvonMisesFigure, CMinMaxFigure)

namespace {

// The field of the section's check result that a figure shows.
enum : int { fldStressUtilisation = 9, fldBucklingHorizontal = 17, fldBucklingVertical = 18, fldLateral = 19,
             fldVonMises = 20 };

} // namespace

// With swap off the base treats curve A as the minimum curve, so this single curve gets the
// minimum-result colour. The same holds for the other figures here.
CMaxFriKnekkUtnyttFigure::CMaxFriKnekkUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX,
                                                   int nListId, int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, fldBucklingVertical, kNoField,
                    FALSE, TRUE, FALSE, IDS_FIGURE_FREE_BUCKLING)
{
}

CMaxBundetKnekkUtnyttFigure::CMaxBundetKnekkUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX,
                                                         int nListId, int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, fldBucklingHorizontal, kNoField,
                    FALSE, TRUE, FALSE, IDS_FIGURE_GUIDED_BUCKLING)
{
}

CMaxVippUtnyttFigure::CMaxVippUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                           int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, fldLateral, kNoField, FALSE,
                    TRUE, FALSE, IDS_FIGURE_LATERAL_BUCKLING)
{
}

// A member that is not a steel member fails the cast and counts as having no values. The base asks
// both when it gathers labels and when it draws the member, so the answer must not change in
// between.
bool CMaxVippUtnyttFigure::HasValuesOver(CStavQvElem* pMember) const
{
    auto* pSteelMember = dynamic_cast<CStalStavQvElem*>(pMember);
    return pSteelMember && pSteelMember->IsCheckedForLateralTorsional();
}

CMaxSpennUtnyttFigure::CMaxSpennUtnyttFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                             int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, fldStressUtilisation, kNoField,
                    FALSE, TRUE, FALSE, IDS_FIGURE_STRESS_UTILISATION)
{
}

// The utilisation flag is off because this is a stress: 235 is written as 235.0, and nothing is
// filled above 1.0.
CMaxvonMisesFigure::CMaxvonMisesFigure(float fViewWidth, float fWorldWidth, float fWorldOriginX, int nListId,
                                       int nRecordIndex)
    : CMinMaxFigure(fViewWidth, fWorldWidth, fWorldOriginX, nListId, nRecordIndex, fldVonMises, kNoField, FALSE,
                    FALSE, FALSE, IDS_FIGURE_VON_MISES)
{
}
