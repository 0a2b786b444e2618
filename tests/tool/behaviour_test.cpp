// Interactions and state machines: objects, messages and links of a scenario diagram; states,
// transitions, actions and events of a state machine.
#include "tests/tool/tooltest.h"

namespace {

// Member numbers mean something only together with the object they are called on: 422 is
// kRootCategory on a model, kAddObject on a scenario diagram and kTransitions on a state. A
// constant used on the wrong kind of object can therefore reach a different member instead of
// failing.
constexpr DISPID kActiveModel = 209, kRootCategory = 422, kAddClass = 421, kAddScenarioDiagram = 430;
// Scenario diagram, object, message, link.
constexpr DISPID kObjects = 411, kMessages = 413, kAddMessage = 416, kAddObjectView = 419, kAddObject = 422,
                 kViewOf = 207;
constexpr DISPID kClassName = 412, kIsClass = 414, kGetClass = 415, kLinks = 416, kAddLink = 417;
constexpr DISPID kSender = 412, kReceiver = 413, kToSelf = 414, kIsOperation = 415, kMessageLink = 417;
constexpr DISPID kLinkSupplier = 412, kLinkClient = 413, kClientVisibility = 415;
// State machine, state diagram, state, transition, event, action.
constexpr DISPID kStateMachine = 463, kCreateStateMachine = 12598;
constexpr DISPID kStateDiagram = 202, kAddState = 217, kStates = 222;
constexpr DISPID kAddStateView = 421, kRemoveStateView = 422, kStateViewOf = 426;
constexpr DISPID kMachineOf = 413, kTransitions = 422, kStateKind = 423, kAddTransition = 426, kAddSubState = 428,
                 kSubStates = 444;
constexpr DISPID kTrAction = 12629, kTrSendAction = 12630, kTarget = 12631, kSource = 12632, kTrEvent = 12633;
constexpr DISPID kEventName = 216, kKindName = 12668;

using Behaviour = ToolTest;

// Lends the wrapped pointer without adding a reference, for VTS_DISPATCH arguments, which stand
// for a raw LPDISPATCH. The caller must not release the result, and d has to outlive its use.
LPDISPATCH P(const D& d) { return d.m_lpDispatch; }

TEST_F(Behaviour, ScenarioObjectsMessagesAndLinks)
{
    {
        D app = NewTool();
        D pkg = app.Obj(kActiveModel).Obj(kRootCategory);
        pkg.CallObj(kAddClass, VTS_BSTR, "Shop");
        D sd = pkg.CallObj(kAddScenarioDiagram, VTS_BSTR VTS_I2, "Buy", short(1));
        D buyer = sd.CallObj(kAddObject, VTS_BSTR VTS_BSTR, "buyer", "");
        // The class Shop was added to the package above, so the class name given here resolves and
        // kIsClass is true.
        D shop = sd.CallObj(kAddObject, VTS_BSTR VTS_BSTR, "shop", "Shop");
        EXPECT_FALSE(buyer.CallBool(kIsClass));
        EXPECT_TRUE(shop.CallBool(kIsClass));
        EXPECT_EQ(shop.CallObj(kGetClass).Str(100), "Shop");
        // The package has no class called Store, so the new name leaves the object without a
        // class.
        shop.Put(kClassName, "Store");
        EXPECT_FALSE(shop.CallBool(kIsClass)); // resolved again from the name
        // Creating an object does not place it on the diagram: kViewOf stays null until
        // kAddObjectView has run, and then returns that very view.
        EXPECT_EQ(sd.CallObj(kViewOf, VTS_DISPATCH, P(shop)).m_lpDispatch, nullptr);
        D v = sd.CallObj(kAddObjectView, VTS_DISPATCH VTS_BOOL, P(shop), FALSE);
        EXPECT_EQ(sd.CallObj(kViewOf, VTS_DISPATCH, P(shop)).m_lpDispatch, v.m_lpDispatch);

        D m1 = sd.CallObj(kAddMessage, VTS_BSTR VTS_DISPATCH VTS_DISPATCH VTS_I2, "order", P(buyer), P(shop), short(1));
        // Also inserted at position 1, so it pushes the earlier "order" to position 2 and the list
        // reads hello, order. Sender and receiver are the same object, which makes kToSelf true.
        D m0 = sd.CallObj(kAddMessage, VTS_BSTR VTS_DISPATCH VTS_DISPATCH VTS_I2, "hello", P(buyer), P(buyer), short(1));
        EXPECT_EQ(sd.CallObj(kMessages).Names(), (std::vector<std::string>{"hello", "order"}));
        EXPECT_TRUE(m0.CallBool(kToSelf));
        EXPECT_FALSE(m1.CallBool(kToSelf));
        EXPECT_FALSE(m1.CallBool(kIsOperation));
        EXPECT_EQ(m1.CallObj(kSender).m_lpDispatch, buyer.m_lpDispatch);
        EXPECT_EQ(m1.CallObj(kReceiver).m_lpDispatch, shop.m_lpDispatch);
        EXPECT_EQ(m1.CallObj(kMessageLink).m_lpDispatch, nullptr);
        // A link from the shop to the buyer carries the message from the buyer to the shop too.
        D link = shop.CallObj(kAddLink, VTS_BSTR VTS_DISPATCH, "l", P(buyer));
        // The object that kAddLink is called on becomes the client, and the argument becomes the
        // supplier.
        EXPECT_EQ(link.Obj(kLinkClient).m_lpDispatch, shop.m_lpDispatch);
        EXPECT_EQ(link.Obj(kLinkSupplier).m_lpDispatch, buyer.m_lpDispatch);
        EXPECT_EQ(shop.Obj(kLinks).Names(), std::vector<std::string>{"l"});
        // m1 was made before the link and had none until now, so a message need not be created
        // after the link that carries it.
        EXPECT_EQ(m1.CallObj(kMessageLink).m_lpDispatch, link.m_lpDispatch);
        EXPECT_EQ(link.Obj(kClientVisibility).Str(203), "Unspecified");
        // A diagram cannot be the sender of a message. RaisedBy runs the lambda and returns what
        // was raised, so that its status can be compared.
        EXPECT_EQ(RaisedBy([&] { sd.CallObj(kAddMessage, VTS_BSTR VTS_DISPATCH VTS_DISPATCH VTS_I2, "x", P(sd), P(shop),
                                            short(1)); }).status,
                  DISP_E_EXCEPTION);

        std::string path = Path("s.mdl");
        app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
        // Loading into a second tool makes the checks below depend on what the file holds, not on
        // the objects still alive in app.
        D other = NewTool();
        D m = other.CallObj(210, VTS_BSTR, path.c_str());
        ASSERT_TRUE(m.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
        D sd2 = m.Obj(kRootCategory).Obj(418).Item(1);
        EXPECT_EQ(sd2.CallObj(kObjects).Names(), (std::vector<std::string>{"buyer", "shop"}));
        // Items count from 1, so this is "order"; its link and its receiver must both be found
        // again after loading.
        D msg = sd2.CallObj(kMessages).Item(2);
        EXPECT_EQ(msg.CallObj(kMessageLink).Str(100), "l");
        EXPECT_EQ(msg.CallObj(kReceiver).Str(100), "shop");
        EXPECT_TRUE(sd2.CallObj(kViewOf, VTS_DISPATCH, P(sd2.CallObj(kObjects).Item(2))).m_lpDispatch != nullptr);
    }
    // Stands outside the inner block so that the locals declared there are destroyed first. Moved
    // inside, the check would run while they still exist.
    ExpectAllReleased();
}

TEST_F(Behaviour, StatesTransitionsAndTheirViews)
{
    {
        D app = NewTool();
        D cls = app.Obj(kActiveModel).Obj(kRootCategory).CallObj(kAddClass, VTS_BSTR, "Door");
        cls.CallVoid(kCreateStateMachine);
        // kCreateStateMachine has to run before this property holds a machine. The state diagram
        // then comes with the machine and needs no add call.
        D sm = cls.Obj(kStateMachine);
        EXPECT_EQ(sm.Obj(kStates).Count(), 0);
        D diagram = sm.Obj(kStateDiagram);
        ASSERT_TRUE(diagram.m_lpDispatch);
        D open = sm.CallObj(kAddState, VTS_BSTR, "Open");
        D closed = sm.CallObj(kAddState, VTS_BSTR, "Closed");
        // A sub-state is listed by its parent state only, not among the machine's own states, yet
        // its kMachineOf still leads to the machine.
        D locked = closed.CallObj(kAddSubState, VTS_BSTR, "Locked");
        EXPECT_EQ(sm.Obj(kStates).Names(), (std::vector<std::string>{"Open", "Closed"}));
        EXPECT_EQ(closed.Obj(kSubStates).Names(), std::vector<std::string>{"Locked"});
        EXPECT_EQ(locked.Obj(kMachineOf).m_lpDispatch, sm.m_lpDispatch);
        EXPECT_EQ(open.Obj(kStateKind).Str(203), "Normal");

        // The receiver is the source and the argument the target. The one string serves twice, as
        // the transition's name and as the name of its event.
        D t = open.CallObj(kAddTransition, VTS_BSTR VTS_DISPATCH, "close", P(closed));
        EXPECT_EQ(t.Str(100), "close");
        EXPECT_EQ(t.CallObj(kTrEvent).Str(kEventName), "close");
        EXPECT_EQ(t.CallObj(kSource).m_lpDispatch, open.m_lpDispatch);
        EXPECT_EQ(t.CallObj(kTarget).m_lpDispatch, closed.m_lpDispatch);
        EXPECT_EQ(t.CallObj(kTrAction).CallStr(kKindName), "Action");
        EXPECT_TRUE(t.CallObj(kTrSendAction).m_lpDispatch != nullptr);
        EXPECT_EQ(open.Obj(kTransitions).Count(), 1);
        // An event has no member 100.
        EXPECT_EQ(RaisedBy([&] { t.CallObj(kTrEvent).Str(100); }).status, DISP_E_MEMBERNOTFOUND);

        EXPECT_EQ(diagram.CallObj(kStateViewOf, VTS_DISPATCH, P(open)).m_lpDispatch, nullptr);
        D v = diagram.CallObj(kAddStateView, VTS_DISPATCH, P(open));
        v.PutShort(202, -12);
        // The view is fetched anew here, so -12 must have reached the diagram's view and not just
        // v.
        EXPECT_EQ(diagram.CallObj(kStateViewOf, VTS_DISPATCH, P(open)).Short(202), -12);
        // Removal takes the view, not the state; open stays in the machine and is still the first
        // state after the reload below.
        EXPECT_TRUE(diagram.CallBool(kRemoveStateView, VTS_DISPATCH, P(v)));
        EXPECT_EQ(diagram.CallObj(kStateViewOf, VTS_DISPATCH, P(open)).m_lpDispatch, nullptr);

        std::string path = Path("sm.mdl");
        app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
        D other = NewTool();
        D m = other.CallObj(210, VTS_BSTR, path.c_str());
        ASSERT_TRUE(m.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
        D sm2 = m.Obj(kRootCategory).Obj(413).Item(1).Obj(kStateMachine);
        D open2 = sm2.Obj(kStates).Item(1);
        D t2 = open2.Obj(kTransitions).Item(1);
        EXPECT_EQ(t2.CallObj(kTarget).Str(100), "Closed");
        EXPECT_EQ(t2.CallObj(kTrEvent).Str(kEventName), "close");
        EXPECT_EQ(t2.CallObj(kTrAction).CallStr(kKindName), "Action");
        // Member 102 returns the same string for the loaded diagram as for the one saved, so it
        // can be used to match elements across a save and load.
        EXPECT_EQ(sm2.Obj(kStateDiagram).CallStr(102), diagram.CallStr(102));
    }
    ExpectAllReleased();
}

} // namespace
