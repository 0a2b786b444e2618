/*
 * Turns what ncurses and xterm-like terminals report into virtual keys with modifiers, and gives
 * chords a terminal cannot send a function key in their place. A press comes in through DecodeKey,
 * or through DecodeEscapeSequence when it arrives as a raw sequence; both write the key only on
 * success. MenuText reads shortcut texts with ParseChord, asks TerminalCanDeliver and records a
 * binding where the answer is no. Translate then maps a decoded free key back to its chord, so it
 * changes nothing until menu texts have been read.
 */
#include "platform/desk/terminal_keys.h"

#include <curses.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace term {

namespace {

struct NamedKey {
    const char* name;
    int vk;
};

// Names of keys in chords; the first name of a key is the one shown.
constexpr NamedKey kKeyNames[] = {
    {"Insert", VK_INSERT}, {"Ins", VK_INSERT},      {"Delete", VK_DELETE}, {"Del", VK_DELETE},
    {"Backspace", VK_BACK}, {"Enter", VK_RETURN},   {"Return", VK_RETURN}, {"Tab", VK_TAB},
    {"Esc", VK_ESCAPE},    {"Escape", VK_ESCAPE},   {"Space", VK_SPACE},   {"Home", VK_HOME},
    {"End", VK_END},       {"PgUp", VK_PRIOR},      {"PageUp", VK_PRIOR},  {"PgDn", VK_NEXT},
    {"PageDown", VK_NEXT}, {"Up", VK_UP},           {"Down", VK_DOWN},     {"Left", VK_LEFT},
    {"Right", VK_RIGHT},
};

// xterm's names of modified cursor and editing keys: kUP5 is Ctrl+Up.
constexpr NamedKey kExtendedBases[] = {
    {"UP", VK_UP},     {"DN", VK_DOWN},  {"LFT", VK_LEFT}, {"RIT", VK_RIGHT}, {"HOM", VK_HOME},
    {"END", VK_END},   {"NXT", VK_NEXT}, {"PRV", VK_PRIOR}, {"IC", VK_INSERT}, {"DC", VK_DELETE},
};

// The xterm modifier parameter: 1 + Shift(1) + Alt(2) + Ctrl(4).
DWORD ModsOfParameter(int parameter)
{
    // Subtracting 1 leaves the plain bits: parameter 6 gives 5, which is Shift and Ctrl, and
    // parameter 1 gives no modifier.
    int bits = parameter - 1;
    DWORD mods = 0;
    if (bits & 1) mods |= MK_SHIFT;
    if (bits & 2) mods |= MK_ALT;
    if (bits & 4) mods |= MK_CONTROL;
    return mods;
}

// Splits a name into k, a base and one final digit. For kUP5 the rest is UP5, the base UP matches,
// and the digit 5 gives Ctrl. A null name, an unknown base or a digit outside 2 to 8 returns false
// and leaves key as it was.
bool DecodeExtended(const char* name, Key* key)
{
    if (!name || name[0] != 'k') return false;
    std::string_view rest(name + 1);
    for (const NamedKey& base : kExtendedBases) {
        size_t n = std::strlen(base.name);
        if (rest.size() == n + 1 && rest.substr(0, n) == base.name && rest[n] >= '2' && rest[n] <= '8') {
            *key = Key{base.vk, ModsOfParameter(rest[n] - '0'), 0};
            return true;
        }
    }
    return false;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    // std::equal reads b as far as a reaches, so the sizes must agree first; the casts keep
    // negative char values out of tolower, which is undefined for them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Tries function keys first, then the fixed codes, then ranges of bytes, and last the name.
bool DecodeKey(int code, const char* name, bool alt, Key* key)
{
    Key k;
    if (code >= KEY_F(1) && code <= KEY_F(60)) {
        // F13.. are the function keys with Shift, F25.. with Ctrl, F37.. with both, F49.. with Alt.
        int n = code - KEY_F(0) - 1;
        // Indexed by blocks of twelve. F18 gives n = 17: 17 % 12 = 5 is F6 and 17 / 12 = 1 is
        // Shift, so it becomes Shift+F6. F60, the highest code let in, gives index 4, the last
        // entry.
        static constexpr DWORD groupMods[] = {0, MK_SHIFT, MK_CONTROL, MK_CONTROL | MK_SHIFT, MK_ALT};
        k = Key{VK_F1 + n % 12, groupMods[n / 12], 0};
    } else {
        switch (code) {
        case KEY_UP: k = Key{VK_UP, 0, 0}; break;
        case KEY_DOWN: k = Key{VK_DOWN, 0, 0}; break;
        case KEY_LEFT: k = Key{VK_LEFT, 0, 0}; break;
        case KEY_RIGHT: k = Key{VK_RIGHT, 0, 0}; break;
        case KEY_HOME: k = Key{VK_HOME, 0, 0}; break;
        case KEY_END: k = Key{VK_END, 0, 0}; break;
        case KEY_PPAGE: k = Key{VK_PRIOR, 0, 0}; break;
        case KEY_NPAGE: k = Key{VK_NEXT, 0, 0}; break;
        case KEY_IC: k = Key{VK_INSERT, 0, 0}; break;
        case KEY_DC: k = Key{VK_DELETE, 0, 0}; break;
        // ncurses has no code named for Shift+Up or Shift+Down; they arrive as the scroll keys
        // KEY_SR and KEY_SF.
        case KEY_SR: k = Key{VK_UP, MK_SHIFT, 0}; break;
        case KEY_SF: k = Key{VK_DOWN, MK_SHIFT, 0}; break;
        case KEY_SLEFT: k = Key{VK_LEFT, MK_SHIFT, 0}; break;
        case KEY_SRIGHT: k = Key{VK_RIGHT, MK_SHIFT, 0}; break;
        case KEY_SHOME: k = Key{VK_HOME, MK_SHIFT, 0}; break;
        case KEY_SEND: k = Key{VK_END, MK_SHIFT, 0}; break;
        case KEY_SPREVIOUS: k = Key{VK_PRIOR, MK_SHIFT, 0}; break;
        case KEY_SNEXT: k = Key{VK_NEXT, MK_SHIFT, 0}; break;
        case KEY_SIC: k = Key{VK_INSERT, MK_SHIFT, 0}; break;
        case KEY_SDC: k = Key{VK_DELETE, MK_SHIFT, 0}; break;
        case KEY_BTAB: k = Key{VK_TAB, MK_SHIFT, 0}; break;
        // Terminals differ in sending 8 or 127 for Backspace, so both count; Ctrl+H, also byte 8,
        // therefore reads as Backspace.
        case KEY_BACKSPACE:
        case 8:
        case 127: k = Key{VK_BACK, 0, '\b'}; break;
        case KEY_ENTER:
        case '\n':
        case '\r': k = Key{VK_RETURN, 0, '\r'}; break;
        case '\t': k = Key{VK_TAB, 0, '\t'}; break;
        case 27: k = Key{VK_ESCAPE, 0, 27}; break;
        case 0: k = Key{VK_SPACE, MK_CONTROL, 0}; break;
        case ' ': k = Key{VK_SPACE, 0, ' '}; break;
        default:
            // The other control bytes are Ctrl+letter: 3 becomes 'A' + 2, which is C. Bytes 8, 9,
            // 10 and 13 never get here because the cases above take them.
            if (code >= 1 && code <= 26) {
                k = Key{'A' + code - 1, MK_CONTROL, 0};
            } else if (code >= 'a' && code <= 'z') {
                k = Key{code - 'a' + 'A', 0, static_cast<char>(code)};
            } else if (code >= 'A' && code <= 'Z') {
                // Shift is inferred from the capital itself, since the byte carries no modifier.
                k = Key{code, MK_SHIFT, static_cast<char>(code)};
            } else if (code >= '0' && code <= '9') {
                k = Key{code, 0, static_cast<char>(code)};
            } else if ((code > ' ' && code < 127) || (code >= 128 && code < 256)) {
                k = Key{0, 0, static_cast<char>(code)};
            } else if (!DecodeExtended(name, &k)) {
                return false;
            }
        }
    }
    if (alt) k.mods |= MK_ALT;
    *key = k;
    return true;
}

// Reads up to two numbers, the first choosing the key for '~' and the second holding the
// modifiers, then maps the final character. For 17;5 and '~' the numbers are 17 and 5, which give
// F6 and Ctrl.
bool DecodeEscapeSequence(bool csi, std::string_view params, char final, Key* key)
{
    int numbers[2] = {0, 1};
    int count = 0;
    for (size_t i = 0; i < params.size(); ++i) {
        char c = params[i];
        if (c == ';') {
            // Refusing a second semicolon also keeps count within the two elements.
            if (++count > 1) return false;
            numbers[count] = 0;
        } else if (c >= '0' && c <= '9') {
            numbers[count] = numbers[count] * 10 + (c - '0');
        } else {
            return false;
        }
    }
    // Without a second parameter the value is still the initial 1, and an empty one leaves 0,
    // which is raised to 1; both mean no modifier.
    DWORD mods = ModsOfParameter(std::max(numbers[1], 1));
    int vk = 0;
    switch (final) {
    case 'A': vk = VK_UP; break;
    case 'B': vk = VK_DOWN; break;
    case 'C': vk = VK_RIGHT; break;
    case 'D': vk = VK_LEFT; break;
    case 'H': vk = VK_HOME; break;
    case 'F': vk = VK_END; break;
    case 'P': vk = VK_F1; break;
    case 'Q': vk = VK_F2; break;
    case 'R': vk = VK_F3; break;
    case 'S': vk = VK_F4; break;
    case 'Z':  // back tab
        if (csi) vk = VK_TAB;
        mods |= MK_SHIFT;
        break;
    case '~': {
        if (!csi) return false;
        static constexpr std::pair<int, int> tilde[] = {
            {1, VK_HOME}, {2, VK_INSERT}, {3, VK_DELETE}, {4, VK_END}, {5, VK_PRIOR}, {6, VK_NEXT}, {7, VK_HOME},
            {8, VK_END}, {11, VK_F1}, {12, VK_F2}, {13, VK_F3}, {14, VK_F4}, {15, VK_F5}, {17, VK_F6},
            {18, VK_F7}, {19, VK_F8}, {20, VK_F9}, {21, VK_F10}, {23, VK_F11}, {24, VK_F12},
        };
        // A number not in the table, such as 16, leaves vk at 0, and the sequence is refused
        // below.
        for (const auto& [n, v] : tilde)
            if (n == numbers[0]) vk = v;
        break;
    }
    default: break;
    }
    if (!vk) return false;
    *key = Key{vk, mods, 0};
    return true;
}

// Strips modifiers from the front, each up to its plus, and reads what is left as a letter or
// digit, a function key or a name. Ctrl+Shift+F6 loses Ctrl and Shift, then F6 gives VK_F1 + 5.
// Case and the order of modifiers do not matter, empty text fails, and key is written only on
// success.
bool ParseChord(std::string_view text, Key* key)
{
    Key k;
    while (true) {
        size_t plus = text.find('+');
        // A trailing "+" is the key itself only as the last part ("Ctrl++").
        if (plus == std::string_view::npos || plus + 1 == text.size()) break;
        std::string_view part = text.substr(0, plus);
        if (EqualNoCase(part, "Ctrl")) k.mods |= MK_CONTROL;
        else if (EqualNoCase(part, "Shift")) k.mods |= MK_SHIFT;
        else if (EqualNoCase(part, "Alt")) k.mods |= MK_ALT;
        else return false;
        text.remove_prefix(plus + 1);
    }
    if (text.size() == 1 && std::isalnum(static_cast<unsigned char>(text[0]))) {
        k.vk = std::toupper(static_cast<unsigned char>(text[0]));
    } else if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f') && std::isdigit(static_cast<unsigned char>(text[1]))) {
        int n = 0;
        for (char c : text.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            n = n * 10 + (c - '0');
        }
        if (n < 1 || n > 12) return false;
        k.vk = VK_F1 + n - 1;
    } else {
        auto it = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                               [&](const NamedKey& nk) { return EqualNoCase(text, nk.name); });
        if (it == std::end(kKeyNames)) return false;
        k.vk = it->vk;
    }
    *key = k;
    return true;
}

// Writes modifiers in the fixed order Ctrl, Shift, Alt, whatever order ParseChord read them in. A
// virtual key without a name shows as a question mark.
std::string ChordName(const Key& key)
{
    std::string name;
    if (key.mods & MK_CONTROL) name += "Ctrl+";
    if (key.mods & MK_SHIFT) name += "Shift+";
    if (key.mods & MK_ALT) name += "Alt+";
    if ((key.vk >= 'A' && key.vk <= 'Z') || (key.vk >= '0' && key.vk <= '9')) {
        name += static_cast<char>(key.vk);
    } else if (key.vk >= VK_F1 && key.vk <= VK_F12) {
        name += "F" + std::to_string(key.vk - VK_F1 + 1);
    } else {
        auto it = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                               [&](const NamedKey& nk) { return nk.vk == key.vk; });
        name += it != std::end(kKeyNames) ? it->name : "?";
    }
    return name;
}

// Alt is not looked at, since it arrives as an Escape in front of the key.
bool TerminalCanDeliver(const Key& key)
{
    bool ctrl = key.mods & MK_CONTROL, shift = key.mods & MK_SHIFT;
    bool letter = key.vk >= 'A' && key.vk <= 'Z', digit = key.vk >= '0' && key.vk <= '9';
    if (letter) {
        if (!ctrl) return true;
        // Ctrl+letter is one byte, the same with Shift; some of those bytes are other keys.
        return !shift && key.vk != 'M' && key.vk != 'I' && key.vk != 'J' && key.vk != 'H';
    }
    if (digit) return !ctrl && !shift;
    switch (key.vk) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK: return !ctrl && !shift;
    case VK_TAB: return !ctrl;
    case VK_SPACE: return !shift;
    default: return true;
    }
}

namespace {

// Function keys no accelerator of the program and no menu key uses, in the order they are handed out.
const std::vector<Key>& FreeKeys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        for (DWORD mods : {DWORD{0}, DWORD{MK_SHIFT}})
            for (int vk : {VK_F7, VK_F8, VK_F9, VK_F11, VK_F12, VK_F5, VK_F4, VK_F3, VK_F2}) k.push_back(Key{vk, mods, 0});
        return k;
    }();
    return keys;
}

// Leaves out ch, which operator== would compare: a delivered key may carry a character, while a
// parsed chord has none.
bool SameChord(const Key& a, const Key& b) { return a.vk == b.vk && a.mods == b.mods; }

}  // namespace

// Text without a tab or a readable chord comes back unchanged, as does a chord the terminal can
// send. Otherwise the chord's binding is looked up or made, and the free key's name replaces what
// follows the tab. If F7 is the first key still free, an item with Ctrl+Shift+D is shown with F7,
// and so are later items with that chord.
std::string KeyBindings::MenuText(const std::string& itemText)
{
    size_t tab = itemText.find('\t');
    Key chord;
    if (tab == std::string::npos || !ParseChord(std::string_view(itemText).substr(tab + 1), &chord)) return itemText;
    auto seen = [&](const Key& k) {
        return std::any_of(shortcutsSeen_.begin(), shortcutsSeen_.end(), [&](const Key& s) { return SameChord(s, k); });
    };
    // Recorded before the deliverable test, because a deliverable chord such as F8 must also be
    // kept from the free keys.
    if (!seen(chord)) shortcutsSeen_.push_back(chord);
    if (TerminalCanDeliver(chord)) return itemText;
    auto bound = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) { return SameChord(b.chord, chord); });
    if (bound == bindings_.end()) {
        auto free = std::find_if(FreeKeys().begin(), FreeKeys().end(), [&](const Key& k) {
            return !seen(k) && std::none_of(bindings_.begin(), bindings_.end(),
                                            [&](const Binding& b) { return SameChord(b.freeKey, k); });
        });
        // With no free key left the item keeps its own chord.
        if (free == FreeKeys().end()) return itemText;
        bound = bindings_.insert(bindings_.end(), Binding{chord, *free});
    }
    return itemText.substr(0, tab + 1) + ChordName(bound->freeKey);
}

// Modifiers have to match too: with only F7 bound, Shift+F7 passes through. The chord returned
// carries no character.
Key KeyBindings::Translate(const Key& key) const
{
    for (const Binding& b : bindings_)
        if (SameChord(b.freeKey, key)) return b.chord;
    return key;
}

}  // namespace term
