// The terminal desktop on the window layer, with a fake terminal: what it draws from the screen
// model and which window messages the keys and clicks become.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/desk/terminal.h"
#include "platform/win/wininternal.h"

using term::Event;
using term::Key;
using term::Role;

namespace {

// Stands in for the terminal: tests queue events here, the desktop takes them through Read, and
// Show keeps what was drawn. No input is awaited in real time, so a loop that asks for too much is
// noticed instead of hanging the test run.
class FakeIo : public term::Io {
public:
    // Read takes from the front, so events arrive in the order they were queued.
    std::deque<Event> events;
    bool exhausted = false;
    bool gone = false;  // the terminal has hung up: every read says so at once
    int columns = 80, rows = 25;
    term::Canvas shown;
    // Menus and message boxes are gone by the time a test can look, so their rows are kept here as
    // well as in the last canvas.
    std::vector<std::string> everShown;  // every row ever shown

    // A negative timeout means wait for ever. With nothing queued such a wait gets a made-up
    // Escape and sets exhausted, while a wait with a limit gets a default Event, as if the time
    // had run out.
    Event Read(int timeoutMs) override
    {
        // This comes before the queue is looked at, so a terminal that is gone gives hangups even
        // while events are still waiting.
        if (gone) {
            Event e;
            e.type = Event::Type::Hangup;
            return e;
        }
        if (events.empty()) {
            if (timeoutMs < 0) {
                // A loop that waits for more than the test gave: leave it as a user would.
                exhausted = true;
                Event e;
                e.type = Event::Type::Key;
                e.key = Key{VK_ESCAPE, 0, 27};
                return e;
            }
            return Event{};
        }
        Event e = events.front();
        events.pop_front();
        return e;
    }
    void Show(const term::Canvas& canvas, int, int) override
    {
        // The canvas is copied, so it can still be examined after the desktop has drawn again or
        // the menu on it has closed.
        shown = canvas;
        for (int y = 0; y < canvas.Height(); ++y) everShown.push_back(canvas.Row(y));
    }
    int Columns() const override { return columns; }
    int Rows() const override { return rows; }
    bool EverShown(const std::string& text) const
    {
        for (const std::string& row : everShown)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }
};

Event KeyEvent(int vk, DWORD mods = 0, char ch = 0)
{
    Event e;
    e.type = Event::Type::Key;
    e.key = Key{vk, mods, ch};
    return e;
}

// Sends the character through the desktop's own key decoding, so that the virtual key and the
// modifiers are what real typing gives: 'A' comes out as the key 'A' with MK_SHIFT, 'a' as the
// same key without it.
Event CharEvent(char ch)
{
    Key k;
    term::DecodeKey(static_cast<unsigned char>(ch), nullptr, false, &k);
    Event e;
    e.type = Event::Type::Key;
    e.key = k;
    return e;
}

// x and y are cells counted from 0 at the top left of the screen. Button 1 is the left one and 3
// the right one; a press and its release are two separate events.
Event Click(int x, int y, int button = 1, bool released = false)
{
    Event e;
    e.type = Event::Type::Click;
    e.x = x;
    e.y = y;
    e.button = button;
    e.released = released;
    return e;
}

// One entry of a message log. For posted messages mods holds the key modifiers taken from the MSG;
// for sent ones TestProc leaves it 0.
struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD mods;
};

// What every test window answers and records.
std::map<HWND, DeskPane> g_panes;
// A window without an entry reads as 0, which is BST_UNCHECKED, since the lookups use operator[].
std::map<HWND, LRESULT> g_checks;
std::vector<Logged> g_sent;  // messages the windows received by SendMessage
// The answer to WM_MDIGETACTIVE. It changes only when a test sets it: WM_MDIACTIVATE is recorded
// but does not move it.
HWND g_active = nullptr;
// One answer for every command. Setting it to 0 makes the main window report all of them disabled.
LRESULT g_queryAnswer = DESK_COMMAND_ENABLED;

// The window procedure of all three test classes. It describes windows from g_panes, keeps check
// states in g_checks and logs in g_sent the messages the tests count; the rest goes to
// DefWindowProc.
LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESK_DESCRIBE: {
        auto it = g_panes.find(hwnd);
        // The main window, the MDI client, the MDI windows and the dialogs have no entry, so they
        // decline to describe themselves as panes.
        if (it == g_panes.end()) return 0;
        DeskPane* pane = reinterpret_cast<DeskPane*>(lParam);
        *pane = it->second;
        // The check state is not kept in g_panes but filled in at each request, so a BM_SETCHECK
        // shows in the next drawing without the stored pane being touched.
        if (pane->kind == DeskPaneKind::CheckBox || pane->kind == DeskPaneKind::Radio) pane->check = static_cast<int>(g_checks[hwnd]);
        return TRUE;
    }
    case WM_MDIGETACTIVE: return reinterpret_cast<LRESULT>(g_active);
    case WM_DESK_QUERYCOMMAND: g_sent.push_back({hwnd, msg, wParam, lParam, 0}); return g_queryAnswer;
    // Only this window's state changes. Clearing the other radio buttons of a group is left to the
    // sender, which is what the dialog test relies on to see the desktop do it.
    case BM_SETCHECK:
        g_checks[hwnd] = static_cast<LRESULT>(wParam);
        g_sent.push_back({hwnd, msg, wParam, lParam, 0});
        return 0;
    case BM_GETCHECK: return g_checks[hwnd];
    // No control claims Tab, the arrows or Enter for itself, so the desktop is free to use them
    // for moving about in a dialog.
    case WM_GETDLGCODE: return 0;
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
    case WM_MENUSELECT:
    case WM_MDINEXT:
    case WM_MDIACTIVATE: g_sent.push_back({hwnd, msg, wParam, lParam, 0}); return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

class TerminalDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Windows and classes are global to the window layer. They are cleared before the classes
        // are registered, so that nothing an earlier test left can collide with these.
        win::ResetForTests();
        g_panes.clear();
        g_checks.clear();
        g_sent.clear();
        g_active = nullptr;
        g_queryAnswer = DESK_COMMAND_ENABLED;
        for (const char* name : {"TestWindow", DESK_MDICLIENT_CLASS, DESK_DIALOG_CLASS}) {
            WNDCLASS wc{};
            wc.lpfnWndProc = TestProc;
            wc.lpszClassName = name;
            ASSERT_TRUE(RegisterClass(&wc)) << name;
        }
        auto io = std::make_unique<FakeIo>();
        // The desktop owns the fake. This plain pointer is for the test's use and stays valid only
        // as long as desktop_ lives, which is until the fixture itself is destroyed.
        io_ = io.get();
        desktop_ = std::make_unique<term::TerminalDesktop>(std::move(io));
    }
    void TearDown() override
    {
        // Checked after every test, so a loop that ran dry fails the test even when all of its own
        // expectations held. A test that runs dry on purpose must reset the flag.
        EXPECT_FALSE(io_->exhausted) << "a loop of the desktop waited for more input than the test gave";
        DeskSetMainWindow(nullptr);
        win::ResetForTests();
    }

    HWND Make(const char* cls, const char* title, DWORD style, HWND parent, int x, int y, int w, int h, int id = 0)
    {
        // For a child window the menu argument of CreateWindowEx carries the control's id, hence
        // the cast. WS_VISIBLE is added to every style, so a test that wants a hidden window must
        // hide it itself.
        HWND hwnd = CreateWindowEx(0, cls, title, style | WS_VISIBLE, x, y, w, h, parent,
                                   reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
        EXPECT_TRUE(hwnd);
        return hwnd;
    }
    HWND Pane(HWND parent, DeskPane pane, int x, int y, int w, int h, int id = 0)
    {
        HWND hwnd = Make("TestWindow", "", WS_CHILD, parent, x, y, w, h, id);
        // The description is keyed by the handle, so it can only be stored once the window exists.
        // A WM_DESK_DESCRIBE sent during creation would find no entry.
        g_panes[hwnd] = std::move(pane);
        return hwnd;
    }

    // A main window with a menu bar, a toolbar, a status bar and a maximised MDI window holding a
    // tree pane left and a list pane right.
    void BuildMain()
    {
        // Everything is sized for the fake's 80 by 25 cells. The texts after a tab are the
        // shortcuts; the desktop reads Ctrl+M from there and offers F7 in its place.
        HMENU bar = CreateMenu(), file = CreatePopupMenu(), tools = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Compare");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, 101, "E&xit");
        AppendMenu(tools, MF_STRING | MF_GRAYED, 200, "&Refresh\tCtrl+R");
        AppendMenu(tools, MF_STRING, 201, "&Merge\tCtrl+M");
        AppendMenu(tools, MF_STRING | MF_CHECKED, 202, "&Hide Identical");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), "&Tools");
        main_ = CreateWindowEx(0, "TestWindow", "Parvex", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 80, 25, nullptr, bar, nullptr,
                               nullptr);
        DeskSetMainWindow(main_);

        DeskPane toolbar;
        toolbar.kind = DeskPaneKind::ToolBar;
        DeskListRow save, sep, merge, hide;
        // A toolbar row holds the command's number as text and then the caption. The number 0
        // makes a separator, enabled = false greys the button, and selected draws it pressed, as
        // in "[x]Hide".
        save.cells = {"57603", "Save"};
        sep.cells = {"0", ""};
        merge.cells = {"32778", "Merge"};
        merge.enabled = false;
        hide.cells = {"32776", "Hide"};
        hide.selected = true;
        toolbar.rows = {save, sep, merge, hide};
        Pane(main_, toolbar, 0, 0, 80, 1);
        DeskPane status;
        status.kind = DeskPaneKind::StatusBar;
        DeskListRow message, caps, num, scroll, off;
        message.cells = {"Class: Customer"};
        caps.cells = {"CAP"};
        off.cells = {"OVR"};
        off.enabled = false;
        num.cells = {"NUM"};
        scroll.cells = {"SCRL"};
        // The message comes first and the indicators follow in the order drawn. OVR is disabled
        // and is not shown, so the drawn row ends after "SCRL |".
        status.rows = {message, caps, num, scroll, off};
        Pane(main_, status, 0, 24, 80, 1);

        mdi_ = Make(DESK_MDICLIENT_CLASS, "", WS_CHILD, main_, 0, 2, 80, 22);
        child_ = Make("TestWindow", "Difference - base.mdl", WS_CHILD | WS_MAXIMIZE, mdi_, 0, 0, 80, 22);
        ShowWindow(child_, SW_SHOWMAXIMIZED);
        // Set by hand, because TestProc answers WM_MDIGETACTIVE from this variable and not from
        // the windows' real state.
        g_active = child_;

        DeskPane tree;
        tree.kind = DeskPaneKind::Tree;
        tree.title = "Difference";
        const char* texts[] = {"Model", "Logical View", "Customer", "Order", "Invoice"};
        // The states are those of the canvas marks: 8 draws '*', 2 draws '-', 4 draws '+' and 1
        // draws '='. So Customer is in the base only, Order in the reference only, and Invoice is
        // the same in both.
        const int depths[] = {0, 1, 2, 2, 2}, states[] = {8, 8, 2, 4, 1};
        for (int i = 0; i < 5; ++i) {
            DeskTreeLine line;
            line.depth = depths[i];
            // The lines carry no glyph, so the image number itself is drawn: Model shows as "[-]
            // 10 * Model" and Customer as "12 - Customer".
            line.image = 10 + i;
            line.state = states[i];
            line.text = texts[i];
            line.hasChildren = i < 2;
            line.expanded = i < 2;
            line.selected = i == 2;
            tree.tree.push_back(line);
        }
        tree_ = Pane(child_, tree, 0, 0, 26, 20);
        DeskPane list;
        list.kind = DeskPaneKind::List;
        list.title = "Properties";
        list.columns = {"Name", "Base Value", "Reference Value"};
        list_ = Pane(child_, list, 26, 0, 52, 20);
        SetFocus(tree_);
        // Empties only the log already taken out of the queue. Messages still waiting in the queue
        // are not dropped and turn up at the next call of Posted.
        posted_.clear();
    }

    // Takes what was posted (PeekMessage never blocks).
    std::vector<Logged> Posted()
    {
        // PM_REMOVE empties the queue of all windows. The result is the whole log since posted_
        // was last cleared, not only the new messages, so tests clear posted_ before the step they
        // want to look at.
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) posted_.push_back({m.hwnd, m.message, m.wParam, m.lParam, m.lPrivate});
        return posted_;
    }
    static int Count(const std::vector<Logged>& log, UINT message)
    {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Logged& l) { return l.message == message; }));
    }
    // Queues the events and runs the desktop until all are taken. The loop watches the queue, not
    // a count, since one Idle may take several events. Keys for one menu belong in one call: a
    // menu left open with nothing queued would wait for more and set exhausted.
    void Feed(std::initializer_list<Event> events)
    {
        for (const Event& e : events) io_->events.push_back(e);
        while (!io_->events.empty()) desktop_->Idle(false, 0);
    }
    // Draws afresh at each call, so it shows the windows as they are now and not as last shown on
    // the terminal.
    std::string Row(int y) { return desktop_->Render().Row(y); }

    FakeIo* io_ = nullptr;
    std::unique_ptr<term::TerminalDesktop> desktop_;
    HWND main_ = nullptr, mdi_ = nullptr, child_ = nullptr, tree_ = nullptr, list_ = nullptr;
    std::vector<Logged> posted_;
};

TEST_F(TerminalDesktopTest, DrawsBarsTheMaximisedWindowAndItsPanes)
{
    BuildMain();
    const term::Canvas& c = desktop_->Render();
    // The title is set against the right edge with one blank after it: 13 cells of menu, 60 blanks
    // and 6 of title make 79 of the 80, and Row leaves off the blank at the end.
    EXPECT_EQ(c.Row(0), "  File  Tools" + std::string(60, ' ') + "Parvex");
    EXPECT_EQ(c.Row(1), " Save | Merge [x]Hide");
    // "Merge" starts at cell 8, after " Save | ", so cell 9 is inside its caption.
    EXPECT_EQ(c.At(9, 1).role, Role::BarGrey);      // Merge is disabled
    EXPECT_EQ(c.At(2, 0).role, Role::BarHot);    // the F of File
    EXPECT_EQ(c.Row(2).substr(0, 27), "+ Difference - base.mdl ---");
    // The panes keep their share of the window: the tree a third, the list the rest.
    EXPECT_EQ(c.Row(3).substr(0, 27), "|+ Difference -----------++");
    // Cell 0 is the border of the MDI window and cell 1 that of the tree pane, so the text of the
    // tree starts at cell 2 and its first line stands in row 4.
    EXPECT_EQ(c.Row(4).substr(0, 27), "||[-] 10 * Model         ||");
    EXPECT_EQ(c.Row(6).substr(0, 27), "||        12 - Customer  ||");
    EXPECT_EQ(c.At(1, 3).role, Role::FrameFocus);  // the tree has the focus
    EXPECT_EQ(c.At(27, 3).role, Role::Frame);
    // The mark of a depth 2 line stands at cell 13: two borders, eight cells of indent, two of
    // image number and a blank. The selected line keeps its state colour there, while its text
    // from cell 15 on has the selection's.
    EXPECT_EQ(c.At(13, 6).role, Role::BaseOnly);
    EXPECT_EQ(c.At(13, 7).role, Role::ReferenceOnly);
    EXPECT_EQ(c.At(15, 6).role, Role::Selected);
    EXPECT_NE(c.Row(4).find("Name"), std::string::npos);
    // The status bar above the key line.
    EXPECT_EQ(c.Row(23), " Class: Customer" + std::string(38, ' ') + "| CAP | NUM | SCRL |");

    // Closed panes (no height) are left out; a hidden toolbar frees its row.
    ShowWindow(GetWindow(main_, GW_CHILD), SW_HIDE);
    EXPECT_EQ(desktop_->Render().Row(1).substr(0, 10), "+ Differen");
}

TEST_F(TerminalDesktopTest, TiledWindowsAreDrawnSideBySideWithTheActiveOneBright)
{
    BuildMain();
    // Without this the window would stay maximised and cover the whole MDI area, leaving no room
    // for a second one beside it.
    ShowWindow(child_, SW_RESTORE);
    MoveWindow(child_, 0, 0, 40, 22, TRUE);
    HWND other = Make("TestWindow", "Base - base.mdl", WS_CHILD, mdi_, 40, 0, 40, 22);
    DeskPane tree;
    tree.kind = DeskPaneKind::Tree;
    tree.title = "Base";
    Pane(other, tree, 0, 0, 40, 22);
    const term::Canvas& c = desktop_->Render();
    EXPECT_EQ(c.Row(2), "+ Difference - base.mdl ---------------++ Base - base.mdl ---------------------+");
    // The new window does not become the active one by being created: g_active still names child_,
    // and that decides which frame is bright.
    EXPECT_EQ(c.At(0, 2).role, Role::FrameFocus);
    EXPECT_EQ(c.At(40, 2).role, Role::Frame);
    EXPECT_EQ(c.Row(3).substr(40), "|+ Base ------------------------------+|");

    // A click on the other window's title activates it.
    Feed({Click(45, 2)});
    ASSERT_EQ(Count(g_sent, WM_MDIACTIVATE), 1);
    // The message goes to the MDI client, with the window to activate in wParam.
    EXPECT_EQ(g_sent.back().wParam, reinterpret_cast<WPARAM>(other));
}

TEST_F(TerminalDesktopTest, KeysBecomeKeyMessagesOfTheFocusedPane)
{
    BuildMain();
    desktop_->Render();  // the menus are read: Ctrl+M is bound to a free key
    struct Case {
        Event event;
        UINT message;
        WPARAM wParam;
        DWORD mods;
    };
    // Letters become WM_KEYDOWN with the capital's code, with Shift only in the modifiers, while
    // '+' arrives as WM_CHAR. Alt turns the message into WM_SYSKEYDOWN. A terminal sends Ctrl+M as
    // the same byte as Enter, 13, which is why it needs a key of its own and the last case must
    // stay a plain VK_RETURN.
    const Case cases[] = {
        {KeyEvent(VK_DOWN), WM_KEYDOWN, VK_DOWN, 0},
        {KeyEvent(VK_NEXT), WM_KEYDOWN, VK_NEXT, 0},
        {CharEvent('+'), WM_CHAR, '+', 0},
        {CharEvent('a'), WM_KEYDOWN, 'A', 0},
        {CharEvent('A'), WM_KEYDOWN, 'A', MK_SHIFT},
        {KeyEvent('K', MK_CONTROL), WM_KEYDOWN, 'K', MK_CONTROL},
        {KeyEvent(VK_F7), WM_KEYDOWN, 'M', MK_CONTROL},  // the free key of Ctrl+M
        {KeyEvent(VK_BACK, MK_ALT), WM_SYSKEYDOWN, VK_BACK, MK_ALT},
        {KeyEvent(VK_RETURN, 0, '\r'), WM_KEYDOWN, VK_RETURN, 0},
    };
    // Each key is fed alone against a cleared log, so the size of 1 also shows that no key gives a
    // second message, such as a WM_CHAR after its WM_KEYDOWN.
    for (const Case& c : cases) {
        posted_.clear();
        Feed({c.event});
        std::vector<Logged> log = Posted();
        ASSERT_EQ(log.size(), 1u) << term::ChordName(c.event.key);
        EXPECT_EQ(log[0].hwnd, tree_);
        EXPECT_EQ(log[0].message, c.message) << term::ChordName(c.event.key);
        EXPECT_EQ(log[0].wParam, c.wParam) << term::ChordName(c.event.key);
        EXPECT_EQ(log[0].mods, c.mods) << term::ChordName(c.event.key);
    }
}

TEST_F(TerminalDesktopTest, TabMovesBetweenPanesAndCtrlF6BetweenWindows)
{
    BuildMain();
    Feed({KeyEvent(VK_TAB)});
    EXPECT_EQ(GetFocus(), list_);
    Feed({KeyEvent(VK_TAB)});
    EXPECT_EQ(GetFocus(), tree_);
    Feed({KeyEvent(VK_TAB, MK_SHIFT)});
    EXPECT_EQ(GetFocus(), list_);
    Feed({KeyEvent(VK_F6)});
    EXPECT_EQ(GetFocus(), tree_);
    // Tab, Shift+Tab and F6 are used up by the desktop. If one of them also reached the pane as a
    // key message, it would show here.
    EXPECT_TRUE(Posted().empty());
    Feed({KeyEvent(VK_F6, MK_CONTROL)});
    ASSERT_EQ(Count(g_sent, WM_MDINEXT), 1);
    EXPECT_EQ(g_sent.back().hwnd, mdi_);
}

TEST_F(TerminalDesktopTest, MenusRunTheirCommandsAndRefuseGreyedOnes)
{
    BuildMain();
    // F10 opens File; Down skips nothing, the separator is skipped on the next Down.
    Feed({KeyEvent(VK_F10), KeyEvent(VK_DOWN), KeyEvent(VK_RETURN)});
    std::vector<Logged> log = Posted();
    // The cursor starts on Compare, 100; one Down passes over the separator and lands on Exit,
    // 101, which Enter posts to the main window.
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    EXPECT_EQ(log.back().hwnd, main_);
    EXPECT_EQ(log.back().wParam, 101u);  // Exit
    EXPECT_EQ(Count(g_sent, WM_INITMENU), 1);
    EXPECT_EQ(Count(g_sent, WM_INITMENUPOPUP), 1);
    EXPECT_TRUE(io_->EverShown("Compare"));
    // The item under the cursor was announced (the status bar shows its prompt), then the close.
    std::vector<WPARAM> selects;
    for (const Logged& l : g_sent)
        if (l.message == WM_MENUSELECT) selects.push_back(l.wParam);
    // One message for the item the menu opens on, one for the item Down moves to, and one for the
    // close, which carries 0xFFFF in its high word.
    ASSERT_EQ(selects.size(), 3u);
    EXPECT_EQ(LOWORD(selects[0]), 100);
    EXPECT_EQ(LOWORD(selects[1]), 101);
    EXPECT_EQ(HIWORD(selects[2]), 0xFFFF);

    // Alt+T opens Tools: the greyed first item does nothing; the free key is shown for Ctrl+M.
    posted_.clear();
    // Enter on the greyed Refresh leaves the menu open, so the Escape is needed to end its loop.
    Feed({KeyEvent('T', MK_ALT, 't'), KeyEvent(VK_RETURN), KeyEvent(VK_ESCAPE)});
    EXPECT_EQ(Count(Posted(), WM_COMMAND), 0);
    EXPECT_TRUE(io_->EverShown("Merge                F7 |"));
    EXPECT_TRUE(io_->EverShown("Refresh          Ctrl+R |"));
    EXPECT_TRUE(io_->EverShown("| x Hide Identical"));

    // Right from File goes to Tools; a mnemonic letter picks its item.
    posted_.clear();
    Feed({KeyEvent(VK_F10), KeyEvent(VK_RIGHT), CharEvent('m')});
    log = Posted();
    // The letter alone runs the command, without an Enter, and it does so from whichever item the
    // cursor is on.
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    EXPECT_EQ(log.back().wParam, 201u);
    // After the menu is gone, no title is drawn open.
    EXPECT_EQ(desktop_->Render().At(2, 0).role, Role::BarHot);
}

TEST_F(TerminalDesktopTest, PopupMenuReturnsTheChosenCommand)
{
    BuildMain();
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 32778, "&Merge");
    AppendMenu(popup, MF_STRING | MF_GRAYED, 32779, "&Automatic Merge");
    AppendMenu(popup, MF_STRING, 32836, "&Refresh");
    // The cursor starts on Merge and one Down puts it on the greyed item. Enter is refused there,
    // the queue is then empty, and the fake's Escape closes the menu with 0.
    io_->events = {KeyEvent(VK_DOWN), KeyEvent(VK_RETURN)};
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 10, 5), 0u) << "greyed: Enter does nothing";
    io_->exhausted = false;  // the Escape that ended it came from the fake
    // Greyed items are stopped at, not skipped as separators are: two Downs are needed to get from
    // Merge past Automatic Merge to Refresh.
    io_->events = {KeyEvent(VK_DOWN), KeyEvent(VK_DOWN), KeyEvent(VK_RETURN)};
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 10, 5), 32836u);
    io_->events = {CharEvent('m')};
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 10, 5), 32778u);
    io_->events = {Click(70, 20)};
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 10, 5), 0u);
    DestroyMenu(popup);

    // A menu of nothing but separators closes at once.
    HMENU empty = CreatePopupMenu();
    AppendMenu(empty, MF_SEPARATOR, 0, nullptr);
    io_->events = {KeyEvent(VK_RIGHT), KeyEvent(VK_RETURN)};
    EXPECT_EQ(desktop_->PopupMenu(empty, tree_, 10, 5), 0u);
    // The menu may close without reading the two keys, so whatever is left is dropped here.
    io_->events.clear();
    DestroyMenu(empty);
}

TEST_F(TerminalDesktopTest, ModalDialogTakesTheKeysAndNothingElseDoes)
{
    BuildMain();
    HWND dialog = Make(DESK_DIALOG_CLASS, "Merge Options", WS_POPUP, main_, 10, 5, 40, 14);
    // All controls get the same rectangle, so their places say nothing about the layout. The
    // desktop has to arrange them itself, whereas DialogControlsStandWhereTheDialogPlacedThem
    // covers controls with places of their own.
    auto control = [&](DeskPaneKind kind, const char* title, int id, DWORD style = 0) {
        DeskPane p;
        p.kind = kind;
        p.title = title;
        HWND h = Make("TestWindow", title, WS_CHILD | style, dialog, 0, 0, 10, 1, id);
        g_panes[h] = p;
        return h;
    };
    control(DeskPaneKind::GroupBox, "Items to merge", 0);
    HWND changed = control(DeskPaneKind::CheckBox, "&Changed", 1002);
    control(DeskPaneKind::GroupBox, "Merge depth", 0);
    // WS_GROUP opens a new group. Shallow lacks the style and so belongs to the same group as
    // Deep, which is what makes the two exclude each other.
    HWND deep = control(DeskPaneKind::Radio, "&Deep", 1007, WS_GROUP);
    HWND shallow = control(DeskPaneKind::Radio, "&Shallow", 1008);
    HWND ok = control(DeskPaneKind::Button, "OK", IDOK);
    HWND cancel = control(DeskPaneKind::Button, "Cancel", IDCANCEL);
    g_checks[deep] = BST_CHECKED;
    // Disabling the main window is what makes the dialog modal, as a modal dialog does to its
    // owner.
    EnableWindow(main_, FALSE);
    SetFocus(changed);

    const term::Canvas& c = desktop_->Render();
    // The rows are joined into one text so that the checks below depend on what is drawn and not
    // on where the dialog stands.
    std::string all;
    for (int y = 0; y < c.Height(); ++y) all += c.Row(y) + "\n";
    EXPECT_NE(all.find("+ Merge Options "), std::string::npos) << all;
    EXPECT_NE(all.find("| Items to merge"), std::string::npos) << all;
    EXPECT_NE(all.find("|   [ ] Changed"), std::string::npos) << all;
    EXPECT_NE(all.find("|   (*) Deep"), std::string::npos) << all;
    EXPECT_NE(all.find("< OK >  < Cancel >"), std::string::npos) << all;

    // Space toggles the check box and tells the dialog.
    Feed({KeyEvent(VK_SPACE, 0, ' ')});
    EXPECT_EQ(g_checks[changed], BST_CHECKED);
    std::vector<Logged> log = Posted();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].hwnd, dialog);
    EXPECT_EQ(log[0].wParam, MAKEWPARAM(1002, BN_CLICKED));

    // Tab goes to the next control that takes the focus (group boxes do not); a radio button
    // chosen clears the others of its group.
    Feed({KeyEvent(VK_TAB), KeyEvent(VK_TAB)});
    // The first Tab goes from Changed to Deep, passing the group box between them, and the second
    // to Shallow. Tab thus visits each radio button and not just one per group.
    EXPECT_EQ(GetFocus(), shallow);
    Feed({KeyEvent(VK_SPACE, 0, ' ')});
    EXPECT_EQ(g_checks[shallow], BST_CHECKED);
    EXPECT_EQ(g_checks[deep], BST_UNCHECKED);
    Feed({KeyEvent(VK_TAB, MK_SHIFT)});
    EXPECT_EQ(GetFocus(), deep);
    // Arrows choose within the group, wrapping round.
    Feed({KeyEvent(VK_UP)});
    // Deep is the first of its group, so Up wraps to Shallow, the last. The arrows choose as well
    // as move, as the check states below show.
    EXPECT_EQ(GetFocus(), shallow);
    Feed({KeyEvent(VK_DOWN)});
    EXPECT_EQ(GetFocus(), deep);
    EXPECT_EQ(g_checks[deep], BST_CHECKED);
    EXPECT_EQ(g_checks[shallow], BST_UNCHECKED);

    // Keys for the main window go nowhere while the dialog is modal.
    posted_.clear();
    Feed({KeyEvent('K', MK_CONTROL), KeyEvent(VK_F10)});
    // The clicks of the radio buttons above were never taken out of the queue, so they turn up in
    // this log too. They go to the dialog, so the check is on the receiver and not on an empty
    // log.
    for (const Logged& l : Posted()) EXPECT_NE(l.hwnd, main_);
    EXPECT_EQ(Count(g_sent, WM_INITMENU), 0);

    // Enter is the default button (OK); Escape is Cancel.
    posted_.clear();
    Feed({KeyEvent(VK_RETURN, 0, '\r')});
    log = Posted();
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    // The focus is still on the Deep radio button, so Enter reaches OK as the default button and
    // not because OK has the focus.
    EXPECT_EQ(LOWORD(log.back().wParam), IDOK);
    EXPECT_EQ(log.back().lParam, reinterpret_cast<LPARAM>(ok));
    posted_.clear();
    Feed({KeyEvent(VK_ESCAPE, 0, 27)});
    log = Posted();
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    EXPECT_EQ(LOWORD(log.back().wParam), IDCANCEL);
    EXPECT_EQ(log.back().lParam, reinterpret_cast<LPARAM>(cancel));

    // A click on a button presses it; a click outside the dialog does nothing.
    posted_.clear();
    Feed({Click(0, 10)});
    EXPECT_TRUE(Posted().empty());
}

TEST_F(TerminalDesktopTest, DialogControlsStandWhereTheDialogPlacedThem)
{
    BuildMain();
    HWND dialog = Make(DESK_DIALOG_CLASS, "Merge Options", WS_POPUP, main_, 0, 0, 50, 8);
    struct Def {
        DeskPaneKind kind;
        const char* title;
        // Places are in cells from the dialog's own top left corner, with its border counted as
        // cell 0.
        int id, x, y, w, h;
    };
    const Def defs[] = {
        {DeskPaneKind::GroupBox, "Items to merge", 0, 1, 1, 24, 4},
        {DeskPaneKind::CheckBox, "Changed", 1002, 3, 2, 20, 1},
        {DeskPaneKind::GroupBox, "Merge depth", 0, 27, 1, 22, 4},
        {DeskPaneKind::Radio, "Deep", 1007, 29, 2, 18, 1},
        {DeskPaneKind::Button, "OK", IDOK, 10, 6, 18, 1},
        {DeskPaneKind::Button, "Cancel", IDCANCEL, 32, 6, 10, 1},
    };
    HWND deep = nullptr;
    for (const Def& d : defs) {
        DeskPane p;
        p.kind = d.kind;
        p.title = d.title;
        HWND h = Make("TestWindow", d.title, WS_CHILD, dialog, d.x, d.y, d.w, d.h, d.id);
        g_panes[h] = p;
        if (d.id == 1007) deep = h;
    }
    g_checks[deep] = BST_CHECKED;
    EnableWindow(main_, FALSE);
    const term::Canvas& c = desktop_->Render();
    // Centred: 50 by 8 on 80 by 25 starts at (15, 8).
    EXPECT_EQ(c.Row(8).substr(15, 50), "+ Merge Options ---------------------------------+");
    // The first group box starts at 1 and is 24 wide, so it fills cells 1 to 24. The second starts
    // at 27, leaving cells 25 and 26 blank, and its 22 cells end at 48, right before the border at
    // 49.
    EXPECT_EQ(c.Row(9).substr(15, 50), "|+ Items to merge ------+  + Merge depth -------+|");
    EXPECT_EQ(c.Row(10).substr(15, 50), "|| [ ] Changed          |  | (*) Deep           ||");
    // A button's caption is centred in its width: "< OK >" takes 6 of the 18 cells from 10 on, so
    // it starts at 10 + (18 - 6) / 2 = 16. "< Cancel >" fills its 10 cells exactly and starts at
    // 32.
    EXPECT_EQ(c.Row(14).substr(15, 50), "|               < OK >          < Cancel >       |");
    // The dialog takes columns 15 to 64, so column 65 is the first beside it. The shadow starts
    // one row below the top, hence row 9 and not 8.
    EXPECT_EQ(c.At(65, 9).role, Role::Shadow);
    // A click on Cancel presses it.
    Feed({Click(50, 14)});
    // Cell 50 is 35 within the dialog, inside Cancel's 32 to 41, and row 14 is its row 6.
    std::vector<Logged> log = Posted();
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    EXPECT_EQ(LOWORD(log.back().wParam), IDCANCEL);
}

TEST_F(TerminalDesktopTest, MessageBoxAnswers)
{
    BuildMain();
    struct Case {
        UINT type;
        std::vector<Event> keys;
        int expected;
    };
    // The first button has the focus unless the type says otherwise, so Enter alone gives IDYES,
    // and IDNO with MB_DEFBUTTON2. Shift+Tab from Yes wraps round to the last button, Cancel. With
    // a single button Escape gives that button's answer.
    const Case cases[] = {
        {MB_OK, {KeyEvent(VK_RETURN)}, IDOK},
        {MB_OK, {KeyEvent(VK_ESCAPE)}, IDOK},
        {MB_OKCANCEL, {KeyEvent(VK_ESCAPE)}, IDCANCEL},
        {MB_OKCANCEL, {KeyEvent(VK_RIGHT), KeyEvent(VK_RETURN)}, IDCANCEL},
        {MB_YESNO, {KeyEvent(VK_RETURN)}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {KeyEvent(VK_RETURN)}, IDNO},
        {MB_YESNO, {KeyEvent(VK_ESCAPE), CharEvent('n')}, IDNO},  // no Cancel: Escape does nothing
        {MB_YESNOCANCEL, {KeyEvent(VK_TAB, MK_SHIFT), KeyEvent(VK_SPACE)}, IDCANCEL},
        {MB_RETRYCANCEL, {CharEvent('r')}, IDRETRY},
    };
    for (const Case& c : cases) {
        // MessageBox returns only once it is answered, so all its keys must be queued before the
        // call.
        io_->events.assign(c.keys.begin(), c.keys.end());
        EXPECT_EQ(desktop_->MessageBox(main_, "Compare criteria changed.", "Parvex", c.type), c.expected) << c.type;
    }
    EXPECT_TRUE(io_->EverShown("Compare criteria changed."));
    EXPECT_TRUE(io_->EverShown("< Yes >  < No >  < Cancel >"));
    // The box is gone afterwards.
    EXPECT_EQ(desktop_->Render().Row(12).find("Compare criteria"), std::string::npos);
}

// A terminal that has gone away gives no input any more: each question gets the answer that
// changes nothing (Cancel, else No, else its one button) and the main window is closed, as by a
// user who quits; nothing waits on it.
TEST_F(TerminalDesktopTest, AfterAHangUpQuestionsGetTheSafeAnswerAndTheMainWindowCloses)
{
    BuildMain();
    io_->gone = true;
    EXPECT_EQ(desktop_->MessageBox(main_, "Do you want to save changes?", "Parvex", MB_YESNO), IDNO);
    EXPECT_EQ(desktop_->MessageBox(main_, "Save?", "Parvex", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(desktop_->MessageBox(main_, "Terminating...", "Parvex", MB_OK), IDOK);
    desktop_->Idle(false, 0);
    std::vector<Logged> posted = Posted();
    // Four calls have met the hangup by now, three questions and one Idle, yet the main window is
    // asked to close just once.
    EXPECT_EQ(Count(posted, WM_CLOSE), 1);
    EXPECT_FALSE(io_->exhausted);
}

TEST_F(TerminalDesktopTest, ClicksPressToolbarButtonsAndReachPanes)
{
    BuildMain();
    desktop_->Render();
    // Cell 2 is inside "Save", which takes cells 1 to 4 of the toolbar row.
    Feed({Click(2, 1)});  // Save
    std::vector<Logged> log = Posted();
    ASSERT_EQ(Count(log, WM_COMMAND), 1);
    EXPECT_EQ(log.back().wParam, 57603u);
    // A command the main window reports disabled is not sent.
    posted_.clear();
    // The desktop asks the main window by WM_DESK_QUERYCOMMAND before it sends a toolbar command,
    // so this answer stops the same click that worked above.
    g_queryAnswer = 0;
    Feed({Click(2, 1)});
    EXPECT_EQ(Count(Posted(), WM_COMMAND), 0);

    // A click on the fourth tree line: the pane gets the focus and the button message with the line.
    SetFocus(list_);
    posted_.clear();
    Feed({Click(8, 7), Click(8, 7, 1, true)});
    EXPECT_EQ(GetFocus(), tree_);
    log = Posted();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(log[0].hwnd, tree_);
    EXPECT_EQ(HIWORD(log[0].lParam), 3);
    EXPECT_EQ(LOWORD(log[0].lParam), 6);
    EXPECT_EQ(log[1].message, WM_LBUTTONUP);
    // The right button gives its own messages (the pane shows its context menu on the release).
    posted_.clear();
    Feed({Click(8, 5, 3), Click(8, 5, 3, true)});
    log = Posted();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_RBUTTONDOWN);
    EXPECT_EQ(log[1].message, WM_RBUTTONUP);
    // Row 5 is the second tree line, so its index is 1.
    EXPECT_EQ(HIWORD(log[1].lParam), 1);
    // The context menu the pane then opens stands at the click.
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, 32836, "&Refresh");
    io_->events = {KeyEvent(VK_ESCAPE)};
    // The place given, 60 and 20, is passed over in favour of the right click at 8 and 5. Without
    // such a click before it the given place is used, as the other menu tests show.
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 60, 20), 0u);
    EXPECT_EQ(io_->shown.At(8, 5).ch, term::kTopLeft);
    EXPECT_NE(io_->shown.Row(6).find("Refresh"), std::string::npos);
    DestroyMenu(popup);
}

// Time stands still unless the test moves it, so the intervals between presses are exact.
// SleepUntil jumps straight to the tick and never goes back.
struct StepClock : WinClock {
    DWORD now = 1000;
    DWORD Now() override { return now; }
    void SleepUntil(DWORD tick) override { now = std::max(now, tick); }
};

TEST_F(TerminalDesktopTest, ASecondPressSoonOnTheSameCellIsADoubleClick)
{
    BuildMain();
    StepClock clock;
    WinSetClock(&clock);
    desktop_->Render();
    // Gives the last message that a single press posts, or 0 if there was none. No release is fed,
    // so the presses follow one another directly.
    auto press = [&](int x, int y) {
        posted_.clear();
        Feed({Click(x, y)});
        std::vector<Logged> log = Posted();
        return log.empty() ? 0u : log.back().message;
    };
    EXPECT_EQ(press(8, 6), WM_LBUTTONDOWN);
    clock.now += 300;
    // 300 ms after the first press still counts as a double click; 500 ms, tried below, does not.
    EXPECT_EQ(press(8, 6), WM_LBUTTONDBLCLK);
    clock.now += 100;
    EXPECT_EQ(press(8, 6), WM_LBUTTONDOWN);  // a third press starts again
    clock.now += 500;
    EXPECT_EQ(press(8, 6), WM_LBUTTONDOWN);  // too late
    clock.now += 100;
    EXPECT_EQ(press(9, 6), WM_LBUTTONDOWN);  // elsewhere
    // The clock is a local of this test, so the window layer must let go of it before the test
    // returns.
    WinSetClock(nullptr);
}

TEST_F(TerminalDesktopTest, ResizeMovesTheMainWindowAndRedraws)
{
    BuildMain();
    io_->columns = 100;
    io_->rows = 30;
    Event resize;
    resize.type = Event::Type::Resize;
    // The event carries no size that is set here. The desktop learns the new one from Columns and
    // Rows, so these have to change before the event is fed.
    Feed({resize});
    RECT r;
    GetWindowRect(main_, &r);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 30);
    const term::Canvas& c = desktop_->Render();
    EXPECT_EQ(c.Width(), 100);
    // The status bar moves with the height: of 30 rows, 29 is the key line and 28 the status bar,
    // as 24 and 23 are of 25.
    EXPECT_EQ(c.Row(28).substr(0, 16), " Class: Customer");
}

// Adds a small folder tree on disk and a filled OPENFILENAME. The structure points into the
// fixture's members, so these must not move or go while a dialog uses it.
class TerminalFileDialogTest : public TerminalDesktopTest {
protected:
    void SetUp() override
    {
        TerminalDesktopTest::SetUp();
        // The process number keeps test runs going on at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("parvex_terminal_dialog_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "models");
        std::ofstream(dir_ / "models" / "base.mdl") << "x";
        std::ofstream(dir_ / "notes.txt") << "x";
        ofn_ = OPENFILENAME{};
        // Pairs of label and pattern, each ended by a zero, with an empty string closing the list.
        // Only base.mdl fits the first pattern, so notes.txt needs the second.
        ofn_.lpstrFilter = "Models (*.mdl)\0*.mdl\0All files\0*.*\0\0";
        ofn_.lpstrFile = buffer_;
        ofn_.nMaxFile = sizeof buffer_;
        ofn_.lpstrFileTitle = title_;
        ofn_.nMaxFileTitle = sizeof title_;
        initialDir_ = dir_.string();
        // This points into initialDir_, so a test that assigns that string must set the pointer
        // again.
        ofn_.lpstrInitialDir = initialDir_.c_str();
        ofn_.lpstrTitle = "Give base model";
        ofn_.Flags = OFN_FILEMUSTEXIST;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir_);
        TerminalDesktopTest::TearDown();
    }
    // Only queues the keys, unlike Feed. FileDialog runs its own loop and reads them once it is
    // called.
    void Type(const std::string& text)
    {
        for (char ch : text) io_->events.push_back(CharEvent(ch));
    }
    std::filesystem::path dir_;
    std::string initialDir_;
    char buffer_[512] = "";
    char title_[64] = "";
    OPENFILENAME ofn_{};
};

TEST_F(TerminalFileDialogTest, TypedPathWithCompletionIsChosen)
{
    Type("mo");
    io_->events.push_back(KeyEvent(VK_TAB));  // "models/"
    io_->events.push_back(KeyEvent(VK_RETURN));  // into the folder
    Type("ba");
    io_->events.push_back(KeyEvent(VK_TAB));
    io_->events.push_back(KeyEvent(VK_RETURN));
    ASSERT_TRUE(desktop_->FileDialog(&ofn_, false));
    std::string expected = (dir_ / "models" / "base.mdl").string();
    // "mo" is completed to "models/" and Enter goes into that folder; "ba" is then completed to
    // "base.mdl" there, and the second Enter chooses it.
    EXPECT_EQ(std::string(buffer_), expected);
    // The offsets count from the start of the path: one to the name after the last slash, the
    // other to the letters after the dot.
    EXPECT_EQ(std::string(buffer_ + ofn_.nFileOffset), "base.mdl");
    EXPECT_EQ(std::string(buffer_ + ofn_.nFileExtension), "mdl");
    EXPECT_EQ(std::string(title_), "base.mdl");
    // The index counts from 1. It goes in as 0 here and comes back naming the filter in use.
    EXPECT_EQ(ofn_.nFilterIndex, 1u);
    EXPECT_TRUE(io_->EverShown("Give base model"));
    EXPECT_TRUE(io_->EverShown("Type:   Models (*.mdl)"));
}

TEST_F(TerminalFileDialogTest, ListFollowsTheFilterAndArrowsPick)
{
    // Models filter: "..", "models/"; the text file only with the second filter.
    io_->events = {KeyEvent(VK_F2), KeyEvent(VK_DOWN), KeyEvent(VK_DOWN), KeyEvent(VK_DOWN), KeyEvent(VK_RETURN)};
    // F2 changes to the second filter, which makes the list "..", "models/" and "notes.txt". Three
    // Downs reach the third entry, so the first Down lands on "..".
    ASSERT_TRUE(desktop_->FileDialog(&ofn_, false));
    EXPECT_EQ(std::string(buffer_), (dir_ / "notes.txt").string());
    EXPECT_EQ(ofn_.nFilterIndex, 2u);
}

TEST_F(TerminalFileDialogTest, RefusalsAndCancel)
{
    // A missing file is refused with a line in the dialog, then Escape cancels.
    Type("missing.mdl");
    io_->events.push_back(KeyEvent(VK_RETURN));
    // The refusal leaves the dialog open, so without this key its loop would run out of input.
    io_->events.push_back(KeyEvent(VK_ESCAPE));
    EXPECT_FALSE(desktop_->FileDialog(&ofn_, false));
    EXPECT_TRUE(io_->EverShown("File not found: missing.mdl"));

    // A path that does not fit the caller's buffer is not written.
    char small[8] = "";
    ofn_.lpstrFile = small;
    ofn_.nMaxFile = sizeof small;
    Type("notes.txt");
    io_->events.push_back(KeyEvent(VK_RETURN));
    // The file exists, but its full path is longer than the 8 bytes of the buffer. The dialog ends
    // with a failure and does not ask again: no Escape is queued, and running dry would fail
    // TearDown.
    EXPECT_FALSE(desktop_->FileDialog(&ofn_, false));
    EXPECT_EQ(small[0], '\0');
}

TEST_F(TerminalFileDialogTest, AFolderThatCannotBeReadShowsNothingAndStillTakesAName)
{
    initialDir_ = (dir_ / "missing").string();
    ofn_.lpstrInitialDir = initialDir_.c_str();
    // Without OFN_FILEMUSTEXIST a name is accepted as typed.
    ofn_.Flags = 0;
    // The list is empty, so both arrows must do nothing and leave the name line ready for typing.
    // The full path typed next does not depend on the folder shown.
    io_->events = {KeyEvent(VK_DOWN), KeyEvent(VK_UP)};
    Type(dir_.string() + "/notes.txt");
    io_->events.push_back(KeyEvent(VK_RETURN));
    ASSERT_TRUE(desktop_->FileDialog(&ofn_, false));
    EXPECT_EQ(std::string(buffer_), (dir_ / "notes.txt").string());
}

TEST_F(TerminalFileDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing)
{
    ofn_.Flags = OFN_OVERWRITEPROMPT;
    ofn_.lpstrDefExt = "txt";
    Type("notes");
    io_->events.push_back(KeyEvent(VK_RETURN));
    io_->events.push_back(CharEvent('n'));  // do not replace
    io_->events.push_back(KeyEvent(VK_BACK));
    Type("s2");
    io_->events.push_back(KeyEvent(VK_RETURN));
    ASSERT_TRUE(desktop_->FileDialog(&ofn_, true));
    EXPECT_TRUE(io_->EverShown("notes.txt already exists."));
    // After the No the line still holds "notes" without the extension: Backspace leaves "note",
    // "s2" makes it "notes2", and the extension is added again at the second Enter. That file does
    // not exist, so nothing is asked.
    EXPECT_EQ(std::string(buffer_), (dir_ / "notes2.txt").string());
}

}  // namespace

namespace {

// A caption wider than the cells its template gives widens the dialog, so the layout keeps its
// shape and no caption is cut.
TEST_F(TerminalDesktopTest, DialogsWidenSoThatNoCaptionIsCut)
{
    BuildMain();
    HWND dialog = Make(DESK_DIALOG_CLASS, "Automatic Merge", WS_POPUP, main_, 0, 0, 40, 6);
    // With its "[ ] " the check box needs 41 cells and has 30, more even than the dialog's 40. "<
    // Automatic Merge >" needs 19 and has 14. Only Cancel fits as it is.
    const std::tuple<DeskPaneKind, const char*, int, int, int> defs[] = {
        {DeskPaneKind::CheckBox, "Show merge options at selective merge", 2, 1, 30},
        {DeskPaneKind::Button, "Automatic Merge", 4, 4, 14},
        {DeskPaneKind::Button, "Cancel", 24, 4, 12},
    };
    for (const auto& [kind, title, x, y, w] : defs) {
        DeskPane p;
        p.kind = kind;
        p.title = title;
        g_panes[Make("TestWindow", title, WS_CHILD, dialog, x, y, w, 1)] = p;
    }
    EnableWindow(main_, FALSE);
    const term::Canvas& c = desktop_->Render();
    std::string all;
    for (int y = 0; y < c.Height(); ++y) all += c.Row(y) + "\n";
    EXPECT_NE(all.find("[ ] Show merge options at selective merge"), std::string::npos) << all;
    EXPECT_NE(all.find("< Automatic Merge >"), std::string::npos) << all;
    EXPECT_NE(all.find("< Cancel >"), std::string::npos) << all;
}

// A greyed item under the cursor looks greyed, and a checked one carries a check mark.
TEST_F(TerminalDesktopTest, MenuItemsShowGreyedAndCheckedAsSuch)
{
    BuildMain();
    HMENU popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING | MF_GRAYED, 1, "&Automatic Merge");
    AppendMenu(popup, MF_STRING | MF_CHECKED, 2, "&Hide Identical");
    io_->events = {KeyEvent(VK_ESCAPE)};
    EXPECT_EQ(desktop_->PopupMenu(popup, tree_, 10, 5), 0u);
    const term::Canvas& c = io_->shown;  // as last shown, the menu open
    // The menu's corner is at 10 and 5, so the first item is in row 6. Three cells after the
    // border are kept for the check mark, which puts the text at 14 and the mark of the next row
    // at 12.
    EXPECT_EQ(c.Row(6).substr(10, 21), "|   Automatic Merge |");
    EXPECT_EQ(c.At(14, 6).role, Role::GreySelected);
    EXPECT_EQ(c.At(12, 7).ch, term::kCheckMark);
    EXPECT_EQ(c.At(16, 7).role, Role::Dialog);
    DestroyMenu(popup);
}

// The key line names the keys of the pane with the focus, as the menus show them; a command that
// is disabled is greyed there.
TEST_F(TerminalDesktopTest, KeyLineShowsTheFocusedPanesKeys)
{
    // The third value is the command whose state decides on greying; F1 has none. The keys are
    // written as the menus write them, and the desktop puts in the terminal's own key when it has
    // bound one.
    DeskSetKeyHints(DeskPaneKind::Tree, {{"F1", "Help"}, {"Ctrl+M", "Merge", 201}, {"Alt+Down", "Next", 300}});
    DeskSetKeyHints(DeskPaneKind::List, {{"Tab", "Pane"}});
    BuildMain();
    EXPECT_EQ(Row(24), "F1 Help F7 Merge Alt+Down Next");  // Ctrl+M is the terminal's F7
    EXPECT_EQ(desktop_->Render().At(3, 24).role, Role::Bar);
    g_queryAnswer = 0;
    // After "F1 Help F7 " cell 11 is the M of Merge, whose command 201 the main window now reports
    // disabled.
    EXPECT_EQ(desktop_->Render().At(11, 24).role, Role::BarGrey);
    SetFocus(list_);
    EXPECT_EQ(Row(24), "Tab Pane");
    // The hints are set by a free function and not through the fixture, so they are emptied here
    // to keep them out of the key lines of other tests.
    DeskSetKeyHints(DeskPaneKind::Tree, {});
    DeskSetKeyHints(DeskPaneKind::List, {});
}

}  // namespace
