#pragma once
// CQvChangeView: what a data source offers the object tree for one view
// kind: the form view and graphics frame that show it, how its tree item
// behaves, the clipboard formats it takes, and its place in the document's
// tree of change views. A data source creates its change views on demand
// and keeps them by view kind; the document owns the root of its tree.

#include "platform/core/List.h"
#include "platform/core/Object.h"

#include <vector>

class COleDataObject;
class COleDataSource;
class CQmtTreeNode;
class CQvDataSource;

class CQvChangeView : public CObject {
    DECLARE_DYNAMIC(CQvChangeView)
public:
    enum : DWORD {
        alfaNoOwnView = 0x02,   // form view flag: the item is passive
        nodeLabelEditable = 0x01,
        nodeTellViews = 0x02,
    };

    CQvChangeView() = default;
    // Tells its tree nodes, leaves its data source, deletes its children when
    // the tree owns its descendants, and unlinks itself.
    ~CQvChangeView() override;
    CQvChangeView(const CQvChangeView&) = delete;
    CQvChangeView& operator=(const CQvChangeView&) = delete;

    CQvDataSource* GetDataSource() const { return m_pDataSource; }
    void SetDataSource(CQvDataSource* pSource) { m_pDataSource = pSource; }

    // Set-up.
    void SetAlfaView(const CRuntimeClass* pClass, DWORD dwFlags);
    void SetAlfaFlags(DWORD dwBits, BOOL bAdd);
    void SetGraphicFrame(const CRuntimeClass* pClass, DWORD dwFlags);
    void SetGraphicFlags(DWORD dwBits, BOOL bAdd);
    void SetFlags(DWORD dwBits, BOOL bAdd);
    void SetLabelEditable(BOOL bOn);
    const CRuntimeClass* GetAlfaView() const { return m_pAlfaClass; }
    DWORD GetAlfaFlags() const { return m_dwAlfaFlags; }
    const CRuntimeClass* GetGraphicFrame() const { return m_pGraphicClass; }
    DWORD GetGraphicFlags() const { return m_dwGraphicFlags; }
    DWORD GetFlags() const { return m_dwNodeFlags; }
    void AddClipboardFormat(UINT nFormat) { m_formats.push_back(nFormat); }
    // 0 for an index without a format.
    UINT GetClipboardFormat(int nIndex) const;
    int GetClipboardFormatCount() const { return int(m_formats.size()); }
    void SetImage(int nIndex);
    int GetImage() const { return m_nImage; }

    // The tree of change views.
    BOOL InsertChild(CQvChangeView* pChild, CQvChangeView* pAnchor = nullptr);
    BOOL RemoveChild(CQvChangeView* pChild);
    BOOL IsAncestorOf(const CQvChangeView* pOther) const;
    CQvChangeView* GetRoot();
    void SetOwnsDescendants(BOOL bOwns) { m_bOwnsDescendants = bOwns; }
    BOOL OwnsDescendants() const { return m_bOwnsDescendants; }
    int GetViewKind() const;
    CQvChangeView* GetParent() const { return m_pParent; }
    CQvChangeView* GetFirstChild() const { return m_pFirstChild; }
    CQvChangeView* GetLastChild() const { return m_pLastChild; }
    CQvChangeView* GetNextSibling() const { return m_pNext; }
    CQvChangeView* GetPrevSibling() const { return m_pPrev; }

    // Tree nodes that show this change view (not owned).
    CQmtTreeNode* AddTreeNode();
    // The same for a node the caller made (a list node over a plain list);
    // the change view keeps it as one of its nodes.
    CQmtTreeNode* AddTreeNode(CQmtTreeNode* pNode);
    BOOL RemoveTreeNode(CQmtTreeNode* pNode);
    int GetTreeNodeCount() const { return m_nodes.GetCount(); }
    POSITION GetFirstTreeNodePosition() const { return m_nodes.GetHeadPosition(); }
    CQmtTreeNode* GetNextTreeNode(POSITION& rPosition) const { return m_nodes.GetNext(rPosition); }
    void UpdateTreeItems(BOOL bUpward);
    // The data source's tree nodes refresh their texts.
    void RefreshTreeNodes();

    // Edit queries, forwarded to the data source.
    virtual BOOL CanCopy();
    virtual BOOL CanCut();
    virtual BOOL CanPaste();
    virtual COleDataSource* CopyToClipboard();
    virtual void PasteFromClipboard(COleDataObject* pDataObject);
    virtual BOOL IsViewAvailable();
    BOOL HasOwnView();
    void RemoveChildSource(CQvChangeView* pChild);
    BOOL CanRemoveChild(CQvChangeView* pChild);

private:
    void Unlink();
    void ClearLinks() { m_pParent = m_pPrev = m_pNext = nullptr; }

    const CRuntimeClass* m_pAlfaClass = nullptr;
    DWORD m_dwAlfaFlags = 0;
    const CRuntimeClass* m_pGraphicClass = nullptr;
    DWORD m_dwGraphicFlags = 0;
    CQvDataSource* m_pDataSource = nullptr;
    DWORD m_dwNodeFlags = 0;
    CQvChangeView* m_pParent = nullptr;
    CQvChangeView* m_pFirstChild = nullptr;
    CQvChangeView* m_pLastChild = nullptr;
    CQvChangeView* m_pNext = nullptr;
    CQvChangeView* m_pPrev = nullptr;
    BOOL m_bOwnsDescendants = FALSE;
    std::vector<UINT> m_formats;
    int m_nImage = -1;
    CList<CQmtTreeNode*, CQmtTreeNode*> m_nodes;
};
