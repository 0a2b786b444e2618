// Diagrams, the views that place elements on them, and notes.
#include "tests/tool/tooltest.h"

namespace {

// Places model elements on diagrams and reads back the views that stand for them there. A diagram
// finds the view of an element with the element itself as the key; the view carries position and
// extent, while the shown lists answer with the elements. Taking an element off a diagram ends its
// view but leaves the element in the model, which several tests check by counting the model's own
// lists. Notes are views with a text and no element behind them. The last test saves views and
// notes and reads them in a second instance.
constexpr DISPID kActiveModel = 209, kRootCategory = 422, kDeployment = 420, kAddProcessor = 424, kAddDevice = 426;
constexpr DISPID kAddClass = 421, kAddClassDiagram = 422, kAddCategory = 423, kAddScenarioDiagram = 430,
                 kAddUseCase = 448, kClassDiagrams = 416;
// Every diagram.
constexpr DISPID kViewOf = 207, kAddNoteView = 218, kNoteViews = 220;
// Class diagram.
constexpr DISPID kShowClass = 412, kShowCategory = 413, kShownClasses = 416, kShownCategories = 417,
                 kShowAssociation = 418, kHideClass = 419, kShownAssociations = 422, kShowUseCase = 423,
                 kShownUseCases = 425, kIsUseCaseDiagram = 426;
// Views and notes.
constexpr DISPID kPosition1 = 202, kPosition2 = 203, kExtent1 = 204, kExtent2 = 205, kText = 423, kNoteType = 424;

class Diagrams : public ModelTest {
protected:
    void SetUp() override
    {
        // pkg comes from the base fixture, so the base SetUp must run before a diagram can be
        // added to it.
        ModelTest::SetUp();
        diagram = pkg.CallObj(kAddClassDiagram, VTS_BSTR, "Main");
    }
    void ReleaseOwn() override { diagram.ReleaseDispatch(); }
    // Answers true when the diagram changed and false when it did not. The member is a parameter,
    // so the same helper also hides, with kHideClass.
    bool Show(DISPID id, D& e) { return diagram.CallBool(id, VTS_DISPATCH, static_cast<LPDISPATCH>(e)); }
    D diagram;
};

TEST_F(Diagrams, ClassDiagramShowsEachElementOnceInPlacementOrder)
{
    D a = pkg.CallObj(kAddClass, VTS_BSTR, "A"), b = pkg.CallObj(kAddClass, VTS_BSTR, "B");
    D sub = pkg.CallObj(kAddCategory, VTS_BSTR, "Sub");
    D uc = pkg.CallObj(kAddUseCase, VTS_BSTR, "Buy");
    D assoc = a.CallObj(429, VTS_BSTR VTS_BSTR, "r", "B");
    EXPECT_EQ(pkg.Obj(kClassDiagrams).Names(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(diagram.CallBool(kIsUseCaseDiagram));
    // An element that is not on the diagram has no view, and asking for it is no error.
    EXPECT_EQ(diagram.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a)).m_lpDispatch, nullptr);

    // B is placed first although A was made first, so the list {B, A} below can only come from the
    // order of placing.
    EXPECT_TRUE(Show(kShowClass, b));
    EXPECT_TRUE(Show(kShowClass, a));
    EXPECT_FALSE(Show(kShowClass, a)); // already shown: the one view stays
    EXPECT_TRUE(Show(kShowCategory, sub));
    EXPECT_TRUE(Show(kShowUseCase, uc));
    EXPECT_TRUE(Show(kShowAssociation, assoc));
    EXPECT_EQ(diagram.CallObj(kShownClasses).Names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(diagram.CallObj(kShownCategories).Names(), std::vector<std::string>{"Sub"});
    EXPECT_EQ(diagram.CallObj(kShownUseCases).Names(), std::vector<std::string>{"Buy"});
    EXPECT_EQ(diagram.CallObj(kShownAssociations).Count(), 1);

    D view = diagram.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a));
    ASSERT_TRUE(view.m_lpDispatch);
    // The same pointer on a second request shows that the view is one lasting object and not made
    // anew for each call.
    EXPECT_EQ(diagram.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a)).m_lpDispatch, view.m_lpDispatch);
    // The values go to the consecutive members 202 to 205, kPosition1 to kExtent2, which is why g
    // can be added to the first. They include both ends of the 16-bit range.
    const short geometry[] = {-32768, 17, 0, 32767};
    for (int g = 0; g < 4; ++g) view.PutShort(kPosition1 + g, geometry[g]);
    // Reading starts only after all four are written, so a member that overwrote another would
    // show.
    for (int g = 0; g < 4; ++g) EXPECT_EQ(view.Short(kPosition1 + g), geometry[g]);

    // An element of the wrong kind is refused; no object changes nothing and raises nothing.
    EXPECT_EQ(RaisedBy([&] { Show(kShowClass, sub); }).status, DISP_E_EXCEPTION);
    D none;
    EXPECT_FALSE(Show(kShowClass, none));

    // Removing while walking the collection fetched once takes every class off.
    D shown = diagram.CallObj(kShownClasses);
    // shown keeps its two entries while classes are hidden, so i runs over 1 and 2. If the
    // collection followed the diagram, its count would drop to 1 after the first pass and the loop
    // would end with A still on the diagram.
    for (short i = 1; i <= shown.Count(); ++i) {
        D c = shown.Item(i);
        EXPECT_TRUE(Show(kHideClass, c));
    }
    EXPECT_EQ(diagram.CallObj(kShownClasses).Count(), 0);
    EXPECT_EQ(diagram.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a)).m_lpDispatch, nullptr);
    EXPECT_EQ(pkg.Obj(413).Count(), 2); // the classes stay in the model
    // The test still holds a reference to the view, but a removed view raises instead of answering
    // with its old numbers.
    EXPECT_EQ(RaisedBy([&] { view.Short(kPosition1); }).status, DISP_E_EXCEPTION); // the view is gone
}

TEST_F(Diagrams, NotesTakeTheTextAsNameAndText)
{
    D note = diagram.CallObj(kAddNoteView, VTS_BSTR VTS_I2, "Remember", short(-3));
    EXPECT_EQ(note.Str(100), "Remember");
    EXPECT_EQ(note.Str(kText), "Remember");
    short type = 0;
    // The type is read by a method call with a short result, hence InvokeHelper with
    // DISPATCH_METHOD and VT_I2 writing into type. The -3 must keep its sign.
    note.InvokeHelper(kNoteType, DISPATCH_METHOD, VT_I2, &type, nullptr);
    EXPECT_EQ(type, -3);
    // Name and text start out equal but are separate: changing the text leaves the name at
    // "Remember".
    note.Put(kText, "Changed");
    EXPECT_EQ(note.Str(100), "Remember");
    note.PutShort(kPosition2, 40);
    EXPECT_EQ(note.Short(kPosition2), 40);
    EXPECT_EQ(diagram.CallObj(kNoteViews).Item(1).m_lpDispatch, note.m_lpDispatch);
    // Every kind of diagram has notes.
    D sd = pkg.CallObj(kAddScenarioDiagram, VTS_BSTR VTS_I2, "Seq", short(1));
    short sdType = 0;
    sd.InvokeHelper(418, DISPATCH_METHOD, VT_I2, &sdType, nullptr);
    EXPECT_EQ(sdType, 1);
    sd.CallObj(kAddNoteView, VTS_BSTR VTS_I2, "n", short(0));
    EXPECT_EQ(sd.CallObj(kNoteViews).Count(), 1);
}

TEST_F(Diagrams, DeploymentDiagramPlacesNodesSecondPositionFirst)
{
    D dd = model.Obj(kDeployment);
    D cpu = model.CallObj(kAddProcessor, VTS_BSTR, "Server");
    D disk = model.CallObj(kAddDevice, VTS_BSTR, "Disk");
    EXPECT_EQ(dd.CallObj(411).Count(), 0); // made, not yet placed
    EXPECT_EQ(model.CallObj(436).Count(), 1);
    // The first number after the element becomes position 2 and the second position 1: 120 is read
    // from kPosition2 and -40 from kPosition1. Passing them in the order of the member names would
    // swap the two.
    D v = dd.CallObj(413, VTS_DISPATCH VTS_I2 VTS_I2, static_cast<LPDISPATCH>(cpu), short(120), short(-40));
    EXPECT_EQ(v.Short(kPosition2), 120);
    EXPECT_EQ(v.Short(kPosition1), -40);
    dd.CallObj(414, VTS_DISPATCH VTS_I2 VTS_I2, static_cast<LPDISPATCH>(disk), short(1), short(2));
    EXPECT_EQ(dd.CallObj(411).Names(), std::vector<std::string>{"Server"});
    EXPECT_EQ(dd.CallObj(412).Names(), std::vector<std::string>{"Disk"});
    EXPECT_TRUE(dd.CallBool(415, VTS_DISPATCH, static_cast<LPDISPATCH>(cpu)));
    // The first removal took the view away, so the second finds nothing to remove and answers
    // FALSE without raising.
    EXPECT_FALSE(dd.CallBool(415, VTS_DISPATCH, static_cast<LPDISPATCH>(cpu)));
    EXPECT_EQ(dd.CallObj(411).Count(), 0);
    EXPECT_EQ(model.CallObj(436).Count(), 1);
}

TEST_F(Diagrams, ModuleDiagramGivesViewsAndRemovesThem)
{
    D root = model.Obj(418);
    // Here 418 means three things by the object called: the model gives its root subsystem, a
    // subsystem makes a module diagram, and the diagram lists its shown modules.
    D md = root.CallObj(418, VTS_BSTR, "Components");
    D m = root.CallObj(416, VTS_BSTR, "main.cpp");
    D s = root.CallObj(419, VTS_BSTR, "Core");
    EXPECT_EQ(root.Obj(415).Names(), std::vector<std::string>{"Components"});
    // A module diagram answers with the new view itself, where the class diagram's show members
    // answer with a BOOL.
    D mv = md.CallObj(424, VTS_DISPATCH, static_cast<LPDISPATCH>(m));
    ASSERT_TRUE(mv.m_lpDispatch);
    mv.PutShort(kPosition1, 11);
    // Finding the 11 through the lookup shows that the returned view is the diagram's own and not
    // a copy.
    EXPECT_EQ(md.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(m)).Short(kPosition1), 11);
    D sv = md.CallObj(426, VTS_DISPATCH, static_cast<LPDISPATCH>(s));
    EXPECT_EQ(md.CallObj(418).Names(), std::vector<std::string>{"main.cpp"});
    EXPECT_EQ(md.CallObj(419).Names(), std::vector<std::string>{"Core"});
    D none;
    EXPECT_EQ(md.CallObj(424, VTS_DISPATCH, static_cast<LPDISPATCH>(none)).m_lpDispatch, nullptr);
    // The views are handed back to be removed, and their elements leave the shown lists.
    D views = md.Obj(422);
    ASSERT_EQ(views.Count(), 1);
    EXPECT_EQ(views.Item(1).m_lpDispatch, mv.m_lpDispatch);
    // Removal here takes the view, while kHideClass on a class diagram takes the element.
    EXPECT_TRUE(md.CallBool(425, VTS_DISPATCH, static_cast<LPDISPATCH>(mv)));
    EXPECT_TRUE(md.CallBool(427, VTS_DISPATCH, static_cast<LPDISPATCH>(md.Obj(423).Item(1))));
    EXPECT_EQ(md.CallObj(418).Count(), 0);
    EXPECT_EQ(md.CallObj(419).Count(), 0);
    EXPECT_EQ(root.Obj(412).Count(), 1); // the module stays
}

TEST_F(Diagrams, ViewsAndNotesRoundTripThroughTheFile)
{
    D a = pkg.CallObj(kAddClass, VTS_BSTR, "A");
    Show(kShowClass, a);
    D view = diagram.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a));
    view.PutShort(kPosition1, -7);
    view.PutShort(kExtent2, 300);
    D note = diagram.CallObj(kAddNoteView, VTS_BSTR VTS_I2, "n", short(2));
    // The text holds a real line break. The file can carry it only escaped, since a string there
    // must close on the line it begins on.
    note.Put(kText, "text\nof the note");
    D dd = model.Obj(kDeployment);
    D cpu = model.CallObj(kAddProcessor, VTS_BSTR, "Server");
    dd.CallObj(413, VTS_DISPATCH VTS_I2 VTS_I2, static_cast<LPDISPATCH>(cpu), short(9), short(8));
    std::string path = Path("d.mdl");
    app.CallVoid(215, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);

    D other = NewTool();
    D m = other.CallObj(210, VTS_BSTR, path.c_str());
    ASSERT_TRUE(m.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
    D d = m.Obj(kRootCategory).Obj(kClassDiagrams).Item(1);
    D shown = d.CallObj(kShownClasses);
    ASSERT_EQ(shown.Count(), 1);
    D a2 = shown.Item(1);
    // The lookup uses the class from the loaded model, so it succeeds only if the loaded view is
    // tied to that class.
    D v = d.CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(a2));
    EXPECT_EQ(v.Short(kPosition1), -7);
    EXPECT_EQ(v.Short(kExtent2), 300);
    D n = d.CallObj(kNoteViews).Item(1);
    EXPECT_EQ(n.Str(kText), "text\nof the note");
    short type = 0;
    n.InvokeHelper(kNoteType, DISPATCH_METHOD, VT_I2, &type, nullptr);
    EXPECT_EQ(type, 2);
    D pv = m.Obj(kDeployment).CallObj(kViewOf, VTS_DISPATCH, static_cast<LPDISPATCH>(m.CallObj(436).Item(1)));
    // The node was placed with 9 first and 8 second, so 9 is position 2 and 8 position 1, also
    // after loading.
    EXPECT_EQ(pv.Short(kPosition2), 9);
    EXPECT_EQ(pv.Short(kPosition1), 8);
}

} // namespace
