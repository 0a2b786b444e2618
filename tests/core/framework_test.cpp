// Tree-item data, element wrappers, property rows, kind captions and the item map.
#include <gtest/gtest.h>

#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "core/vdmprogress.h"
#include "res/resource.h"
#include "tests/core/fake_elements.h"

namespace {

// Checks the shared tree code through FakeWrapper elements and the trees of FakeComparison.
// Wrappers reach a tree inside a VdmBridge, which counts them; registered items go into the
// document's map by side, kind and key, and lookups go through the same document. The tests share
// the static FakeWrapper counters, the current VdmDoc and the fatal reporters, so a test has to
// leave no wrapper or document behind and put the reporters back. Captions come from the string
// table, which must be installed before Text can load one.
CString Text(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}

TEST(KindCaption, EveryCodeReadsItsCaption)
{
    struct Case {
        int kind;
        const char* caption;
    } cases[] = {
        {KindModel, "Model"},          {KindCategory, "Category"},
        {KindRole, "Role"},            {KindProcess, "Role"},  // a process reads as a role
        {17, "Module Visibility"},     {KindModuleVisibility, "Module Visibility"},
        {KindStateDiagram, "StateDiagram"}, {KindLink, "Link"},
        {KindNone, "Unknown"},         {39, "Unknown"},
        {-1, "Unknown"},               {1000, "Unknown"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Text(GetElementKindCaptionId(c.kind)), c.caption) << c.kind;
}

// What every row of the kind table must hold, so that a row added for a new kind cannot break
// the reading or the pictures: a caption, a picture of the item strip (or none, for the code no
// kind uses), and a reading progress step only for kinds that register their items.
TEST(KindTable, EveryRowIsUsable)
{
    for (int kind = VdmFirstKind; kind <= VdmLastKind; ++kind) {
        const VdmKindRow& row = VdmKindOf(kind);
        EXPECT_EQ(row.kind, kind);
        EXPECT_STRNE(Text(row.captionId), "Unknown") << kind;
        if (kind != 17) {
            EXPECT_TRUE(row.image >= 0 && row.image <= ImageModelRoot) << kind;
        }
        if (IsReadProgressKind(kind)) {
            EXPECT_TRUE(IsMapRegisteredKind(kind)) << kind;
        }
    }
    // Codes that no element has must work too: KindNone gives a row with picture -1, and a
    // predicate asked about -5 or 99 answers false.
    EXPECT_EQ(VdmKindOf(KindNone).image, -1);
    EXPECT_FALSE(IsMapRegisteredKind(KindNone) || IsAlwaysDeepMergeKind(-5) || IsFillPrerequisiteKind(99));
}

TEST(Holder, DefaultRowIsNoNamePlain)
{
    VdmHolder row;
    EXPECT_STREQ(row.m_name, "NoName");
    EXPECT_TRUE(row.m_value.IsEmpty());
    EXPECT_EQ(row.m_kind, PlainProperty);
}

TEST(Holder, OrdersByNameThenValueBytewise)
{
    struct Case {
        VdmHolder a, b;
        bool less;
    } cases[] = {
        {{"a", "z", 0}, {"b", "a", 0}, true},
        {{"a", "b", 0}, {"a", "c", 0}, true},
        {{"a", "c", 0}, {"a", "c", 1}, false},  // kind plays no part in the order
        {{"B", "x", 0}, {"a", "x", 0}, true},   // upper case sorts before lower case
        {{"\xe9", "", 0}, {"z", "", 0}, false}, // bytes compare unsigned
    };
    // In the last case 0xE9 is 233 unsigned and comes after z, which is 122. Compared as a signed
    // char it would be -23 and come first.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a < c.b, c.less) << c.a.m_name << "/" << c.a.m_value;
        EXPECT_EQ(c.b > c.a, c.less);
    }
    // Equality looks at the kind and the order does not, so these two rows are neither less,
    // greater nor equal. Code that takes "not less either way" for equal would miss a difference
    // in kind.
    EXPECT_FALSE((VdmHolder("a", "c", 0) == VdmHolder("a", "c", 1)));
    EXPECT_TRUE((VdmHolder("a", "c", 1) == VdmHolder("a", "c", 1)));
}

TEST(Bridge, OneSidedDataStartsUnmatchedWithDefaultKey)
{
    // The bridge holds the only reference, so the wrapper must be on the heap and goes when the
    // bridge goes. The inner block ends the bridge before s_alive is checked.
    FakeWrapper* w = new FakeWrapper(El(KindClass, "c"));
    {
        VdmBridge data(w);
        EXPECT_EQ(w->m_refCount, 1);
        EXPECT_EQ(data.m_state, Unmatched);
        EXPECT_EQ(data.m_kind, KindNone);
        EXPECT_STREQ(data.m_key, "Refresh the states of the tree items");
        EXPECT_EQ(data.m_reference, nullptr);
    }
    EXPECT_EQ(FakeWrapper::s_alive, 0);
}

TEST(Bridge, DifferenceItemOfBaseOnlyItemKeepsWrapperUntilBaseItemGoes)
{
    CTreeCtrl base, difference;
    // From here on a tree deletes an item's VdmBridge along with the item, so the test deletes
    // neither baseData nor diffData itself.
    for (CTreeCtrl* tree : {&base, &difference})
        VdmOwnBridges(*tree);
    FakeWrapper* w = new FakeWrapper(El(KindClass, "c"));
    VdmBridge* baseData = new VdmBridge(w);
    baseData->m_kind = KindClass;
    baseData->m_key = "c";
    HTREEITEM b = base.InsertItem(TVIF_TEXT | TVIF_PARAM, "c", 0, 0, 0, 0, (LPARAM)baseData, TVI_ROOT, TVI_LAST);

    // A bridge built from another takes over its kind and key and adds its own reference to the
    // wrapper, which both trees now hold at a count of 2.
    VdmBridge* diffData = new VdmBridge(baseData, nullptr, BaseOnly);
    EXPECT_EQ(diffData->m_base, w);
    EXPECT_EQ(diffData->m_kind, KindClass);
    EXPECT_STREQ(diffData->m_key, "c");
    HTREEITEM d = difference.InsertItem(TVIF_TEXT | TVIF_PARAM, "c", 0, 0, 0, 0, (LPARAM)diffData, TVI_ROOT, TVI_LAST);
    EXPECT_EQ(w->m_refCount, 2);

    // Deleting the Difference item takes the count to 1 and the wrapper stays; deleting the Base
    // item takes it to 0 and the wrapper goes.
    difference.DeleteItem(d);
    EXPECT_EQ(FakeWrapper::s_alive, 1);
    EXPECT_EQ(w->m_refCount, 1);
    base.DeleteItem(b);
    EXPECT_EQ(FakeWrapper::s_alive, 0);
}

TEST(Bridge, DifferenceItemTakesKindAndKeyFromReferenceWhenNoBase)
{
    FakeWrapper* w = new FakeWrapper(El(KindClass, "c"));
    VdmBridge referenceData(w);
    // Kind and key differ from the element's own KindClass and "c", so the checks below prove that
    // they come from the bridge and not from the wrapper.
    referenceData.m_kind = KindOperation;
    referenceData.m_key = "op";
    {
        VdmBridge diff(nullptr, &referenceData, ReferenceOnly);
        EXPECT_EQ(diff.m_base, nullptr);
        EXPECT_EQ(diff.m_reference, w);
        EXPECT_EQ(diff.m_kind, KindOperation);
        EXPECT_STREQ(diff.m_key, "op");
        EXPECT_EQ(w->m_refCount, 2);
    }
    EXPECT_EQ(w->m_refCount, 1);
}

TEST(Bridge, SetWrapperHoldsTheWrapper)
{
    FakeWrapper* w = new FakeWrapper(El(KindClass, "c"));
    VdmBridge referenceData(w);
    {
        VdmBridge diff(nullptr, &referenceData, ReferenceOnly);
        FakeWrapper* created = new FakeWrapper(El(KindClass, "c"));
        // Fills the empty base side and takes a reference. Leaving the block then destroys created
        // along with its only holder, while w lives on through referenceData: two alive become
        // one.
        diff.SetWrapper(created, FALSE);
        EXPECT_EQ(diff.m_base, created);
        EXPECT_EQ(created->m_refCount, 1);
        EXPECT_EQ(FakeWrapper::s_alive, 2);
    }
    EXPECT_EQ(FakeWrapper::s_alive, 1);
}

TEST(Wrapper, BaseSlotsAnswerTheirDefaults)
{
    FakeWrapper w(El(KindClass, "c"));
    VdmAutoWrapper& base = w;
    // A marker address that is never followed. Finding it unchanged shows that the default
    // AddChild does not write its out parameter, not even NULL.
    VdmAutoWrapper* created = reinterpret_cast<VdmAutoWrapper*>(0x1);
    VdmTreeItemList missing;
    // The qualified name switches virtual dispatch off; a plain base.AddChild would run the
    // override in FakeWrapper.
    EXPECT_FALSE(base.VdmAutoWrapper::AddChild(&created, &w));
    EXPECT_EQ(created, reinterpret_cast<VdmAutoWrapper*>(0x1));  // untouched
    EXPECT_TRUE(base.VdmAutoWrapper::CollectPrerequisites(missing));
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_FALSE(base.VdmAutoWrapper::OpenSpecification(FALSE));
    EXPECT_FALSE(base.VdmAutoWrapper::SaveUnit());
    EXPECT_FALSE(base.VdmAutoWrapper::SaveUnitAs("x.cat"));
    CString text = "kept";
    EXPECT_TRUE(base.VdmAutoWrapper::GetDocumentation(text));
    EXPECT_STREQ(text, "kept");
}

TEST(RequireInBase, AnswersFromTheItemMap)
{
    FakeComparison c;
    c.ReadBoth(El(KindModel, "", "", {El(KindClass, "both"), El(KindClass, "baseonly")}),
               El(KindModel, "", "", {El(KindClass, "both"), El(KindClass, "refonly")}));
    FakeWrapper probe(El(KindClass, "probe"));
    VdmTreeItemList missing;

    EXPECT_TRUE(probe.RequireInBase(missing, KindClass, "both"));
    EXPECT_TRUE(missing.IsEmpty());

    // A miss in the base answers FALSE and adds one entry. The entry carries the Reference item
    // when that side has the element, and NULL when neither side has it, so the two cases can be
    // told apart.
    EXPECT_FALSE(probe.RequireInBase(missing, KindClass, "refonly"));
    ASSERT_EQ(missing.GetCount(), 1);
    EXPECT_EQ(missing.GetTail()->m_item, FindPath(c.reference, {"", "refonly"}));

    EXPECT_FALSE(probe.RequireInBase(missing, KindClass, "nowhere"));
    ASSERT_EQ(missing.GetCount(), 2);
    EXPECT_EQ(missing.GetTail()->m_item, nullptr);

    // The kind is part of the key.
    EXPECT_FALSE(probe.RequireInBase(missing, KindCategory, "both"));
    VdmDeleteTreeItems(missing);
}

// While a read runs, each registered item of a kind that shows progress advances the bar and
// shows the line the format makes of the kind's caption and the item's text.
TEST(ItemMap, ReadProgressShowsEachItemsLine)
{
    struct Recorder : VdmProgress {
        int steps = 0;
        std::vector<std::string> lines;
        void StepIt() override { ++steps; }
        void SetText(LPCTSTR text) override { lines.push_back(text); }
        void End(int) override {}
    } progress;
    std::vector<int> kinds;
    for (int kind = VdmFirstKind; kind <= VdmLastKind && kinds.size() < 2; ++kind)
        if (IsReadProgressKind(kind)) kinds.push_back(kind);
    ASSERT_EQ(kinds.size(), 2u);

    FakeComparison c;
    c.doc.m_readProgress = &progress;
    // Covers bytes outside ASCII, an empty text and percent signs. The text may only be an
    // argument of the format: used as the format itself, the third would ask for an argument that
    // is not there.
    const char* texts[] = {"Kapittel \xc3\xa6 3", "", "100% [done] %s", "a b"};
    std::vector<std::string> expected;
    int n = 0;
    for (const char* text : texts) {
        for (int kind : kinds) {
            HTREEITEM item = c.base.InsertItem(text);
            // Four texts times two kinds give the keys 0 to 7, so no registration replaces
            // another, and n ends as the expected number of steps.
            EXPECT_TRUE(c.doc.RegisterTreeItem(c.base, item, kind, std::to_string(n++).c_str()));
            CString line;
            line.Format(Text(IDS_FMT_READING_ITEM), static_cast<LPCTSTR>(Text(GetElementKindCaptionId(kind))), text);
            expected.push_back(line.str());
        }
    }
    c.doc.m_readProgress = nullptr;
    EXPECT_EQ(progress.steps, n);
    EXPECT_EQ(progress.lines, expected);
}

// Side, kind and key each tell entries apart; an entry taken out by its whole key text leaves
// every other one findable, however the table grew.
TEST(ItemMap, EntriesStayFindableAcrossGrowthAndRemoval)
{
    VdmItemMap map;
    const int n = 3000;
    auto key = [](int i) { return "uid " + std::to_string(i); };
    for (int i = 0; i < n; ++i) {
        // The handle is only compared, never followed. Counting from 1 keeps item 0 from looking
        // like NULL, and the value later proves that a lookup gave this very entry.
        map.Slot(SideBase, KindClass, key(i)) = new VdmTreeItem(reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(i + 1)));
        map.Slot(SideReference, KindClass, key(i)) = new VdmTreeItem(NULL);
    }
    map.Slot(SideBase, KindCategory, "") = new VdmTreeItem(NULL);
    EXPECT_EQ(map.GetCount(), 2 * n + 1);
    EXPECT_EQ(map.Find(SideBase, KindCategory, "uid 1"), nullptr);
    EXPECT_NE(map.Find(SideBase, KindCategory, ""), nullptr);

    for (int i = 0; i < n; i += 3) {
        VdmTreeItem* entry = nullptr;
        const CString whole = VdmItemMap::ItemKey(SideBase, KindClass, key(i));
        ASSERT_TRUE(map.Lookup(whole, entry));
        // RemoveKey takes the entry out of the map, but freeing the VdmTreeItem is left to the
        // remover. Lookup has to fetch it first, as the map no longer leads to it afterwards.
        delete entry;
        ASSERT_TRUE(map.RemoveKey(whole));
        EXPECT_FALSE(map.RemoveKey(whole));
    }
    EXPECT_FALSE(map.RemoveKey("not a key"));
    for (int i = 0; i < n; ++i) {
        VdmTreeItem* entry = map.Find(SideBase, KindClass, key(i));
        if (i % 3 == 0) {
            EXPECT_EQ(entry, nullptr) << i;
        } else {
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->m_item, reinterpret_cast<HTREEITEM>(static_cast<uintptr_t>(i + 1)));
        }
        EXPECT_NE(map.Find(SideReference, KindClass, key(i)), nullptr) << i;
    }

    // A walk gives every entry once, under its whole key text.
    int walked = 0, found = 0;
    // GetNextAssoc moves pos on and makes it NULL after the last entry, which ends the loop. Of
    // the 6001 entries 1000 Base ones were removed, so 5001 are visited: 2000 Base, 3000 Reference
    // and the one with the empty key.
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString whole;
        VdmTreeItem* entry = nullptr;
        map.GetNextAssoc(pos, whole, entry);
        VdmTreeItem* again = nullptr;
        found += map.Lookup(whole, again) && again == entry;
        ++walked;
    }
    EXPECT_EQ(walked, map.GetCount());
    EXPECT_EQ(found, walked);
}

// A read sizes the map from its estimate, before, between and after entries go in; the entries
// there stay findable, and an estimate that falls short still lets the map grow.
TEST(ItemMap, ReservedRoomKeepsTheEntriesThere)
{
    VdmItemMap map;
    map.Reserve(0);
    map.Reserve(10);
    auto key = [](int i) { return "{" + std::to_string(i) + "}"; };
    int n = 0;
    // Each round adds 2500 entries and then reserves. The 3001 of the first round is outgrown by
    // the 5000 entries of the second, the request for 5 is below what is held and must drop
    // nothing, and 20000 leaves room beyond the final 7500.
    for (size_t reserve : {size_t{3001}, size_t{5}, size_t{20000}}) {
        for (int i = 0; i < 2500; ++i, ++n) map.Slot(SideBase, KindClass, key(n)) = new VdmTreeItem(NULL);
        map.Reserve(reserve);
        for (int i = 0; i < n; ++i) ASSERT_NE(map.Find(SideBase, KindClass, key(i)), nullptr) << i;
    }
    EXPECT_EQ(map.GetCount(), n);
    EXPECT_EQ(map.Find(SideBase, KindClass, key(n)), nullptr);
}

// The entries live in blocks of a few thousand: emptied by removal past a block's start and
// filled again, the map still finds and walks what it holds.
TEST(ItemMap, EmptiedByRemovalAndFilledAgain)
{
    VdmItemMap map;
    const int n = 5000;
    auto key = [](int i) { return "{" + std::to_string(i) + "-0000-0000}"; };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < n; ++i) map.Slot(SideBase, KindClass, key(i)) = new VdmTreeItem(NULL);
        ASSERT_EQ(map.GetCount(), n);
        for (int i = n; i-- > 0;) {
            const CString whole = VdmItemMap::ItemKey(SideBase, KindClass, key(i));
            VdmTreeItem* entry = nullptr;
            ASSERT_TRUE(map.Lookup(whole, entry)) << i;
            delete entry;
            ASSERT_TRUE(map.RemoveKey(whole)) << i;
        }
        EXPECT_EQ(map.GetCount(), 0);
        // An empty map gives no start position, so a walk like the one in the test above does not
        // enter its loop.
        EXPECT_EQ(map.GetStartPosition(), nullptr);
        EXPECT_EQ(map.Find(SideBase, KindClass, key(0)), nullptr);
    }
    map.Slot(SideReference, KindClass, key(1)) = new VdmTreeItem(NULL);
    EXPECT_NE(map.Find(SideReference, KindClass, key(1)), nullptr);
    EXPECT_EQ(map.Find(SideBase, KindClass, key(1)), nullptr);
}

TEST(ItemMap, LaterRegistrationWinsAndAMissGivesNothingBack)
{
    FakeComparison c;
    c.ReadBoth(El(KindModel, "", "", {El(KindClass, "a"), El(KindClass, "b")}), El(KindModel, ""));
    HTREEITEM a = FindPath(c.base, {"", "a"});
    HTREEITEM b = FindPath(c.base, {"", "b"});
    EXPECT_EQ(c.doc.FindTreeItem(SideBase, KindClass, "a"), a);
    EXPECT_EQ(c.doc.FindTreeItem(SideReference, KindClass, "a"), nullptr);
    // The whole key is text: side code 16, kind code 11 and the element's own key, separated by
    // blanks.
    EXPECT_STREQ(VdmDoc::ItemKey(SideBase, KindClass, "a"), "16 11 a");

    // Registers b under the key that a already holds. The map now leads to b, while item a stays
    // in the tree but is no longer found by that key.
    EXPECT_TRUE(c.doc.RegisterTreeItem(c.base, b, KindClass, "a"));
    EXPECT_EQ(c.doc.FindTreeItem(SideBase, KindClass, "a"), b);

    // A give-back after a hit reaches the found item; after a miss it changes no element.
    LPDISPATCH marker = reinterpret_cast<LPDISPATCH>(0x10);
    // Writes to the element of the last lookup, which the document remembers, so it relies on the
    // FindTreeItem just before having found b.
    c.doc.UpdateFoundDispatch(marker);
    EXPECT_EQ(BridgeOf(c.base, b)->m_base->m_dispatch, marker);
    EXPECT_EQ(c.doc.FindElementDispatch(SideBase, KindClass, "a"), marker);
    BridgeOf(c.base, b)->m_base->m_dispatch = NULL;  // not a real interface
    // The miss has to clear the remembered element; otherwise the next UpdateFoundDispatch would
    // write to b again, and the check on b would fail.
    EXPECT_EQ(c.doc.FindTreeItem(SideBase, KindClass, "missing"), nullptr);
    c.doc.UpdateFoundDispatch(marker);
    EXPECT_EQ(BridgeOf(c.base, b)->m_base->m_dispatch, nullptr);
    EXPECT_EQ(BridgeOf(c.base, a)->m_base->m_dispatch, nullptr);
}

TEST(ItemMap, CancelledReadStopsAtTheNextRegisteredItem)
{
    FakeComparison c;
    // Must be set before the read. The fake inserts p and then registers it; RegisterTreeItem
    // answers FALSE, and InsertTreeItem returns before it reaches a or b.
    c.doc.m_cancelled = TRUE;
    FakeElement root = El(KindCategory, "p", "", {El(KindClass, "a"), El(KindClass, "b")});
    EXPECT_FALSE(FakeComparison::Read(c.base, root));
    EXPECT_EQ(c.base.GetCount(), 1u);  // the first item is inserted, then the read stops
}

TEST(ItemMap, DocumentStopsBeingCurrentOnlyForItself)
{
    VdmDoc* first = new VdmDoc;
    VdmDoc* second = new VdmDoc;
    EXPECT_EQ(VdmDoc::GetCurrent(), second);
    // The second constructor has already taken over as current, so this destructor must leave the
    // pointer alone. Clearing it without a comparison would lose a living document.
    delete first;
    EXPECT_EQ(VdmDoc::GetCurrent(), second);
    delete second;
    EXPECT_EQ(VdmDoc::GetCurrent(), nullptr);
}

// The guarded block hands each failure to its reporter.
int g_reported[3];
TEST(Fatal, GuardedBlockSendsEachFailureToItsReporter)
{
    // Keeps the reporters in force so that the last line can restore them. The checks between are
    // EXPECT and not ASSERT, so a failed one still lets the test reach that line.
    VdmFatalReporters previous = VdmSetFatalReporters({
        [](COleDispatchException*) { ++g_reported[0]; },
        [](COleException*) { ++g_reported[1]; },
        [] { ++g_reported[2]; },
    });
    EXPECT_FALSE(VdmGuarded([]() -> BOOL { throw new COleDispatchException("boom", 0, 1); }));
    EXPECT_FALSE(VdmGuarded([]() -> BOOL { throw new COleException(E_FAIL); }));
    EXPECT_FALSE(VdmGuarded([]() -> BOOL { throw 42; }));
    EXPECT_FALSE(VdmGuarded([]() -> BOOL { throw new CNotSupportedException; }));
    EXPECT_TRUE(VdmGuarded([]() -> BOOL { return TRUE; }));
    // Each throw lands in one counter. The third reporter takes what is neither of the two OLE
    // exceptions, here the int 42 and CNotSupportedException, hence 2. The block that returns TRUE
    // reports nothing.
    EXPECT_EQ(g_reported[0], 1);
    EXPECT_EQ(g_reported[1], 1);
    EXPECT_EQ(g_reported[2], 2);
    VdmSetFatalReporters(previous);
}

}  // namespace

namespace {

TEST(Document, PaneAndWindowCodesInTheirOrderAndNoMore)
{
    VdmDoc doc;
    std::vector<int> panes, windows;
    for (int k = 0; k < 12; ++k) panes.push_back(doc.GetNextViewKind());
    for (int k = 0; k < 4; ++k) windows.push_back(doc.GetNextWindowKind());
    // Ten codes, then 0 for each further call. The high hex digit of a pane is that of its window:
    // three panes for 0x20, three for 0x10 and four for 0x40, in the order the windows are handed
    // out.
    EXPECT_EQ(panes, (std::vector<int>{0x21, 0x22, 0x28, 0x11, 0x12, 0x14, 0x41, 0x42, 0x44, 0x48, 0, 0}));
    EXPECT_EQ(windows, (std::vector<int>{0x20, 0x10, 0x40, 0}));
}

TEST(Document, Titles)
{
    CString title = VdmDoc::DocumentTitle("a.mdl", "b.mdl");
    EXPECT_STREQ(title, "a.mdl --- b.mdl");
    // The Base window shows the first path, the Reference window the second, and the Difference
    // window the title passed as the last argument.
    EXPECT_STREQ(VdmDoc::WindowTitle(WindowBase, "a.mdl", "b.mdl", title), "Base - a.mdl");
    EXPECT_STREQ(VdmDoc::WindowTitle(WindowReference, "a.mdl", "b.mdl", title), "Reference - b.mdl");
    EXPECT_STREQ(VdmDoc::WindowTitle(WindowDifference, "a.mdl", "b.mdl", title), "Difference - a.mdl --- b.mdl");
}

}  // namespace
