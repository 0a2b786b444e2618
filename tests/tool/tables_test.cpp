// The member tables themselves: rows that could never be reached, or that contradict the
// call shapes, are faults of the table and show here before a client meets them.
#include <set>

#include "platform/tool/element.h"
#include "tests/tool/tooltest.h"

namespace {

using vemo::Def;
using vemo::Kind;

// The first loop runs over all kinds and reads each kind's table through its interface. Every
// failure message carries the interface and member name, because the row number alone would be
// hard to trace back.
TEST(MemberTables, EveryRowIsReachableAndHasAShapeThatFits)
{
    for (int k = 0; k < vemo::kKindCount; ++k) {
        const vemo::KindDef& d = Def(static_cast<Kind>(k));
        const vemo::Interface& itf = *d.iface;
        // The key is the pair, so one DISPID may serve as a get, a put and a put by reference, but
        // not twice in the same shape. The set starts empty for each kind, so two interfaces may
        // use the same ids.
        std::set<std::pair<DISPID, int>> seen;
        for (size_t i = 0; i < itf.count; ++i) {
            const vemo::Member& m = itf.members[i];
            std::string where = std::string(itf.name) + "::" + m.name;
            EXPECT_TRUE(seen.insert({m.id, m.shape}).second) << where << " repeats a DISPID and shape";
            EXPECT_NE(m.fn, nullptr) << where;
            if (m.shape == vemo::kGet) {
                EXPECT_EQ(m.p[0], vemo::tNone) << where << ": a get takes no arguments";
                EXPECT_NE(m.result, vemo::tNone) << where;
            }
            if (m.shape == vemo::kPut) {
                EXPECT_NE(m.result, vemo::tObj) << where << ": an object is put by reference";
            }
            if (m.shape == vemo::kPutRef) {
                EXPECT_EQ(m.result, vemo::tObj) << where;
            }
            if (m.shape == vemo::kPut || m.shape == vemo::kPutRef) { // every put has its get
                EXPECT_TRUE(std::any_of(itf.members, itf.members + itf.count,
                                        [&](const vemo::Member& g) { return g.id == m.id && g.shape == vemo::kGet; }))
                    << where;
            }
        }
        // Every element answers its unique id.
        EXPECT_TRUE(seen.count({102, vemo::kMethod})) << itf.name;
    }
}

// A kind's file name must lead back to that same kind. If two kinds shared a name, the lookup
// could answer only one of them, and the comparison with k would fail for the other.
TEST(MemberTables, FieldSlotsAndListsAgreeWithTheKinds)
{
    for (int k = 0; k < vemo::kKindCount; ++k) {
        const vemo::KindDef& d = Def(static_cast<Kind>(k));
        Kind parsed;
        EXPECT_TRUE(vemo::KindFromFileName(d.fileKind, &parsed));
        EXPECT_EQ(static_cast<int>(parsed), k) << d.fileKind << " names two kinds";
        for (size_t i = 0; i < d.iface->count; ++i) {
            const vemo::Member& m = d.iface->members[i];
            EXPECT_GE(m.arg, 0) << d.iface->name << "::" << m.name;
        }
        // Comparing two booleans checks both directions: an enum field must name its enumeration,
        // and a field of another type must name none.
        for (int f = 0; f < d.nFields; ++f)
            EXPECT_EQ(d.fields[f].type == vemo::fEnum, d.fields[f].en != vemo::eNone) << d.fileKind << "." << d.fields[f].key;
    }
}

using LiveObjects = ToolTest;

TEST_F(LiveObjects, ReportNamesWhatIsStillHeld)
{
    D app = NewTool();
    // The objects between the application and the collection are temporaries that release at the
    // semicolon, so they hold nothing when the report is taken.
    D classes = app.Obj(209).Obj(422).Obj(413);
    std::string report = VemoToolLiveObjectReport();
    EXPECT_NE(report.find("IVemoApplication 1"), std::string::npos) << report;
    EXPECT_NE(report.find("IVemoItemCollection 1"), std::string::npos) << report;
    classes.ReleaseDispatch();
    EXPECT_EQ(VemoToolLiveObjectReport().find("IVemoItemCollection"), std::string::npos);
}

TEST_F(LiveObjects, EveryFuzzSeedModelLoads)
{
    // Counted so that a folder without seed models fails the test instead of passing with nothing
    // checked.
    int models = 0;
    for (auto& entry : std::filesystem::directory_iterator(PARVEX_SOURCE_DIR "/fuzz/seeds/fuzz_model_reader")) {
        if (entry.path().extension() != ".mdl") continue;
        ++models;
        D app = NewTool();
        D model = app.CallObj(210, VTS_BSTR, entry.path().c_str());
        EXPECT_TRUE(model.m_lpDispatch) << entry.path() << ": " << (Messages().empty() ? "" : Messages().back());
    }
    EXPECT_GT(models, 0);
}

} // namespace
