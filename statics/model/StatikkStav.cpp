/*
 * Answers a member's end points by taking the owning record as a member, asking it for its start
 * or end node and reading that node's coordinates. nPlane plays no part here.
 */
#include "statics/model/StatikkStav.h"

#include "statics/model/KnuteQvElem.h"
#include "statics/model/StavQvElem.h"

IMPLEMENT_SERIAL(CStatikkStav, CStatikkObject, VERSIONABLE_SCHEMA | 510)

namespace {

BOOL NodePoint(CKnuteQvElem* pNode, float& x, float& y, float& z)
{
    // Without a node the coordinates stay as the caller set them.
    if (!pNode)
        return FALSE;
    pNode->GetCoordinates(x, y, z);
    return TRUE;
}

} // namespace

BOOL CStatikkStav::GetStartPoint(int nPlane, float& x, float& y, float& z)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(GetOwnerRecord());
    return NodePoint(pMember ? pMember->GetStartNode() : nullptr, x, y, z);
}

BOOL CStatikkStav::GetEndPoint(int nPlane, float& x, float& y, float& z)
{
    auto* pMember = dynamic_cast<CStavQvElem*>(GetOwnerRecord());
    return NodePoint(pMember ? pMember->GetEndNode() : nullptr, x, y, z);
}
