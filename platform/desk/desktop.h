// The desktops: the scripted and the terminal desktop implement the window layer's Desktop
// (platform/win/desktop.h); what else they share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/desktop.h"
#include "platform/win/screen.h"

// The terminal desktop is made through this factory when it is chosen; the program installs it
// at start. Without one the scripted desktop is used.
void DeskSetTerminalFactory(std::unique_ptr<Desktop> (*factory)());

// Writes the line to the transcript and ends the run with exit status 70 (a failed script).
[[noreturn]] void DeskFail(const std::string& line);

// A script action of the scripted desktop: `name ARGUMENT` runs handler(ARGUMENT). Actions run
// when the program waits for the user, and also while a prompt waits for its answer (they are
// not user input: e.g. a call from another program). A later registration of a name replaces it.
using DeskActionHandler = std::function<void(const std::string& argument)>;
void DeskRegisterAction(const std::string& name, DeskActionHandler handler);
// The handler of a registered action, or nullptr.
const DeskActionHandler* DeskFindAction(const std::string& name);

// A caption as a person reads it: the '&' that marks the access key left out ("&&" is one '&'),
// and a menu item's shortcut after a tab left out.
std::string DeskCaption(const std::string& text);

// The panes of a window and its descendants as transcript lines, in child order: "tree: DEPTH
// IMAGE STATE TEXT", "row: IMAGE CELL\tCELL...", "text: PANE TEXT"; dialog controls as
// "control: ID KIND STATE TEXT".
std::vector<std::string> DeskDumpWindow(HWND hwnd);
