// Decoding the terminal's keys and binding the chords it cannot deliver.
#include <curses.h>
#include <gtest/gtest.h>

#include "platform/desk/terminal_keys.h"

using term::Key;

namespace {

// Runs tables of terminal input through the decoder and compares the resulting Key, which is a
// virtual key, a set of modifier bits and a character, with zero where a part is absent. Curses
// codes and raw escape sequences enter by separate functions but must give the same kind of Key.
// Chord text is parsed into that form too, so a menu's chord can be tested for whether a terminal
// can send it. KeyBindings joins the two sides: MenuText replaces an undeliverable chord with a
// free function key, and Translate later turns that key back into the chord, so MenuText has to
// run first on the same object.
struct DecodeCase {
    int code;
    // Null where the code alone decides. Extended keys have no fixed curses number, so those rows
    // are recognised by name.
    const char* name;
    bool alt;
    Key expected;
};

TEST(TerminalKeys, DecodesBytesAndKeypadCodes)
{
    // A control byte is the letter minus 64, so 11 gives 'K' (75). Function keys come in banks of
    // twelve: KEY_F(18) is 18 - 12 = F6 with Shift, and KEY_F(30) is 30 - 24 = F6 with Ctrl.
    const DecodeCase cases[] = {
        {'\r', nullptr, false, {VK_RETURN, 0, '\r'}},
        {'\n', nullptr, false, {VK_RETURN, 0, '\r'}},
        {'\t', nullptr, false, {VK_TAB, 0, '\t'}},
        {KEY_BTAB, nullptr, false, {VK_TAB, MK_SHIFT, 0}},
        {127, nullptr, false, {VK_BACK, 0, '\b'}},
        {127, nullptr, true, {VK_BACK, MK_ALT, '\b'}},  // Alt+Backspace arrives as Escape, DEL
        {27, nullptr, false, {VK_ESCAPE, 0, 27}},
        {11, nullptr, false, {'K', MK_CONTROL, 0}},     // Ctrl+K
        {'m', nullptr, false, {'M', 0, 'm'}},
        {'M', nullptr, false, {'M', MK_SHIFT, 'M'}},
        {'f', nullptr, true, {'F', MK_ALT, 'f'}},      // Alt+F opens the File menu
        {'7', nullptr, false, {'7', 0, '7'}},
        {'+', nullptr, false, {0, 0, '+'}},            // no virtual key: WM_CHAR only
        {'-', nullptr, false, {0, 0, '-'}},
        {KEY_F(1), nullptr, false, {VK_F1, 0, 0}},
        {KEY_F(13), nullptr, false, {VK_F1, MK_SHIFT, 0}},   // Shift+F1
        {KEY_F(18), nullptr, false, {VK_F6, MK_SHIFT, 0}},   // Shift+F6
        {KEY_F(30), nullptr, false, {VK_F6, MK_CONTROL, 0}},  // Ctrl+F6
        {KEY_NPAGE, nullptr, false, {VK_NEXT, 0, 0}},
        {KEY_SIC, nullptr, false, {VK_INSERT, MK_SHIFT, 0}},
        {KEY_SDC, nullptr, false, {VK_DELETE, MK_SHIFT, 0}},
        {600, "kIC5", false, {VK_INSERT, MK_CONTROL, 0}},   // Ctrl+Insert by its terminfo name
        {601, "kUP6", false, {VK_UP, MK_CONTROL | MK_SHIFT, 0}},
    };
    for (const DecodeCase& c : cases) {
        Key k;
        // ASSERT ends the whole test here, because k holds no meaningful key to compare after a
        // failed decode.
        ASSERT_TRUE(term::DecodeKey(c.code, c.name, c.alt, &k)) << c.code;
        EXPECT_EQ(k, c.expected) << "code " << c.code << " decoded as " << term::ChordName(k);
    }
    Key k;
    EXPECT_FALSE(term::DecodeKey(KEY_MOUSE, "KEY_MOUSE", false, &k));
    EXPECT_FALSE(term::DecodeKey(602, "kXYZ", false, &k));
    // The final digit is one more than the modifier bits (Shift 1, Alt 2, Ctrl 4): 6 means 5,
    // Ctrl+Shift. A 9 would mean 8, outside those three, and is refused.
    EXPECT_FALSE(term::DecodeKey(603, "kUP9", false, &k));
}

TEST(TerminalKeys, DecodesSequencesTheTerminalDescriptionDoesNotName)
{
    struct Case {
        // True for a sequence begun by Escape [, false for one begun by Escape O.
        bool csi;
        const char* params;
        char final;
        Key expected;
    };
    // With a final '~' the first number picks the key and the second the modifiers plus one:
    // "17;5" is F6 with 5 - 1 = 4, Ctrl. With a final letter the letter picks the key.
    const Case cases[] = {
        {true, "17;5", '~', {VK_F6, MK_CONTROL, 0}},   // Ctrl+F6: the next window
        {true, "17;2", '~', {VK_F6, MK_SHIFT, 0}},
        {true, "17", '~', {VK_F6, 0, 0}},
        {true, "2;5", '~', {VK_INSERT, MK_CONTROL, 0}},
        {true, "3;2", '~', {VK_DELETE, MK_SHIFT, 0}},
        {true, "1;5", 'A', {VK_UP, MK_CONTROL, 0}},
        {true, "1;3", 'D', {VK_LEFT, MK_ALT, 0}},
        {true, "", 'H', {VK_HOME, 0, 0}},
        {true, "1;2", 'P', {VK_F1, MK_SHIFT, 0}},
        {false, "", 'Q', {VK_F2, 0, 0}},
        {true, "", 'Z', {VK_TAB, MK_SHIFT, 0}},
        {true, "24;6", '~', {VK_F12, MK_CONTROL | MK_SHIFT, 0}},
    };
    for (const Case& c : cases) {
        Key k;
        ASSERT_TRUE(term::DecodeEscapeSequence(c.csi, c.params, c.final, &k)) << c.params << c.final;
        EXPECT_EQ(k, c.expected) << c.params << c.final;
    }
    Key k;
    // Refused are an unassigned number, a third parameter, a private '?' sequence, a '~' with no
    // number, and 200, which opens a bracketed paste.
    for (const auto& [csi, params, final] : {std::tuple{true, "99", '~'}, std::tuple{true, "1;2;3", 'A'},
                                            std::tuple{true, "?1", 'h'}, std::tuple{false, "", '~'},
                                            std::tuple{true, "200", '~'}})
        EXPECT_FALSE(term::DecodeEscapeSequence(csi, params, final, &k)) << params << final;
}

TEST(TerminalKeys, ChordsReadAndWriteAsTheMenusShowThem)
{
    const char* chords[] = {"Ctrl+K", "Ctrl+Shift+M", "F1", "Shift+F6", "Ctrl+Insert", "Shift+Delete", "Alt+Backspace", "F12"};
    for (const char* text : chords) {
        Key k;
        ASSERT_TRUE(term::ParseChord(text, &k)) << text;
        // Only the canonical spelling survives the round trip; other letter case is accepted on
        // input but not reproduced.
        EXPECT_EQ(term::ChordName(k), text);
    }
    Key k;
    ASSERT_TRUE(term::ParseChord("ctrl+shift+m", &k));
    EXPECT_EQ(k, (Key{'M', MK_CONTROL | MK_SHIFT, 0}));
    // F13 is no chord name, although curses uses that number for Shift+F1.
    for (const char* bad : {"", "Ctrl+", "Hyper+K", "F13", "F0", "Ctrl+Foo", "F1x"}) EXPECT_FALSE(term::ParseChord(bad, &k)) << bad;
}

TEST(TerminalKeys, KnowsWhichChordsTheTerminalCannotSend)
{
    const std::pair<const char*, bool> cases[] = {
        {"Ctrl+K", true},  {"Ctrl+S", true},   {"Ctrl+Z", true},       {"Ctrl+C", true},  // raw mode
        {"Ctrl+M", false}, {"Ctrl+I", false},  {"Ctrl+Shift+M", false}, {"Ctrl+Shift+A", false},
        {"Ctrl+1", false}, {"Ctrl+Enter", false}, {"Shift+Tab", true},  {"Ctrl+Tab", false},
        {"F1", true},      {"Shift+F1", true}, {"Ctrl+Insert", true},  {"Alt+Backspace", true},
    };
    for (const auto& [text, deliverable] : cases) {
        Key k;
        ASSERT_TRUE(term::ParseChord(text, &k)) << text;
        EXPECT_EQ(term::TerminalCanDeliver(k), deliverable) << text;
    }
}

TEST(TerminalKeys, UndeliverableMenuChordsGetFreeKeysThatStay)
{
    term::KeyBindings bindings;
    EXPECT_EQ(bindings.MenuText("&Compare\tCtrl+K"), "&Compare\tCtrl+K");
    EXPECT_EQ(bindings.MenuText("&Compare"), "&Compare");
    // The order of these two calls decides the keys: the first undeliverable chord takes F7, the
    // next F8.
    std::string merge = bindings.MenuText("&Merge\tCtrl+M");
    std::string automatic = bindings.MenuText("&Automatic Merge\tCtrl+Shift+M");
    EXPECT_EQ(merge, "&Merge\tF7");
    EXPECT_EQ(automatic, "&Automatic Merge\tF8");
    // Seen again (the menu is drawn again, or the other menu bar names it): the same key.
    EXPECT_EQ(bindings.MenuText("&Merge\tCtrl+M"), merge);

    // The free key is delivered as the chord of the accelerator table; other keys pass.
    EXPECT_EQ(bindings.Translate(Key{VK_F7, 0, 0}), (Key{'M', MK_CONTROL, 0}));
    EXPECT_EQ(bindings.Translate(Key{VK_F8, 0, 0}), (Key{'M', MK_CONTROL | MK_SHIFT, 0}));
    EXPECT_EQ(bindings.Translate(Key{'K', MK_CONTROL, 0}), (Key{'K', MK_CONTROL, 0}));
    // F9 has not been handed out, so it passes through unchanged.
    EXPECT_EQ(bindings.Translate(Key{VK_F9, 0, 0}), (Key{VK_F9, 0, 0}));
}

TEST(TerminalKeys, AFreeKeyTheMenusNameIsNotHandedOut)
{
    term::KeyBindings bindings;
    // Called only for its effect: naming F7 reserves it, so the chord that follows gets F8.
    bindings.MenuText("&Find\tF7");
    EXPECT_EQ(bindings.MenuText("&Merge\tCtrl+M"), "&Merge\tF8");
    EXPECT_EQ(bindings.Translate(Key{VK_F7, 0, 0}), (Key{VK_F7, 0, 0}));
}

}  // namespace
