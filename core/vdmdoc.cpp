#include "core/vdmdoc.h"

#include "core/vdmbridge.h"
#include "core/vdmkinds.h"
#include "core/vdmprogress.h"
#include "core/vdmstate.h"
#include "res/resource.h"

namespace {
VdmDoc* g_current = nullptr;
}

VdmDoc::VdmDoc() { g_current = this; }

VdmDoc::~VdmDoc()
{
    if (g_current == this) g_current = nullptr;
    POSITION pos = m_itemMap.GetStartPosition();
    while (pos) {
        CString key;
        VdmTreeItem* entry = nullptr;
        m_itemMap.GetNextAssoc(pos, key, entry);
        delete entry;
    }
    m_itemMap.RemoveAll();
}

VdmDoc* VdmDoc::GetCurrent() { return g_current; }

CString VdmDoc::ItemKey(int side, int kind, const CString& key)
{
    CString text;
    text.Format("%d %d %s", side, kind, static_cast<LPCTSTR>(key));
    return text;
}

CTreeCtrl* VdmDoc::TreeOfSide(int side) const
{
    if (side == SideBase) return m_baseTree;
    if (side == SideReference) return m_referenceTree;
    return nullptr;
}

BOOL VdmDoc::RegisterTreeItem(CTreeCtrl& tree, HTREEITEM item, int kind, const CString& key)
{
    int side = &tree == m_referenceTree ? SideReference : SideBase;
    VdmTreeItem*& entry = m_itemMap[ItemKey(side, kind, key)];
    if (entry)
        entry->m_item = item;
    else
        entry = new VdmTreeItem(item);

    VdmPumpMessage();
    if (m_cancelled) return FALSE;

    if (m_readProgress && IsReadProgressKind(kind)) {
        CString caption, text;
        caption.LoadString(GetElementKindCaptionId(kind));
        CString format;
        format.LoadString(IDS_FMT_READING_ITEM);
        text.Format(format, static_cast<LPCTSTR>(caption), static_cast<LPCTSTR>(tree.GetItemText(item)));
        m_readProgress->StepIt();
        m_readProgress->SetText(text);
    }
    return TRUE;
}

HTREEITEM VdmDoc::FindTreeItem(int side, int kind, const CString& key)
{
    VdmTreeItem* entry = nullptr;
    if (!m_itemMap.Lookup(ItemKey(side, kind, key), entry)) return NULL;
    m_foundItem = entry;
    m_foundSide = side;
    return entry->m_item;
}

LPDISPATCH VdmDoc::FindElementDispatch(int side, int kind, const CString& key)
{
    HTREEITEM item = FindTreeItem(side, kind, key);
    CTreeCtrl* tree = TreeOfSide(side);
    if (!item || !tree) return NULL;
    VdmBridge* data = BridgeOf(*tree, item);
    return data && data->m_base ? data->m_base->m_dispatch : NULL;
}

void VdmDoc::UpdateFoundDispatch(LPDISPATCH dispatch)
{
    CTreeCtrl* tree = TreeOfSide(m_foundSide);
    if (!m_foundItem || !tree) return;
    VdmBridge* data = BridgeOf(*tree, m_foundItem->m_item);
    if (data && data->m_base) data->m_base->m_dispatch = dispatch;
}
