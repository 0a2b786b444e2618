/*
 * Checks the map, pointer list, array and string classes through their public calls. Each test
 * builds its own objects and shares no state with the others. The container tests change the
 * contents step by step, so later expectations depend on the earlier edits. The string tests cover
 * byte-wise handling and compare formatted text with literals or with the output of the C library.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <map>
#include <set>

#include "platform/afx/coll.h"

TEST(CMapTest, GrowsAndKeepsEveryKeyAcrossRehashes)
{
    CMap<CString, const char*, int, int> map;
    for (int i = 0; i < 5000; ++i) {
        CString key;
        key.Format("%d %d %s", 16, i % 39, "uid");
        // The key is both the target and an argument, so its old text must be read before it is
        // overwritten. For i = 42 the first call gives "16 3 uid" (42 % 39 = 3) and this one "16 3
        // uid-42"; the number at the end makes the key unique.
        key.Format("%s-%d", static_cast<LPCTSTR>(key), i);
        map.SetAt(key, i);
    }
    EXPECT_EQ(map.GetCount(), 5000);
    int value = -1;
    ASSERT_TRUE(map.Lookup("16 3 uid-3", value));
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(map.Lookup("16 3 uid-5000", value));

    // A later SetAt of the same key replaces the value, not adds a key.
    map.SetAt("16 3 uid-3", 77);
    EXPECT_EQ(map.GetCount(), 5000);
    ASSERT_TRUE(map.Lookup("16 3 uid-3", value));
    EXPECT_EQ(value, 77);

    // Iteration visits each key exactly once.
    std::set<std::string> seen;
    POSITION pos = map.GetStartPosition();
    while (pos) {
        CString key;
        int v;
        // Fills key and v from the current entry and moves pos to the next one; pos becomes null
        // after the last, which ends the loop.
        map.GetNextAssoc(pos, key, v);
        EXPECT_TRUE(seen.insert(key.str()).second);
    }
    EXPECT_EQ(seen.size(), 5000u);

    EXPECT_TRUE(map.RemoveKey("16 3 uid-3"));
    EXPECT_FALSE(map.RemoveKey("16 3 uid-3"));
    EXPECT_EQ(map.GetCount(), 4999);
}

TEST(CPtrListTest, InsertRemoveAndWalkBothWays)
{
    int a = 1, b = 2, c = 3, d = 4;
    CTypedPtrList<CPtrList, int*> list;
    list.AddTail(&b);
    list.AddHead(&a);
    POSITION pb = list.Find(&b);
    // The list is a, b at this point. Adding d after b and then c before d gives 1, 2, 3, 4.
    list.InsertAfter(pb, &d);
    list.InsertBefore(list.Find(&d), &c);
    ASSERT_EQ(list.GetCount(), 4);

    std::vector<int> forward;
    // GetNext returns the element at p and advances p in the same call, so the loop header needs
    // no step of its own.
    for (POSITION p = list.GetHeadPosition(); p;) forward.push_back(*list.GetNext(p));
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4}));

    list.RemoveAt(list.Find(&b));
    std::vector<int> backward;
    for (POSITION p = list.GetTailPosition(); p;) backward.push_back(*list.GetPrev(p));
    EXPECT_EQ(backward, (std::vector<int>{4, 3, 1}));

    EXPECT_EQ(*list.RemoveHead(), 1);
    EXPECT_EQ(*list.RemoveTail(), 4);
    EXPECT_EQ(list.GetHead(), &c);
    EXPECT_EQ(list.GetTail(), &c);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(CArrayTest, InsertRemoveAndBounds)
{
    CArray<int, int> arr;
    arr.Add(1);
    arr.Add(3);
    arr.InsertAt(1, 2);
    ASSERT_EQ(arr.GetSize(), 3);
    EXPECT_EQ(arr[1], 2);
    arr.RemoveAt(0);
    EXPECT_EQ(arr.GetAt(0), 2);
    // Removing the first element left 2 and 3, so index 2 is one past the end.
    EXPECT_THROW(arr.GetAt(2), std::out_of_range);
}

TEST(CStringTest, BytesAboveAsciiAndFormatting)
{
    CString s("caf\xe9");
    EXPECT_EQ(s.GetLength(), 4);
    // Plain char may be signed, and 0xE9 would then read as a negative number; the cast compares
    // the byte itself.
    EXPECT_EQ(static_cast<unsigned char>(s[3]), 0xE9);
    // Byte-wise comparison: 0xE9 sorts after ASCII.
    EXPECT_LT(CString("cafe"), s);

    CString f;
    f.Format("%d %d %s", 16, 3, "id");
    EXPECT_EQ(f, "16 3 id");
    // The last backslash stands at index 3, so Mid starts at 4 and leaves the file name.
    EXPECT_EQ(CString("a\\b\\c.mdl").Mid(CString("a\\b\\c.mdl").ReverseFind('\\') + 1), "c.mdl");
    EXPECT_EQ(CString("Automation").CompareNoCase("AUTOMATION"), 0);
    EXPECT_NE(CString("Automation").Compare("automation"), 0);
    // A count beyond the length yields the whole text, and a start beyond the end yields an empty
    // one.
    EXPECT_EQ(CString("abc").Right(5), "abc");
    EXPECT_EQ(CString("abc").Mid(5), "");
}

// Texts of only %s, %d and %% are put together without the C library's formatter: they must read
// as its own would, at the edges of numbers, for a null text and past the stack buffer.
TEST(CStringTest, FormatReadsAsTheCLibraryWould)
{
    const std::string longText(300, 'x');
    // Being volatile, the pointer is read at run time, so the compiler cannot build on its being
    // null.
    const char* volatile none = nullptr;
    auto expect = [](const CString& got, const char* format, auto... args) {
        char want[1024];
        std::snprintf(want, sizeof want, format, args...);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(got)), std::string(want)) << format;
    };
    CString f;
    f.Format("Reading  [%s] %s", "Package", "Kapittel \xc3\xa6 3");
    expect(f, "Reading  [%s] %s", "Package", "Kapittel \xc3\xa6 3");
    // INT_MIN has no positive counterpart in int, so a conversion that simply negates the number
    // would overflow.
    f.Format("%d|%d|%d|%d", 0, -7, INT_MIN, INT_MAX);
    expect(f, "%d|%d|%d|%d", 0, -7, INT_MIN, INT_MAX);
    f.Format("100%% of %s, and %d more%%", "all", 12);
    expect(f, "100%% of %s, and %d more%%", "all", 12);
    // Compared with a literal instead of through expect, because a null argument for %s is
    // undefined in the C library.
    f.Format("[%s]", static_cast<const char*>(none));
    EXPECT_EQ(f, "[(null)]");
    f.Format("%s and %s", longText.c_str(), longText.c_str());
    expect(f, "%s and %s", longText.c_str(), longText.c_str());
    f.Format("%5d|%-3s|%x", 42, "a", 255);
    expect(f, "%5d|%-3s|%x", 42, "a", 255);
    f.Format("no conversion");
    EXPECT_EQ(f, "no conversion");
    // The string is formatted from its own buffer, so the source must survive until the result has
    // been built.
    f.Format("%s", static_cast<LPCTSTR>(f));
    EXPECT_EQ(f, "no conversion");
}
