// The pieces of the joint conversion: dimension expressions against a joint, sections both ways with the
// steel library lookup, bolt groups both ways.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TestEnvironment.h"
#include "connections/exchange/BoltGroupConversion.h"
#include "connections/exchange/DimensionExpressions.h"
#include "connections/exchange/ExchangeElements.h"
#include "connections/exchange/JointConversion.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/SectionConversion.h"
#include "connections/exchange/TSection.h"
#include "connections/model/JointElements.h"
#include "connections/model/TConnectingParts.h"
#include "connections/model/TNoeud.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"

namespace veltrik::test {
namespace {

std::unique_ptr<TBarre> MemberWithDims(std::initializer_list<double> Dims)
{
    auto m = std::make_unique<TBarre>();
    m->GetSection()->SetShape(shape::kIorH);
    int k = 1;
    for (double d : Dims)
        m->GetSection()->SetDimension(k++, d);
    return m;
}

// Column (160, 200, 9, 15, 18) first, beam (100, 300, 7, 10.7, 15) last, in one connection.
std::unique_ptr<TNoeud> ColumnAndBeam()
{
    auto joint = std::make_unique<TNoeud>();
    auto c = std::make_unique<TConnexion>();
    c->AddBar(MemberWithDims({160, 200, 9, 15, 18}));
    c->AddBar(MemberWithDims({100, 300, 7, 10.7, 15}));
    joint->AddConnection(std::move(c));
    return joint;
}

TEST(DimensionExpression, CodesAndNumbersAgainstTheJointsMembers)
{
    const auto joint = ColumnAndBeam();
    struct {
        const char* Text;
        double Value;
    } cases[] = {
        {"BB", 100},          {"bh+20", 320},  {"BH * 0.5", 150}, {"2*BF", 21.4},
        {"BT", 300 - 2 * 10.7}, {"BI", 300 - 2 * (10.7 + 15)},
        {"bh", 0},            // a bare code counts in upper case only
        {"BH-20", 0},         {"12,5", 12.5}, {"", 0},   {"7", 7},
        {"20+CB", 180},       {"CH", 200},    {"CI", 200 - 2 * (15 + 18)}, {"0.5*ct", 0.5 * (200 - 30)},
        {"CW*2", 18},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EvaluateDimensionExpression(*joint, c.Text, true, -1e99, 1e99), c.Value, 1e-9) << c.Text;
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BH", true, 0, 250), 250);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BH-20", true, 10, 250), 10);
}

TEST(DimensionExpression, NegativeDimensionsFallBackToTheOtherSide)
{
    auto joint = ColumnAndBeam();
    joint->GetConnection(0)->GetBar(0)->GetSection()->SetDimension(2, -1);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "CH", true, -1e99, 1e99), 300);
    // Column height negative: CT is the beam's height less twice the beam's flange.
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "CT", true, -1e99, 1e99), 300 - 2 * 10.7);
    joint->GetConnection(0)->GetBar(1)->GetSection()->SetDimension(2, -5);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "CH", true, -1e99, 1e99), 0);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BH", true, -1e99, 1e99), 0);
}

TEST(DimensionExpression, BeamSideMemberOfFirstOrLastConnection)
{
    auto joint = ColumnAndBeam();
    auto second = std::make_unique<TConnexion>();
    second->AddBar(MemberWithDims({120, 400, 8, 13, 21}));
    joint->AddConnection(std::move(second));
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BB", true, -1e99, 1e99), 120);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BB", false, -1e99, 1e99), 100);
    // A last connection without members leaves the beam codes at 0.
    joint->AddConnection(std::make_unique<TConnexion>());
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "BB+5", true, -1e99, 1e99), 5);
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(*joint, "CB", true, -1e99, 1e99), 160);
    // No member in the first connection: every code is 0.
    TNoeud empty;
    empty.AddConnection(std::make_unique<TConnexion>());
    EXPECT_DOUBLE_EQ(EvaluateDimensionExpression(empty, "CB+3", true, -1e99, 1e99), 3);
    std::string text = " B B + 2 ";
    EXPECT_TRUE(CheckDimensionExpression(text));
    EXPECT_EQ(text, "BB+2");
}

// ---- sections

class SectionConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The steel library beside the program: one group with an HE 200 A, the file read-only.
        TSektieBibliotheek library(1);
        library.AddGroup("HEA");
        auto s = std::make_unique<TSectie>();
        s->SetGroupName("HEA");
        s->SetName("HE 200 A");
        s->SetShape(shape::kIorH);
        const double dims[] = {200, 190, 6.5, 10, 18};
        for (int k = 0; k < 5; ++k)
            s->SetDimension(k + 1, dims[k]);
        library.AddSection(1, std::move(s));
        library.Save(Folder.File("STEEL.TVS"));
        std::filesystem::permissions(Folder.File("STEEL.TVS"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
        SetProgramFolder(Folder.Path);
    }
    void TearDown() override { SetProgramFolder(VELTRIK_DATA); }

    static void ExchangeI(TSection& s, double Width)
    {
        s.SetSectionType(4);
        s.SetSectionName("from the designer");
        const double dims[] = {Width, 190, 6.5, 10, 18, 190};
        for (int k = 0; k < 6; ++k)
            s.SetDimension(k + 1, dims[k]);
    }

    TTempFolder Folder;
};

TEST_F(SectionConversionTest, ShapesCrossWithTheirDimensionMaps)
{
    TSectie rhs;
    rhs.SetShape(shape::kRectangularHollowRounded);
    const double d[] = {200, 100, 8, 6, 12, 0, 0, 16};
    for (int k = 0; k < 8; ++k)
        rhs.SetDimension(k + 1, d[k]);
    TSection out;
    ConvertSectieToSection(rhs, out);
    EXPECT_EQ(out.GetSectionType(), 13);
    const double expected[] = {200, 100, 6, 8, 12, 16, 100, 200};
    ASSERT_EQ(out.DimensionCount(), 8);
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(out.GetDimension(k + 1), expected[k]) << k + 1;
    EXPECT_GT(out.GetSurface(0), 0);

    TSectie back;
    ConvertSectionToSectie(out, back); // no such library section: rebuilt
    EXPECT_EQ(back.GetShape(), shape::kRectangularHollowRounded);
    for (int k : {1, 2, 3, 4, 5, 8})
        EXPECT_DOUBLE_EQ(back.GetDimension(k), d[k - 1]) << k;
    for (int k : {6, 7, 9, 10})
        EXPECT_EQ(back.GetDimension(k), 0) << k;
    EXPECT_TRUE(back.GetCompute());
    EXPECT_GT(back.GetArea(), 0);

    TSectie ipe;
    ipe.SetShape(shape::kIorH);
    for (int k = 1; k <= 5; ++k)
        ipe.SetDimension(k, 10.0 * k);
    ConvertSectieToSection(ipe, out);
    EXPECT_EQ(out.GetDimension(6), 20);
    ipe.SetDimension(7, 99);
    ConvertSectionToSectie(out, ipe);
    EXPECT_EQ(ipe.GetDimension(5), 50);
    EXPECT_EQ(ipe.GetDimension(7), 0);

    // A rectangle does not cross; a shape 99 coming back is a user polygon with its old dimensions.
    TSectie bar;
    bar.SetShape(shape::kRectangle);
    bar.SetDimension(1, 40);
    ConvertSectieToSection(bar, out);
    EXPECT_EQ(out.GetSectionType(), 99);
    EXPECT_EQ(out.DimensionCount(), 0);
    ConvertSectionToSectie(out, bar);
    EXPECT_EQ(bar.GetShape(), shape::kUserPolygon);
    EXPECT_EQ(bar.GetDimension(1), 40);
}

TEST_F(SectionConversionTest, StandardSectionReturnsFromTheReadOnlyLibrary)
{
    TSection in;
    for (double width : {200.0, 200.00009, 199.99991}) {
        ExchangeI(in, width);
        TSectie s;
        ConvertSectionToSectie(in, s);
        EXPECT_EQ(s.GetName(), "HE 200 A") << width;
        EXPECT_EQ(s.GetGroupName(), "HEA");
        EXPECT_EQ(s.GetDimension(1), 200);
        EXPECT_FALSE(s.GetCompute());
    }

    // 0.0001 off is no longer the library section.
    ExchangeI(in, 200.0001);
    TSectie rebuilt;
    ConvertSectionToSectie(in, rebuilt);
    EXPECT_EQ(rebuilt.GetName(), "from the designer");
    EXPECT_TRUE(rebuilt.GetCompute());
    EXPECT_DOUBLE_EQ(rebuilt.GetDimension(1), 200.0001);
    EXPECT_GT(rebuilt.GetArea(), 0);
}

TEST_F(SectionConversionTest, MissingLibraryReachesTheCallerAndLeavesTheSection)
{
    std::filesystem::remove(Folder.File("STEEL.TVS"));
    TSection in;
    ExchangeI(in, 200);
    TSectie s;
    s.SetName("kept");
    EXPECT_THROW(ConvertSectionToSectie(in, s), EJointConversion);
    EXPECT_EQ(s.GetName(), "kept");
}

TEST(SectionLibraryPath, DataFolderRunsIntoTheFileName)
{
    const auto previous = SetConnectionDataFolderReader([] { return std::string("/data/q"); });
    EXPECT_EQ(GetUserSectionLibraryPath(), "/data/qUser_SectionLibrary.mdb");
    SetConnectionDataFolderReader(previous);
}

// ---- bolt groups

Tboulon& AddBolt(TRangeeBoulon& Row, double Diameter)
{
    auto b = std::make_unique<Tboulon>();
    b->SetBoltDiameter(Diameter);
    b->GetNut()->SetHeight(16);
    b->SetPretensioned(true);
    Row.GetBolts().push_back(std::move(b));
    return *Row.GetBolts().back();
}

TRangeeBoulon& AddRow(TGroupeBoulon& Group, double Distance, std::initializer_list<double> Horizontal)
{
    auto r = std::make_unique<TRangeeBoulon>();
    r->SetDistance(Distance);
    r->SetHorizontalDistanceCount(static_cast<int>(Horizontal.size()));
    int i = 0;
    for (double h : Horizontal)
        r->SetHorizontalDistance(i++, h);
    Group.GetRows().push_back(std::move(r));
    return *Group.GetRows().back();
}

TEST(BoltGroupConversion, EndPlatePairRowCrossesAsTwoBoltsAndBack)
{
    TPlaqueDeBout plate;
    AddBolt(AddRow(*plate.GetBolts(), 60, {120}), 20);
    TDLL_EndPlate e;
    ConvertBoltGroupToExchange(*plate.GetBolts(), e.BoltGroup());
    ASSERT_EQ(e.BoltGroup().RowCount(), 1);
    const TDLL_BoltRow& row = *e.BoltGroup().Row(1);
    EXPECT_EQ(row.GetDistance(), 60);
    ASSERT_EQ(row.BoltCount(), 2);
    EXPECT_EQ(row.HorizontalDistance(1), -60);
    EXPECT_EQ(row.HorizontalDistance(2), 60);
    EXPECT_EQ(row.Bolt(2)->BoltDiameter, 20);
    EXPECT_EQ(row.Bolt(2)->NutHeight, 16);
    EXPECT_TRUE(row.Bolt(1)->Pretensioned);

    TPlaqueDeBout back;
    ConvertExchangeBoltGroup(e.BoltGroup(), *back.GetBolts(), e);
    ASSERT_EQ(back.GetBolts()->GetRows().size(), 1u);
    TRangeeBoulon& r = *back.GetBolts()->GetRow(0);
    EXPECT_EQ(r.GetDistance(), 60);
    ASSERT_EQ(r.GetBolts().size(), 1u);
    EXPECT_EQ(r.HorizontalDistanceCount(), 1);
    EXPECT_EQ(r.GetHorizontalDistance(0), 120);
    EXPECT_EQ(r.GetBolt(0)->GetBoltDiameter(), 20);

    // Three bolts in an end-plate row are no pair: the row keeps its distance only.
    e.BoltGroup().Row(1)->AddBolt(std::make_unique<TDLL_Bolt>(), 0);
    TPlaqueDeBout three;
    ConvertExchangeBoltGroup(e.BoltGroup(), *three.GetBolts(), e);
    EXPECT_EQ(three.GetBolts()->GetRow(0)->GetDistance(), 60);
    EXPECT_TRUE(three.GetBolts()->GetRow(0)->GetBolts().empty());
    EXPECT_EQ(three.GetBolts()->GetRow(0)->HorizontalDistanceCount(), 0);
}

TEST(BoltGroupConversion, PairRowWithoutBoltIsADefinedError)
{
    TPlaqueDeBout plate;
    AddRow(*plate.GetBolts(), 60, {120});
    TDLL_EndPlate e;
    EXPECT_THROW(ConvertBoltGroupToExchange(*plate.GetBolts(), e.BoltGroup()), EJointConversion);
}

TEST(BoltGroupConversion, FlangeBoltedPairsKeepTwoBoltsAndListedRowsEachBolt)
{
    TDLL_FlangeBoltedPlate flange;
    auto row = std::make_unique<TDLL_BoltRow>();
    row->AddBolt(std::make_unique<TDLL_Bolt>(), -50);
    row->AddBolt(std::make_unique<TDLL_Bolt>(), 40);
    flange.BoltGroup().AddRow(std::move(row));
    TPlatBoulonneSemelle plate;
    ConvertExchangeBoltGroup(flange.BoltGroup(), *plate.GetBolts(), flange);
    EXPECT_EQ(plate.GetBolts()->GetRow(0)->GetHorizontalDistance(0), 90);
    EXPECT_EQ(plate.GetBolts()->GetRow(0)->GetBolts().size(), 2u);

    TPlatTransverse fin;
    TRangeeBoulon& r = AddRow(*fin.GetBolts(), 45, {30, 90, 150});
    for (int i = 0; i < 3; ++i)
        AddBolt(r, 16);
    TDLL_FinPlate e;
    ConvertBoltGroupToExchange(*fin.GetBolts(), e.BoltGroup());
    ASSERT_EQ(e.BoltGroup().Row(1)->BoltCount(), 3);
    for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(e.BoltGroup().Row(1)->HorizontalDistance(j), 30 + 60 * (j - 1));
    TPlatTransverse back;
    ConvertExchangeBoltGroup(e.BoltGroup(), *back.GetBolts(), e);
    TRangeeBoulon& b = *back.GetBolts()->GetRow(0);
    ASSERT_EQ(b.HorizontalDistanceCount(), 3);
    EXPECT_EQ(b.GetHorizontalDistance(2), 150);
    EXPECT_EQ(b.GetBolts().size(), 3u);

    // A cleat at position 0 lists its bolts, elsewhere it pairs them.
    TCorniere cleat;
    cleat.Position = 1;
    AddBolt(AddRow(*cleat.GetBolts(), 35, {80}), 16);
    TDLL_AngleCleat ec;
    ConvertBoltGroupToExchange(*cleat.GetBolts(), ec.BoltGroup());
    EXPECT_EQ(ec.BoltGroup().Row(1)->BoltCount(), 2);
    cleat.Position = 0;
    ConvertBoltGroupToExchange(*cleat.GetBolts(), ec.BoltGroup());
    EXPECT_EQ(ec.BoltGroup().Row(1)->BoltCount(), 1);
    EXPECT_EQ(ec.BoltGroup().Row(1)->HorizontalDistance(1), 80);
}

TEST(BoltGroupConversion, AnchorageKindsAndOwnersWithoutRows)
{
    TPlaqueDeBase2 base;
    TRangeeBoulon& r = AddRow(*base.GetBolts(), 50, {-100, 100});
    for (int i = 0; i < 2; ++i) {
        auto a = std::make_unique<TAncrage>();
        a->SetIsSpecial(true);
        a->SetAnchorageLength(400);
        r.GetAnchors().push_back(std::move(a));
    }
    TDLL_BasePlate e;
    ConvertBoltGroupToExchange(*base.GetBolts(), e.BoltGroup());
    const TDLL_BoltRow& row = *e.BoltGroup().Row(1);
    EXPECT_TRUE(row.GetWithAnchorages());
    ASSERT_EQ(row.AnchorageCount(), 2);
    EXPECT_EQ(row.Anchorage(1)->AnchorageType, 99);
    EXPECT_EQ(row.Anchorage(2)->AnchorageLength, 400);
    EXPECT_EQ(row.HorizontalDistance(1), -100);

    struct {
        int32_t Type;
        bool Special, Type2, Type34, Type3;
    } kinds[] = {{1, false, false, false, false}, {2, false, true, false, false}, {3, false, false, true, true},
                 {4, false, false, true, false}, {99, true, false, false, false}, {7, true, false, false, false}};
    for (const auto& k : kinds) {
        TDLL_Anchorage in;
        in.AnchorageType = k.Type;
        TAncrage a;
        ExchangeToAnchorage(a, in);
        EXPECT_EQ(a.GetIsSpecial(), k.Special) << k.Type;
        EXPECT_EQ(a.GetIsType2(), k.Type2) << k.Type;
        EXPECT_EQ(a.GetIsType3Or4(), k.Type34) << k.Type;
        EXPECT_EQ(a.GetIsType3(), k.Type3) << k.Type;
    }

    // The bolt group of a tube's circular plate has no exchange form.
    TPlaqueCirculaire circular;
    AddBolt(AddRow(*circular.GetBolts(), 0, {50}), 12);
    TDLL_EndPlate none;
    ConvertBoltGroupToExchange(*circular.GetBolts(), none.BoltGroup());
    EXPECT_EQ(none.BoltGroup().RowCount(), 0);
}

TEST(BoltGroupConversion, ToleranceBoundsAreStrict)
{
    EXPECT_FALSE(IsWithinTolerance(0.001, 5, 5.002));
    EXPECT_TRUE(IsWithinTolerance(0.001, 5, 5.0005));
    EXPECT_FALSE(IsWithinTolerance(0.001, 5, 4.998));
    EXPECT_FALSE(IsWithinTolerance(0.5, 5, 5.5));
}

} // namespace
} // namespace veltrik::test
