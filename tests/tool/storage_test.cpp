// The element storage: shared texts and lists whose snapshots share their items until the list
// changes.
#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "platform/tool/nametable.h"
#include "platform/tool/sharedlist.h"
#include "platform/tool/text.h"
#include "tests/tool/tooltest.h"

namespace {

using vemo::SharedList;
using vemo::Text;

std::vector<std::string> Items(const SharedList<Text>& list)
{
    std::vector<std::string> items;
    for (const Text& t : list) items.push_back(t.str());
    return items;
}

SharedList<Text> Abc()
{
    SharedList<Text> list;
    for (const char* t : {"a", "b", "c"}) list.push_back(t);
    return list;
}

struct Change {
    const char* name;
    std::function<void(SharedList<Text>&)> apply;
    std::vector<std::string> after;
};

// Every change of a list whose block a copy shares: the list shows the change, the copy what it
// saw, and neither loses a text when the other one goes.
TEST(SharedList, ACopyKeepsWhatItSawThroughEveryChange)
{
    const Change changes[] = {
        {"push_back", [](SharedList<Text>& l) { l.push_back("d"); }, {"a", "b", "c", "d"}},
        {"insert in front", [](SharedList<Text>& l) { l.insert(0, "x"); }, {"x", "a", "b", "c"}},
        {"erase the middle", [](SharedList<Text>& l) { l.erase(l.begin() + 1); }, {"a", "c"}},
        {"erase the last", [](SharedList<Text>& l) { l.erase(l.end() - 1); }, {"a", "b"}},
        {"set", [](SharedList<Text>& l) { l.set(2, "z"); }, {"a", "b", "z"}},
        {"assign", [](SharedList<Text>& l) { l.assign(1, "only"); }, {"only"}},
        {"clear", [](SharedList<Text>& l) { l.clear(); }, {}},
        {"grow past its room", [](SharedList<Text>& l) { for (int i = 0; i < 40; ++i) l.push_back("n"); },
         [] { std::vector<std::string> v{"a", "b", "c"}; v.resize(43, "n"); return v; }()},
    };
    for (const Change& c : changes) {
        SharedList<Text> list = Abc();
        {
            SharedList<Text> copy = list;
            c.apply(list);
            EXPECT_EQ(Items(list), c.after) << c.name;
            EXPECT_EQ(Items(copy), (std::vector<std::string>{"a", "b", "c"})) << c.name;
        }
        EXPECT_EQ(Items(list), c.after) << c.name << ", after the copy went";
        // The same change on a list of its own.
        SharedList<Text> own = Abc();
        c.apply(own);
        EXPECT_EQ(Items(own), c.after) << c.name << ", unshared";
    }
}

TEST(Text, CopiesShareTheCharactersAndAChangeTakesItsOwn)
{
    Text a("Text of a package");
    Text b = a;
    EXPECT_EQ(a.c_str(), b.c_str());
    b = "another";
    EXPECT_EQ(a, "Text of a package");
    EXPECT_EQ(b, std::string("another"));
    EXPECT_EQ(Text("same"), Text(std::string("same")));
    EXPECT_TRUE(Text("").empty());
    EXPECT_STREQ(Text().c_str(), "");
}

// Texts cut from chunks, across several of them, outlive their maker and go in a random order:
// each one left keeps its characters, and every chunk goes back with its last text (the leak
// checks of the test run see one that does not, and a use of a text gone).
TEST(TextChunks, TextsOutliveTheirMakerAndTheirChunksGoWithThem)
{
    std::vector<Text> texts;
    std::vector<std::string> expected;
    {
        vemo::TextChunks chunks;
        for (int i = 0; i < 3000; ++i) {
            std::string s = "text " + std::to_string(i) + std::string(static_cast<size_t>(i % 40), 'x');
            if (i % 500 == 0) s = std::string(5000, 'L'); // too long for a chunk: a block of its own
            texts.push_back(chunks.Make(s));
            expected.push_back(s);
            if (i % 7 == 0) texts.push_back(texts.back()); // a copy shares the block
            if (i % 7 == 0) expected.push_back(s);
        }
        EXPECT_TRUE(chunks.Make("").empty());
    }
    std::vector<size_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    for (size_t step = 0; step < order.size(); ++step) {
        texts[order[step]] = Text();
        if (step % 100 == 0)
            for (size_t i = 0; i < texts.size(); ++i)
                if (!texts[i].empty()) {
                    ASSERT_EQ(texts[i], expected[i]) << i;
                }
    }
}

// The hash looks at every byte, whatever the length: keys one byte apart hash apart.
TEST(TextHash, KeysOneByteApartHashApart)
{
    vemo::TextHash hash;
    for (size_t n = 1; n <= 24; ++n) {
        const std::string key(n, 'k');
        for (size_t at = 0; at < n; ++at) {
            std::string other = key;
            other[at] = 'K';
            EXPECT_NE(hash(std::string_view(key)), hash(std::string_view(other))) << n << ", " << at;
            EXPECT_EQ(hash(std::string_view(other)), hash(Text(other))) << n << ", " << at;
        }
    }
}

// Keys taken out in a random order out of long probe runs: after each one every key still in
// is found with its count, and no key taken out is.
TEST(NameTable, FindsEveryKeyStillInAfterEachErase)
{
    vemo::NameTable table;
    std::vector<std::string> keys{""}; // an element may have an empty name
    for (int i = 0; i < 300; ++i) keys.push_back("key " + std::to_string(i));
    for (size_t i = 0; i < keys.size(); ++i) table.Get(Text(keys[i])).count = static_cast<int>(i) + 1;
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::set<size_t> in(order.begin(), order.end());
    for (size_t gone : order) {
        table.Erase(table.Find(keys[gone]));
        in.erase(gone);
        for (size_t i = 0; i < keys.size(); ++i) {
            const vemo::NameTable::Slot* s = table.Find(keys[i]);
            ASSERT_EQ(s != nullptr, in.count(i) > 0) << "\"" << keys[i] << "\" after \"" << keys[gone] << "\" went";
            if (s) {
                EXPECT_EQ(s->count, static_cast<int>(i) + 1);
            }
        }
    }
    table.Get(Text("again")).count = 1;
    EXPECT_EQ(table.Find("again")->count, 1);
}

using Storage = ToolTest;

constexpr DISPID kActiveModel = 209, kRootCategory = 422, kClasses = 413, kAddClass = 421, kName = 100,
                 kStateMachine = 463, kCreateStateMachine = 12598, kStateDiagram = 202;

// A snapshot of a child list fetched before the list grew keeps its items, and every item is
// released once nothing holds it.
TEST_F(Storage, SnapshotsKeepTheirItemsWhileTheListGrows)
{
    {
        D app = NewTool();
        D root = app.Obj(kActiveModel).Obj(kRootCategory);
        D a = root.CallObj(kAddClass, VTS_BSTR, "A");
        root.CallObj(kAddClass, VTS_BSTR, "B");
        D two = root.Obj(kClasses);
        D same = root.Obj(kClasses);
        root.CallObj(kAddClass, VTS_BSTR, "C");
        EXPECT_EQ(two.Names(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(same.Names(), (std::vector<std::string>{"A", "B"}));
        D three = root.Obj(kClasses);
        EXPECT_EQ(three.Names(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(three.Item(1).m_lpDispatch, a.m_lpDispatch);
        EXPECT_EQ(two.Item(1).m_lpDispatch, a.m_lpDispatch);
        a.Put(kName, "A2");
        EXPECT_EQ(two.Item(1).Str(kName), "A2");
    }
    ExpectAllReleased();
}

// A new state machine's diagram takes the machine's name, as the machine's text is handed on.
TEST_F(Storage, ANewStateMachinesDiagramHasItsName)
{
    {
        D app = NewTool();
        D cls = app.Obj(kActiveModel).Obj(kRootCategory).CallObj(kAddClass, VTS_BSTR, "A");
        cls.CallVoid(kCreateStateMachine);
        D machine = cls.Obj(kStateMachine);
        EXPECT_EQ(machine.Str(kName), "State/Activity Model");
        EXPECT_EQ(machine.Obj(kStateDiagram).Str(kName), "State/Activity Model");
    }
    ExpectAllReleased();
}

} // namespace
