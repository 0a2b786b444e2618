// Two small models, written to files and read through the substitute tool into the Base and
// Reference trees, then compared: the fixture of the class, attribute, operation and parameter
// tests. Models are written with Model(...), which wraps the logical view's contents.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/vdmdoc.h"
#include "core/vdmfatal.h"
#include "core/vdmsettings.h"
#include "core/vdmtreecomparer.h"
#include "platform/tool/vemotool.h"
#include "res/resource.h"
#include "tests/core/fake_elements.h"
#include "tests/kinds/tool_sides.h"
#include "kinds/logical/vdmattribute.h"
#include "kinds/logical/vdmclass.h"
#include "kinds/logical/vdmclassparameter.h"
#include "kinds/logical/vdmoperation.h"
#include "kinds/logical/vdmparameter.h"
#include "vemo/vemo_class.h"
#include "vemo/vemo_model.h"

namespace classtest {

// A model file whose logical view holds body; extra goes after the two root packages (the
// root subsystem, enumeration tables).
inline std::string Model(const std::string& body, const std::string& extra = "")
{
    return "(object Model\n  (object Class_Category \"Logical View\" uid \"LV\"\n" + body +
           "\n  )\n  (object Class_Category \"Use Case View\" uid \"UV\")\n" + extra + ")\n";
}

// Where a failure report went, for the tests that make the tool fail.
inline int& FailureReports()
{
    static int reports = 0;
    return reports;
}

class ClassModels : public ToolSides {
protected:
    ClassModels() : ToolSides("parvex-class-") {}

    void SetUp() override
    {
        m_previousFatal = VdmSetFatalReporters({[](COleDispatchException*) { ++FailureReports(); },
                                                [](COleException*) { ++FailureReports(); },
                                                [] { ++FailureReports(); }});
        FailureReports() = 0;
        m_settings = VdmSettings();
        VdmSettings().showIdenticalTreeItems = TRUE;  // the merged items stay in view
        ToolSides::SetUp();
    }
    void TearDown() override
    {
        ToolSides::TearDown();
        VdmSetFatalReporters(m_previousFatal);
        VdmSettings() = m_settings;
    }

    // Reads both sides and compares them, identical items shown.
    void Load(const std::string& baseModel, const std::string& referenceModel)
    {
        m_basePath = Write("base.mdl", baseModel);
        m_referencePath = Write("reference.mdl", referenceModel);
        ASSERT_TRUE(doc.ReadModelSide(SideReference, reference, referenceTool, m_referencePath, &VdmModel::MakeRoot));
        ASSERT_TRUE(doc.ReadModelSide(SideBase, base, baseTool, m_basePath, &VdmModel::MakeRoot));
        ASSERT_TRUE(doc.CompareSides(difference, TRUE));
    }

    // The item under the tree's root reached by the texts of path, joined by " > ".
    static HTREEITEM Find(const CTreeCtrl& tree, const std::string& path)
    {
        HTREEITEM item = tree.GetRootItem();
        std::stringstream parts(path);
        std::string part;
        while (item && std::getline(parts, part, '>')) {
            part = part.substr(part.find_first_not_of(' '));
            part = part.substr(0, part.find_last_not_of(' ') + 1);
            HTREEITEM child = tree.GetChildItem(item);
            while (child && std::string(tree.GetItemText(child)) != part) child = tree.GetNextSiblingItem(child);
            item = child;
        }
        EXPECT_TRUE(item) << "no item " << path;
        return item;
    }
    int State(const std::string& path) { return StateOf(difference, Find(difference, path)); }

    // The lines of the Difference tree below the logical view, "DEPTH STATE TEXT".
    std::vector<std::string> LogicalLines() { return SubtreeLines(difference, "Logical View"); }
    static std::vector<std::string> SubtreeLines(const CTreeCtrl& tree, const std::string& path)
    {
        return LinesBelow(tree, Find(tree, path), [&](HTREEITEM item) {
            return std::to_string(StateOf(tree, item)) + " " + std::string(tree.GetItemText(item));
        });
    }
    // The items below top as lines "DEPTH IMAGE KIND TEXT".
    static std::vector<std::string> KindLinesBelow(const CTreeCtrl& tree, HTREEITEM top)
    {
        return LinesBelow(tree, top, [&](HTREEITEM item) {
            int image = 0, selected = 0;
            tree.GetItemImage(item, image, selected);
            return std::to_string(image) + " " + std::to_string(BridgeOf(tree, item)->m_kind) + " " +
                   std::string(tree.GetItemText(item));
        });
    }
    // The items below top, each as "DEPTH " and line(item), depth counted from top.
    template <class Line>
    static std::vector<std::string> LinesBelow(const CTreeCtrl& tree, HTREEITEM top, Line line)
    {
        std::vector<std::string> out;
        int topDepth = -1;  // -1: outside the subtree
        ForEachLine(tree, [&](HTREEITEM item, int depth) {
            if (topDepth >= 0 && depth <= topDepth) topDepth = -1;
            if (item == top)
                topDepth = depth;
            else if (topDepth >= 0)
                out.push_back(std::to_string(depth - topDepth) + " " + line(item));
        });
        return out;
    }

    // The element rows of one side's item as "KIND|NAME|VALUE".
    std::vector<std::string> Rows(CTreeCtrl& tree, const std::string& path, BOOL withToolProperties = FALSE)
    {
        VdmRows rows;
        EXPECT_TRUE(BridgeOf(tree, Find(tree, path))->m_base->GetProperties(rows, withToolProperties));
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            out.push_back(std::to_string(rows[i].m_kind) + "|" + std::string(rows[i].m_name) + "|" +
                          std::string(rows[i].m_value));
        return out;
    }

    // Selects the item of that tree and merges it.
    BOOL Merge(CTreeCtrl& view, const std::string& path, BOOL referenceOnly, BOOL changed, BOOL deep)
    {
        view.SelectItem(Find(view, path));
        return VdmTreeComparer(doc).SelectiveMerge(view, referenceOnly, changed, deep);
    }

    // Saves the base model and compares the saved file afresh with the reference: the Difference
    // lines of the new comparison, identical items hidden. Ends the current comparison's document
    // as the current one, so it comes last in a test.
    std::vector<std::string> SaveAndCompareAgain()
    {
        EXPECT_TRUE(VdmDoc::SaveBaseSide(baseTool, VdmFileType::Model, nullptr));
        return CompareAfresh(m_basePath, m_referencePath);
    }

    std::string BaseFile()
    {
        std::ifstream in(m_basePath.str());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CString m_basePath, m_referencePath;
    VdmFatalReporters m_previousFatal{};
    VdmSettingValues m_settings;
};

}  // namespace classtest
