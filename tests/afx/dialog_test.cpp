/*
 * Runs dialogs built from a small control table and checks data exchange, keyboard handling,
 * modality and the controls themselves. DoModal blocks, so a test first queues an action with
 * Then; the desktop runs it while the dialog waits, and there the test clicks, types and looks at
 * the controls. Such an action has to end the dialog or post something that does, otherwise
 * DoModal would not return. What the dialog stored in its members is checked after DoModal. The
 * tables registered in SetUp must be in place before a dialog is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "platform/afx/ctrls.h"
#include "platform/afx/dialog.h"
#include "platform/afx/dlgtemplate.h"
#include "platform/win/screen.h"
#include "tests/afx/afxwintest.h"

namespace {

constexpr UINT kTestDialog = 9001;
// Deliberately absent from kDialogs, for the test of a missing template.
constexpr UINT kNoSuchDialog = 9002;
constexpr int kCheck = 10, kA = 20, kB = 21, kC = 22, kX = 30, kY = 31, kText = 40, kNumber = 41, kBar = 50;

using K = AfxControlKind;
// The order of the rows matters: Tab follows it, and WS_GROUP starts a new group that runs to the
// next WS_GROUP. So A, B, C form one radio group and X, Y another, and the flag on the first edit
// field closes the second group.
const AfxDialogControlDef kControls[] = {
    {K::CheckBox, kCheck, "Check", 1, 1, 10, 1, WS_GROUP, 0},
    {K::GroupBox, IDC_STATIC, "Letters", 1, 2, 20, 4, 0, 0},
    {K::RadioButton, kA, "A", 2, 3, 5, 1, WS_GROUP, 0},
    {K::RadioButton, kB, "B", 2, 4, 5, 1, 0, 0},
    {K::RadioButton, kC, "C", 2, 5, 5, 1, 0, 0},
    {K::RadioButton, kX, "X", 12, 3, 5, 1, WS_GROUP, 0},
    {K::RadioButton, kY, "Y", 12, 4, 5, 1, 0, 0},
    {K::Edit, kText, "", 1, 7, 20, 1, WS_GROUP, 0},
    {K::Edit, kNumber, "", 1, 8, 20, 1, 0, 0},
    {K::Progress, kBar, nullptr, 1, 9, 20, 1, 0, 0},
    {K::DefPushButton, IDOK, "OK", 1, 10, 6, 1, WS_GROUP, 0},
    {K::PushButton, IDCANCEL, "Cancel", 10, 10, 8, 1, 0, 0},
};
const AfxDialogDef kDialogs[] = {{kTestDialog, "Test", 30, 12, kControls, std::size(kControls)}};

// The initial values cover distinct cases: a checked box, the third radio of a group, a group with
// no choice, a text and a number.
class TestDialog : public CDialog {
public:
    explicit TestDialog(CWnd* parent = nullptr) : CDialog(kTestDialog, parent) {}
    int check = 1;
    int letters = 2;
    // -1 means that no button of the group is checked.
    int xy = -1;
    CString text = "abc";
    int number = 7;
    // Runs at the end of initialisation, when the controls exist and hold the members' values.
    std::function<void(TestDialog&)> onInit;

protected:
    // One function serves both directions: members to controls when the dialog opens, controls to
    // members on OK. The CDataExchange object says which.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Check(pDX, kCheck, check);
        // Only the first button of the group is named. The member is the index within the group,
        // so 2 checks C and a checked B comes back as 1.
        DDX_Radio(pDX, kA, letters);
        DDX_Radio(pDX, kX, xy);
        DDX_Text(pDX, kText, text);
        DDX_Text(pDX, kNumber, number);
    }
    BOOL OnInitDialog() override
    {
        // Has to come first, as the base class fills the controls through DoDataExchange.
        CDialog::OnInitDialog();
        if (onInit) onInit(*this);
        // TRUE leaves the initial focus to the dialog, which gives it to the first control that
        // can take it.
        return TRUE;
    }
};

class DialogTest : public FrameworkWindowTest {
protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        AfxSetDialogTables(kDialogs, std::size(kDialogs));
    }
    // The dialog that runs now.
    static HWND Dialog() { return GetModalWindow(); }
    // Works only while a modal dialog runs, so the helpers built on it belong inside a queued
    // action.
    static HWND Item(int id) { return GetDlgItem(Dialog(), id); }
    static void Click(int id) { SendMessage(Item(id), BM_CLICK, 0, 0); }
    static UINT Checked(int id) { return IsDlgButtonChecked(Dialog(), id); }
    static std::string TextOf(int id)
    {
        char buffer[256];
        GetWindowText(Item(id), buffer, sizeof buffer);
        return buffer;
    }
    // Posted, not sent: the key must pass through the dialog's message loop, which turns Enter and
    // Escape into button clicks. It takes effect only after the current action has returned.
    static void Key(int vk) { PostMessage(GetFocus() ? GetFocus() : Dialog(), WM_KEYDOWN, static_cast<WPARAM>(vk), 0); }
    // An action while the dialog waits for the user.
    void Then(std::function<void()> action) { desk->actions.push_back(std::move(action)); }
};

}  // namespace

TEST_F(DialogTest, MembersGoToTheControlsAndComeBackOnOK)
{
    TestDialog dlg;
    // Queued before DoModal, which does not return until the dialog has ended.
    Then([&] {
        EXPECT_EQ(Checked(kCheck), BST_CHECKED);
        EXPECT_EQ(Checked(kA), BST_UNCHECKED);
        EXPECT_EQ(Checked(kC), BST_CHECKED);
        EXPECT_EQ(Checked(kX), BST_UNCHECKED);
        EXPECT_EQ(Checked(kY), BST_UNCHECKED);
        EXPECT_EQ(TextOf(kText), "abc");
        EXPECT_EQ(TextOf(kNumber), "7");
        Click(kB);   // clears C, not the other group
        Click(kY);
        Click(kCheck);
        SetWindowText(Item(kText), "xyz");
        // The blanks around the number are accepted, and the member becomes -42.
        SetWindowText(Item(kNumber), " -42 ");
        EXPECT_EQ(Checked(kC), BST_UNCHECKED);
        EXPECT_EQ(Checked(kB), BST_CHECKED);
        // Copies the controls into the members before the window goes.
        Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.letters, 1);
    EXPECT_EQ(dlg.xy, 1);
    EXPECT_EQ(dlg.text, "xyz");
    EXPECT_EQ(dlg.number, -42);
    EXPECT_EQ(dlg.m_hWnd, nullptr);  // the window is gone
    // Proves that the queued action ran, and with it the checks inside.
    EXPECT_TRUE(desk->actions.empty());
}

TEST_F(DialogTest, CancelLeavesTheMembers)
{
    TestDialog dlg;
    Then([&] {
        Click(kA);
        Click(kCheck);
        Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The clicks changed only the controls; without OK nothing is copied back.
    EXPECT_EQ(dlg.check, 1);
    EXPECT_EQ(dlg.letters, 2);
}

TEST_F(DialogTest, AFailedExchangeKeepsTheDialogOpen)
{
    TestDialog dlg;
    Then([&] {
        // Leading digits are not enough: "12x" is refused as a whole, not read as 12.
        SetWindowText(Item(kNumber), "12x");
        Click(IDOK);
        // Still up: the number was refused.
        EXPECT_NE(Dialog(), nullptr);
        // The focus goes to the field that was refused.
        EXPECT_EQ(GetFocus(), Item(kNumber));
        // The dialog is still running, so the action has to end it for DoModal to return.
        Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_NE(std::find(desk->log.begin(), desk->log.end(), "message Please enter an integer."), desk->log.end());
    EXPECT_EQ(dlg.number, 7);
}

TEST_F(DialogTest, DialogKeysEndTheDialog)
{
    struct Case {
        const char* name;
        // Called inside the running dialog, since the controls it focuses do not exist earlier.
        std::function<void()> setup;  // before the key
        int key;                       // 0: WM_CLOSE
        INT_PTR expected;
    };
    const Case cases[] = {
        {"Enter clicks the default button", [] {}, VK_RETURN, IDOK},
        {"Escape cancels", [] {}, VK_ESCAPE, IDCANCEL},
        {"closing cancels", [] {}, 0, IDCANCEL},
        {"Enter on a focused push button clicks it", [] { SetFocus(Item(IDCANCEL)); }, VK_RETURN, IDCANCEL},
        {"Enter on a check box clicks the default button", [] { SetFocus(Item(kCheck)); }, VK_RETURN, IDOK},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so no focus or check state carries over.
        TestDialog dlg;
        Then([&] {
            c.setup();
            if (c.key) Key(c.key);
            else PostMessage(Dialog(), WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(dlg.DoModal(), c.expected) << c.name;
        // A leftover action would run inside the next case's dialog and spoil its result.
        EXPECT_TRUE(desk->actions.empty()) << c.name;
    }
}

TEST_F(DialogTest, EnterDoesNothingWhileTheDefaultButtonIsDisabled)
{
    TestDialog dlg;
    dlg.onInit = [](TestDialog& d) { d.GetDlgItem(IDOK)->EnableWindow(FALSE); };
    // Two actions, because the posted Enter is handled only between them. The second then finds
    // the dialog still open and closes it with Escape.
    Then([&] { Key(VK_RETURN); });
    Then([&] {
        EXPECT_NE(Dialog(), nullptr);
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, TabAndArrowsMoveBetweenControls)
{
    TestDialog dlg;
    dlg.onInit = [](TestDialog& d) { d.GetDlgItem(kNumber)->EnableWindow(FALSE); };
    // Hands the key straight to the dialog's translation step, so the focus has already moved on
    // return, unlike with Key. TRUE means that the dialog used up the message.
    auto press = [&](int vk) {
        MSG msg{};
        msg.hwnd = GetFocus();
        msg.message = WM_KEYDOWN;
        msg.wParam = static_cast<WPARAM>(vk);
        EXPECT_TRUE(dlg.PreTranslateMessage(&msg));
    };
    std::vector<int> order;
    Then([&] {
        order.push_back(GetDlgCtrlID(GetFocus()));  // the first control that takes the focus
        // Six steps pass the five other stops and return to the start, giving seven entries. Tab
        // stops at A although C is the checked button.
        for (int i = 0; i < 6; ++i) {
            press(VK_TAB);
            order.push_back(GetDlgCtrlID(GetFocus()));
        }
        // Down in a radio group moves and checks; Up from the first wraps to the last.
        SetFocus(Item(kA));
        // Checking B by arrow key also clears C, as a click would.
        press(VK_DOWN);
        EXPECT_EQ(GetFocus(), Item(kB));
        EXPECT_EQ(Checked(kB), BST_CHECKED);
        EXPECT_EQ(Checked(kC), BST_UNCHECKED);
        SetFocus(Item(kA));
        press(VK_UP);
        EXPECT_EQ(GetFocus(), Item(kC));
        EXPECT_EQ(Checked(kC), BST_CHECKED);
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Check, the first radio of each group, the text (the disabled number is skipped), the
    // buttons, and round to the start.
    EXPECT_EQ(order, (std::vector<int>{kCheck, kA, kX, kText, IDOK, IDCANCEL, kCheck}));
}

TEST_F(DialogTest, ModalDialogDisablesItsOwnerUntilItEnds)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 80, 25, NULL, NULL));
    TestDialog dlg(&owner);
    // Kept outside the action, because the handle is needed after the dialog has gone.
    HWND dialogWindow = NULL;
    Then([&] {
        dialogWindow = Dialog();
        EXPECT_FALSE(IsWindowEnabled(owner.m_hWnd));
        EXPECT_EQ(win::ClassOf(dialogWindow), DESK_DIALOG_CLASS);
        // The owner comes from the parent given to the constructor.
        EXPECT_EQ(win::OwnerOf(dialogWindow), owner.m_hWnd);
        EXPECT_TRUE(IsWindowVisible(dialogWindow));
        Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Enabled again by the time DoModal returns.
    EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
    EXPECT_FALSE(IsWindow(dialogWindow));
    owner.DestroyWindow();
}

TEST_F(DialogTest, EndingInInitialisationSkipsTheLoopAndMissingTemplatesFail)
{
    TestDialog dlg;
    // The value passed to EndDialog becomes DoModal's result, even before the loop has started.
    dlg.onInit = [](TestDialog& d) { d.EndDialog(5); };
    EXPECT_EQ(dlg.DoModal(), 5);
    // No idle call means that the message loop was not entered.
    EXPECT_EQ(desk->idleCalls, 0);

    CDialog missing(kNoSuchDialog);
    // A template that is not in the tables gives -1 and no window.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_EQ(missing.m_hWnd, nullptr);
}

TEST_F(DialogTest, ModelessDialogStaysUntilDestroyed)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 80, 25, NULL, NULL));
    {
        TestDialog notice(&owner);
        // Create returns at once, so no queued action is needed: the window is shown, its owner
        // stays enabled and it does not count as the modal window.
        ASSERT_TRUE(notice.Create(kTestDialog, &owner));
        EXPECT_TRUE(IsWindowVisible(notice.m_hWnd));
        EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
        EXPECT_EQ(GetModalWindow(), nullptr);
        // The members reach the controls in a modeless dialog too.
        EXPECT_EQ(win::TextOf(notice.GetDlgItem(kText)->m_hWnd), "abc");
    }  // the object's end takes the window
    EXPECT_EQ(win::TopLevelWindows().size(), 1u);  // the owner only
    owner.DestroyWindow();
}

TEST_F(DialogTest, ControlsDescribeThemselves)
{
    TestDialog dlg;
    // Checks A, so the table below has one radio button on and one off.
    dlg.letters = 0;
    Then([&] {
        struct Case {
            int id;
            DeskPaneKind kind;
            const char* title;
            // A push button reports 0 here, like an unchecked radio button.
            int check;
        };
        const Case cases[] = {
            {kCheck, DeskPaneKind::CheckBox, "Check", 1},
            {kA, DeskPaneKind::Radio, "A", 1},
            {kB, DeskPaneKind::Radio, "B", 0},
            {IDOK, DeskPaneKind::Button, "OK", 0},
        };
        for (const Case& c : cases) {
            // A fresh pane for each control, so no field from the previous one can pass a check.
            DeskPane pane;
            EXPECT_TRUE(SendMessage(Item(c.id), WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane)));
            EXPECT_EQ(pane.kind, c.kind) << c.title;
            EXPECT_EQ(pane.title, c.title);
            EXPECT_EQ(pane.check, c.check) << c.title;
        }
        DeskPane edit;
        SendMessage(Item(kText), WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&edit));
        EXPECT_EQ(edit.kind, DeskPaneKind::Edit);
        EXPECT_EQ(edit.text, "abc");
        // Typing into the field changes its text.
        SetFocus(Item(kText));
        SendMessage(Item(kText), WM_CHAR, 'd', 0);
        // Backspace removes the 'd' again: "abc", "abcd", "abc", "abce".
        SendMessage(Item(kText), WM_CHAR, VK_BACK, 0);
        SendMessage(Item(kText), WM_CHAR, 'e', 0);
        EXPECT_EQ(TextOf(kText), "abce");
        Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, ProgressBarKeepsItsPositionWithinSixteenBitBounds)
{
    TestDialog dlg;
    Then([&] {
        CProgressCtrl bar;
        // Ties the local object to the bar the dialog already created. The tie must be undone
        // before the object goes out of scope.
        ASSERT_TRUE(bar.SubclassWindow(Item(kBar)));
        struct Case {
            const char* name;
            int range;  // handed over as the 16-bit upper bound
            int expectedUpper;
        };
        const Case cases[] = {
            {"small range", 250, 250},
            {"above 32767 stays unsigned", 40000, 40000},
            {"above 65535 wraps", 70000, 70000 % 65536},
            {"exactly 65536 wraps to 0", 65536, 0},
        };
        for (const Case& c : cases) {
            // The cast makes 40000 a negative short, yet its 16 bits read back unsigned give 40000
            // again. 70000 does not fit and keeps only 70000 - 65536 = 4464.
            bar.SetRange(0, static_cast<short>(c.range));
            int lower = -1, upper = -1;
            bar.GetRange(lower, upper);
            EXPECT_EQ(lower, 0) << c.name;
            EXPECT_EQ(upper, c.expectedUpper) << c.name;
        }
        // A range of 0 to 3 with step 1 lets five steps cross the upper bound once.
        bar.SetRange(0, 3);
        bar.SetPos(0);
        bar.SetStep(1);
        std::vector<int> positions;
        for (int i = 0; i < 5; ++i) {
            bar.StepIt();
            positions.push_back(bar.GetPos());
        }
        // Past the upper bound it starts over.
        EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 0, 1}));
        // SetPos returns the old position, 1 after the five steps, and cuts 99 down to the upper
        // bound.
        EXPECT_EQ(bar.SetPos(99), 1);  // the previous position
        EXPECT_EQ(bar.GetPos(), 3);    // kept within the range
        // 3 - 10 would be -7, which is raised to the lower bound.
        bar.OffsetPos(-10);
        EXPECT_EQ(bar.GetPos(), 0);

        DeskPane pane;
        SendMessage(Item(kBar), WM_DESK_DESCRIBE, 0, reinterpret_cast<LPARAM>(&pane));
        EXPECT_EQ(pane.kind, DeskPaneKind::Progress);
        EXPECT_EQ(pane.upper, 3);
        // Releases the window while both it and the local object still exist.
        bar.UnsubclassWindow();
        Click(IDCANCEL);
    });
    dlg.DoModal();
}

namespace {

// A bar whose object handles the step itself: it counts the steps and lets the bar step on.
class CountingBar : public CProgressCtrl {
public:
    int m_steps = 0;

protected:
    LRESULT OnStepIt(WPARAM, LPARAM)
    {
        ++m_steps;
        // Passes the message on to the bar's own handling; without it the steps would be counted
        // but the position would stay put.
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingBar, CProgressCtrl)
    ON_MESSAGE(PBM_STEPIT, OnStepIt)
END_MESSAGE_MAP()

}  // namespace

TEST_F(DialogTest, ProgressBarOfADerivedClassGetsEachStepAsAMessage)
{
    // A plain bar steps past the routing of messages; an object that handles the step must
    // still see every one.
    TestDialog dlg;
    Then([&] {
        CountingBar bar;
        ASSERT_TRUE(bar.SubclassWindow(Item(kBar)));
        bar.SetRange(0, 10);
        bar.SetPos(0);
        bar.SetStep(2);
        bar.StepIt();
        bar.StepIt();
        // Counts the messages, while the position below shows that both steps of 2 also took
        // effect.
        EXPECT_EQ(bar.m_steps, 2);
        EXPECT_EQ(bar.GetPos(), 4);
        bar.UnsubclassWindow();
        Click(IDCANCEL);
    });
    dlg.DoModal();
}
