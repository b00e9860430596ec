#include "model/StructureTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StructureTables : public ::testing::Test {
protected:
    void SetUp() override { FreeModelTables(); }
    void TearDown() override { FreeModelTables(); }

    static int32_t AddNodeAt(double x, double y, double z) { return AddModelNode(x, y, z); }
    static int32_t AddBarBetween(int32_t a, int32_t b) { return test::AppendBarRecord(a, b); }
    static TNodeLoadItemData PointForce(double fy)
    {
        TNodeLoadItemData d{};
        d.Kind = 'p';
        d.ValueY = DoubleToReal48(fy);
        return d;
    }
    static TBarLoadItemData LineLoad(double q)
    {
        TBarLoadItemData d{};
        d.Kind = 'z';
        d.Value1 = DoubleToReal48(q);
        return d;
    }
};

TEST_F(StructureTables, NewRecordsHoldTheirDefaults)
{
    TNodeRecord n;
    EXPECT_EQ(n.Visible, 1);
    EXPECT_EQ(n.NodeType, 0);
    for (double s : n.Support)
        EXPECT_EQ(s, 0.0);
    TBarRecord b;
    EXPECT_EQ(b.Visible, 1);
    EXPECT_EQ(b.RebarState, 255);
    EXPECT_EQ(b.InsertionPoint, 5);
    EXPECT_EQ(b.TorsionRelease[0], 1e21);
    EXPECT_EQ(b.ShearReleaseZ[1], 1e21);
    EXPECT_EQ(b.BucklingLengthY, -1.0);
    EXPECT_EQ(b.LateralLengthNegative, -1.0);
    EXPECT_EQ(b.LateralFactorKw, 1.0);
    LastCC g;
    EXPECT_EQ(g.GammaUnfavourable, 1.5);
    EXPECT_EQ(g.ServiceFactor, 1.0);
}

TEST_F(StructureTables, NodesBarsAndChainsHaveTheirExactFileImage)
{
    const int32_t n1 = AddNodeAt(1.0, 2.0, 3.0);
    AddNodeAt(4.0, 0.0, 0.0);
    // Node 1: group 2 holds three items, every other group is empty.
    for (double f : {10.0, 20.0, 30.0})
        AppendToChain(NodeTable[n1]->LoadChain[1], PointForce(f));
    const int32_t b1 = AddBarBetween(1, 2);
    AppendToChain(BarTable[b1]->LoadChain[0], LineLoad(-5.0));

    test::TTempFolder dir;
    const std::string path = dir.File("tables.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteNodesAndBars(f);
    }
    const std::vector<uint8_t> bytes = FileBytes(path);
    // counts, node 1 (208 + 49 empty groups + 1 + 3*(24+1)), node 2 (208 + 50), bar (626 + 1 + 36 + 1 + 49)
    const size_t node1 = 208 + 49 + 1 + 3 * 25;
    const size_t node2 = 208 + 50;
    const size_t bar = 626 + 1 + 36 + 1 + 49;
    ASSERT_EQ(bytes.size(), 8 + node1 + node2 + bar);
    EXPECT_EQ(bytes[0], 2);  // NodeCount
    EXPECT_EQ(bytes[4], 1);  // BarCount
    double x = 0;
    std::memcpy(&x, &bytes[8], 8);
    EXPECT_EQ(x, 1.0);
    // Node 1's chains: group 1 empty (0), group 2 present (1) then three items with 1, 1, 0.
    const size_t chains = 8 + 208;
    EXPECT_EQ(bytes[chains], 0);
    EXPECT_EQ(bytes[chains + 1], 1);
    EXPECT_EQ(bytes[chains + 2], 'p');
    EXPECT_EQ(bytes[chains + 2 + 24], 1);
    EXPECT_EQ(bytes[chains + 2 + 25 + 24], 1);
    EXPECT_EQ(bytes[chains + 2 + 50 + 24], 0);
    // The bar's start and end node, at the start of its data part.
    const size_t barAt = 8 + node1 + node2;
    EXPECT_EQ(bytes[barAt], 1);
    EXPECT_EQ(bytes[barAt + 4], 2);
    EXPECT_EQ(bytes[barAt + 15], 255);  // RebarState

    FreeModelTables();
    {
        BlockFile f;
        f.OpenRead(path);
        ReadNodesAndBars(f);
        EXPECT_EQ(f.Remaining(), 0);
    }
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeTable[1]->Z, 3.0);
    EXPECT_EQ(ChainLength(NodeTable[1]->LoadChain[1]), 3);
    EXPECT_EQ(Real48ToDouble(NodeTable[1]->LoadChain[1]->Next->Next->ValueY), 30.0);
    EXPECT_EQ(ChainLength(BarTable[1]->LoadChain[0]), 1);

    // Written again, the same bytes.
    const std::string again = dir.File("again.bin");
    {
        BlockFile f;
        f.OpenWrite(again);
        WriteNodesAndBars(f);
    }
    EXPECT_EQ(FileBytes(again), bytes);
}

TEST_F(StructureTables, ReferenceSlotsAreNotTakenOverFromAFile)
{
    AddNodeAt(0, 0, 0);
    AddNodeAt(1, 0, 0);
    AddBarBetween(1, 2);
    BarTable[1]->StartConnection = 0xDEADBEEF;
    std::fill_n(BarTable[1]->Section.Bytes.begin() + 318, 4, uint8_t{0xAB});
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("r.bin"));
        WriteNodesAndBars(f);
    }
    FreeModelTables();
    BlockFile f;
    f.OpenRead(dir.File("r.bin"));
    ReadNodesAndBars(f);
    EXPECT_EQ(BarTable[1]->StartConnection, 0u);
    EXPECT_EQ(BarTable[1]->Section.Bytes[318], 0);
    EXPECT_EQ(BarTable[1]->SectionObject, nullptr);
}

TEST_F(StructureTables, ACutOrInflatedFileLeavesTheTablesAsTheyWere)
{
    AddNodeAt(1, 2, 3);
    AddNodeAt(4, 5, 6);
    AddBarBetween(1, 2);
    AppendToChain(BarTable[1]->LoadChain[4], LineLoad(2.0));
    test::TTempFolder dir;
    const std::string path = dir.File("full.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteNodesAndBars(f);
    }
    const std::vector<uint8_t> bytes = FileBytes(path);

    // Every cut point, and a count blown up to a huge value.
    std::vector<std::vector<uint8_t>> broken;
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
        broken.emplace_back(bytes.begin(), bytes.begin() + cut);
    auto huge = bytes;
    huge[0] = 0xFF;
    huge[1] = 0xFF;
    huge[2] = 0xFF;
    huge[3] = 0x7F;
    broken.push_back(huge);
    auto negative = bytes;
    negative[7] = 0xFF;
    broken.push_back(negative);

    for (size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string p = dir.File("broken.bin");
        {
            std::ofstream out(p, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(broken[i].data()), static_cast<std::streamsize>(broken[i].size()));
        }
        BlockFile f;
        f.OpenRead(p);
        EXPECT_THROW(ReadNodesAndBars(f), EInOutError);
        ASSERT_EQ(NodeCount, 2);
        ASSERT_EQ(BarCount, 1);
        EXPECT_EQ(NodeTable[2]->Y, 5.0);
        EXPECT_EQ(ChainLength(BarTable[1]->LoadChain[4]), 1);
    }
}

TEST_F(StructureTables, LoadGroupTableRoundTripsWithPathData)
{
    LoadGroupTable[3].SetName("Sneeuw 1");
    LoadGroupTable[3].Psi0 = 0.5;
    LoadGroupTable[6].PathData1 = {1, 2};
    LoadGroupTable[6].PathData2 = {3, 4};
    LoadGroupTable[6].PathData3 = {5, 6};
    CurrentLoadGroup = 7;
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("g.bin"));
        WriteLoadGroupTable(f);
        EXPECT_EQ(f.Position(), 4 + 51 * (336 + 4) + 2 * 24);
    }
    LoadGroupTable[3] = LastCC();
    LoadGroupTable[6] = LastCC();
    CurrentLoadGroup = 1;
    BlockFile f;
    f.OpenRead(dir.File("g.bin"));
    ReadLoadGroupTable(f);
    EXPECT_EQ(CurrentLoadGroup, 7);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw 1");
    EXPECT_EQ(LoadGroupTable[3].Psi0, 0.5);
    EXPECT_EQ(LoadGroupTable[6].PathData2, (std::vector<double>{3, 4}));
    EXPECT_EQ(LoadGroupTable[6].PathData3[1], 6.0);
    LoadGroupTable[6] = LastCC();
    LoadGroupTable[3] = LastCC();
}

TEST_F(StructureTables, CopiesAreDeep)
{
    TBarRecord a;
    AppendToChain(a.LoadChain[0], LineLoad(1.0));
    TBarRecord b(a);
    ASSERT_NE(b.LoadChain[0], nullptr);
    EXPECT_NE(b.LoadChain[0], a.LoadChain[0]);
    a.ClearChains();
    EXPECT_EQ(ChainLength(b.LoadChain[0]), 1);
}

TEST_F(StructureTables, NodeMassAddsPositiveGroupSumsOfVerticalPointForces)
{
    const int32_t n = AddNodeAt(0, 0, 0);
    NodeTable[n]->Mass = 100.0;
    AppendToChain(NodeTable[n]->LoadChain[0], PointForce(9.80665));   // group 1: 1000 kg
    AppendToChain(NodeTable[n]->LoadChain[1], PointForce(-19.6133));  // group 2: negative, ignored
    auto moment = PointForce(50.0);
    moment.Kind = 'm';
    AppendToChain(NodeTable[n]->LoadChain[2], moment);  // group 3: no point force
    TMassSettings s;
    for (double& f : s.Factor)
        f = 1.0;
    s.CombinationCode = 2;
    EXPECT_NEAR(NodeMassForDynamics(n, s), 1100.0, 1e-9);
    s.Factor[1] = 0.5;
    EXPECT_NEAR(NodeMassForDynamics(n, s), 600.0, 1e-9);
    s.Excluded[1] = true;
    EXPECT_NEAR(NodeMassForDynamics(n, s), 100.0, 1e-9);
    s.Excluded[1] = false;
    s.CombinationCode = 0;  // codes 0 and 1 take psi2 of the group
    LoadGroupTable[1].Psi2 = 0.3;
    EXPECT_NEAR(NodeMassForDynamics(n, s), 100.0 + 0.5 * 1000.0 * 0.3, 1e-9);
    LoadGroupTable[1] = LastCC();
}

TEST_F(StructureTables, BucklingLengthFactorsApplyToBarOrMember)
{
    TBarRecord b;
    EXPECT_DOUBLE_EQ(ResolveBarLength(b, b.BucklingLengthY, 0, 4.0, 12.0), 4.0);
    b.LengthBasis = 1;  // bit 0: BucklingLengthY on the member length
    EXPECT_DOUBLE_EQ(ResolveBarLength(b, b.BucklingLengthY, 0, 4.0, 12.0), 12.0);
    EXPECT_DOUBLE_EQ(ResolveBarLength(b, b.BucklingLengthZ, 1, 4.0, 12.0), 4.0);
    EXPECT_DOUBLE_EQ(ResolveBarLength(b, 2.5, 0, 4.0, 12.0), 2.5);
    EXPECT_DOUBLE_EQ(ResolveBarLength(b, -0.7, 0, 4.0, 12.0), 8.4);
}

}  // namespace
}  // namespace veltrik
