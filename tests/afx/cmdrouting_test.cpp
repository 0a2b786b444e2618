// Run-time classes, message maps and command routing without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/cmdtarget.h"

namespace {

// Handlers append here, so the contents show which handlers ran and in what order. The log
// outlives each test, so a test that reads it clears it first.
std::vector<std::string> g_log;

class CBaseTarget : public CCmdTarget {
    DECLARE_DYNCREATE(CBaseTarget)
public:
    void OnAlpha() { g_log.push_back("base alpha"); }
    void OnBeta() { g_log.push_back("base beta"); }
    // Sets the check mark and leaves the enabled state alone, which is why command 101 is expected
    // to be both enabled and checked.
    void OnUpdateBeta(CCmdUI* ui) { ui->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CBaseTarget, CCmdTarget)
BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(100, OnAlpha)
    ON_COMMAND(101, OnBeta)
    ON_UPDATE_COMMAND_UI(101, OnUpdateBeta)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
    DECLARE_DYNCREATE(CDerivedTarget)
public:
    // The target asked after this one's own maps; null ends the route here. It is not owned, so it
    // must stay alive while commands are routed.
    CCmdTarget* m_next = nullptr;
    // Makes OnMaybe answer FALSE, which counts as "not handled" and lets the command travel on.
    BOOL m_decline = FALSE;
    BOOL m_continue = FALSE;
    // OnAlpha is not virtual. The derived version wins because the derived map is searched before
    // the base map, not through overriding.
    void OnAlpha() { g_log.push_back("derived alpha"); }
    void OnRange(UINT id) { g_log.push_back("range " + std::to_string(id)); }
    // For an ON_COMMAND_EX entry the return value decides whether the command was used up. The log
    // is written before the answer, so a declined call shows up too.
    BOOL OnMaybe(UINT id) { g_log.push_back("maybe " + std::to_string(id)); return !m_decline; }
    // Within 200 to 203 this disables 202 and enables the rest. With m_continue set,
    // ContinueRouting marks the update as unfinished, so the next target gets its turn as well.
    void OnUpdateRange(CCmdUI* ui) { ui->Enable(ui->m_nID != 202); if (m_continue) ui->ContinueRouting(); }
    void OnNotifyThing(NMHDR* hdr, LRESULT* result) { g_log.push_back("notify " + std::to_string(hdr->idFrom)); *result = 7; }
    // Tries the message maps of this class and its bases first and turns to m_next only when they
    // report the message as unhandled. With m_decline set, command 300 runs OnMaybe here and then
    // reaches the handler of m_next.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* info) override
    {
        if (CBaseTarget::OnCmdMsg(nID, nCode, pExtra, info)) return TRUE;
        return m_next ? m_next->OnCmdMsg(nID, nCode, pExtra, info) : FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDerivedTarget, CBaseTarget)
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(100, OnAlpha)
    ON_COMMAND_RANGE(200, 203, OnRange)
    ON_UPDATE_COMMAND_UI_RANGE(200, 203, OnUpdateRange)
    ON_COMMAND_EX(300, OnMaybe)
    ON_NOTIFY(TVN_SELCHANGED, 42, OnNotifyThing)
END_MESSAGE_MAP()

class CPlainTarget : public CCmdTarget {
    // Gives the class run-time type information but no creator, so IsKindOf works while
    // CreateObject yields null.
    DECLARE_DYNAMIC(CPlainTarget)
public:
    void OnMaybe() { g_log.push_back("next 300"); }
    void OnUpdateRange(CCmdUI* ui) { ui->SetText("from next"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNAMIC(CPlainTarget, CCmdTarget)
BEGIN_MESSAGE_MAP(CPlainTarget, CCmdTarget)
    ON_COMMAND(300, OnMaybe)
    ON_UPDATE_COMMAND_UI(201, OnUpdateRange)
END_MESSAGE_MAP()

}  // namespace

TEST(RuntimeClassTest, CreatesByClassAndAnswersKinds)
{
    // The object comes from the heap through its class record and belongs to the caller, hence the
    // delete further down.
    CObject* object = RUNTIME_CLASS(CDerivedTarget)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CDerivedTarget");
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CBaseTarget)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CPlainTarget)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CPlainTarget, object), nullptr);
    EXPECT_NE(DYNAMIC_DOWNCAST(CBaseTarget, object), nullptr);
    delete object;
    // A class that is only dynamic has no creator.
    EXPECT_EQ(RUNTIME_CLASS(CPlainTarget)->CreateObject(), nullptr);
}

TEST(MessageMapTest, DerivedEntriesWinAndBaseEntriesAreInherited)
{
    g_log.clear();
    CDerivedTarget t;
    EXPECT_TRUE(t.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(t.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(t.OnCmdMsg(202, CN_COMMAND, nullptr, nullptr));
    // 204 lies just past the range 200 to 203 and m_next is null, so nothing handles it and
    // nothing is logged.
    EXPECT_FALSE(t.OnCmdMsg(204, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"derived alpha", "base beta", "range 202"}));
}

TEST(MessageMapTest, HandlerInfoOnlyLooksForAHandler)
{
    g_log.clear();
    CDerivedTarget t;
    AFX_CMDHANDLERINFO info;
    // With a handler info passed in, the search stops at the matching entry and records its target
    // instead of calling the handler, so the log stays empty.
    EXPECT_TRUE(t.OnCmdMsg(100, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &t);
    EXPECT_TRUE(g_log.empty());
}

TEST(MessageMapTest, DecliningExHandlerPassesTheCommandOn)
{
    g_log.clear();
    CDerivedTarget t;
    CPlainTarget next;
    t.m_next = &next;
    // The first call is accepted by OnMaybe and stops at t. The second is declined, so it logs
    // "maybe 300" again before "next 300".
    EXPECT_TRUE(t.OnCmdMsg(300, CN_COMMAND, nullptr, nullptr));
    t.m_decline = TRUE;
    EXPECT_TRUE(t.OnCmdMsg(300, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"maybe 300", "maybe 300", "next 300"}));
}

TEST(MessageMapTest, NotificationsReachTheirHandlerWithTheResult)
{
    g_log.clear();
    CDerivedTarget t;
    NMHDR hdr{nullptr, 42, TVN_SELCHANGED};
    LRESULT result = 0;
    AFX_NOTIFY notify{&result, &hdr};
    // For notifications the code carries the notification in its low word and WM_NOTIFY in its
    // high word; the extra pointer carries the header and the place for the result.
    EXPECT_TRUE(t.OnCmdMsg(42, MAKELONG(TVN_SELCHANGED, WM_NOTIFY), &notify, nullptr));
    EXPECT_EQ(result, 7);
    // The id and the notification code must both match the map entry: first the id is wrong, then
    // the code.
    EXPECT_FALSE(t.OnCmdMsg(43, MAKELONG(TVN_SELCHANGED, WM_NOTIFY), &notify, nullptr));
    EXPECT_FALSE(t.OnCmdMsg(42, MAKELONG(TVN_SELCHANGING, WM_NOTIFY), &notify, nullptr));
    EXPECT_EQ(g_log, (std::vector<std::string>{"notify 42"}));
}

TEST(CmdUITest, QueryStateFollowsUpdateHandlersAndHandlers)
{
    CDerivedTarget t;
    CPlainTarget next;
    t.m_next = &next;
    struct Case {
        UINT id;
        LRESULT expected;
    } cases[] = {
        {100, AFX_COMMAND_ENABLED},                        // handler, no update handler
        {101, AFX_COMMAND_ENABLED | AFX_COMMAND_CHECKED},  // update handler checks, leaves enabled
        {202, 0},                                          // update handler disables
        {203, AFX_COMMAND_ENABLED},
        {999, 0},  // no handler anywhere: disabled
    };
    for (const Case& c : cases) EXPECT_EQ(AfxQueryCommandState(&t, c.id), c.expected) << c.id;
}

TEST(CmdUITest, ContinueRoutingLetsTheNextTargetUpdateToo)
{
    CDerivedTarget t;
    CPlainTarget next;
    t.m_next = &next;
    CCmdUI ui;
    ui.m_nID = 201;
    // The range handler of t takes 201 and routing ends there, so the text handler of next is not
    // reached until m_continue is set.
    ui.DoUpdate(&t, TRUE);
    EXPECT_FALSE(ui.m_bTextSet);
    t.m_continue = TRUE;
    ui.DoUpdate(&t, TRUE);
    EXPECT_TRUE(ui.m_bTextSet);
    EXPECT_EQ(ui.m_strText, "from next");
    EXPECT_TRUE(ui.m_bEnabled);
}
