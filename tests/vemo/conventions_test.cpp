// What every driver member shares: booleans and strings on the wire, failures, references,
// and collections read by count and index.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "tests/vemo/fake_dispatch.h"
#include "vemo/vemo.h"

using namespace vemotest;

namespace {

// Counts fakes and BSTRs around a test, so that every test also shows nothing is left behind.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_live = FakeDispatch::LiveCount();
        m_strings = SysLiveStringCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(FakeDispatch::LiveCount(), m_live) << "an object was not released exactly once";
        EXPECT_EQ(SysLiveStringCount(), m_strings) << "a BSTR was not freed";
    }

private:
    long m_live = 0;
    long m_strings = 0;
};

// A fake that keeps what is put on an id and gives it back on a get of the same id.
FakeDispatch* StoringFake()
{
    auto* fake = new FakeDispatch("store");
    auto store = std::make_shared<std::map<DISPID, std::u16string>>();
    fake->answer = [store](const RecordedCall& call, VARIANT* result, EXCEPINFO*) {
        if (call.flags == DISPATCH_PROPERTYPUT) (*store)[call.id] = call.args.at(0).text;
        if (result) {
            const std::u16string& text = (*store)[call.id];
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        }
        return S_OK;
    };
    return fake;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Booleans

TEST_F(DriverTest, AnyNonzeroBooleanArgumentIsSentAsMinusOne)
{
    struct {
        BOOL sent;
        long received;
    } cases[] = {{TRUE, -1}, {2, -1}, {-7, -1}, {0x10000, -1}, {FALSE, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.sent);
        auto* tool = new FakeDispatch();
        IVemoCategory category(tool);
        category.SetGlobal(c.sent);
        IVemoApplication app(tool);
        tool->AddRef(); // the second driver owns a reference of its own
        app.SaveModelAs("m.mdl", c.sent);
        ASSERT_EQ(tool->calls.size(), 2u);
        EXPECT_EQ(tool->calls[0].args.at(0).vt, VT_BOOL);
        EXPECT_EQ(tool->calls[0].args.at(0).number, c.received);
        EXPECT_EQ(tool->calls[1].args.at(1).vt, VT_BOOL);
        EXPECT_EQ(tool->calls[1].args.at(1).number, c.received);
    }
}

TEST_F(DriverTest, AnyNonzeroBooleanResultReadsAsTrue)
{
    struct {
        VARIANT_BOOL answered;
        BOOL read;
    } cases[] = {{-1, TRUE}, {1, TRUE}, {0x7FFF, TRUE}, {static_cast<VARIANT_BOOL>(0x8000), TRUE}, {0, FALSE}};
    for (auto c : cases) {
        SCOPED_TRACE(c.answered);
        auto* tool = new FakeDispatch();
        tool->ReturnBool(c.answered);
        IVemoCategory category(tool);
        EXPECT_EQ(category.GetGlobal(), c.read);   // property get
        EXPECT_EQ(category.IsControlled(), c.read); // method
    }
}

TEST_F(DriverTest, ShortResultOfAnotherIntegerTypeIsConvertedOrRefused)
{
    auto* tool = new FakeDispatch();
    IVemoItemCollection items(tool);
    tool->answer = [](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
        r->vt = VT_I4;
        r->lVal = -32768;
        return S_OK;
    };
    EXPECT_EQ(items.GetCount(), -32768);
    tool->answer = [](const RecordedCall&, VARIANT* r, EXCEPINFO*) {
        r->vt = VT_I4;
        r->lVal = 40000;
        return S_OK;
    };
    try {
        items.GetCount();
        ADD_FAILURE() << "a count that does not fit a short was accepted";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, DISP_E_OVERFLOW);
        e->Delete();
    }
}

// ---------------------------------------------------------------------------------------------
// Strings

TEST_F(DriverTest, EmptyStringArgumentIsAnEmptyBstrNotANullOne)
{
    auto* tool = new FakeDispatch();
    tool->ReturnObject(nullptr);
    IVemoCategory category(tool);
    category.SetName("");
    EXPECT_EQ(category.AddClass(""), nullptr);
    ASSERT_EQ(tool->calls.size(), 2u);
    for (const RecordedCall& call : tool->calls) {
        ASSERT_EQ(call.args.size(), 1u);
        EXPECT_EQ(call.args[0].vt, VT_BSTR);
        EXPECT_FALSE(call.args[0].nullString);
        EXPECT_TRUE(call.args[0].text.empty());
    }
}

TEST_F(DriverTest, EmptyOrNullStringResultReadsAsEmpty)
{
    auto* tool = new FakeDispatch();
    IVemoCategory category(tool);
    tool->ReturnString(u"");
    EXPECT_TRUE(category.GetName().IsEmpty());
    tool->ReturnNullString();
    EXPECT_TRUE(category.GetDocumentation().IsEmpty());
    EXPECT_TRUE(category.GetUniqueID().IsEmpty());
}

// A text read from the tool ends at its length or at its first null character, wherever in the
// text that falls.
TEST_F(DriverTest, StringResultEndsAtItsFirstNullCharacter)
{
    auto* tool = new FakeDispatch();
    IVemoCategory category(tool);
    const std::u16string full = u"abcdefghijk";
    for (size_t at = 0; at <= full.size(); ++at) {
        std::u16string sent = full;
        if (at < sent.size()) sent[at] = u'\0';
        tool->ReturnString(sent);
        EXPECT_EQ(category.GetName().str(), std::string("abcdefghijk", at)) << "null at " << at;
    }
    // A unit above one byte is no end: it reads as its low byte.
    tool->ReturnString(u"\u0100\u0141bcdefgh");
    EXPECT_EQ(category.GetName().str(), std::string("\0Abcdefgh", 9));
}

TEST_F(DriverTest, EveryByteSurvivesTheRoundTripThroughTheTool)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    auto* tool = StoringFake();
    IVemoCategory category(tool);
    category.SetDocumentation(all.c_str());

    // On the wire each byte is one 16-bit unit of the same value.
    const RecordedArg& sent = tool->calls.at(0).args.at(0);
    ASSERT_EQ(sent.text.size(), 255u);
    for (size_t i = 0; i < sent.text.size(); ++i) EXPECT_EQ(sent.text[i], char16_t(i + 1));

    EXPECT_EQ(category.GetDocumentation().str(), all);
    category.SetName("Caf\xE9 \x80\xFF");
    EXPECT_EQ(category.GetName(), "Caf\xE9 \x80\xFF");
}

TEST_F(DriverTest, StringArgumentsArriveInTheirOrder)
{
    auto* tool = new FakeDispatch();
    tool->ReturnBool(0);
    IVemoCategory category(tool);
    category.WritePropertyValue("set", "property", "value \xE9");
    EXPECT_EQ(Describe(tool->calls.at(0).args), "s:set s:property s:value \xE9");
}

// ---------------------------------------------------------------------------------------------
// Failures

namespace {
// One member of each shape and result type.
struct FailingCall {
    const char* member;
    void (*call)(IDispatch* tool);
};
const FailingCall kFailingCalls[] = {
    {"get string", [](IDispatch* t) { IVemoCategory(t).GetName(); }},
    {"put string", [](IDispatch* t) { IVemoCategory(t).SetName("x"); }},
    {"put short", [](IDispatch* t) { IVemoEnumValue(t).SetValue(3); }},
    {"get short", [](IDispatch* t) { IVemoItemCollection(t).GetCount(); }},
    {"method object", [](IDispatch* t) { IVemoClass(IVemoCategory(t).AddClass("x")); }},
    {"method boolean", [](IDispatch* t) { IVemoCategory(t).SaveUnit(); }},
    {"method none", [](IDispatch* t) { IVemoApplication(t).QuitTool(); }},
};
} // namespace

TEST_F(DriverTest, DispatchExceptionReachesTheCallerWithEverythingTheToolSaid)
{
    for (const FailingCall& f : kFailingCalls) {
        SCOPED_TRACE(f.member);
        auto* tool = new FakeDispatch();
        tool->Raise(1, "IVemoCategory.AddClass: the name is in use", "vemo.hlp", "Vemo.Application", 4711);
        tool->AddRef(); // the driver in the call takes one reference over
        try {
            f.call(tool);
            ADD_FAILURE() << "no exception";
        } catch (COleDispatchException* e) {
            EXPECT_EQ(e->m_wCode, 1);
            EXPECT_EQ(e->m_strDescription, "IVemoCategory.AddClass: the name is in use");
            EXPECT_EQ(e->m_strHelpFile, "vemo.hlp");
            EXPECT_EQ(e->m_strSource, "Vemo.Application");
            EXPECT_EQ(e->m_dwHelpContext, 4711u);
            EXPECT_EQ(e->m_scError, DISP_E_EXCEPTION);
            e->Delete();
        }
        EXPECT_EQ(tool->calls.size(), 1u) << "a failed call is not repeated";
        EXPECT_EQ(tool->Refs(), 1u) << "the driver released its interface while the exception passed";
        tool->Release();
    }
}

TEST_F(DriverTest, OtherFailingStatusReachesTheCallerAsAutomationException)
{
    for (HRESULT hr : {RPC_E_SERVER_UNAVAILABLE, DISP_E_MEMBERNOTFOUND, E_UNEXPECTED}) {
        for (const FailingCall& f : kFailingCalls) {
            SCOPED_TRACE(f.member);
            auto* tool = new FakeDispatch();
            tool->Fail(hr);
            tool->AddRef();
            try {
                f.call(tool);
                ADD_FAILURE() << "no exception";
            } catch (COleDispatchException* e) {
                ADD_FAILURE() << "a plain status came out as a dispatch exception";
                e->Delete();
            } catch (COleException* e) {
                EXPECT_EQ(e->m_sc, hr);
                e->Delete();
            }
            tool->Release();
        }
    }
}

TEST_F(DriverTest, ResultOfTheWrongTypeIsRefusedAndFreed)
{
    auto* tool = new FakeDispatch();
    auto* other = new FakeDispatch("other");
    IVemoCategory category(tool);

    tool->ReturnObject(other); // an object where a string is expected
    try {
        category.GetName();
        ADD_FAILURE() << "no exception";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, DISP_E_TYPEMISMATCH);
        e->Delete();
    }
    EXPECT_EQ(other->Refs(), 1u) << "the refused object was not released";

    tool->ReturnString(u"text"); // a string where an object is expected
    try {
        IVemoItemCollection classes(category.GetClasses());
        ADD_FAILURE() << "no exception";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, DISP_E_TYPEMISMATCH);
        e->Delete();
    }
    other->Release();
}

TEST_F(DriverTest, NoObjectResultReadsAsNull)
{
    auto* tool = new FakeDispatch();
    tool->ReturnObject(nullptr);
    IVemoApplication app(tool);
    EXPECT_EQ(app.LoadModel("missing.mdl"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// References

TEST_F(DriverTest, ObjectResultIsReleasedOnceByTheDriverThatReceivesIt)
{
    auto* tool = new FakeDispatch();
    auto* model = new FakeDispatch("model");
    tool->ReturnObject(model);
    {
        IVemoApplication app(tool);
        IVemoModel active(app.GetActiveModel());
        EXPECT_EQ(model->Refs(), 2u);
        IVemoModel loaded = app.LoadModel("m.mdl"); // from a bare pointer: taken over
        EXPECT_EQ(model->Refs(), 3u);
        IVemoModel(app.CreateNewModel()); // not kept: released at once
        EXPECT_EQ(model->Refs(), 3u);
    }
    EXPECT_EQ(model->Refs(), 1u);
    model->Release();
}

TEST_F(DriverTest, LendingAnInterfaceLeavesItsCountAlone)
{
    auto* element = new FakeDispatch("element");
    IVemoCategory category;
    category.AttachDispatch(element);
    category.GetName();
    EXPECT_EQ(category.DetachDispatch(), element);
    EXPECT_EQ(element->Refs(), 1u);
    EXPECT_EQ(static_cast<LPDISPATCH>(category), nullptr);
    category.GetName(); // no interface any more: no call
    EXPECT_EQ(element->calls.size(), 1u);
    element->Release();
}

TEST_F(DriverTest, CopiesAndAssignmentsCountTheirReferences)
{
    auto* a = new FakeDispatch("a");
    auto* b = new FakeDispatch("b");
    {
        IVemoCategory first(a);
        {
            IVemoCategory copy(first);
            EXPECT_EQ(a->Refs(), 2u);
        }
        EXPECT_EQ(a->Refs(), 1u);

        IVemoCategory second(b);
        a->AddRef(); // kept alive by the test for the bare-pointer case below
        first = second; // adds a reference to b, releases a's
        EXPECT_EQ(b->Refs(), 2u);
        EXPECT_EQ(a->Refs(), 1u);

        IVemoItem item;
        item = second; // a driver of another class: a reference of its own
        EXPECT_EQ(b->Refs(), 3u);

        item = static_cast<LPDISPATCH>(a); // a bare pointer is taken over
        EXPECT_EQ(b->Refs(), 2u);
        EXPECT_EQ(a->Refs(), 1u);

        a->AddRef(); // the same object again, as the tool hands it out for the same element
        item = static_cast<LPDISPATCH>(a);
        EXPECT_EQ(a->Refs(), 1u) << "the driver kept two references to one object";
    }
    // Everything is released on leaving the scope; the fakes were deleted, which TearDown checks.
}

// A driver of one class is never made from a driver of another: that would take over the
// other driver's reference. The bare pointer and the same class are accepted.
static_assert(!std::is_constructible_v<IVemoCategory, const IVemoItem&>);
static_assert(!std::is_constructible_v<IVemoItem, IVemoModel&>);
static_assert(std::is_constructible_v<IVemoCategory, const IVemoCategory&>);
static_assert(std::is_convertible_v<LPDISPATCH, IVemoModel>);
static_assert(std::is_assignable_v<IVemoItem&, const IVemoCategory&>);

// ---------------------------------------------------------------------------------------------
// Collections

namespace {
// A collection of `count` items; GetItem hands out a new item each time.
FakeDispatch* Collection(short count)
{
    auto* fake = new FakeDispatch("collection");
    fake->answer = [count](const RecordedCall& call, VARIANT* r, EXCEPINFO*) {
        if (call.id == 202) {
            r->vt = VT_I2;
            r->iVal = count;
        } else {
            r->vt = VT_DISPATCH;
            r->pdispVal = new FakeDispatch("item");
        }
        return S_OK;
    };
    return fake;
}
std::string Ids(const FakeDispatch* fake)
{
    std::string out;
    for (const RecordedCall& c : fake->calls) {
        if (!out.empty()) out += ' ';
        out += std::to_string(c.id);
        if (!c.args.empty()) out += "(" + std::to_string(c.args[0].number) + ")";
    }
    return out;
}
} // namespace

TEST_F(DriverTest, CollectionLoopFormsCallTheToolForEachItemAndNoneWhenEmpty)
{
    // The four loop forms of the callers, as they are written over the drivers.
    auto walk = [](IVemoItemCollection& c) {
        for (short i = 1; i <= c.GetCount(); ++i) IVemoItem item(c.GetItem(i));
    };
    auto fixedWalk = [](IVemoItemCollection& c) {
        short count = c.GetCount();
        for (short i = 1; i <= count; ++i) IVemoItem item(c.GetItem(i));
    };
    auto clearing = [](IVemoItemCollection& c) {
        short count = c.GetCount();
        for (short i = 0; i < count; ++i) IVemoItem item(c.GetItem(1));
    };
    auto countOnly = [](IVemoItemCollection& c) { (void)c.GetCount(); };

    struct {
        const char* form;
        std::function<void(IVemoItemCollection&)> loop;
        short count;
        const char* calls;
    } cases[] = {
        {"walk", walk, 0, "202"},
        {"walk", walk, -1, "202"},
        {"walk", walk, -32768, "202"},
        {"walk", walk, 2, "202 203(1) 202 203(2) 202"},
        {"fixed walk", fixedWalk, 0, "202"},
        {"fixed walk", fixedWalk, 2, "202 203(1) 203(2)"},
        {"clearing", clearing, 0, "202"},
        {"clearing", clearing, 2, "202 203(1) 203(1)"},
        {"count only", countOnly, 0, "202"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " of " + std::to_string(c.count));
        FakeDispatch* fake = Collection(c.count);
        IVemoItemCollection collection(fake);
        c.loop(collection);
        EXPECT_EQ(Ids(fake), c.calls);
    }
}

TEST_F(DriverTest, StringCollectionReadsByItsOwnIds)
{
    auto* fake = new FakeDispatch("names");
    fake->answer = [](const RecordedCall& call, VARIANT* r, EXCEPINFO*) {
        if (call.id == 50) {
            r->vt = VT_I2;
            r->iVal = 2;
        } else {
            r->vt = VT_BSTR;
            r->bstrVal = SysAllocStringA(call.args.at(0).number == 1 ? "Vemo" : "C++");
        }
        return S_OK;
    };
    IVemoStringCollection names(fake);
    short count = names.GetCount();
    std::string all;
    for (short i = 1; i <= count; ++i) all += names.GetString(i).str() + ";";
    EXPECT_EQ(all, "Vemo;C++;");
    EXPECT_EQ(Ids(fake), "50 51(1) 51(2)");
}
