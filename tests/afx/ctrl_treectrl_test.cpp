/*
 * Exercises the tree control without a window: placement, item fields, walks, deletion and
 * selection. Children and Visible turn parts of the tree into strings, so one comparison checks
 * both contents and order. Recorder installs itself as the notify handler and keeps what the tree
 * announces, in order, and it can refuse one kind of notification. Because a tree announces its
 * remaining items when it is destroyed, a Recorder is declared before the tree it listens to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/ctrls.h"
#include "platform/afx/treectrl.h"

namespace {

// The texts of the children of parent, in order, joined by spaces.
std::string Children(const CTreeCtrl& tree, HTREEITEM parent)
{
    std::string out;
    // Starts at the first child and follows the next links, so a broken forward link shows up as
    // missing text. TVI_ROOT as the parent lists the top-level items.
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c)) {
        if (!out.empty()) out += ' ';
        out += tree.GetItemText(c).str();
    }
    return out;
}

// The visible lines as "depth:text", top to bottom.
std::string Visible(const CTreeCtrl& tree)
{
    std::string out;
    // Items below a collapsed parent are skipped by this walk, so the result changes with
    // expansion even when the tree itself does not.
    for (HTREEITEM i = tree.GetFirstVisibleItem(); i; i = tree.GetNextVisibleItem(i)) {
        if (!out.empty()) out += ' ';
        out += std::to_string(tree.GetItemDepth(i)) + ":" + tree.GetItemText(i).str();
    }
    return out;
}

// Records every notification the tree sends.
struct Recorder {
    // Holds copies of the handles and the data. The text is copied while the notification runs,
    // since the item may be gone by the time a test looks at it.
    struct Event {
        UINT code;
        HTREEITEM oldItem, newItem;
        LPARAM oldData;
        std::string newText;
    };
    std::vector<Event> events;
    // The one notification code that is answered with TRUE; the others get FALSE. For
    // TVN_SELCHANGING a TRUE refuses the new selection.
    UINT vetoCode = 0;
    CTreeCtrl* tree = nullptr;

    void Attach(CTreeCtrl& t)
    {
        tree = &t;
        // The handler captures this recorder by pointer and is still called while the tree is
        // being destroyed, so the recorder must outlive the tree.
        t.SetNotifyHandler([this](NMHDR* h) -> LRESULT {
            // NMHDR is the first member of NMTREEVIEW, so the header pointer can be turned back
            // into the full structure.
            auto* nm = reinterpret_cast<NMTREEVIEW*>(h);
            events.push_back({h->code, nm->itemOld.hItem, nm->itemNew.hItem, nm->itemOld.lParam,
                              nm->itemNew.hItem ? tree->GetItemText(nm->itemNew.hItem).str() : ""});
            return h->code == vetoCode ? TRUE : FALSE;
        });
    }
    // Deletions carry their item in itemOld, so the data values in order of arrival give the order
    // in which items were deleted.
    std::vector<LPARAM> DeletedData() const
    {
        std::vector<LPARAM> out;
        for (const Event& e : events)
            if (e.code == TVN_DELETEITEM) out.push_back(e.oldData);
        return out;
    }
};

}  // namespace

TEST(TreeCtrlTest, InsertPlacesItemsAsAsked)
{
    struct Case {
        const char* name;
        // Each step inserts "text" after the sibling of that text ("" = TVI_LAST, "^" = TVI_FIRST,
        // "~" = TVI_SORT, "?" = an item under another parent).
        std::vector<std::pair<const char*, const char*>> steps;
        const char* expected;
    };
    const Case cases[] = {
        {"last keeps order", {{"a", ""}, {"b", ""}, {"c", ""}}, "a b c"},
        {"first goes in front", {{"a", ""}, {"b", "^"}, {"c", "^"}}, "c b a"},
        {"after a sibling", {{"a", ""}, {"c", ""}, {"b", "a"}, {"d", "c"}}, "a b c d"},
        {"sorted by text", {{"m", "~"}, {"c", "~"}, {"x", "~"}, {"d", "~"}}, "c d m x"},
        {"sorted keeps equal texts in insertion order", {{"b", "~"}, {"a", "~"}, {"b", "~"}}, "a b b"},
        {"after a stranger goes last", {{"a", ""}, {"b", ""}, {"z", "?"}}, "a b z"},
    };
    for (const Case& c : cases) {
        CTreeCtrl tree;
        HTREEITEM parent = tree.InsertItem("parent");
        HTREEITEM other = tree.InsertItem("other");
        // A real item, but under a different parent. Used as the insertion point, it cannot be
        // found among the children of parent, and the new item is expected at the end.
        HTREEITEM stranger = tree.InsertItem("x", other);
        for (auto [text, after] : c.steps) {
            HTREEITEM where = TVI_LAST;
            std::string a = after;
            if (a == "^") where = TVI_FIRST;
            else if (a == "~") where = TVI_SORT;
            else if (a == "?") where = stranger;
            else if (!a.empty()) {
                // Looks up the handle of the named sibling. If no text matches, where keeps
                // TVI_LAST and the item is appended.
                for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
                    if (tree.GetItemText(i) == after) where = i;
            }
            ASSERT_NE(tree.InsertItem(text, parent, where), nullptr) << c.name;
        }
        EXPECT_EQ(Children(tree, parent), c.expected) << c.name;
        // The 3 stands for parent, other and the stranger "x", which exist before the steps run.
        EXPECT_EQ(tree.GetCount(), 3 + c.steps.size()) << c.name;
        // The sibling links are consistent both ways.
        std::string backwards;
        HTREEITEM last = nullptr;
        for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i)) last = i;
        // Walks from the last child to the first and puts each text in front, so sound back links
        // rebuild the forward order with one trailing space: "a b c ".
        for (HTREEITEM i = last; i; i = tree.GetPrevSiblingItem(i)) backwards.insert(0, tree.GetItemText(i).str() + " ");
        EXPECT_EQ(backwards, std::string(c.expected) + " ") << c.name;
    }
}

TEST(TreeCtrlTest, ItemFieldsAndStateImageBits)
{
    CTreeCtrl tree;
    HTREEITEM root = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE, "Model", 53,
                                     54, INDEXTOSTATEIMAGEMASK(4) | TVIS_BOLD, TVIS_STATEIMAGEMASK, 1234, TVI_ROOT,
                                     TVI_LAST);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(root, image, selected));
    EXPECT_EQ(image, 53);
    EXPECT_EQ(selected, 54);
    EXPECT_EQ(tree.GetItemData(root), 1234u);
    // Only the bits within the mask were taken.
    EXPECT_EQ(tree.GetItemState(root, ~0u), INDEXTOSTATEIMAGEMASK(4));

    // Changing the state picture leaves the other state bits alone.
    tree.Expand(root, TVE_EXPAND);
    ASSERT_TRUE(tree.SetItemState(root, INDEXTOSTATEIMAGEMASK(8), TVIS_STATEIMAGEMASK));
    // The state picture index sits in bits 12 to 15, so 8 is stored as 0x8000 and the shift brings
    // back 8.
    EXPECT_EQ(tree.GetItemState(root, TVIS_STATEIMAGEMASK) >> 12, 8u);
    // The root has no children here, yet expanding it sets the flag, and writing the state picture
    // through its mask must not clear it.
    EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED));

    // The structure form reads and writes the same fields; text is cut to the buffer.
    char buffer[4];
    TVITEM item{};
    item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    item.hItem = root;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    item.stateMask = TVIS_STATEIMAGEMASK;
    ASSERT_TRUE(tree.GetItem(&item));
    // The buffer holds four bytes including the terminator, so three letters of "Model" fit.
    EXPECT_STREQ(buffer, "Mod");
    EXPECT_EQ(item.lParam, 1234);
    EXPECT_EQ(item.state, INDEXTOSTATEIMAGEMASK(8));
    EXPECT_EQ(item.cChildren, 0);

    TVITEM change{};
    // The mask decides which members are read. The selected image is not named in it and stays 54
    // further down.
    change.mask = TVIF_TEXT | TVIF_IMAGE;
    change.hItem = root;
    change.pszText = const_cast<LPTSTR>("Root");
    change.iImage = 7;
    ASSERT_TRUE(tree.SetItem(&change));
    EXPECT_EQ(tree.GetItemText(root), "Root");
    ASSERT_TRUE(tree.GetItemImage(root, image, selected));
    EXPECT_EQ(image, 7);
    EXPECT_EQ(selected, 54);

    // Handles of no item are refused, not followed.
    EXPECT_FALSE(tree.SetItemText(NULL, "x"));
    // TVI_ROOT and TVI_LAST are marker values, not addresses of items, so following them as
    // pointers would read invalid memory.
    EXPECT_FALSE(tree.SetItemData(TVI_ROOT, 1));
    EXPECT_EQ(tree.GetItemText(TVI_LAST), "");
    // The parent of a top-level item is reported as null, not as TVI_ROOT.
    EXPECT_EQ(tree.GetParentItem(root), nullptr);
}

// Deleting any child keeps the sibling links consistent both ways, and the next item appended
// still goes last.
TEST(TreeCtrlTest, SiblingLinksHoldAcrossDeletions)
{
    struct Case {
        const char* name;
        std::vector<const char*> deleted;
        const char* expected;  // the children after the deletions and one append of "z"
    } cases[] = {
        {"first", {"a"}, "b c d z"},
        {"middle", {"b"}, "a c d z"},
        {"last", {"d"}, "a b c z"},
        {"first and last", {"a", "d"}, "b c z"},
        {"all", {"a", "b", "c", "d"}, "z"},
        {"from the end", {"d", "c", "b"}, "a z"},
    };
    for (const Case& c : cases) {
        CTreeCtrl tree;
        HTREEITEM parent = tree.InsertItem("parent");
        for (const char* text : {"a", "b", "c", "d"}) tree.InsertItem(text, parent);
        for (const char* text : c.deleted) {
            HTREEITEM i = tree.GetChildItem(parent);
            while (i && tree.GetItemText(i) != text) i = tree.GetNextSiblingItem(i);
            ASSERT_TRUE(tree.DeleteItem(i)) << c.name;
        }
        // Appending relies on the parent's record of its last child. After "d" is deleted that
        // must be "c", and after all four are deleted "z" has to become first and last at once.
        tree.InsertItem("z", parent);
        EXPECT_EQ(Children(tree, parent), c.expected) << c.name;
        std::string backwards;
        HTREEITEM last = nullptr;
        for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i)) last = i;
        for (HTREEITEM i = last; i; i = tree.GetPrevSiblingItem(i)) backwards.insert(0, tree.GetItemText(i).str() + " ");
        EXPECT_EQ(backwards, std::string(c.expected) + " ") << c.name;
        tree.Expand(parent, TVE_EXPAND);
        // With parent open and its children without children of their own, the line above the last
        // child is its previous sibling. In the "all" case "z" has none, so the line above is the
        // parent.
        EXPECT_EQ(tree.GetPrevVisibleItem(last), tree.GetPrevSiblingItem(last) ? tree.GetPrevSiblingItem(last) : parent)
            << c.name;
    }
}

// Texts live in the control's own storage: a text changed to a shorter, a longer, an empty one
// or to itself keeps every other item's text, and the storage is used again once the control
// is emptied.
TEST(TreeCtrlTest, TextsStayTheirOwnAcrossChanges)
{
    CTreeCtrl tree;
    HTREEITEM a = tree.InsertItem("a text longer than a short string buffer");
    HTREEITEM b = tree.InsertItem("b");
    HTREEITEM c = tree.InsertItem("");
    // The third item has an empty text, which leaves the separating space at the end.
    EXPECT_EQ(Children(tree, TVI_ROOT), "a text longer than a short string buffer b ");

    ASSERT_TRUE(tree.SetItemText(a, "shorter"));
    ASSERT_TRUE(tree.SetItemText(b, "b grows well past where it stood"));
    ASSERT_TRUE(tree.SetItemText(c, "c"));
    EXPECT_EQ(Children(tree, TVI_ROOT), "shorter b grows well past where it stood c");
    ASSERT_TRUE(tree.SetItemText(a, "shorter again, and then longer than it ever was"));
    // The new text is the item's own stored text, so source and destination may be the same memory
    // and the copy must cope with that.
    ASSERT_TRUE(tree.SetItemText(b, tree.ItemText(b)));
    ASSERT_TRUE(tree.SetItemText(c, ""));
    EXPECT_STREQ(tree.ItemText(a), "shorter again, and then longer than it ever was");
    EXPECT_STREQ(tree.ItemText(b), "b grows well past where it stood");
    EXPECT_EQ(tree.GetItemText(c), "");
    EXPECT_STREQ(tree.ItemText(NULL), "");

    // Sorted insertion compares the stored texts.
    tree.InsertItem("a first", TVI_ROOT, TVI_SORT);
    // "a first" sorts before "shorter again...", the first item, so it is expected at the very
    // front.
    EXPECT_EQ(Children(tree, TVI_ROOT).substr(0, 7), "a first");

    ASSERT_TRUE(tree.DeleteAllItems());
    std::vector<HTREEITEM> items;
    // Filling the emptied control with 5000 texts puts its storage to use again; the line below
    // samples every 999th item to see that none was overwritten.
    for (int i = 0; i < 5000; ++i) items.push_back(tree.InsertItem(("item " + std::to_string(i)).c_str()));
    for (int i = 0; i < 5000; i += 999) EXPECT_EQ(tree.GetItemText(items[i]), ("item " + std::to_string(i)).c_str());
}

TEST(TreeCtrlTest, WalksFollowExpansion)
{
    CTreeCtrl tree;
    HTREEITEM a = tree.InsertItem("a");
    HTREEITEM a1 = tree.InsertItem("a1", a);
    HTREEITEM a11 = tree.InsertItem("a11", a1);
    tree.InsertItem("a2", a);
    HTREEITEM b = tree.InsertItem("b");

    EXPECT_EQ(Visible(tree), "0:a 0:b");
    tree.Expand(a, TVE_EXPAND);
    EXPECT_EQ(Visible(tree), "0:a 1:a1 1:a2 0:b");
    // Making an item visible opens its ancestors.
    tree.EnsureVisible(a11);
    EXPECT_EQ(Visible(tree), "0:a 1:a1 2:a11 1:a2 0:b");
    // The next sibling of a1 is a2. It is the last visible line below a, so it stands directly
    // above b even though it lies one level deeper.
    EXPECT_EQ(tree.GetPrevVisibleItem(b), tree.GetNextSiblingItem(a1));
    // a1 is open at this point, so going up from a2 lands on its child a11 and not on a1 itself.
    EXPECT_EQ(tree.GetPrevVisibleItem(tree.GetNextSiblingItem(a1)), a11);
    tree.Expand(a, TVE_TOGGLE);
    EXPECT_EQ(Visible(tree), "0:a 0:b");
    EXPECT_EQ(tree.GetPrevVisibleItem(b), a);

    EXPECT_EQ(tree.GetNextItem(NULL, TVGN_ROOT), a);
    EXPECT_EQ(tree.GetNextItem(a11, TVGN_PARENT), a1);
    EXPECT_EQ(tree.GetNextItem(a, TVGN_CHILD), a1);
    EXPECT_EQ(tree.GetNextItem(a, TVGN_NEXT), b);
    EXPECT_EQ(tree.GetNextItem(b, TVGN_PREVIOUS), a);
    EXPECT_EQ(tree.GetItemDepth(a11), 2);
    EXPECT_TRUE(tree.ItemHasChildren(a1));
    EXPECT_FALSE(tree.ItemHasChildren(b));
}

TEST(TreeCtrlTest, DeletionAnnouncesEveryItemChildrenFirst)
{
    Recorder rec;
    {
        CTreeCtrl tree;
        rec.Attach(tree);
        // The seventh argument is the item's data. The numbers 1 to 6 identify the items in the
        // recorded deletions.
        HTREEITEM a = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "a", 0, 0, 0, 0, 1, TVI_ROOT, TVI_LAST);
        HTREEITEM a1 = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "a1", 0, 0, 0, 0, 2, a, TVI_LAST);
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "a11", 0, 0, 0, 0, 3, a1, TVI_LAST);
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "a2", 0, 0, 0, 0, 4, a, TVI_LAST);
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "b", 0, 0, 0, 0, 5, TVI_ROOT, TVI_LAST);
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, "c", 0, 0, 0, 0, 6, TVI_ROOT, TVI_LAST);

        ASSERT_TRUE(tree.DeleteItem(a1));
        // a11 (3) is announced before its parent a1 (2), so a handler can still rely on the parent
        // while it deals with a child.
        EXPECT_EQ(rec.DeletedData(), (std::vector<LPARAM>{3, 2}));
        EXPECT_EQ(tree.GetCount(), 4u);
        EXPECT_EQ(Children(tree, a), "a2");

        rec.events.clear();
        ASSERT_TRUE(tree.DeleteItem(a));
        EXPECT_EQ(rec.DeletedData(), (std::vector<LPARAM>{4, 1}));
        EXPECT_EQ(Children(tree, TVI_ROOT), "b c");
        // Emptied so that the check after the block sees only what the destructor of the tree
        // announces, which is b (5) and c (6).
        rec.events.clear();
    }
    // The control's end announces what is left.
    EXPECT_EQ(rec.DeletedData(), (std::vector<LPARAM>{5, 6}));
}

// The dropper is a plain function pointer and cannot capture anything, so it collects into a
// global that the test clears first.
std::vector<DWORD_PTR> g_dropped;
void Drop(DWORD_PTR data) { g_dropped.push_back(data); }

TEST(TreeCtrlTest, DeletingAllWithADropperHandsEveryDataOnceAndAnnouncesNone)
{
    g_dropped.clear();
    Recorder rec;
    CTreeCtrl tree;
    rec.Attach(tree);
    auto add = [&](const char* text, LPARAM data, HTREEITEM parent) {
        return tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0, data, parent, TVI_LAST);
    };
    HTREEITEM a = add("a", 1, TVI_ROOT);
    HTREEITEM a1 = add("a1", 2, a);
    HTREEITEM a11 = add("a11", 3, a1);
    add("a111", 4, a11);
    add("a2", 5, a);
    HTREEITEM b = add("b", 6, TVI_ROOT);
    add("b1", 7, b);
    add("c", 8, TVI_ROOT);
    // A selection and a drop highlight are set so that emptying the tree has handles to clear;
    // kept, they would point to deleted items.
    tree.SelectItem(a11);
    tree.SelectDropTarget(b);
    rec.events.clear();

    ASSERT_TRUE(tree.DeleteAllItemsWith(&Drop));
    // Here a parent's data comes before that of its children, the reverse of the order in which
    // DeleteItem announces items. A dropper must not count on the children having been handled
    // already.
    EXPECT_EQ(g_dropped, (std::vector<DWORD_PTR>{1, 2, 3, 4, 5, 6, 7, 8}));  // parents first
    // Neither the deletions nor the loss of the selected item a11 is announced, so the function
    // passed in is the one place to release item data.
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);

    // The emptied control takes new items as a fresh one does.
    HTREEITEM d = add("d", 9, TVI_ROOT);
    add("d1", 10, d);
    EXPECT_EQ(Children(tree, TVI_ROOT), "d");
    EXPECT_EQ(Children(tree, d), "d1");
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_TRUE(tree.DeleteAllItems());
    // Ordinary deletion still announces the items afterwards, children first: d1 (10), then d (9).
    EXPECT_EQ(rec.DeletedData(), (std::vector<LPARAM>{10, 9}));
}

TEST(TreeCtrlTest, DeletingFromADeleteHandlerIsRefused)
{
    CTreeCtrl tree;
    HTREEITEM a = tree.InsertItem("a");
    HTREEITEM b = tree.InsertItem("b");
    // Starts as TRUE, so the FALSE expected below proves both that the handler ran and that its
    // deletion was refused.
    BOOL nested = TRUE;
    tree.SetNotifyHandler([&](NMHDR* h) -> LRESULT {
        if (h->code == TVN_DELETEITEM && reinterpret_cast<NMTREEVIEW*>(h)->itemOld.hItem == a) nested = tree.DeleteItem(b);
        return 0;
    });
    tree.DeleteItem(a);
    EXPECT_FALSE(nested);
    EXPECT_EQ(Children(tree, TVI_ROOT), "b");
    EXPECT_EQ(tree.GetCount(), 1u);
}

TEST(TreeCtrlTest, DeepTreeIsDeletedWithoutRecursion)
{
    CTreeCtrl tree;
    HTREEITEM parent = TVI_ROOT;
    // Each item becomes the child of the one before, giving a single chain 200000 levels deep.
    // Deleting it with one call per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) parent = tree.InsertItem("x", parent);
    EXPECT_EQ(tree.GetCount(), 200000u);
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST(TreeCtrlTest, SelectionIsAnnouncedAndCanBeRefused)
{
    Recorder rec;  // outlives the tree, which announces its items' end
    CTreeCtrl tree;
    rec.Attach(tree);
    HTREEITEM a = tree.InsertItem("a");
    HTREEITEM a1 = tree.InsertItem("a1", a);
    HTREEITEM b = tree.InsertItem("b");

    ASSERT_TRUE(tree.SelectItem(a1));
    // The recorder was attached before the inserts, so exactly two events also means that
    // inserting the items and opening a for the selection were not announced.
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.events[0].code, TVN_SELCHANGING);
    EXPECT_EQ(rec.events[1].code, TVN_SELCHANGED);
    EXPECT_EQ(rec.events[1].oldItem, nullptr);
    EXPECT_EQ(rec.events[1].newItem, a1);
    EXPECT_EQ(tree.GetSelectedItem(), a1);
    EXPECT_TRUE(tree.GetItemState(a1, TVIS_SELECTED));
    EXPECT_TRUE(tree.GetItemState(a, TVIS_EXPANDED));  // the selection is shown

    // Selecting the selected item says nothing.
    rec.events.clear();
    tree.SelectItem(a1);
    EXPECT_TRUE(rec.events.empty());

    // A nonzero answer to the changing notification keeps the selection.
    rec.vetoCode = TVN_SELCHANGING;
    // The refusal comes between the two notifications: TVN_SELCHANGING is recorded, the call
    // returns FALSE and no TVN_SELCHANGED follows.
    EXPECT_FALSE(tree.SelectItem(b));
    EXPECT_EQ(tree.GetSelectedItem(), a1);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.events[0].oldItem, a1);
    EXPECT_EQ(rec.events[0].newItem, b);

    // Selection is not a state bit one can set.
    tree.SetItemState(b, TVIS_SELECTED, TVIS_SELECTED);
    // The write to the state is ignored for this bit. Selection goes through SelectItem, which
    // also keeps the current item and the notifications in step.
    EXPECT_FALSE(tree.GetItemState(b, TVIS_SELECTED));
}

TEST(TreeCtrlTest, DeletedSelectionMovesToANeighbour)
{
    // The replacement is sought around the deleted item, not around the selected one: with g
    // selected and c2 deleted, c3 is chosen. The next sibling comes first, then the previous one,
    // then the parent.
    struct Case {
        const char* name;
        const char* selected;  // the item selected before
        const char* deleted;
        const char* expected;  // the selection after ("" none)
    };
    // Tree: p (c1 c2 (g) c3), q
    const Case cases[] = {
        {"next sibling", "c2", "c2", "c3"},
        {"previous sibling when last", "c3", "c3", "c2"},
        {"ancestor deleted", "g", "c2", "c3"},
        {"parent when alone", "g", "g", "c2"},
        {"unrelated deletion keeps it", "c1", "c3", "c1"},
        {"deleting another root keeps it", "q", "p", "q"},
    };
    for (const Case& c : cases) {
        Recorder rec;
        CTreeCtrl tree;
        HTREEITEM p = tree.InsertItem("p");
        tree.InsertItem("c1", p);
        HTREEITEM c2 = tree.InsertItem("c2", p);
        tree.InsertItem("g", c2);
        tree.InsertItem("c3", p);
        tree.InsertItem("q");
        auto find = [&](const char* text) {
            // Walks visible lines only, so an item below a closed parent is not found and the
            // result is null. That is why p and c2 are expanded before the other items are looked
            // up.
            for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextItem(i, TVGN_NEXTVISIBLE))
                if (tree.GetItemText(i) == text) return i;
            return HTREEITEM{};
        };
        tree.EnsureVisible(find("p"));
        tree.Expand(p, TVE_EXPAND);
        tree.Expand(c2, TVE_EXPAND);
        ASSERT_TRUE(tree.SelectItem(find(c.selected))) << c.name;
        // Attached after the first selection, so the recorded events come from the deletion alone.
        rec.Attach(tree);
        ASSERT_TRUE(tree.DeleteItem(find(c.deleted))) << c.name;
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), c.expected) << c.name;
        // False for the two cases in which the selection stays where it was; for those only the
        // selected text is checked.
        bool moved = std::string(c.selected) != c.expected;
        if (moved) {
            ASSERT_FALSE(rec.events.empty());
            // The old item is gone: the notification does not name it.
            EXPECT_EQ(rec.events.back().code, TVN_SELCHANGED) << c.name;
            EXPECT_EQ(rec.events.back().oldItem, nullptr) << c.name;
            EXPECT_EQ(rec.events.back().newText, c.expected) << c.name;
        }
    }

    CTreeCtrl tree;
    HTREEITEM only = tree.InsertItem("only");
    tree.SelectItem(only);
    tree.DeleteItem(only);
    // With no sibling and no parent left, the selection becomes empty instead of keeping the
    // handle of the deleted item.
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST(TreeCtrlTest, ImageListsArePerType)
{
    CTreeCtrl tree;
    CImageList normalList, stateList;
    CImageList* normal = &normalList;
    CImageList* state = &stateList;
    // Each type has its own slot, and the call returns what that slot held before: null at first,
    // and normal when it is replaced by null below.
    EXPECT_EQ(tree.SetImageList(normal, TVSIL_NORMAL), nullptr);
    EXPECT_EQ(tree.SetImageList(state, TVSIL_STATE), nullptr);
    EXPECT_EQ(tree.GetImageList(TVSIL_NORMAL), normal);
    EXPECT_EQ(tree.GetImageList(TVSIL_STATE), state);
    EXPECT_EQ(tree.SetImageList(nullptr, TVSIL_NORMAL), normal);
}
