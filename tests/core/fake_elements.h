// Element kinds for engine tests: a tree of plain elements that insert themselves into a tree
// control, compare by one data text, list fixed rows and count their own destruction. No tool
// object is involved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vdmautowrapper.h"
#include "core/vdmbridge.h"
#include "core/vdmdoc.h"

struct FakeElement {
    int kind = KindCategory;
    std::string key;   // empty: keyless, the item keeps the shared default key
    std::string text;  // the item's text
    std::string data;  // what IsIdentical compares
    std::vector<FakeElement> children;
    std::vector<VdmHolder> rows;  // what GetProperties gives
    bool registered = true;       // enters the item map
    bool noRows = false;          // GetProperties answers FALSE
    std::string documentation;
    // Merging.
    bool refuseChildren = false;  // AddChild creates nothing
    bool mergeCopies = true;      // MergeFrom copies the data
    bool mergeReturns = true;     // what MergeFrom answers
    std::vector<std::pair<int, std::string>> prerequisites;  // elements that must be in the base first
};

// A keyed element: kind, unique id (also the text), data, children.
inline FakeElement El(int kind, std::string key, std::string data = "", std::vector<FakeElement> children = {})
{
    FakeElement e;
    e.kind = kind;
    e.key = key;
    e.text = key;
    e.data = std::move(data);
    e.children = std::move(children);
    return e;
}

// A keyless element (its text tells the test which one it is).
inline FakeElement Keyless(int kind, std::string text, std::string data = "")
{
    FakeElement e;
    e.kind = kind;
    e.text = std::move(text);
    e.data = std::move(data);
    e.registered = false;
    return e;
}

class FakeWrapper : public VdmAutoWrapper {
public:
    explicit FakeWrapper(const FakeElement& element) : VdmAutoWrapper(NULL), m_element(element) { ++s_alive; }
    ~FakeWrapper() override { --s_alive; }

    BOOL InsertTreeItem(CTreeCtrl& tree, HTREEITEM parent, VdmBridge* data) override
    {
        data->m_kind = m_element.kind;
        if (!m_element.key.empty()) data->m_key = m_element.key.c_str();
        HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM,
                                         m_element.text.c_str(), m_element.kind, m_element.kind, 0, 0,
                                         reinterpret_cast<LPARAM>(data), parent, TVI_LAST);
        VdmDoc* doc = VdmDoc::GetCurrent();
        if (m_element.registered && doc && !doc->RegisterTreeItem(tree, item, data->m_kind, data->m_key))
            return FALSE;
        for (const FakeElement& child : m_element.children) {
            FakeWrapper* wrapper = new FakeWrapper(child);
            if (!wrapper->InsertTreeItem(tree, item, new VdmBridge(wrapper))) return FALSE;
        }
        return TRUE;
    }
    BOOL GetProperties(VdmRows& rows, BOOL withToolProperties) override
    {
        if (m_element.noRows) return FALSE;
        for (const VdmHolder& row : m_element.rows)
            if (withToolProperties || (row.m_kind != ToolBegin && row.m_kind != ToolProperty && row.m_kind != ToolEnd))
                rows.Add(row);
        return TRUE;
    }
    BOOL GetDocumentation(CString& text) override
    {
        text = m_element.documentation.c_str();
        return TRUE;
    }
    BOOL IsIdentical(VdmAutoWrapper* reference, BOOL) override
    {
        ++s_comparisons;
        return m_element.data == static_cast<FakeWrapper*>(reference)->m_element.data;
    }
    BOOL MergeFrom(VdmAutoWrapper* reference) override
    {
        const FakeElement& other = static_cast<FakeWrapper*>(reference)->m_element;
        ++s_merges;
        if (other.mergeCopies) m_element.data = other.data;
        return other.mergeReturns;
    }
    // Creates the child in this (base) element, as the tool would, and fills it.
    BOOL AddChild(VdmAutoWrapper** created, VdmAutoWrapper* referenceChild) override
    {
        *created = NULL;
        if (m_element.refuseChildren) return FALSE;
        FakeElement child = static_cast<FakeWrapper*>(referenceChild)->m_element;
        child.children.clear();
        child.data = "";
        m_element.children.push_back(child);
        FakeWrapper* wrapper = new FakeWrapper(child);
        *created = wrapper;
        return wrapper->MergeFrom(referenceChild);
    }
    BOOL CollectPrerequisites(VdmTreeItemList& missing) override
    {
        BOOL all = TRUE;
        for (const auto& [kind, key] : m_element.prerequisites)
            if (!RequireInBase(missing, kind, key.c_str())) all = FALSE;
        return all;
    }

    FakeElement m_element;
    static inline int s_alive = 0;
    static inline int s_comparisons = 0;
    static inline int s_merges = 0;
};

// The Base, Reference and Difference trees of one comparison, each deleting its items' data.
struct FakeComparison {
    FakeComparison()
    {
        for (CTreeCtrl* tree : {&base, &reference, &difference})
            VdmOwnBridges(*tree);
        doc.m_baseTree = &base;
        doc.m_referenceTree = &reference;
        doc.m_differenceTree = &difference;
    }
    // Reads one side from its root element.
    static BOOL Read(CTreeCtrl& tree, const FakeElement& root)
    {
        FakeWrapper* wrapper = new FakeWrapper(root);
        return wrapper->InsertTreeItem(tree, TVI_ROOT, new VdmBridge(wrapper));
    }
    void ReadBoth(const FakeElement& baseRoot, const FakeElement& referenceRoot)
    {
        Read(base, baseRoot);
        Read(reference, referenceRoot);
    }

    // Declared first so that it goes last, after the trees have let go of the wrappers.
    VdmDoc doc;
    CTreeCtrl base, reference, difference;
};

// The item whose path of texts from the root is given, or NULL.
inline HTREEITEM FindPath(const CTreeCtrl& tree, std::vector<std::string> path)
{
    HTREEITEM level = tree.GetRootItem();
    HTREEITEM found = NULL;
    for (const std::string& text : path) {
        found = NULL;
        for (HTREEITEM item = level; item; item = tree.GetNextSiblingItem(item))
            if (std::string(tree.GetItemText(item)) == text) {
                found = item;
                break;
            }
        if (!found) return NULL;
        level = tree.GetChildItem(found);
    }
    return found;
}

inline int StateOf(const CTreeCtrl& tree, HTREEITEM item) { return BridgeOf(tree, item)->m_state; }
inline int PictureOf(const CTreeCtrl& tree, HTREEITEM item)
{
    return static_cast<int>(tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
}

// Calls line(item, depth) for every item of the tree in preorder.
template <class Line>
void ForEachLine(const CTreeCtrl& tree, Line line)
{
    struct Walk {
        const CTreeCtrl& tree;
        Line& line;
        void operator()(HTREEITEM item, int depth)
        {
            for (; item; item = tree.GetNextSiblingItem(item)) {
                line(item, depth);
                (*this)(tree.GetChildItem(item), depth + 1);
            }
        }
    };
    Walk{tree, line}(tree.GetRootItem(), 0);
}

// The tree as lines "DEPTH STATE TEXT" in preorder.
inline std::vector<std::string> Lines(const CTreeCtrl& tree)
{
    std::vector<std::string> out;
    ForEachLine(tree, [&](HTREEITEM item, int depth) {
        out.push_back(std::to_string(depth) + " " + std::to_string(StateOf(tree, item)) + " " +
                      std::string(tree.GetItemText(item)));
    });
    return out;
}

// A model root (keyless, text "model") with these children.
inline FakeElement Model(std::vector<FakeElement> children)
{
    FakeElement m = Keyless(KindModel, "model");
    m.children = std::move(children);
    return m;
}
