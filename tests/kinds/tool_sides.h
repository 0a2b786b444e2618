// The Base, Reference and Difference trees of one comparison document, each side served by an
// instance of the substitute tool, and a folder of the test's own for the model files. At the end
// every object the tool handed out must have been released.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/vdmdoc.h"
#include "kinds/logical/vdmmodel.h"
#include "platform/tool/vemotool.h"
#include "res/resource.h"
#include "tests/core/fake_elements.h"
#include "vemo/vemo_model.h"

class ToolSides : public ::testing::Test {
protected:
    // The folder is named from dirPrefix, the process and the test.
    explicit ToolSides(const char* dirPrefix) : m_dirPrefix(dirPrefix) {}

    void SetUp() override
    {
        RegisterParvexResources();
        VemoToolRegisterServer();
        VemoToolResetHooks();
        m_previousReporter = VemoToolSetReporter([](const char*, UINT) {});
        m_live = VemoToolLiveObjects();
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& ch : test)
            if (ch == '/') ch = '-';
        m_dir = std::filesystem::temp_directory_path() /
                (m_dirPrefix + std::to_string(::getpid()) + "-" + test);
        std::filesystem::create_directories(m_dir);
        for (CTreeCtrl* t : {&base, &reference, &difference}) VdmOwnBridges(*t);
        ASSERT_TRUE(baseTool.CreateDispatch("Vemo.Application"));
        ASSERT_TRUE(referenceTool.CreateDispatch("Vemo.Application"));
    }
    void TearDown() override
    {
        base.DeleteAllItems();
        reference.DeleteAllItems();
        difference.DeleteAllItems();
        VemoToolResetHooks();
        baseTool.QuitTool();
        referenceTool.QuitTool();
        baseTool.ReleaseDispatch();
        referenceTool.ReleaseDispatch();
        EXPECT_EQ(VemoToolLiveObjects(), m_live);  // everything the tool handed out was released
        VemoToolSetReporter(m_previousReporter);
        std::filesystem::remove_all(m_dir);
    }

    // Writes a model file into the test's folder and returns its path.
    CString Write(const char* name, const std::string& text)
    {
        std::string path = (m_dir / name).string();
        std::ofstream(path) << text;
        return path.c_str();
    }

    // Compares two model files afresh, in a document and a tool instance of its own, and hands
    // its Difference tree to visit; identical items are shown when showIdentical is set.
    template <class Visit>
    static void CompareAfresh(const CString& basePath, const CString& referencePath, BOOL showIdentical, Visit visit)
    {
        VdmDoc fresh;
        CTreeCtrl b, r, d;
        for (CTreeCtrl* t : {&b, &r, &d}) VdmOwnBridges(*t);
        IVemoApplication tool;
        EXPECT_TRUE(tool.CreateDispatch("Vemo.Application"));
        EXPECT_TRUE(fresh.ReadModelSide(SideReference, r, tool, referencePath, &VdmModel::MakeRoot));
        EXPECT_TRUE(fresh.ReadModelSide(SideBase, b, tool, basePath, &VdmModel::MakeRoot));
        EXPECT_TRUE(fresh.CompareSides(d, showIdentical));
        visit(static_cast<const CTreeCtrl&>(d));
        b.DeleteAllItems();
        r.DeleteAllItems();
        d.DeleteAllItems();
        tool.QuitTool();
    }
    // The lines of a fresh comparison's Difference tree, identical items hidden.
    static std::vector<std::string> CompareAfresh(const CString& basePath, const CString& referencePath)
    {
        std::vector<std::string> lines;
        CompareAfresh(basePath, referencePath, FALSE, [&](const CTreeCtrl& d) { lines = Lines(d); });
        return lines;
    }

    VdmDoc doc;
    CTreeCtrl base, reference, difference;
    IVemoApplication baseTool, referenceTool;
    std::filesystem::path m_dir;

private:
    std::string m_dirPrefix;
    long m_live = 0;
    VemoToolReporter m_previousReporter = nullptr;
};
