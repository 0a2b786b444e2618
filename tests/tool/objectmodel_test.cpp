// The tool's object model as a client sees it through IDispatch.
#include <functional>

#include "tests/tool/tooltest.h"

namespace {

// Element members every interface shares.
constexpr DISPID kName = 100, kSetUid = 101, kUid = 102, kWriteProp = 110, kReadProp = 119, kPropSet = 123,
                 kPropSetNames = 130, kDoc = 203, kStereotype = 212, kExtDocs = 213, kAddExtDoc = 214,
                 kDeleteExtDoc = 215;
// Application and model.
constexpr DISPID kActiveModel = 209, kLoadModel = 210, kCreateNewModel = 211, kQuitTool = 212,
                 kSecondRoot = 417, kRootSubsystem = 418, kDeployment = 420, kRootCategory = 422,
                 kModelFileName = 423;
// Category.
constexpr DISPID kGlobal = 412, kClasses = 413, kCategories = 414, kClassDiagrams = 416, kAddClass = 421,
                 kAddCategory = 423, kAddScenarioDiagram = 430, kScenarioDiagrams = 418, kIsLoaded = 438,
                 kIsRootPackage = 621, kIsControlled = 12433, kIsModifiable = 12438;

using ObjectModel = ToolTest;

// The inner block ends the lifetime of every local before ExpectAllReleased runs; the objects held
// in app, model and the others would otherwise still be in scope at that check. The other tests
// that end in ExpectAllReleased are built the same way.
TEST_F(ObjectModel, NewInstanceHasAnEmptyModelWithItsFixedParts)
{
    {
        D app = NewTool();
        D model = app.Obj(kActiveModel);
        EXPECT_EQ(model.Str(kName), "");
        EXPECT_EQ(model.CallStr(kModelFileName), "");
        D root = model.Obj(kRootCategory);
        D second = model.Obj(kSecondRoot);
        // ASSERT rather than EXPECT, because the lines below call through both objects; a failure
        // leaves the test at once and skips the release check too.
        ASSERT_TRUE(root.m_lpDispatch && second.m_lpDispatch);
        EXPECT_NE(root.CallStr(kUid), second.CallStr(kUid));
        EXPECT_TRUE(root.CallBool(kIsRootPackage));
        EXPECT_TRUE(root.CallBool(kIsLoaded));
        EXPECT_FALSE(root.CallBool(kIsControlled));
        EXPECT_TRUE(root.CallBool(kIsModifiable));
        EXPECT_TRUE(model.Obj(kRootSubsystem).m_lpDispatch != nullptr);
        EXPECT_TRUE(model.Obj(kDeployment).m_lpDispatch != nullptr);
        // One object per tool object: the same pointer on every call.
        EXPECT_EQ(app.Obj(kActiveModel).m_lpDispatch, model.m_lpDispatch);

        // Each creation is an instance of its own, with a model of its own.
        D other = NewTool();
        // Comparing addresses proves something here because model is still held, so its address
        // cannot have been reused for the other instance's model.
        EXPECT_NE(other.Obj(kActiveModel).m_lpDispatch, model.m_lpDispatch);

        // Creating a model makes it the active one. The earlier model is no longer active but is
        // still held, and it must go on answering, as the kUid call on it below shows.
        D fresh = app.CallObj(kCreateNewModel);
        EXPECT_EQ(app.Obj(kActiveModel).m_lpDispatch, fresh.m_lpDispatch);
        EXPECT_NE(fresh.CallStr(kUid), model.CallStr(kUid));
    }
    ExpectAllReleased();
}

TEST_F(ObjectModel, CategoryAddsChildrenAndCollectionsAreSnapshots)
{
    {
        D app = NewTool();
        D root = app.Obj(kActiveModel).Obj(kRootCategory);
        D before = root.Obj(kClasses);
        D a = root.CallObj(kAddClass, VTS_BSTR, "A");
        D b = root.CallObj(kAddClass, VTS_BSTR, "B");
        D sub = root.CallObj(kAddCategory, VTS_BSTR, "Sub");
        EXPECT_FALSE(sub.CallBool(kIsRootPackage));
        EXPECT_EQ(before.Count(), 0); // fetched before the additions
        D classes = root.Obj(kClasses);
        EXPECT_EQ(classes.Names(), (std::vector<std::string>{"A", "B"}));
        // Item counts from 1, and it yields the very object that AddClass returned, not a second
        // object for the same class.
        EXPECT_EQ(classes.Item(1).m_lpDispatch, a.m_lpDispatch);
        EXPECT_EQ(root.Obj(kCategories).Names(), std::vector<std::string>{"Sub"});
        EXPECT_NE(a.CallStr(kUid), b.CallStr(kUid));
        EXPECT_EQ(a.CallStr(kUid).GetLength(), b.CallStr(kUid).GetLength());

        // The VTS string gives the type of each argument after it, in order, so the two must be
        // changed together.
        D sd = root.CallObj(kAddScenarioDiagram, VTS_BSTR VTS_I2, "Flow", short(1));
        // Ids have a meaning only per interface: 418 is kScenarioDiagrams on a category but
        // kRootSubsystem on the model, so a constant has to match the object it is called on.
        EXPECT_EQ(root.Obj(kScenarioDiagrams).Names(), std::vector<std::string>{"Flow"});
        EXPECT_EQ(root.Obj(kClassDiagrams).Count(), 0);

        root.PutBool(kGlobal, true);
        EXPECT_TRUE(root.Bool(kGlobal));
        a.Put(kName, "A2");
        // A snapshot fixes which elements the collection holds, not their state: classes was
        // fetched before the rename and still shows the new name.
        EXPECT_EQ(classes.Item(1).Str(kName), "A2");
    }
    ExpectAllReleased();
}

TEST_F(ObjectModel, TextSurvivesEveryByteAndEmptyStrings)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    std::string all;
    // Zero is left out because the text is passed through c_str() and would end there, so all
    // holds the 255 values 1 to 255. The counter is an int since an unsigned char could never
    // reach 256 to end the loop.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    for (const std::string& text : {std::string(), std::string("plain"), all}) {
        root.Put(kDoc, text.c_str());
        EXPECT_EQ(root.Str(kDoc).str(), text);
        root.Put(kStereotype, text.c_str());
        EXPECT_EQ(root.Str(kStereotype).str(), text);
    }
}

TEST_F(ObjectModel, SetUniqueIdReidentifiesWithoutCheckingUniqueness)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    D a = root.CallObj(kAddClass, VTS_BSTR, "A");
    EXPECT_TRUE(a.CallBool(kSetUid, VTS_BSTR, "ID-1"));
    EXPECT_EQ(a.CallStr(kUid), "ID-1");
    D b = root.CallObj(kAddClass, VTS_BSTR, "B");
    // Object a is still held and already carries ID-1, yet giving b the same id succeeds and takes
    // effect.
    EXPECT_TRUE(b.CallBool(kSetUid, VTS_BSTR, "ID-1"));
    EXPECT_EQ(b.CallStr(kUid), "ID-1");
}

TEST_F(ObjectModel, PropertySetsAreCreatedByWritingAndReadInOrder)
{
    {
        D app = NewTool();
        D root = app.Obj(kActiveModel).Obj(kRootCategory);
        // Reading a property that was never written gives an empty string and raises nothing, so
        // the result alone cannot tell a missing property from one written as empty.
        EXPECT_EQ(root.CallStr(kReadProp, VTS_BSTR VTS_BSTR, "cg", "x"), "");
        EXPECT_EQ(root.CallObj(kPropSetNames).Short(50), 0);
        // Asking for an unknown set yields an empty collection, not a null object. It does not
        // create the set either: after the writes below there are two names, cg and idl, and no
        // "none".
        EXPECT_EQ(root.CallObj(kPropSet, VTS_BSTR, "none").Count(), 0);

        EXPECT_TRUE(root.CallBool(kWriteProp, VTS_BSTR VTS_BSTR VTS_BSTR, "cg", "x", "1"));
        EXPECT_TRUE(root.CallBool(kWriteProp, VTS_BSTR VTS_BSTR VTS_BSTR, "cg", "y", "2"));
        // The second write to x replaces the value in place. The set therefore reads x=3, y=2,
        // with x still first, and not three entries.
        EXPECT_TRUE(root.CallBool(kWriteProp, VTS_BSTR VTS_BSTR VTS_BSTR, "cg", "x", "3"));
        // An empty value is still a write: it is enough to bring the set idl into being.
        EXPECT_TRUE(root.CallBool(kWriteProp, VTS_BSTR VTS_BSTR VTS_BSTR, "idl", "z", ""));

        D names = root.CallObj(kPropSetNames);
        ASSERT_EQ(names.Short(50), 2);
        EXPECT_EQ(names.CallStr(51, VTS_I2, short(1)), "cg");
        EXPECT_EQ(names.CallStr(51, VTS_I2, short(2)), "idl");
        D set = root.CallObj(kPropSet, VTS_BSTR, "cg");
        ASSERT_EQ(set.Count(), 2);
        EXPECT_EQ(set.Item(1).Str(202), "x");
        EXPECT_EQ(set.Item(1).Str(203), "3");
        EXPECT_EQ(set.Item(2).Str(202), "y");
        EXPECT_EQ(root.CallStr(kReadProp, VTS_BSTR VTS_BSTR, "cg", "y"), "2");
    }
    ExpectAllReleased();
}

// Both ways callers empty the external documents: removing item 1 as often as the count first
// read, and walking items 1 to a re-read count while removing item 1.
enum class Emptying { ItemOneCountTimes, WalkReReadCount };

class ExternalDocuments : public ToolTest, public ::testing::WithParamInterface<Emptying> {};

TEST_P(ExternalDocuments, EmptyingLeavesNone)
{
    {
        D app = NewTool();
        D root = app.Obj(kActiveModel).Obj(kRootCategory);
        root.CallObj(kAddExtDoc, VTS_BSTR VTS_I2, "/doc/a.txt", short(1));
        root.CallObj(kAddExtDoc, VTS_BSTR VTS_I2, "http://x", short(2));
        root.CallObj(kAddExtDoc, VTS_BSTR VTS_I2, "/doc/c.txt", short(1));
        // Unlike the class collection, this one is live: docs is fetched once, and its count falls
        // as documents are deleted through root. Both loops below rely on that.
        D docs = root.Obj(kExtDocs);
        ASSERT_EQ(docs.Count(), 3);
        EXPECT_EQ(docs.Item(1).Str(1), "/doc/a.txt");
        // Member 4 tells the two kinds apart: false for the entry added with 1, whose text is read
        // through member 1, and true for the one added with 2, read through member 2.
        EXPECT_FALSE(docs.Item(1).CallBool(4));
        EXPECT_EQ(docs.Item(2).Str(2), "http://x");
        EXPECT_TRUE(docs.Item(2).CallBool(4));

        if (GetParam() == Emptying::ItemOneCountTimes) {
            // The count must be read once, before the loop. Read again in the condition it would
            // go 3, 2, 1 while i goes 0, 1, 2, and the loop would stop with one document left.
            short n = docs.Count();
            for (short i = 0; i < n; ++i) {
                D doc = docs.Item(1);
                EXPECT_TRUE(root.CallBool(kDeleteExtDoc, VTS_DISPATCH, static_cast<LPDISPATCH>(doc)));
            }
        } else {
            // There is no increment on purpose: i stays 1 while the count goes 3, 2, 1, 0. The
            // loop ends only because each deletion shrinks docs.
            for (short i = 1; i <= docs.Count();) {
                D doc = docs.Item(i);
                root.CallBool(kDeleteExtDoc, VTS_DISPATCH, static_cast<LPDISPATCH>(doc));
            }
        }
        EXPECT_EQ(docs.Count(), 0);
        EXPECT_EQ(root.Obj(kExtDocs).Count(), 0);
    }
    ExpectAllReleased();
}
INSTANTIATE_TEST_SUITE_P(BothWays, ExternalDocuments,
                         ::testing::Values(Emptying::ItemOneCountTimes, Emptying::WalkReReadCount),
                         [](const ::testing::TestParamInfo<Emptying>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so a further Emptying value
                             // needs a name of its own here.
                             return info.param == Emptying::ItemOneCountTimes ? "item_one_count_times" : "walk_re_read_count";
                         });

TEST_F(ObjectModel, DeletedDocumentIsGoneAndDeletingAgainChangesNothing)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    D doc = root.CallObj(kAddExtDoc, VTS_BSTR VTS_I2, "/a", short(1));
    EXPECT_TRUE(root.CallBool(kDeleteExtDoc, VTS_DISPATCH, static_cast<LPDISPATCH>(doc)));
    // Deleting twice is reported by a false result, not by an exception. Using the deleted
    // document itself, as in the next line, does raise one.
    EXPECT_FALSE(root.CallBool(kDeleteExtDoc, VTS_DISPATCH, static_cast<LPDISPATCH>(doc)));
    Raised r = RaisedBy([&] { doc.Str(1); });
    EXPECT_EQ(r.status, DISP_E_EXCEPTION);
    EXPECT_NE(r.description.find("no longer exists"), std::string::npos);
}

// Misuse raises DISP_E_EXCEPTION with code, description naming the member, help file and source.
TEST_F(ObjectModel, MisuseRaisesDispatchExceptions)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    root.CallObj(kAddClass, VTS_BSTR, "A");
    // The collection holds exactly one class, which the table depends on: 2 is the first index
    // past the end, and the expected range reads 1..1.
    D classes = root.Obj(kClasses);
    // Each call is stored and run later inside RaisedBy. The lambdas capture by reference, so app,
    // root and classes must outlive the table. The last field is searched for as a part of the
    // description, not compared whole.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* inDescription;
    } cases[] = {
        {"index 0", [&] { classes.Item(0); }, "IVemoItemCollection::GetItem: index 0"},
        {"index past the end", [&] { classes.Item(2); }, "index 2 is outside 1..1"},
        {"negative index", [&] { classes.Item(-32768); }, "index -32768"},
        {"document kind", [&] { root.CallObj(kAddExtDoc, VTS_BSTR VTS_I2, "x", short(3)); }, "AddExternalDocument"},
        {"wrong argument type", [&] { root.CallObj(kAddClass, VTS_DISPATCH, static_cast<LPDISPATCH>(app)); },
         "IVemoCategory::AddClass: argument 1 must be a string"},
        {"save without a file", [&] { app.CallVoid(214, VTS_BOOL, TRUE); }, "the model has no file"},
    };
    for (auto& c : cases) {
        Raised r = RaisedBy(c.call);
        // EXPECT lets the remaining cases run after a failure, and the label tells which one
        // failed.
        EXPECT_EQ(r.status, DISP_E_EXCEPTION) << c.what;
        EXPECT_NE(r.code, 0) << c.what;
        EXPECT_NE(r.description.find(c.inDescription), std::string::npos) << c.what << ": " << r.description;
        EXPECT_EQ(r.source, "Vemo.Application") << c.what;
        EXPECT_FALSE(r.helpFile.empty()) << c.what;
    }
    // A member the interface does not have is no dispatch exception.
    EXPECT_EQ(RaisedBy([&] { root.CallVoid(9999); }).status, DISP_E_MEMBERNOTFOUND);
}

TEST_F(ObjectModel, NoCollectionHoldsMoreThan32767)
{
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    // The limit is the largest value of a short, the type in which counts are handled. Equal names
    // are no obstacle: every category added here is called "P".
    for (int i = 0; i < 32767; ++i) root.CallObj(kAddCategory, VTS_BSTR, "P").ReleaseDispatch();
    EXPECT_EQ(root.Obj(kCategories).Count(), 32767);
    Raised r = RaisedBy([&] { root.CallObj(kAddCategory, VTS_BSTR, "P"); });
    EXPECT_EQ(r.status, DISP_E_EXCEPTION);
    EXPECT_NE(r.description.find("32767"), std::string::npos);
    // The refused addition leaves the category as it was, at the full count.
    EXPECT_EQ(root.Obj(kCategories).Count(), 32767);
    // The count-only model-wide list of packages (root packages included) stops at 32,767.
    EXPECT_EQ(app.Obj(kActiveModel).CallObj(432).Count(), 32767);
}

TEST_F(ObjectModel, QuitInstanceAnswersServerUnavailable)
{
    D app = NewTool();
    // Fetched before quitting, to show that an object the client already holds stops answering as
    // well, not just the application object.
    D model = app.Obj(kActiveModel);
    app.CallVoid(kQuitTool);
    EXPECT_EQ(RaisedBy([&] { app.Obj(kActiveModel); }).status, RPC_E_SERVER_UNAVAILABLE);
    EXPECT_EQ(RaisedBy([&] { model.Str(kName); }).status, RPC_E_SERVER_UNAVAILABLE);
    // Another instance is not affected.
    D other = NewTool();
    EXPECT_EQ(other.Obj(kActiveModel).Str(kName), "");
}

TEST_F(ObjectModel, LoadOfAMissingFileGivesNoModelAndShowsWhy)
{
    D app = NewTool();
    D before = app.Obj(kActiveModel);
    // A failed load returns a null object instead of raising. The temporary from Path lives until
    // the end of the full statement, so the pointer from c_str() stays valid during the call.
    D model = app.CallObj(kLoadModel, VTS_BSTR, Path("none.mdl").c_str());
    EXPECT_EQ(model.m_lpDispatch, nullptr);
    // The failed load leaves the former model active.
    EXPECT_EQ(app.Obj(kActiveModel).m_lpDispatch, before.m_lpDispatch);
    // ASSERT guards the access to the first message below; exactly one is expected, and it must
    // name the full path.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(Path("none.mdl")), std::string::npos);
}

} // namespace
