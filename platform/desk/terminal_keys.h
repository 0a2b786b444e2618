// Keys of the terminal desktop: what ncurses reports, decoded into the virtual keys and modifiers
// of the window messages, and the bindings of chords a terminal cannot deliver to free keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/winuser.h"

namespace term {

// One key press as the window messages see it. vk is 0 for a character that has no virtual key
// (punctuation): it then goes to the window as WM_CHAR only.
struct Key {
    int vk = 0;
    DWORD mods = 0;  // MK_SHIFT, MK_CONTROL, MK_ALT
    char ch = 0;     // the character it types, 0 for none
    bool operator==(const Key&) const = default;
};

// Decodes a value of wgetch (a byte or a KEY_ code) read in raw mode with the keypad on. alt: the
// key came after an Escape (the terminal's Alt). Names of extended keys (xterm's "kUP5", "kDC2"...)
// are given by name, since their codes differ from terminal to terminal. FALSE: not a key the
// window messages know (a mouse event, a resize, an unknown code).
bool DecodeKey(int code, const char* name, bool alt, Key* key);

// Decodes an escape sequence the terminal description does not name, as xterm-like terminals send
// it: "ESC [ params final" (csi) or "ESC O final" (ss3), e.g. "17;5" and '~' for Ctrl+F6. FALSE for
// a sequence that is no key (it is then dropped, not typed).
bool DecodeEscapeSequence(bool csi, std::string_view params, char final, Key* key);

// "Ctrl+Shift+M", "F1", "Shift+F6", "Ctrl+Insert", "Alt+Backspace" <-> key and modifiers.
bool ParseChord(std::string_view text, Key* key);
std::string ChordName(const Key& key);

// Whether a terminal in raw mode can send this chord as its own: Ctrl+M is the byte of Enter,
// Ctrl+I of Tab, Ctrl+Shift+letter the same byte as Ctrl+letter, and so on.
bool TerminalCanDeliver(const Key& key);

// Chords from the menus' shortcut texts that the terminal cannot deliver, each bound to a free
// function key; the menus show the free key in place of the chord. A binding, once made, stays
// for the run, so a key keeps its meaning when the menu bar changes.
class KeyBindings {
public:
    // Reads a menu item's text; an undeliverable chord after its tab gets a free key. Returns the
    // text to show.
    std::string MenuText(const std::string& itemText);
    // A key as the terminal delivered it; a free key that is bound becomes its chord.
    Key Translate(const Key& key) const;

private:
    struct Binding {
        Key chord;
        Key freeKey;
    };
    std::vector<Binding> bindings_;
    std::vector<Key> shortcutsSeen_;  // chords the menus name, never handed out as free keys
};

}  // namespace term
