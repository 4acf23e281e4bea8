#pragma once
// The state images of an object tree as the user sees them: an item shows
// its dark image (two before its selected one) while its view has its
// data, else its pale one (one before). The texts of the items that show
// the other, depth first.

#include "framework/tree/QmtTreeNode.h"
#include "framework/tree/QvChangeView.h"
#include "framework/tree/TreeItemRef.h"

#include <string>
#include <vector>

inline void AppendWrongStateImages(std::vector<std::string>& rWrong, const CTreeItemRef& item)
{
    for (CTreeItemRef at = item; !at.IsNull(); at = at.GetNextSibling()) {
        CQmtTreeNode* pNode = at.GetNode();
        int nImage = 0;
        int nSelected = 0;
        if (pNode && !pNode->IsRemoved() && at.GetTree()->GetItemImage(at.GetHandle(), nImage, nSelected)) {
            CQvChangeView* pView = pNode->GetChangeView();
            if (nImage != (pView && pView->IsViewAvailable() ? nSelected - 2 : nSelected - 1))
                rWrong.push_back(static_cast<const char*>(at.GetText()));
        }
        AppendWrongStateImages(rWrong, at.GetChild());
    }
}

inline std::vector<std::string> WrongStateImages(const CTreeItemRef& first)
{
    std::vector<std::string> wrong;
    AppendWrongStateImages(wrong, first);
    return wrong;
}
