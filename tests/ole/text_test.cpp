// Text to BSTR and back, against the plain rule: byte for byte, ending at the length or at the
// first null character. The conversion runs many characters a step, so every length across a few
// steps is tried with a null at every place and with every byte value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/ole/oleauto.h"

namespace {

// The plain rule, one character at a time.
std::u16string WidenedByRule(const std::string& text)
{
    std::u16string out;
    for (char c : text) {
        if (c == '\0') break;
        out += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return out;
}

std::string NarrowedByRule(const std::u16string& units)
{
    std::string out;
    for (char16_t u : units) {
        if (u == 0) break;
        out += static_cast<char>(u & 0xFF);
    }
    return out;
}

std::u16string Units(BSTR s)
{
    return std::u16string(s, SysStringLen(s));
}

// Text of the length whose characters run through every byte value but null, from seed on.
std::string Text(size_t length, int seed)
{
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>(1 + (seed + static_cast<int>(i) * 37) % 255);
    return text;
}

constexpr size_t kLongest = 50; // three steps of sixteen and more

TEST(BstrText, TextOfAKnownLengthBecomesTheSameUnitsUpToItsFirstNull)
{
    const long live = SysLiveStringCount();
    for (size_t length = 0; length <= kLongest; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            std::string text = Text(length, static_cast<int>(at));
            if (at < length) text[at] = '\0';
            BSTR s = SysAllocStringA(text.data(), static_cast<UINT>(text.size()));
            EXPECT_EQ(Units(s), WidenedByRule(text)) << "length " << length << ", null at " << at;
            EXPECT_EQ(s[SysStringLen(s)], u'\0');
            SysFreeString(s);
        }
    }
    EXPECT_EQ(SysLiveStringCount(), live);
}

TEST(BstrText, TextWithoutALengthEndsAtItsNull)
{
    for (size_t length = 0; length <= kLongest; ++length) {
        const std::string text = Text(length, 3);
        BSTR s = SysAllocStringA(text.c_str());
        EXPECT_EQ(Units(s), WidenedByRule(text)) << "length " << length;
        SysFreeString(s);
    }
    BSTR none = SysAllocStringA(nullptr);
    EXPECT_EQ(SysStringLen(none), 0u);
    SysFreeString(none);
}

TEST(BstrText, UnitsBecomeTheirLowBytesUpToTheFirstNullUnit)
{
    for (size_t length = 0; length <= kLongest; ++length) {
        for (size_t at = 0; at <= length; ++at) {
            // Units above one byte on every third place, among them ones whose low byte is null:
            // they are no end.
            std::u16string units;
            for (size_t i = 0; i < length; ++i) {
                const char16_t low = static_cast<char16_t>(1 + (at + i * 53) % 255);
                units += i % 3 == 0 ? static_cast<char16_t>(0x0100 * (1 + i % 255) + (i % 6 == 0 ? 0 : low)) : low;
            }
            if (at < length) units[at] = 0;
            BSTR s = SysAllocStringLen(units.data(), static_cast<UINT>(units.size()));
            EXPECT_EQ(TextFromBstr(s), NarrowedByRule(units)) << "length " << length << ", null at " << at;
            EXPECT_EQ(StringFromBstr(s).str(), NarrowedByRule(units));
            SysFreeString(s);
        }
    }
    EXPECT_EQ(TextFromBstr(nullptr), "");
}

// Into a string the caller has (a call's result): short texts go through the stack, long ones
// through the string's own buffer, whatever the string held before.
TEST(BstrText, AStringHeldTakesTheTextOnEitherSideOfTheStackBuffer)
{
    for (size_t length : {0, 1, 127, 128, 129, 300}) {
        for (size_t before : {0, 5, 400}) {
            const std::string text = Text(length, 7);
            BSTR s = SysAllocStringA(text.data(), static_cast<UINT>(text.size()));
            CString into(Text(before, 11).c_str());
            StringFromBstr(s, into);
            EXPECT_EQ(into.str(), text) << "length " << length << ", held " << before;
            SysFreeString(s);
        }
    }
}

TEST(BstrText, EveryByteValueSurvivesTheRoundTripAtEveryPlace)
{
    for (size_t length = 1; length <= kLongest; ++length) {
        for (int seed = 0; seed < 255; seed += 17) {
            const std::string text = Text(length, seed);
            BSTR s = SysAllocStringA(text.data(), static_cast<UINT>(text.size()));
            EXPECT_EQ(TextFromBstr(s), text) << "length " << length << ", seed " << seed;
            SysFreeString(s);
        }
    }
}

// Freed short strings are kept for the next ones: whatever length comes next, around the longest
// kept and past it, gets its own room, and the count of live strings stays right.
TEST(BstrText, StringsMadeAfterOthersWereFreedHoldTheirOwnText)
{
    const long live = SysLiveStringCount();
    std::vector<BSTR> held;
    for (int round = 0; round < 3; ++round) {
        for (size_t length = 0; length <= 130; length += 1 + length / 8) {
            const std::string text = Text(length, round);
            held.push_back(SysAllocStringA(text.data(), static_cast<UINT>(text.size())));
        }
        for (size_t k = 0; k < held.size(); k += 2) {
            SysFreeString(held[k]);
            held[k] = nullptr;
        }
        for (size_t k = 0; k < held.size(); ++k) {
            if (held[k]) continue;
            const std::string text = Text(k % 140, round + 7);
            held[k] = SysAllocStringA(text.data(), static_cast<UINT>(text.size()));
        }
        for (size_t k = 0; k < held.size(); k += 2) {
            EXPECT_EQ(TextFromBstr(held[k]), Text(k % 140, round + 7)) << "string " << k;
        }
        EXPECT_EQ(SysLiveStringCount(), live + static_cast<long>(held.size()));
        for (BSTR s : held) SysFreeString(s);
        held.clear();
    }
    EXPECT_EQ(SysLiveStringCount(), live);
}

#if defined(__SANITIZE_ADDRESS__)
// A string kept for reuse is still caught when it is read after it was freed.
TEST(BstrTextDeathTest, ReadingAFreedShortStringIsCaught)
{
    EXPECT_DEATH(
        {
            BSTR s = SysAllocStringA("kept");
            SysFreeString(s);
            volatile OLECHAR first = s[0];
            (void)first;
        },
        "use-after-poison");
}
#endif

} // namespace
