// Notes on diagrams, served by the substitute tool: what a note's rows show, that only its text
// makes two notes differ, and what its merge and its creation on a base diagram copy.
#include "tests/kinds/tool_sides.h"

#include <memory>

#include "core/vdmfatal.h"
#include "core/vdmkinds.h"
#include "kinds/dynamic/vdmnoteview.h"
#include "kinds/logical/vdmclassdiagram.h"
#include "vemo/vemo_diagram.h"

namespace {

// The notes become the children of the single class diagram "Main", so Notes() can take the first
// diagram without searching for it.
std::string NotesModel(const std::string& notes)
{
    return "(object Model (object Class_Category \"Logical View\" uid \"LV\" (object ClassDiagram \"Main\" uid \"D1\" " +
           notes + ")) (object Class_Category \"Use Case View\" uid \"UV\"))";
}

// Each Notes() call loads one more model and adds its wrappers to the fixture's vectors, so
// wrappers from a base load and a reference load stay alive together until TearDown.
class NoteViews : public ToolSides {
protected:
    NoteViews() : ToolSides("parvex-note-") {}

    void TearDown() override
    {
        // The notes go first, then the diagrams they were read from, and both before
        // ToolSides::TearDown, so that no wrapper outlives what the base fixture takes down.
        m_notes.clear();
        m_diagrams.clear();
        ToolSides::TearDown();
    }

    // Opens the model in tool and wraps the notes of its diagram "Main", in order; the diagram's
    // wrapper is kept for its AddChild, which creates missing notes.
    std::vector<VdmNoteView*> Notes(IVemoApplication& tool, const std::string& notes)
    {
        // The running number gives each load a file of its own (m0.mdl, m1.mdl), so loading the
        // reference does not overwrite the base's file within one test.
        IVemoModel model(tool.LoadModel(Write(("m" + std::to_string(m_files++) + ".mdl").c_str(), NotesModel(notes))));
        IVemoCategory root(model.GetRootCategory());
        IVemoItemCollection diagrams(root.GetClassDiagrams());
        m_diagrams.push_back(std::make_unique<VdmClassDiagram>(diagrams.GetItem(1)));
        IVemoClassDiagram diagram(m_diagrams.back()->m_dispatch);
        // The driver only borrows the wrapper's dispatch pointer. With automatic release left on,
        // its destructor would release a reference that belongs to the wrapper.
        diagram.m_bAutoRelease = FALSE;
        IVemoItemCollection views(diagram.GetNoteViews());
        std::vector<VdmNoteView*> out;
        // The tool's collections count from 1, so the last valid index is GetCount() itself.
        for (short i = 1; i <= views.GetCount(); ++i) {
            m_notes.push_back(std::make_unique<VdmNoteView>(views.GetItem(i)));
            // The raw pointers stay valid when m_notes grows, because only the unique_ptrs move
            // and not the wrappers they own.
            out.push_back(m_notes.back().get());
        }
        return out;
    }
    // The index is that of the Notes() call, counted from 0: a test that loads the base first
    // finds the base's diagram at 0.
    VdmAutoWrapper& Diagram(size_t i) { return *m_diagrams[i]; }

    // Each row becomes "kind|name|value", so one vector comparison checks the order and number of
    // the rows along with their contents.
    static std::vector<std::string> RowsOf(VdmAutoWrapper& note)
    {
        VdmRows rows;
        EXPECT_TRUE(note.GetProperties(rows, TRUE));
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            out.push_back(std::to_string(rows[i].m_kind) + "|" + std::string(rows[i].m_name) + "|" +
                          std::string(rows[i].m_value));
        return out;
    }
    // The order is position1, position2, extent1, extent2, read back from the tool's object and
    // not from the wrapper's rows.
    static std::string Geometry(VdmAutoWrapper& note)
    {
        VdmLent<IVemoNoteView> view(note);
        return std::to_string(view->GetPosition1()) + " " + std::to_string(view->GetPosition2()) + " " +
               std::to_string(view->GetExtent1()) + " " + std::to_string(view->GetExtent2());
    }
    // The order is name, text, unique id, type: the fields that a merge and a creation treat
    // differently.
    static std::string Text(VdmAutoWrapper& note)
    {
        VdmLent<IVemoNoteView> view(note);
        return std::string(view->GetName()) + "|" + std::string(view->GetText()) + "|" + std::string(view->GetUniqueID()) +
               "|" + std::to_string(view->GetNoteType());
    }

private:
    std::vector<std::unique_ptr<VdmClassDiagram>> m_diagrams;
    std::vector<std::unique_ptr<VdmNoteView>> m_notes;
    int m_files = 0;
};

TEST_F(NoteViews, ItemAndRowsShowTheNameTextAndTypeInDecimal)
{
    // In the raw string \n is a backslash and a letter, which is read from the model file as a
    // line break; the expected row below holds the real break. The second note leaves out text and
    // type, which then read as empty and 0.
    auto notes = Notes(baseTool, R"((object Note "first line" uid "N1" text "first line\nsecond" type -3)
                                    (object Note "plain" uid "N2"))");
    ASSERT_EQ(notes.size(), 2u);
    CTreeCtrl tree;
    VdmOwnBridges(tree);
    VdmBridge* data = new VdmBridge(notes[0]);
    ASSERT_TRUE(notes[0]->InsertTreeItem(tree, TVI_ROOT, data));
    HTREEITEM item = tree.GetRootItem();
    // The item shows the note's name. The text has a second line, so showing the text instead
    // would fail here.
    EXPECT_EQ(std::string(tree.GetItemText(item)), "first line");
    EXPECT_EQ(data->m_kind, KindNote);
    EXPECT_EQ(data->m_key, VdmDefaultKey());  // keyless: notes pair in order
    int image = -1, selected = -1;
    tree.GetItemImage(item, image, selected);
    EXPECT_EQ(image, 41);
    EXPECT_EQ(selected, 41);
    // The rows are the same with or without tool properties.
    EXPECT_EQ(RowsOf(*notes[0]), (std::vector<std::string>{"0|Text|first line\nsecond", "0|Type|-3"}));
    EXPECT_EQ(RowsOf(*notes[1]), (std::vector<std::string>{"0|Text|", "0|Type|0"}));
    ++notes[0]->m_refCount;  // the fixture owns the wrapper: the bridge must not delete it
    tree.DeleteAllItems();
}

TEST_F(NoteViews, OnlyTheTextMakesTwoNotesDiffer)
{
    auto b = Notes(baseTool, R"((object Note "a" uid "N1" text "same" type 1 position1 5 extent2 9)
                                (object Note "b" uid "N2" text "same")
                                (object Note "c" uid "N3" text "Same"))");
    // In the first pair everything but the text is different: name, id, type, position1, and both
    // extents, as extent2 is given only in the base.
    auto r = Notes(referenceTool, R"((object Note "other name" uid "X1" text "same" type 7 position1 -5 extent1 3)
                                     (object Note "b" uid "N2" text "same ")
                                     (object Note "c" uid "N3" text "same"))");
    ASSERT_EQ(b.size(), 3u);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(b[0]->IsIdentical(r[0], TRUE));   // name, id, type and place differ
    EXPECT_FALSE(b[1]->IsIdentical(r[1], FALSE));  // a trailing blank
    EXPECT_FALSE(b[2]->IsIdentical(r[2], FALSE));  // case counts
}

TEST_F(NoteViews, MergeCopiesIdTextAndPlaceButKeepsNameAndType)
{
    // Every field has a different value on the two sides, so the result shows which were copied.
    // The negative numbers and 32767, the largest signed 16-bit value, must arrive unchanged.
    auto b = Notes(baseTool, R"((object Note "old" uid "N1" text "old text" type 2 position1 1 position2 2 extent1 3 extent2 4))");
    auto r = Notes(referenceTool,
                   R"((object Note "new" uid "R1" text "new text" type 5 position1 -10 position2 20 extent1 -30 extent2 32767))");
    ASSERT_TRUE(b[0]->MergeFrom(r[0]));
    EXPECT_EQ(Text(*b[0]), "old|new text|R1|2");
    EXPECT_EQ(Geometry(*b[0]), "-10 20 -30 32767");
    // The name and type still differ after the merge, yet the pair counts as identical because the
    // text now agrees.
    EXPECT_TRUE(b[0]->IsIdentical(r[0], TRUE));
}

TEST_F(NoteViews, CreatedOnABaseDiagramWithTheReferenceNameAndType)
{
    auto b = Notes(baseTool, R"((object Note "kept" uid "N1" text "kept"))");
    auto r = Notes(referenceTool, R"((object Note "shown name" uid "R7" text "the text" type 4 position2 8 extent1 6))");
    VdmAutoWrapper* created = NULL;
    // The base was loaded first, so Diagram(0) is its diagram. Unlike a merge into an existing
    // note, creation also takes the name and type from the reference.
    EXPECT_TRUE(Diagram(0).AddChild(&created, r[0]));
    ASSERT_TRUE(created);
    // The new wrapper belongs to the caller. It is deleted at the end of the test body, before
    // TearDown clears the diagram it was made on.
    std::unique_ptr<VdmAutoWrapper> owned(created);
    EXPECT_EQ(Text(*created), "shown name|the text|R7|4");
    // The reference gives only position2 and extent1; the two fields it leaves out come out as 0.
    EXPECT_EQ(Geometry(*created), "0 8 6 0");
    // It went to the end of the base diagram's notes.
    VdmLent<IVemoClassDiagram> diagram(Diagram(0));
    IVemoItemCollection views(diagram->GetNoteViews());
    ASSERT_EQ(views.GetCount(), 2);
    IVemoNoteView last(views.GetItem(2));
    EXPECT_EQ(std::string(last.GetUniqueID()), "R7");
}

}  // namespace
