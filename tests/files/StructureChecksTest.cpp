#include "files/StructureChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/LanguageTable.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

constexpr double R = SupportRestrained;
constexpr int kRotX = 3, kRotY = 4, kRotZ = 5;

struct TNodeSpec {
    double x, y, z;
    std::array<double, 6> support;
};

class StructureKind : public ::testing::Test {
protected:
    void SetUp() override { ResetStructureModel(); }
    void TearDown() override { ResetStructureModel(); }

    static void Build(const std::vector<TNodeSpec>& nodes)
    {
        for (const TNodeSpec& s : nodes) {
            auto* n = new TNodeRecord();
            n->X = s.x;
            n->Y = s.y;
            n->Z = s.z;
            for (int f = 0; f < 6; ++f)
                n->Support[f] = s.support[f];
            NodeTable[++NodeCount] = n;
        }
    }
    // The nodes that carry the temporary spring on freedom F, read from the model.
    static std::vector<int32_t> NodesWithSpring(int f)
    {
        std::vector<int32_t> out;
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeTable[n]->Support[f] == TemporarySpringStiffness)
                out.push_back(n);
        return out;
    }
};

const std::array<double, 6> kFree{};
const std::array<double, 6> kHingeXYZ{R, R, R, 0, 0, 0};
const std::array<double, 6> kRollerY{0, R, 0, 0, 0, 0};
const std::array<double, 6> kSupportZ{0, 0, R, 0, 0, 0};
const std::array<double, 6> kSupportX{R, 0, 0, 0, 0, 0};

TEST_F(StructureKind, KindsAndTemporarySpringsByShapeOfTheStructure)
{
    struct Case {
        const char* name;
        std::vector<TNodeSpec> nodes;
        int32_t kind;
        int springFreedom;
        std::vector<int32_t> springs;
    };
    const std::vector<Case> cases = {
        {"single node", {{1, 2, 3, kHingeXYZ}}, 7, kRotX, {}},
        {"nodes within 0.01 of node 1", {{0, 0, 0, kHingeXYZ}, {0.01, -0.01, 0.01, kHingeXYZ}}, 7, kRotX, {}},
        {"continuous beam along X, hinged supports",
         {{0, 0, 0, kHingeXYZ}, {4, 0, 0, kRollerY}, {8, 0, 0, kFree}, {12, 0, 0, kRollerY}},
         1, kRotX, {1, 2, 4}},
        {"beam along X, one node restrained about X",
         {{0, 0, 0, kHingeXYZ}, {4, 0, 0, {0, 0, 0, R, 0, 0}}, {8, 0, 0, kRollerY}},
         1, kRotX, {}},
        {"column along Y", {{0, 0, 0, kHingeXYZ}, {0, 3, 0, kFree}}, 2, kRotY, {1}},
        {"line along Z", {{0, 0, 0, kSupportX}, {0, 0, 5, kSupportZ}}, 3, kRotZ, {1, 2}},
        {"plane XY, three collinear supports at equal y",
         {{0, 0, 0, kSupportZ}, {5, 0, 0, kSupportZ}, {10, 0, 0, kSupportZ}, {5, 4, 0, kFree}},
         4, kRotX, {1, 2, 3}},
        {"plane XY, three collinear supports at three different y",
         {{0, 0, 0, kSupportZ}, {1, 1, 0, kSupportZ}, {2, 2, 0, kSupportZ}, {5, 0, 0, kFree}},
         4, kRotX, {}},
        {"plane XY, supports not on one line",
         {{0, 0, 0, kSupportZ}, {5, 0, 0, kSupportZ}, {5, 4, 0, kSupportZ}}, 4, kRotX, {}},
        {"plane XY, exactly two supports at different y",
         {{0, 0, 0, kSupportZ}, {3, 7, 0, kSupportZ}, {6, 2, 0, kFree}}, 4, kRotX, {1, 2}},
        {"plane XY, two supports but a node restrained about X",
         {{0, 0, 0, kSupportZ}, {3, 7, 0, kSupportZ}, {6, 2, 0, {0, 0, 0, R, 0, 0}}}, 4, kRotX, {}},
        {"plane XY, a support line sloping by less than 0.001 counts as level",
         {{0, 0, 0, kSupportZ}, {5, 0.0005, 0, kSupportZ}, {10, 0.001, 0, kSupportZ}, {5, 4, 0, kFree}},
         4, kRotX, {1, 2, 3}},
        {"plane YZ, supports in X along Z",
         {{0, 0, 0, kSupportX}, {0, 0, 4, kSupportX}, {0, 0, 8, kSupportX}, {0, 3, 4, kFree}},
         5, kRotZ, {1, 2, 3}},
        {"plane YZ, supports not on one line",
         {{0, 0, 0, kSupportX}, {0, 0, 4, kSupportX}, {0, 3, 0, kSupportX}, {0, 3, 4, kFree}},
         5, kRotZ, {}},
        {"plane XZ gets nothing", {{0, 0, 0, kHingeXYZ}, {4, 0, 3, kHingeXYZ}}, 6, kRotX, {}},
        {"spatial gets nothing", {{0, 0, 0, kHingeXYZ}, {4, 2, 3, kHingeXYZ}}, 7, kRotX, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        Build(c.nodes);
        TBepaalSoortStructuurGegevens flags;
        EXPECT_EQ(DetermineStructureKind(flags), c.kind);
        ASSERT_EQ(flags.size(), c.nodes.size());
        EXPECT_EQ(NodesWithSpring(c.springFreedom), c.springs);
        for (int32_t n = 1; n <= NodeCount; ++n) {
            const bool expected = std::find(c.springs.begin(), c.springs.end(), n) != c.springs.end();
            EXPECT_EQ(GetTemporarySpringFlag(n, flags), expected ? 1 : 0) << "node " << n;
        }
        // Taking the springs away leaves every freedom as it was given.
        ZeroOutOfPlaneNodeValues(c.kind, flags);
        EXPECT_TRUE(flags.empty());
        for (int32_t n = 1; n <= NodeCount; ++n)
            for (int f = 0; f < 6; ++f)
                EXPECT_EQ(NodeTable[n]->Support[f], c.nodes[n - 1].support[f]) << "node " << n << " freedom " << f;
    }
}

TEST_F(StructureKind, ExactlyTheToleranceDoesNotCountAsVarying)
{
    // Node 2 lies exactly 0.01 from node 1 in y and z: only x varies, a line along X.
    Build({{0, 0, 0, kHingeXYZ}, {5, 0.01, -0.01, kRollerY}});
    TBepaalSoortStructuurGegevens flags;
    EXPECT_EQ(DetermineStructureKind(flags), 1);
    EXPECT_EQ(NodesWithSpring(kRotX), (std::vector<int32_t>{1, 2}));
}

TEST_F(StructureKind, AnEmptyModelIsSpatialWithoutFlags)
{
    TBepaalSoortStructuurGegevens flags{1, 1};
    EXPECT_EQ(DetermineStructureKind(flags), 7);
    EXPECT_TRUE(flags.empty());
}

TEST_F(StructureKind, SpringsAreTakenAwayOnlyOnTheRotationOfTheKindAndOnlyAtFlaggedNodes)
{
    struct Case {
        int32_t kind;
        int freedom; // -1: nothing changes
    } cases[] = {{1, kRotX}, {4, kRotX}, {2, kRotY}, {3, kRotZ}, {5, kRotZ}, {6, -1}, {7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetStructureModel();
        Build({{0, 0, 0, {0, 0, 0, 7, 7, 7}}, {1, 0, 0, {0, 0, 0, 7, 7, 7}}});
        TBepaalSoortStructuurGegevens flags{0, 1};
        ZeroOutOfPlaneNodeValues(c.kind, flags);
        for (int f = kRotX; f <= kRotZ; ++f) {
            EXPECT_EQ(NodeTable[1]->Support[f], 7);
            EXPECT_EQ(NodeTable[2]->Support[f], f == c.freedom ? 0.0 : 7.0);
        }
    }
}

TEST_F(StructureKind, CollinearityAndFlagLookup)
{
    Build({{0, 0, 0, kFree}, {2, 1, 4, kFree}, {4, 2, 8, kFree}, {4, 2.001, 0, kFree}});
    EXPECT_TRUE(CollinearXY(1, 2, 3));
    EXPECT_FALSE(CollinearXY(1, 2, 4));
    EXPECT_TRUE(CollinearYZ(1, 2, 3));
    EXPECT_FALSE(CollinearYZ(1, 2, 4));
    EXPECT_FALSE(CollinearXY(1, 2, 99)); // a node that does not exist is on no line

    const TBepaalSoortStructuurGegevens flags{0, 1};
    EXPECT_EQ(GetTemporarySpringFlag(0, flags), 0);
    EXPECT_EQ(GetTemporarySpringFlag(1, flags), 0);
    EXPECT_EQ(GetTemporarySpringFlag(2, flags), 1);
    EXPECT_EQ(GetTemporarySpringFlag(3, flags), 0);
}

class AllStructures : public StructureKind {
protected:
    void SetUp() override
    {
        StructureKind::SetUp();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        InitProjectStructures();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        StructureKind::TearDown();
    }
    // A beam meant to be horizontal whose far end carries a small residue in y.
    static void BuildBeamWithResidue(double z)
    {
        Build({{0, 0, z, kHingeXYZ}, {6, 3e-9, z, kRollerY}});
        auto* bar = new TBarRecord();
        bar->StartNode = 1;
        bar->EndNode = 2;
        BarTable[++BarCount] = bar;
    }
};

// A structure whose nodes leave the plane z = constant (here z = 0 and z = 0.1) is a spatial structure the
// core analyses: it passes without a message, and every structure is still rounded.
TEST_F(AllStructures, AStructureOutOfPlanePassesSilentlyAndEveryStructureIsStillRounded)
{
    TGeometryCollection& project = GetGeometryCollection();
    // Structure 1: nodes at z = 0 and z = 0.1, stored when structure 2 is added.
    Build({{0, 0, 0, kFree}, {0, 0, 0.1, kFree}, {6, 3e-9, 0, kFree}});
    auto* bar = new TBarRecord();
    bar->StartNode = 1;
    bar->EndNode = 3;
    BarTable[++BarCount] = bar;
    project.AddStructure("second");
    ASSERT_EQ(project.Count(), 2);
    BuildBeamWithResidue(0);

    TRecordingMessageUi messages;
    EXPECT_TRUE(CheckAllStructures());
    EXPECT_TRUE(messages.Shown.empty());

    // The live structure 2 and the stored structure 1 are both rounded.
    EXPECT_EQ(project.ActiveIndex(), 2);
    EXPECT_EQ(NodeTable[2]->Y, 0.0);
    EXPECT_EQ(project.GetGeometry(1)->GetNodePosition(3).y, 0.0);
}

TEST_F(AllStructures, PlaneStructuresPassSilently)
{
    TGeometryCollection& project = GetGeometryCollection();
    BuildBeamWithResidue(2.5); // a constant z other than 0 is a plane as well
    project.AddStructure("second");
    TRecordingMessageUi messages;
    EXPECT_TRUE(CheckAllStructures());
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(project.GetGeometry(1)->GetNodePosition(2).y, 0.0);
}

} // namespace
} // namespace veltrik
