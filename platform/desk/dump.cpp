// Dumps of what windows show, for the transcript.
#include <string>
#include <vector>

#include "platform/desk/desktop.h"
#include "platform/win/screen.h"
#include "platform/win/wininternal.h"

namespace {

// Turns a window and its visible descendants into transcript lines. DeskDumpWindow walks the
// windows through DumpTree, which asks each one to describe itself by message and hands the filled
// pane to DumpPane. DumpPane writes content panes in their own formats and falls back on the names
// given here for dialog controls; a kind without a name yields no line. Text goes through
// DeskEscape, so a line break inside it cannot split a line.
const char* ControlKind(DeskPaneKind kind)
{
    switch (kind) {
    case DeskPaneKind::Button:
        return "button";
    case DeskPaneKind::CheckBox:
        return "check";
    case DeskPaneKind::Radio:
        return "radio";
    case DeskPaneKind::Static:
        return "static";
    case DeskPaneKind::GroupBox:
        return "group";
    case DeskPaneKind::Progress:
        return "progress";
    case DeskPaneKind::Edit:
        return "edit";
    default:
        return nullptr;
    }
}

void DumpPane(HWND hwnd, const DeskPane& pane, std::vector<std::string>& out)
{
    switch (pane.kind) {
    case DeskPaneKind::Tree:
        for (const DeskTreeLine& line : pane.tree)
            out.push_back("tree: " + std::to_string(line.depth) + " " + std::to_string(line.image) + " " +
                          std::to_string(line.state) + " " + DeskEscape(line.text));
        return;
    case DeskPaneKind::List:
        for (const DeskListRow& row : pane.rows) {
            std::string text = "row: " + std::to_string(row.image) + " ";
            // Cells are escaped first and then joined with a real tab, so a tab inside a cell
            // shows as \t and cannot be taken for a separator.
            for (size_t i = 0; i < row.cells.size(); ++i) text += (i ? "\t" : "") + DeskEscape(row.cells[i]);
            out.push_back(text);
        }
        return;
    case DeskPaneKind::Text:
        out.push_back("text: " + DeskEscape(pane.title.empty() ? "-" : pane.title) + " " + DeskEscape(pane.text));
        return;
    case DeskPaneKind::ToolBar:
        for (const DeskListRow& row : pane.rows) {
            std::string text = "toolbar: " + (row.cells.empty() ? std::string("0") : DeskEscape(row.cells[0]));
            text += row.enabled ? "" : " greyed";
            text += row.selected ? " checked" : "";
            if (row.cells.size() > 1) text += " " + DeskEscape(row.cells[1]);
            out.push_back(text);
        }
        return;
    case DeskPaneKind::StatusBar: {
        std::string text = "status: ";
        // An empty part still gets its tab, so the position of a part can be read from the line.
        for (size_t i = 0; i < pane.rows.size(); ++i)
            text += (i ? "\t" : "") + (pane.rows[i].cells.empty() ? std::string() : DeskEscape(pane.rows[i].cells[0]));
        out.push_back(text);
        return;
    }
    default:
        break;
    }
    const char* kind = ControlKind(pane.kind);
    if (!kind) return;
    // An edit control outside a dialog is a text pane of its window; inside a dialog it is listed
    // with its id like the other controls.
    if (pane.kind == DeskPaneKind::Edit && !win::IsDialogWindow(GetParent(hwnd))) {
        out.push_back("text: " + DeskEscape(pane.title.empty() ? "-" : pane.title) + " " + DeskEscape(pane.text));
        return;
    }
    std::string state = "-";
    if (pane.kind == DeskPaneKind::CheckBox || pane.kind == DeskPaneKind::Radio) state = std::to_string(pane.check);
    // A value of 30 in a range of 0 to 100 gives "30/0-100".
    if (pane.kind == DeskPaneKind::Progress)
        state = std::to_string(pane.value) + "/" + std::to_string(pane.lower) + "-" + std::to_string(pane.upper);
    if (!IsWindowEnabled(hwnd)) state += ",disabled";
    // What is typed in an edit field is shown as it is, since an '&' there marks no access key.
    const std::string text = pane.kind == DeskPaneKind::Edit ? pane.text : DeskCaption(pane.title);
    out.push_back("control: " + std::to_string(GetDlgCtrlID(hwnd)) + " " + kind + " " + state + " " + DeskEscape(text));
}

void DumpTree(HWND hwnd, std::vector<std::string>& out)
{
    // A hidden window hides all that is inside it, so the walk stops here.
    if (!IsWindowVisible(hwnd)) return;
    DeskPane pane;
    // SendMessage returns after the window has filled the pane, so a local is enough. A window
    // that gives no description adds no line, but its children are still visited.
    if (SendMessage(hwnd, WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane))) DumpPane(hwnd, pane, out);
    for (HWND child : win::ChildrenOf(hwnd)) DumpTree(child, out);
}

}  // namespace

// "&Save && Close", a tab and "Ctrl+S" give "Save & Close". A lone '&' at the end is dropped.
std::string DeskCaption(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += text[++i];
            continue;
        }
        out += text[i];
    }
    size_t tab = out.find('\t');  // a menu item's shortcut text
    return tab == std::string::npos ? out : out.substr(0, tab);
}

std::vector<std::string> DeskDumpWindow(HWND hwnd)
{
    std::vector<std::string> out;
    if (IsWindow(hwnd)) DumpTree(hwnd, out);
    return out;
}
