// Model and unit files: what the tool writes it reads back as the same model; what it cannot
// read it refuses with the file, the line and what it expected.
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <csignal>
#include <cstring>

#include "platform/tool/element.h"
#include "tests/tool/tooltest.h"

namespace {

constexpr DISPID kActiveModel = 209, kLoadModel = 210, kSaveModel = 214, kSaveModelAs = 215;
constexpr DISPID kRootCategory = 422, kSecondRoot = 417, kModelFileName = 423;
constexpr DISPID kAddClass = 421, kAddCategory = 423, kClasses = 413, kCategories = 414, kGlobal = 412;
constexpr DISPID kIsLoaded = 438, kIsControlled = 12433, kMakeUnit = 12434, kReloadUnit = 12436,
                 kFileName = 12441, kSaveUnitAs = 12443;

// Everything a client can read of a package tree, as text, so that two models compare whole.
void Dump(D& e, std::string& out, int depth)
{
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    out += pad + e.Str(100).str() + " uid=" + e.CallStr(102).str() + " st=" + e.Str(212).str() +
           " doc=" + e.Str(203).str() + "\n";
    D docs = e.Obj(213);
    for (short i = 1; i <= docs.Count(); ++i) {
        D d = docs.Item(i);
        out += pad + " doc " + (d.CallBool(4) ? "link " + d.Str(2).str() : "file " + d.Str(1).str()) + "\n";
    }
    D names = e.CallObj(130);
    for (short i = 1; i <= names.Short(50); ++i) {
        CString set = names.CallStr(51, VTS_I2, i);
        D props = e.CallObj(123, VTS_BSTR, static_cast<LPCTSTR>(set));
        for (short j = 1; j <= props.Count(); ++j)
            out += pad + " prop " + set.str() + "." + props.Item(j).Str(202).str() + "=" + props.Item(j).Str(203).str() + "\n";
    }
}

void DumpPackage(D& p, std::string& out, int depth)
{
    Dump(p, out, depth);
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + " global=" + std::to_string(p.Bool(kGlobal)) + "\n";
    D classes = p.Obj(kClasses);
    for (short i = 1; i <= classes.Count(); ++i) {
        D c = classes.Item(i);
        Dump(c, out, depth + 1);
    }
    D cats = p.Obj(kCategories);
    for (short i = 1; i <= cats.Count(); ++i) {
        D c = cats.Item(i);
        DumpPackage(c, out, depth + 1);
    }
}

std::string DumpModel(D& model)
{
    std::string out;
    Dump(model, out, 0);
    D root = model.Obj(kRootCategory);
    DumpPackage(root, out, 1);
    D second = model.Obj(kSecondRoot);
    DumpPackage(second, out, 1);
    return out;
}

using ModelFile = ToolTest;

TEST_F(ModelFile, WrittenModelLoadsAsTheSameModel)
{
    std::string path = Path("m.mdl");
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    std::string written;
    {
        D app = NewTool();
        D model = app.Obj(kActiveModel);
        model.Put(212, "modelStereo");
        model.CallBool(110, VTS_BSTR VTS_BSTR VTS_BSTR, "default", "version", "3");
        D root = model.Obj(kRootCategory);
        root.Put(203, ("line 1\nline \"2\"\t\\ end\n" + all).c_str());
        root.PutBool(kGlobal, true);
        D sub = root.CallObj(kAddCategory, VTS_BSTR, "Sub \"quoted\"");
        sub.Put(212, "boundary");
        sub.CallObj(214, VTS_BSTR VTS_I2, "/docs/sub.txt", short(1));
        sub.CallObj(214, VTS_BSTR VTS_I2, "http://example.org/x", short(2));
        D cls = sub.CallObj(kAddClass, VTS_BSTR, "Customer");
        cls.CallBool(110, VTS_BSTR VTS_BSTR VTS_BSTR, "cg", "Generate", "True");
        cls.CallBool(110, VTS_BSTR VTS_BSTR VTS_BSTR, "cg", "Empty", "");
        cls.CallBool(110, VTS_BSTR VTS_BSTR VTS_BSTR, "idl", "x", all.c_str());
        cls.CallBool(101, VTS_BSTR, "3A1F0000CUSTOMER");
        root.CallObj(kAddClass, VTS_BSTR, "");
        model.Obj(kSecondRoot).CallObj(kAddCategory, VTS_BSTR, "Actors");
        app.CallVoid(kSaveModelAs, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
        EXPECT_EQ(model.Str(100), path.c_str());
        EXPECT_EQ(model.CallStr(kModelFileName), path.c_str());
        written = DumpModel(model);
    }
    std::string text = Read(path);
    {
        D app = NewTool();
        D model = app.CallObj(kLoadModel, VTS_BSTR, path.c_str());
        ASSERT_TRUE(model.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
        EXPECT_EQ(model.Str(100), path.c_str());
        EXPECT_EQ(app.Obj(kActiveModel).m_lpDispatch, model.m_lpDispatch);
        EXPECT_EQ(DumpModel(model), written);
        // Saved again unchanged, the file is the same byte for byte.
        app.CallVoid(kSaveModel, VTS_BOOL, TRUE);
        EXPECT_EQ(Read(path), text);
    }
    ExpectAllReleased();
}

TEST_F(ModelFile, HandWrittenModelLoads)
{
    std::string path = Path("hand.mdl");
    Write(path, "; a model written by hand\n"
                "(object Model\n"
                "  (object Class_Category \"Logical View\"\n"
                "    uid \"L1\"\n"
                "    global TRUE\n"
                "    (object Class \"Order\" uid \"C1\" documentation \"An order.\\nSecond line.\"\n"
                "      (object PropertySet \"cg\" (object Property \"a\" \"b\")))\n"
                "    (object Class \"Line\"))  ; no uid: the tool gives one\n"
                "  (object Class_Category \"Use Case View\" uid \"U1\"))\n");
    D app = NewTool();
    D model = app.CallObj(kLoadModel, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
    D root = model.Obj(kRootCategory);
    EXPECT_TRUE(root.Bool(kGlobal));
    EXPECT_EQ(root.CallStr(102), "L1");
    D classes = root.Obj(kClasses);
    EXPECT_EQ(classes.Names(), (std::vector<std::string>{"Order", "Line"}));
    EXPECT_EQ(classes.Item(1).Str(203), "An order.\nSecond line.");
    EXPECT_EQ(classes.Item(1).CallStr(119, VTS_BSTR VTS_BSTR, "cg", "a"), "b");
    EXPECT_FALSE(classes.Item(2).CallStr(102).IsEmpty());
    EXPECT_EQ(model.Obj(kSecondRoot).CallStr(102), "U1");
    // The parts a hand-written file leaves out are there.
    EXPECT_TRUE(model.Obj(418).m_lpDispatch && model.Obj(420).m_lpDispatch);
}

// Two hand-written models that leave out the same parts hold the same parts: same names, same ids.
// An id the file gives to something else is never taken for a part made up.
TEST_F(ModelFile, PartsLeftOutAreTheSameInEveryModel)
{
    std::string first = Path("first.mdl"), second = Path("second.mdl");
    Write(first, "(object Model (object Class_Category \"Logical View\" uid \"L1\"))\n");
    Write(second, "(object Model (object Class_Category \"Logical View\" uid \"L1\" (object Class \"X\" uid \"C\")))\n");
    D app = NewTool();
    D a = app.CallObj(kLoadModel, VTS_BSTR, first.c_str());
    ASSERT_TRUE(a.m_lpDispatch);
    std::string ids[2][3];
    ids[0][0] = std::string(a.Obj(kSecondRoot).CallStr(102));
    ids[0][1] = std::string(a.Obj(418).CallStr(102));
    ids[0][2] = std::string(a.Obj(420).CallStr(102));
    D b = app.CallObj(kLoadModel, VTS_BSTR, second.c_str());
    ASSERT_TRUE(b.m_lpDispatch);
    ids[1][0] = std::string(b.Obj(kSecondRoot).CallStr(102));
    ids[1][1] = std::string(b.Obj(418).CallStr(102));
    ids[1][2] = std::string(b.Obj(420).CallStr(102));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ids[0][i].empty());
        EXPECT_EQ(ids[0][i], ids[1][i]) << i;
    }
    EXPECT_NE(ids[0][0], ids[0][1]);
}

struct BadFile {
    const char* what;
    std::string text;
    const char* expected; // in the message, after the file name
};

class BadModelFile : public ToolTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadModelFile, GivesNoModelAndNamesFileAndLine)
{
    const BadFile& c = GetParam();
    std::string path = Path("bad.mdl");
    Write(path, c.text);
    D app = NewTool();
    D before = app.Obj(kActiveModel);
    D model = app.CallObj(kLoadModel, VTS_BSTR, path.c_str());
    EXPECT_EQ(model.m_lpDispatch, nullptr);
    EXPECT_EQ(app.Obj(kActiveModel).m_lpDispatch, before.m_lpDispatch);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string& m = Messages()[0];
    EXPECT_EQ(m.find("\"" + path + "\""), m.find('"')) << m;
    EXPECT_NE(m.find(c.expected), std::string::npos) << m;
}

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadModelFile,
    ::testing::Values(
        BadFile{"empty", "", "line 1: expected a model, found an empty file"},
        BadFile{"blank", "\n\n  ; only a comment\n", "line 4: expected a model, found an empty file"},
        BadFile{"truncated", "(object Model\n (object Class_Category \"A\"\n  uid \"x\"\n",
                "line 4: expected a field, a form or \")\" closing the package begun on line 2, found the end"},
        BadFile{"truncated string", "(object Model\n (object Class_Category \"A", "line 2: expected a closing quotation mark"},
        BadFile{"unbalanced", "(object Model)\n)\n", "line 2: expected the end of the file, found \")\""},
        BadFile{"unknown form", "(object Model\n\n (object Gadget \"g\"))", "line 3: expected a form that a model can hold, found \"Gadget\""},
        BadFile{"unknown field", "(object Model\n (object Class_Category \"A\" colour \"red\"))", "line 2: expected a field of a package, found the unknown field \"colour\""},
        BadFile{"wrong value type", "(object Model\n (object Class_Category \"A\"\n  global \"yes\"))",
                "line 3: expected TRUE or FALSE for global, found a string"},
        BadFile{"number out of range", "(object Model\n (object Class_Category \"A\"\n (object ScenarioDiagram \"s\" type 40000)))",
                "line 3: expected a number from -32768 to 32767 for type"},
        BadFile{"duplicate unique ids", "(object Model\n (object Class_Category \"A\" uid \"X\")\n (object Class_Category \"B\"\n uid \"X\"))",
                "line 4: expected a unique id of its own, found \"X\" already given on line 2"},
        BadFile{"binary garbage", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10),
                "line 1: found binary data (byte 0x7F) where a form, a field or a value was expected."},
        // An escaped NUL would cut the text wherever it is passed on: refused as a raw one is.
        BadFile{"escaped NUL in a string", "(object Model\n (object Class_Category \"A\\x00B\"))",
                "line 2: expected text, found an escaped NUL (\\x00) in a string"},
        BadFile{"unknown field of an attribute",
                "(object Model\n (object Class_Category \"A\"\n  (object Class \"C\"\n   (object Attribute \"x\" colour \"red\"))))",
                "line 4: expected a field of an attribute, found the unknown field \"colour\""},
        BadFile{"attribute at the top", "(object Attribute \"x\")", "line 1: expected (object Model at the top, found an attribute"},
        BadFile{"binary in a string", std::string("(object Model\n (object Class_Category \"A\x01\"))"), "line 2: expected text, found binary data (byte 0x01)"},
        BadFile{"binary in a long string", "(object Model\n (object Class_Category \"Accounts receivable\x7f\"))",
                "line 2: expected text, found binary data (byte 0x7F)"},
        BadFile{"line break in a long string", "(object Model\n (object Class_Category \"Accounts receivable\n\"))",
                "line 2: expected a closing quotation mark before the end of the line"},
        BadFile{"wrong top form", "(object Class_Category \"A\")", "line 1: expected (object Model at the top, found a package"},
        BadFile{"child of the wrong kind", "(object Model\n (object Class_Category \"A\"\n  (object Attribute \"a\")))",
                "line 3: expected a form that a package can hold, found \"Attribute\""},
        BadFile{"third root package", "(object Model (object Class_Category \"A\")\n(object Class_Category \"B\")\n(object Class_Category \"C\"))",
                "line 3: expected at most 2 root packages in a model"},
        BadFile{"too deep", Repeat("(object Class_Category \"p\"\n", 300), "expected forms nested at most 200 deep"},
        BadFile{"more than 32767 in one collection",
                "(object Model (object Class_Category \"A\"\n" + Repeat("(object Class \"c\")\n", 32768) + "))",
                "line 32769: expected at most 32767 classes in the package \"A\" (the tool counts in 16 bits)"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// Only a regular file is read: a named pipe would hold the open (or the read) for ever, a device
// could stream without end, and a folder is no model either.
TEST_F(ModelFile, OnlyARegularFileIsRead)
{
    const std::string folder = Path("folder.mdl"), pipe = Path("pipe.mdl"), device = Path("zero.mdl");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    const std::pair<std::string, const char*> cases[] = {
        {folder, "it is a folder, not a model file."},
        {pipe, "it is a named pipe, not a model file."},
        {device, "it is a device, not a model file."},
    };
    D app = NewTool();
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        Messages().clear();
        D model = app.CallObj(kLoadModel, VTS_BSTR, path.c_str());
        EXPECT_EQ(model.m_lpDispatch, nullptr);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], "Cannot open \"" + path + "\": " + why);
    }
}

TEST_F(ModelFile, FailingSaveLeavesTheOldFileWholeAndRaises)
{
    std::string path = Path("keep.mdl");
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    app.CallVoid(kSaveModelAs, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
    std::string old = Read(path);
    for (int i = 0; i < 200; ++i) root.CallObj(kAddClass, VTS_BSTR, "a class with a long name to grow the file");

    // The file system refuses a file longer than the old one, in the middle of the write.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = old.size() + 16;
    setrlimit(RLIMIT_FSIZE, &small);
    Raised r = RaisedBy([&] { app.CallVoid(kSaveModel, VTS_BOOL, TRUE); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(r.status, DISP_E_EXCEPTION);
    EXPECT_NE(r.description.find(path), std::string::npos) << r.description;
    EXPECT_NE(r.description.find("File too large"), std::string::npos) << "the system's reason: " << r.description;
    EXPECT_EQ(Read(path), old);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 1);
}

// Two elements may come to share a unique id in memory; a file with that would be refused when
// read, so the save is refused instead and the old file stays.
TEST_F(ModelFile, SaveRefusesTwoElementsWithOneUniqueId)
{
    std::string path = Path("dup.mdl");
    D app = NewTool();
    D root = app.Obj(kActiveModel).Obj(kRootCategory);
    D a = root.CallObj(kAddClass, VTS_BSTR, "A");
    D b = root.CallObj(kAddClass, VTS_BSTR, "B");
    app.CallVoid(kSaveModelAs, VTS_BSTR VTS_BOOL, path.c_str(), TRUE);
    std::string old = Read(path);
    b.CallBool(101, VTS_BSTR, static_cast<LPCTSTR>(a.CallStr(102)));
    Raised r = RaisedBy([&] { app.CallVoid(kSaveModel, VTS_BOOL, TRUE); });
    EXPECT_EQ(r.status, DISP_E_EXCEPTION);
    EXPECT_NE(r.description.find("two elements have the unique id"), std::string::npos) << r.description;
    EXPECT_EQ(Read(path), old);
    // A unit is refused the same way, with FALSE and the tool's message.
    D pkg = root.CallObj(kAddCategory, VTS_BSTR, "P");
    D c1 = pkg.CallObj(kAddClass, VTS_BSTR, "C1");
    D c2 = pkg.CallObj(kAddClass, VTS_BSTR, "C2");
    c2.CallBool(101, VTS_BSTR, static_cast<LPCTSTR>(c1.CallStr(102)));
    EXPECT_FALSE(pkg.CallBool(kMakeUnit, VTS_BSTR, Path("p.cat").c_str()));
    EXPECT_FALSE(std::filesystem::exists(Path("p.cat")));
    ASSERT_EQ(Messages().size(), 1u);
}

TEST_F(ModelFile, ControlledUnitIsWrittenAtOnceAndReloadedIntoTheSameObject)
{
    std::string model = Path("u.mdl"), unit = Path("pkg.cat");
    {
        D app = NewTool();
        D root = app.Obj(kActiveModel).Obj(kRootCategory);
        D pkg = root.CallObj(kAddCategory, VTS_BSTR, "Billing");
        pkg.CallObj(kAddClass, VTS_BSTR, "Invoice");
        EXPECT_TRUE(pkg.CallBool(kMakeUnit, VTS_BSTR, unit.c_str()));
        EXPECT_TRUE(pkg.CallBool(kIsControlled));
        EXPECT_EQ(pkg.CallStr(kFileName), unit.c_str());
        std::string text = Read(unit);
        EXPECT_EQ(text.substr(0, text.find('\n')), "(object Class_Category \"Billing\"");
        app.CallVoid(kSaveModelAs, VTS_BSTR VTS_BOOL, model.c_str(), TRUE);
        EXPECT_EQ(Read(model).find("Invoice"), std::string::npos); // the model holds only the stub
    }
    D app = NewTool();
    D m = app.CallObj(kLoadModel, VTS_BSTR, model.c_str());
    ASSERT_TRUE(m.m_lpDispatch);
    D pkg = m.Obj(kRootCategory).Obj(kCategories).Item(1);
    EXPECT_TRUE(pkg.CallBool(kIsControlled));
    EXPECT_FALSE(pkg.CallBool(kIsLoaded));
    EXPECT_EQ(pkg.Obj(kClasses).Count(), 0);
    EXPECT_TRUE(pkg.CallBool(kReloadUnit));
    EXPECT_TRUE(pkg.CallBool(kIsLoaded));
    EXPECT_EQ(pkg.Obj(kClasses).Names(), std::vector<std::string>{"Invoice"});
    // The same object is in the tree.
    EXPECT_EQ(m.Obj(kRootCategory).Obj(kCategories).Item(1).m_lpDispatch, pkg.m_lpDispatch);

    // Saved under a new name, the unit stays controlled there.
    std::string other = Path("other.cat");
    EXPECT_TRUE(pkg.CallBool(kSaveUnitAs, VTS_BSTR, other.c_str()));
    EXPECT_EQ(pkg.CallStr(kFileName), other.c_str());
    EXPECT_NE(Read(other).find("Invoice"), std::string::npos);

    // A unit file that cannot be read: FALSE, the tool shows why, the package is unchanged.
    Write(other, "(object Class_Category \"Billing\"\n (object Class \"X\"");
    EXPECT_FALSE(pkg.CallBool(kReloadUnit));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(other), std::string::npos);
    EXPECT_EQ(pkg.Obj(kClasses).Names(), std::vector<std::string>{"Invoice"});
}

TEST_F(ModelFile, RelativeUnitPathLiesBesideTheModel)
{
    std::filesystem::create_directories(m_dir / "sub");
    Write(Path("sub/m.mdl"), "(object Model (object Class_Category \"L\" (object Class_Category \"P\" uid \"P1\" unit \"p.cat\")))");
    Write(Path("sub/p.cat"), "(object Class_Category \"P\"\n uid \"P1\" (object Class \"Inside\"))");
    D app = NewTool();
    D model = app.CallObj(kLoadModel, VTS_BSTR, Path("sub/m.mdl").c_str());
    ASSERT_TRUE(model.m_lpDispatch);
    D p = model.Obj(kRootCategory).Obj(kCategories).Item(1);
    EXPECT_EQ(p.CallStr(kFileName), Path("sub/p.cat").c_str());
    EXPECT_TRUE(p.CallBool(kReloadUnit)) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(p.Obj(kClasses).Names(), std::vector<std::string>{"Inside"});
}

TEST_F(ModelFile, SavingAModelWritesItsLoadedUnits)
{
    std::string model = Path("m.mdl"), unit = Path("p.cat");
    D app = NewTool();
    D pkg = app.Obj(kActiveModel).Obj(kRootCategory).CallObj(kAddCategory, VTS_BSTR, "P");
    pkg.CallBool(kMakeUnit, VTS_BSTR, unit.c_str());
    pkg.CallObj(kAddClass, VTS_BSTR, "Later");
    app.CallVoid(kSaveModelAs, VTS_BSTR VTS_BOOL, model.c_str(), TRUE);
    EXPECT_NE(Read(unit).find("Later"), std::string::npos);
}

// A unit read the way the comparison reads one: the unit file moved aside, a package or
// subsystem of its name made a unit at the path in a new model (which writes a file there),
// that file deleted, the unit file moved back and the unit reloaded into the new element.
struct UnitCase {
    const char* file;
    const char* text;
    DISPID parent;    // where the new model holds it: the second root package or the root subsystem
    DISPID add;       // AddCategory or AddSubsystem
    DISPID children;  // a list that the unit fills
    const char* child;
};

class UnitReading : public ToolTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(UnitReading, ReloadFillsTheNewElement)
{
    const UnitCase& c = GetParam();
    std::string unit = Path(c.file);
    Write(unit, c.text);
    std::string first = Read(unit).substr(0, Read(unit).find('\n'));
    std::filesystem::rename(unit, unit + ".tmp");
    {
        D app = NewTool();
        D model = app.CallObj(211);
        std::string name = first.substr(first.find('"') + 1);
        name.pop_back();
        D e = model.Obj(c.parent).CallObj(c.add, VTS_BSTR, name.c_str());
        e.CallBool(kMakeUnit, VTS_BSTR, unit.c_str());
        ASSERT_TRUE(std::filesystem::exists(unit)); // written at once
        std::filesystem::remove(unit);
        std::filesystem::rename(unit + ".tmp", unit);
        EXPECT_TRUE(e.CallBool(kReloadUnit));
        EXPECT_EQ(e.Obj(c.children).Names(), std::vector<std::string>{c.child});
        EXPECT_EQ(e.CallStr(102), "U1");
        // Saved again, the unit file keeps its first line.
        EXPECT_TRUE(e.CallBool(12442));
        EXPECT_EQ(Read(unit).substr(0, first.size() + 1), first + "\n");
    }
    ExpectAllReleased();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnitReading,
    ::testing::Values(UnitCase{"billing.cat", "(object Class_Category \"Billing\"\n uid \"U1\"\n (object Class \"Invoice\"))\n",
                               kSecondRoot, kAddCategory, kClasses, "Invoice"},
                      UnitCase{"core.sub", "(object SubSystem \"Core\"\n uid \"U1\"\n (object Module \"io.cpp\"))\n",
                               418, 419, 412, "io.cpp"}),
    // The unit file's name: "billing.cat" -> billing_cat.
    [](const ::testing::TestParamInfo<UnitCase>& info) {
        std::string name = info.param.file;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(ModelFile, SampleModelsLoadAndDifferInAFewPackages)
{
    D baseApp = NewTool(), refApp = NewTool();
    D base = baseApp.CallObj(kLoadModel, VTS_BSTR, PARVEX_SOURCE_DIR "/examples/base.mdl");
    D ref = refApp.CallObj(kLoadModel, VTS_BSTR, PARVEX_SOURCE_DIR "/examples/reference.mdl");
    ASSERT_TRUE(base.m_lpDispatch && ref.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(base.CallStr(102), ref.CallStr(102));
    EXPECT_EQ(base.Obj(kRootCategory).Obj(kCategories).Names(),
              (std::vector<std::string>{"Orders", "Customers", "Legacy"}));
    EXPECT_EQ(ref.Obj(kRootCategory).Obj(kCategories).Names(),
              (std::vector<std::string>{"Orders", "Customers", "Billing"}));
    EXPECT_NE(DumpModel(base), DumpModel(ref));
}

} // namespace

// The model-wide lists find their kind at any depth, also under other kinds (a class nested in a
// class, a use case in a sub-package, a module in a sub-subsystem), and in model order.
TEST_F(ModelFile, ModelWideListsFindEveryElementOfTheirKind)
{
    std::string path = Path("deep.mdl");
    Write(path, "(object Model\n"
                "  (object Class_Category \"Logical View\"\n"
                "    (object Class_Category \"A\"\n"
                "      (object Class_Category \"B\"\n"
                "        (object Class \"Outer\" (object Class \"Inner\" (object Class \"Innermost\")))\n"
                "        (object UseCase \"Deep case\")\n"
                "        (object Association \"\" (object Role \"r1\") (object Role \"r2\")))\n"
                "      (object Class \"Top\")))\n"
                "  (object Class_Category \"Use Case View\" (object UseCase \"Case\"))\n"
                "  (object SubSystem \"Component View\"\n"
                "    (object SubSystem \"S\" (object SubSystem \"T\" (object Module \"m\")))\n"
                "    (object Module \"n\")))\n");
    D app = NewTool();
    D model = app.CallObj(kLoadModel, VTS_BSTR, path.c_str());
    ASSERT_TRUE(model.m_lpDispatch) << (Messages().empty() ? "" : Messages()[0]);
    struct Case {
        DISPID list;
        std::vector<std::string> names;
    };
    Case cases[] = {
        {412, {"Outer", "Inner", "Innermost", "Top"}},
        {432, {"Logical View", "A", "B", "Use Case View"}},
        {433, {"Deep case", "Case"}},
        {434, {"Component View", "S", "T"}},
        {435, {"m", "n"}},
        {439, {""}},
    };
    auto expectLists = [&](const char* when) {
        for (const Case& c : cases) {
            D list = model.CallObj(c.list);
            ASSERT_EQ(list.Count(), static_cast<long>(c.names.size())) << when << ", list " << c.list;
            for (size_t k = 0; k < c.names.size(); ++k)
                EXPECT_EQ(list.Item(static_cast<short>(k + 1)).Str(100), c.names[k].c_str())
                    << when << ", list " << c.list << " item " << k + 1;
        }
    };
    expectLists("as read");
    // A class added to "B" afterwards shows in its place in model order.
    constexpr DISPID kRootCategory = 422, kCategories = 414, kAddClass = 421;
    D b = model.Obj(kRootCategory).Obj(kCategories).Item(1).Obj(kCategories).Item(1);
    ASSERT_EQ(b.Str(100), "B");
    b.CallObj(kAddClass, VTS_BSTR, "Added").ReleaseDispatch();
    cases[0].names = {"Outer", "Inner", "Innermost", "Added", "Top"};
    expectLists("after a class was added");
}

// The lookups by kind that the reader hands the model are those a walk over the tree finds,
// whatever order the file gives the children in and whatever parts it leaves out.
// The reader takes plain text eight bytes at a time and unescapes only where it must: a name and
// a documentation come out as written wherever in those steps an escape, a tab or a letter
// beyond ASCII falls.
TEST(ModelFileText, StringsComeOutAsWrittenWhereverTheEscapeFalls)
{
    struct Case {
        std::string written, read;
    };
    std::vector<Case> cases;
    for (size_t at = 0; at <= 17; ++at) {
        const std::string plain(at, 'a');
        cases.push_back({plain + "\\\"tail of the name", plain + "\"tail of the name"});
        cases.push_back({plain + "\tx", plain + "\tx"});
        cases.push_back({plain + "\\x41\\n" + plain, plain + "A\n" + plain});
        cases.push_back({plain + "Kundel\xC3\xB8p \xD0\x97\xD0\xB0", plain + "Kundel\xC3\xB8p \xD0\x97\xD0\xB0"});
        // Bytes next to those the eight-byte look stops at: 0x21, 0x23, 0x7E, 0xFF.
        cases.push_back({plain + "#!\xFF~\xFE\x80 ", plain + "#!\xFF~\xFE\x80 "});
    }
    vemo::Instance inst = std::make_shared<vemo::InstanceState>();
    for (const Case& c : cases) {
        const std::string text = "(object Model (object Class_Category \"Logical View\" (object Class \"" + c.written +
                                 "\" documentation \"" + c.written + "\")))\n";
        vemo::ReadResult r = vemo::ReadModelText(inst, text.data(), text.size(), false, "text.mdl");
        ASSERT_TRUE(r.root) << r.error;
        vemo::Element* cls = r.root->lists[vemo::L::ModRootCategories][0]->lists[vemo::L::CatClasses][0].get();
        EXPECT_EQ(cls->name, c.read) << c.written;
        EXPECT_EQ(cls->doc, c.read) << c.written;
    }
}

// Indentation is skipped eight bytes at a time: whatever its length, and with a comment or a tab
// in it, each line is counted and the token after it is read whole.
TEST(ModelFileText, LinesCountWhateverTheIndentation)
{
    vemo::Instance inst = std::make_shared<vemo::InstanceState>();
    for (size_t n = 0; n <= 17; ++n) {
        const std::string pad(n, ' ');
        const std::string text = "(object Model\n" + pad + "(object Class_Category \"A\" ; a comment\n" + pad + "\t" + pad +
                                 "documentation \"x\"\n" + pad + "stereotype " + pad + "7))\n";
        vemo::ReadResult r = vemo::ReadModelText(inst, text.data(), text.size(), false, "pad.mdl");
        EXPECT_FALSE(r.root);
        EXPECT_NE(r.error.find("line 4: expected a string for stereotype, found a number"), std::string::npos)
            << n << ": " << r.error;
    }
}

// Words are read eight bytes at a time: whatever its length, a word ends at the first byte that
// is no letter, digit or "_", and takes every one that is.
TEST(ModelFileText, WordsEndAtTheFirstByteThatIsNoWordByte)
{
    vemo::Instance inst = std::make_shared<vemo::InstanceState>();
    const std::string letters = "aZ_9xQ0zA_b1";
    for (size_t n = 1; n <= 17; ++n) {
        std::string word;
        for (size_t i = 0; i < n; ++i) word += letters[i % letters.size()];
        for (int b = 1; b < 256; ++b) {
            const char ch = static_cast<char>(b);
            const std::string text = "(object Model " + word + ch + " 1)\n";
            vemo::ReadResult r = vemo::ReadModelText(inst, text.data(), text.size(), false, "word.mdl");
            ASSERT_FALSE(r.root);
            const bool wordByte = std::isalnum(b) || b == '_';
            if (wordByte) {
                EXPECT_NE(r.error.find("unknown field \"" + word + ch + "\""), std::string::npos) << n << ", " << b << ": " << r.error;
            } else if (r.error.find("unknown field") != std::string::npos) {
                EXPECT_NE(r.error.find("unknown field \"" + word + "\""), std::string::npos) << n << ", " << b << ": " << r.error;
            }
        }
    }
}

TEST(ModelFileKinds, ReaderLookupsByKindMatchAWalk)
{
    const char* const texts[] = {
        // Every part given, children list by list.
        "(object Model\n"
        "  (object Class_Category \"Logical View\"\n"
        "    (object Class \"C1\" (object Class \"C2\"))\n"
        "    (object Class_Category \"P\" (object Class \"C3\") (object Class_Category \"Q\")))\n"
        "  (object Class_Category \"Use Case View\" (object UseCase \"U\"))\n"
        "  (object SubSystem \"Component View\" (object SubSystem \"S\" (object Module \"m\")))\n"
        "  (object DeploymentDiagram \"Deployment View\"))\n",
        // A category's classes after its sub-packages, the roots out of order.
        "(object Model\n"
        "  (object SubSystem \"Component View\" (object Module \"m\"))\n"
        "  (object Class_Category \"Logical View\"\n"
        "    (object Class_Category \"P\" (object Class \"C3\"))\n"
        "    (object Class \"C1\"))\n"
        "  (object DeploymentDiagram \"Deployment View\")\n"
        "  (object Class_Category \"Use Case View\"))\n",
        // Parts left out.
        "(object Model (object Class_Category \"Logical View\" (object Class \"C1\")))\n",
        // A state machine without its diagram.
        "(object Model\n"
        "  (object Class_Category \"Logical View\" (object Class \"C1\" (object StateMachine \"M\" (object State \"s\"))))\n"
        "  (object Class_Category \"Use Case View\")\n"
        "  (object SubSystem \"Component View\")\n"
        "  (object DeploymentDiagram \"Deployment View\"))\n",
    };
    vemo::Instance inst = std::make_shared<vemo::InstanceState>();
    auto byKind = [](vemo::Element& model) {
        std::vector<std::vector<vemo::Element*>> all;
        for (int k = 0; k < vemo::kKindCount; ++k) all.push_back(vemo::ElementsOfKind(model, static_cast<vemo::Kind>(k)));
        return all;
    };
    for (const char* text : texts) {
        vemo::ReadResult r = vemo::ReadModelText(inst, text, std::strlen(text), false, "kinds.mdl");
        ASSERT_TRUE(r.root) << r.error;
        auto asRead = byKind(*r.root);
        vemo::IndexReset(*r.root);
        EXPECT_EQ(asRead, byKind(*r.root)) << text;
    }
}
