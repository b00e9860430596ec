// A joint to the connection program and back: the exchange node built from a recognised joint, the
// designed node turned into a joint again, and the whole trip through a document and a small stand-in
// for the connection program that sets results and changes a plate.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "base/NumberText.h"
#include "connections/ExchangeFixtures.h"
#include "connections/JointRecognitionFixtures.h"
#include "connections/exchange/ExchangeDocument.h"
#include "connections/exchange/ExchangeElements.h"
#include "connections/exchange/JointConversion.h"
#include "connections/exchange/PlateConversion.h"
#include "connections/exchange/TDLL_Node.h"
#include "connections/model/JointElements.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Folders.h"

namespace veltrik::test {
namespace {

constexpr double kRightAngleLiteral = 1.5707963267949;

void AddWelds(TGroupeSoudure& Group, int Count, double FirstThroat)
{
    for (int i = 0; i < Count; ++i) {
        auto w = std::make_unique<TSoudure>();
        w->SetThroat(FirstThroat + i);
        w->AddDimension(10 * i);
        w->AddDimension(100 + i);
        w->AddDimension(5);
        Group.AddWeld(std::move(w));
    }
}

void AddLoad(std::vector<std::unique_ptr<TChargeBarre>>& Loads, const std::string& Name, double N0, double N1)
{
    auto l = std::make_unique<TChargeBarre>();
    l->SetCombinationName(Name);
    l->SetN(0, N0);
    l->SetN(1, N1);
    l->SetM(0, N0 / 10);
    Loads.push_back(std::move(l));
}

// The recogniser's fixture (structure model, preferences, recorded messages) with the connection
// program's material library in a private data folder, and the steel code saved.
class JointConversionTest : public JointRecognitionFixture {
protected:
    void SetUp() override
    {
        JointRecognitionFixture::SetUp();
        ClearMaterialCache();
        std::filesystem::copy_file(ExchangeFixture("User_Material_Library.mvm"), Library());
        const std::string folder = DataFolder.Path;
        FPreviousReader = SetConnectionDataFolderReader([folder] { return folder; });
        FCode = SteelCheckCode;
        FCountry = SteelCheckCountry;
        SteelCheckCode = 9;
        SteelCheckCountry = 5;
    }
    void TearDown() override
    {
        SteelCheckCode = FCode;
        SteelCheckCountry = FCountry;
        SetConnectionDataFolderReader(FPreviousReader);
        SetProgramFolder(VELTRIK_DATA);
        ClearMaterialCache();
        JointRecognitionFixture::TearDown();
    }
    std::string Library() const { return DataFolder.File("User_Material_Library.mvm"); }

    // A knee recognised at the top of a 4 m column (HE 200 B) with a 6 m beam (IPE 300), then completed
    // as the library window would: welds, forces and the beam's end plate, haunch and two stiffeners.
    std::unique_ptr<TNoeud> DefinedKnee()
    {
        const int32_t foot = Node(0, 0);
        const int32_t top = Node(0, 4);
        const int32_t column = Bar(foot, top, HEB200);
        const int32_t beam = Bar(top, NodeAt(top, 0, 6), IPE300);
        std::unique_ptr<TNoeud> joint;
        EXPECT_TRUE(recognition::TestNoeud22(top, column, beam, joint));
        EXPECT_EQ(joint->GetNodeType(), 22);
        joint->SetCompletelyDefined(true);
        joint->SetText("knee at the eaves");
        TBarre& c = *joint->GetConnection(0)->GetBar(0);
        TBarre& b = *joint->GetConnection(0)->GetBar(1);
        c.SetLength(4.5);
        c.ClearLoads();
        AddLoad(c.GetLoads(), "CO1", 100, 90);
        AddLoad(c.GetLoads(), "CO2", 120, 110);
        b.ClearLoads();
        AddLoad(b.GetLoads(), "CO1", 30, 25);
        AddLoad(b.GetLoads(), "CO2", 40, 35);
        AddWelds(*c.GetWeldGroup(), 8, 3);
        AddWelds(*b.GetWeldGroup(), 8, 4);
        c.SetWeldThroat1(5);
        c.SetWeldThroat2(4);

        // Out of order on purpose: the exchange lists them end plate, haunch, stiffeners by position.
        auto s5 = std::make_unique<TRaidisseur>(&b);
        s5->Position = 5;
        s5->Thickness = "10";
        s5->Width = "BB*0.5";
        s5->HorizontalLength = "BI";
        AddWelds(*s5->GetWelds(), 6, 5);
        b.AddElement(std::move(s5));
        auto haunch = std::make_unique<TJarret>(&b);
        haunch->Position = 1;
        haunch->Height = "BH";
        haunch->Length = "1500";
        haunch->GetSection()->Assign(b.GetSection());
        AddWelds(*haunch->GetWelds(), 10, 6);
        b.AddElement(std::move(haunch));
        auto plate = std::make_unique<TPlaqueDeBout>(&b);
        plate->Width = "BB";
        plate->Thickness = "15";
        plate->UpperDistance = "40";
        plate->LowerDistance = "BH*0.1";
        auto row = std::make_unique<TRangeeBoulon>();
        row->SetDistance(60);
        row->SetHorizontalDistance(0, 120);
        auto bolt = std::make_unique<Tboulon>();
        bolt->SetBoltDiameter(20);
        row->GetBolts().push_back(std::move(bolt));
        plate->GetBolts()->GetRows().push_back(std::move(row));
        b.AddElement(std::move(plate));
        auto s0 = std::make_unique<TRaidisseur>(&b);
        s0->Position = 0;
        s0->Thickness = "12";
        AddWelds(*s0->GetWelds(), 6, 5);
        b.AddElement(std::move(s0));
        return joint;
    }

    TTempFolder DataFolder;

private:
    TConnectionDataFolderReader FPreviousReader;
    uint8_t FCode = 0;
    int32_t FCountry = 0;
};

TEST_F(JointConversionTest, RecognisedKneeGoesOutInMillimetresWithItsElements)
{
    const auto joint = DefinedKnee();
    TDLL_Node node;
    ConvertJointToExchange(*joint, node);

    EXPECT_EQ(node.NodeNumber, 1);
    EXPECT_EQ(node.PriorityStandard, 2);
    EXPECT_EQ(node.SubCode, 5);
    EXPECT_TRUE(node.NodeCompletelyDefined);
    EXPECT_EQ(node.CombinationNames(), (std::vector<std::string>{"CO1", "CO2"}));
    ASSERT_EQ(node.ConnectionCount(), 1);
    const TDLL_Connection& c = *node.GetConnection(0);
    EXPECT_EQ(c.ConnectionType, 100);
    EXPECT_EQ(c.NodeNumber, 0);
    EXPECT_EQ(c.ConnectionNumber, 0);
    EXPECT_EQ(c.LengthVariableSection, -99);
    ASSERT_EQ(c.BarCount(), 2);

    const TDLL_Bar& column = *c.GetBar(0);
    const TDLL_Bar& beam = *c.GetBar(1);
    EXPECT_EQ(column.BarType, 3);
    EXPECT_EQ(beam.BarType, 1);
    // One connection: the column's second angle and the beam's (member 1) are a(1) - a(0).
    const double a0 = joint->GetConnection(0)->GetBar(0)->GetAngle();
    const double a1 = joint->GetConnection(0)->GetBar(1)->GetAngle();
    EXPECT_DOUBLE_EQ(column.Angle2, a1 - a0);
    EXPECT_DOUBLE_EQ(beam.Angle2, a1 - a0);
    EXPECT_EQ(beam.Angle1, kRightAngleLiteral);
    EXPECT_DOUBLE_EQ(column.BarLength, 4500);
    EXPECT_DOUBLE_EQ(beam.BarLength, 6000);
    EXPECT_EQ(column.BarNumber, 0);
    EXPECT_EQ(beam.BarNumber, 1);
    EXPECT_EQ(beam.GetSection().GetSectionType(), 4);
    EXPECT_DOUBLE_EQ(beam.GetSection().GetDimension(6), 300);

    // Welds 1 to 8 of the group; the column carries both force sets, the beam only the first.
    ASSERT_EQ(beam.GetWelds().WeldCount(), 8);
    EXPECT_EQ(beam.GetWelds().Throat(3), 6);
    EXPECT_EQ(beam.GetWelds().DistanceBegin(3), 20);
    EXPECT_EQ(beam.GetWelds().Length(3), 102);
    EXPECT_EQ(beam.GetWelds().DistanceEnd(8), 5);
    ASSERT_EQ(column.LoadCount(), 2);
    EXPECT_EQ(column.GetLoad(2).N, 120);
    EXPECT_EQ(column.GetLoad(2).N_2, 110);
    EXPECT_EQ(beam.GetLoad(1).N, 30);
    EXPECT_EQ(beam.GetLoad(1).N_2, 0);

    ASSERT_EQ(beam.ElementCount(), 4);
    const int32_t types[] = {2, 1, 3, 3};
    const int32_t positions[] = {-1, 1, 0, 5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(beam.GetElement(i + 1)->GetElementType(), types[i]) << i;
        EXPECT_EQ(beam.GetElement(i + 1)->GetPosition(), positions[i]) << i;
        EXPECT_EQ(beam.GetElement(i + 1)->GetBarNumber(), 1);
        EXPECT_EQ(beam.GetElement(i + 1)->GetConnectionNumber(), 0);
    }
    const auto& plate = dynamic_cast<const TDLL_EndPlate&>(*beam.GetElement(1));
    EXPECT_DOUBLE_EQ(plate.Width, 150); // BB: the beam's width
    EXPECT_DOUBLE_EQ(plate.LowerDistance, 30);
    const TDLL_BoltRow& row = *plate.BoltGroup().Row(1);
    EXPECT_EQ(row.GetDistance(), 60);
    EXPECT_EQ(row.HorizontalDistance(1), -60);
    EXPECT_EQ(row.HorizontalDistance(2), 60);
    const auto& haunch = dynamic_cast<const TDLL_Haunch&>(*beam.GetElement(2));
    EXPECT_DOUBLE_EQ(haunch.Height, 300);
    EXPECT_EQ(haunch.Welds().WeldsType(), 6);
    EXPECT_EQ(haunch.Welds().Throat(10), 15);
    const auto& s5 = dynamic_cast<const TDLL_Stiffener&>(*beam.GetElement(4));
    EXPECT_DOUBLE_EQ(s5.Width, 75);
    EXPECT_NEAR(s5.HorizontalLength, 300 - 2 * (10.7 + 15), 1e-9);
}

TEST_F(JointConversionTest, DesignCodeOfTheSteelCheck)
{
    struct {
        uint8_t Code;
        int32_t Country, Priority, Sub;
    } cases[] = {{5, 0, 6, 1}, {12, 0, 6, 2}, {13, 0, 6, 1}, {9, 1, 2, 3}, {9, 2, 2, 4}, {9, 3, 2, 1},
                 {9, 4, 2, 2}, {9, 5, 2, 5}, {9, 7, 2, 1}, {1, 5, 2, 1}};
    for (const auto& c : cases) {
        SteelCheckCode = c.Code;
        SteelCheckCountry = c.Country;
        TNoeud empty;
        TDLL_Node node;
        ConvertJointToExchange(empty, node);
        EXPECT_EQ(node.PriorityStandard, c.Priority) << int(c.Code) << "/" << c.Country;
        EXPECT_EQ(node.SubCode, c.Sub) << int(c.Code) << "/" << c.Country;
        EXPECT_EQ(node.ConnectionCount(), 0);
    }
}

TEST_F(JointConversionTest, UndefinedJointAndShortWeldGroups)
{
    auto joint = DefinedKnee();
    joint->SetCompletelyDefined(false);
    TDLL_Node node;
    ConvertJointToExchange(*joint, node);
    EXPECT_EQ(node.GetConnection(0)->ConnectionType, -1);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(node.GetConnection(0)->GetBar(1)->GetWelds().Throat(i), 0);

    // A defined member whose group holds seven welds cannot fill the eight: a defined error.
    auto shortGroup = DefinedKnee();
    auto& group = *shortGroup->GetConnection(0)->GetBar(0)->GetWeldGroup();
    TGroupeSoudure seven;
    AddWelds(seven, 7, 3);
    group.Assign(seven);
    TDLL_Node refused;
    EXPECT_THROW(ConvertJointToExchange(*shortGroup, refused), EJointConversion);
}

TEST_F(JointConversionTest, TwoConnectionsColumnLastAndTubeMembers)
{
    TNoeud joint;
    joint.SetCompletelyDefined(true);
    for (int k = 0; k < 2; ++k) {
        auto c = std::make_unique<TConnexion>();
        for (double a : {0.3, 1.1}) {
            auto m = std::make_unique<TBarre>();
            m->SetAngle(a + k);
            AddWelds(*m->GetWeldGroup(), 8, 3);
            c->AddBar(std::move(m));
        }
        joint.AddConnection(std::move(c));
    }
    joint.GetConnection(1)->GetBar(1)->SetIsColumn(true); // a column with no member after it
    TDLL_Node node;
    ConvertJointToExchange(joint, node);
    const auto bar = [&node](int k, int q) -> const TDLL_Bar& { return *node.GetConnection(k)->GetBar(q); };
    EXPECT_EQ(bar(0, 0).BarType, 2);
    EXPECT_DOUBLE_EQ(bar(0, 0).Angle2, 0.3);
    EXPECT_EQ(bar(0, 1).BarType, 2);
    EXPECT_DOUBLE_EQ(bar(0, 1).Angle2, 0.3 + 1.1);
    EXPECT_EQ(bar(1, 0).BarType, 1);
    EXPECT_DOUBLE_EQ(bar(1, 0).Angle2, 1.3);
    EXPECT_EQ(bar(1, 1).BarType, 3);
    EXPECT_DOUBLE_EQ(bar(1, 1).Angle2, 2.1 + kRightAngleLiteral);
    EXPECT_EQ(node.GetConnection(1)->ConnectionType, 200);

    TNoeud tubes;
    tubes.SetNodeType(110);
    auto c = std::make_unique<TConnexion>();
    auto chord = std::make_unique<TTubeFC>();
    chord->SetLength(4500);
    chord->SetWeldThroat(6);
    chord->SetTubeOrientation(1);
    AddLoad(chord->GetLoads(), "CO7", 50, 40);
    c->AddTube(std::move(chord));
    c->AddTube(std::make_unique<TTubeFC>());
    tubes.AddConnection(std::move(c));
    TDLL_Node tubeNode;
    ConvertJointToExchange(tubes, tubeNode);
    EXPECT_EQ(tubeNode.GetConnection(0)->ConnectionType, 604);
    EXPECT_EQ(tubeNode.CombinationNames(), std::vector<std::string>{"CO7"});
    const TDLL_Bar& t0 = *tubeNode.GetConnection(0)->GetBar(0);
    EXPECT_EQ(t0.BarType, 6);
    EXPECT_EQ(tubeNode.GetConnection(0)->GetBar(1)->BarType, 7);
    EXPECT_DOUBLE_EQ(t0.BarLength, 4500);
    EXPECT_EQ(t0.TubeOrientation, 1);
    EXPECT_EQ(t0.GetWelds().WeldsType(), 8);
    EXPECT_EQ(t0.GetWelds().Throat(1), 6);
    EXPECT_EQ(t0.GetLoad(1).N, 50);
    EXPECT_EQ(t0.GetLoad(1).N_2, 0);
}

TEST_F(JointConversionTest, ColumnBaseCentreAndPlateShearKeyWelds)
{
    struct {
        double X, Y;
        bool Middle;
        double OutX, OutY;
    } centres[] = {{0, 250, true, 0, 250}, {-120, 80, true, 120, 80}, {120, 80, false, 120, 80}};
    for (const auto& centre : centres) {
        TNoeud joint;
        auto c = std::make_unique<TConnexion>();
        auto m = std::make_unique<TBarre>();
        auto base = std::make_unique<TBaseDePoteau>(m.get());
        base->CenterX = centre.X;
        base->CenterY = centre.Y;
        base->Length = "600";
        m->AddElement(std::move(base));
        auto key = std::make_unique<TBeche>(m.get());
        key->IsAPlate = true;
        key->FirstWeldThroat = 6;
        key->GetSection()->SetDimension(2, 200);
        key->GetSection()->SetDimension(3, 20);
        AddWelds(*key->GetWelds(), 2, 8);
        m->AddElement(std::move(key));
        c->AddBar(std::move(m));
        joint.AddConnection(std::move(c));
        TDLL_Node node;
        ConvertJointToExchange(joint, node);
        const TDLL_Bar& bar = *node.GetConnection(0)->GetBar(0);
        ASSERT_EQ(bar.ElementCount(), 2);
        const auto& cramp = dynamic_cast<const TDLL_Cramp&>(*bar.GetElement(1));
        EXPECT_EQ(cramp.Width, 200);
        EXPECT_EQ(cramp.Thickness, 20);
        const double throats[] = {6, 6, 6, 8, 9, 6, 6, 6};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(cramp.Welds().Throat(i + 1), throats[i]) << i + 1;
        const auto& cb = dynamic_cast<const TDLL_ColumnBase&>(*bar.GetElement(2));
        EXPECT_EQ(cb.CenterInMiddle, centre.Middle);
        EXPECT_EQ(cb.Center_X, centre.OutX);
        EXPECT_EQ(cb.Center_Y, centre.OutY);
        EXPECT_EQ(cb.Length, 600);
        EXPECT_EQ(cb.GetMaterial().GetMaterialType(), kExchangeConcrete);
    }
}

TEST_F(JointConversionTest, MemberWeldTablesBothWays)
{
    // Flange weld 7, web weld 3; the group's throats 20, 21, ...
    const auto member = [](auto&& AddPlate) {
        auto joint = std::make_unique<TNoeud>();
        joint->SetCompletelyDefined(true);
        auto c = std::make_unique<TConnexion>();
        auto m = std::make_unique<TBarre>();
        m->SetWeldThroat1(7);
        m->SetWeldThroat2(3);
        AddWelds(*m->GetWeldGroup(), 2, 20);
        AddPlate(*m);
        c->AddBar(std::move(m));
        joint->AddConnection(std::move(c));
        return joint;
    };
    const auto flexible = member([](TBarre& m) { m.AddElement(std::make_unique<TPlatDeFin>(&m)); });
    const auto webBolted = member([](TBarre& m) { m.AddElement(std::make_unique<TPlatBoulonneAme>(&m)); });
    struct {
        const TNoeud* Joint;
        int32_t ConnectionType;
        double Throats[8];
    } cases[] = {{flexible.get(), 200, {7, 7, 7, 20, 21, 7, 7, 7}}, {webBolted.get(), 500, {20, 7, 7, 3, 3, 7, 7, 21}}};
    for (const auto& c : cases) {
        TDLL_Node node;
        ConvertJointToExchange(*c.Joint, node);
        EXPECT_EQ(node.GetConnection(0)->ConnectionType, c.ConnectionType);
        const TDLL_Welds& welds = node.GetConnection(0)->GetBar(0)->GetWelds();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(welds.Throat(i + 1), c.Throats[i]) << c.ConnectionType << " weld " << i + 1;

        // Back, the group holds exactly the welds the table read from it.
        TNoeud back;
        ConvertExchangeToJoint(node, back, c.Joint);
        const TGroupeSoudure& group = *back.GetConnection(0)->GetBar(0)->GetWeldGroup();
        EXPECT_EQ(group.GetWeldsType(), 4);
        ASSERT_EQ(group.WeldCount(), 2);
        EXPECT_EQ(group.GetWeld(0)->GetThroat(), 20);
        EXPECT_EQ(group.GetWeld(1)->GetThroat(), 21);
        EXPECT_EQ(group.GetWeld(1)->GetDimension(1), 101);
    }
}

// ---- back from the connection program

// A sent joint of one connection with Members members and Tubes tube members.
std::unique_ptr<TNoeud> SentJoint(int Members, int Tubes)
{
    auto joint = std::make_unique<TNoeud>();
    joint->SetNodeNumber(17);
    joint->SetNodeType(101);
    auto c = std::make_unique<TConnexion>();
    c->SetWithVariableSection(true);
    for (int i = 0; i < Members; ++i) {
        auto m = std::make_unique<TBarre>();
        m->SetFirstBar(3 + i);
        c->AddBar(std::move(m));
    }
    for (int i = 0; i < Tubes; ++i) {
        auto t = std::make_unique<TTubeFC>();
        t->SetFirstBar(5 + i);
        t->SetIndexInConnection(i);
        c->AddTube(std::move(t));
    }
    joint->AddConnection(std::move(c));
    return joint;
}

TDLL_Connection& AddExchangeConnection(TDLL_Node& Node, int32_t Type, int Bars)
{
    auto c = std::make_unique<TDLL_Connection>();
    c->ConnectionType = Type;
    c->LengthVariableSection = -1;
    TDLL_Connection& ref = *c;
    Node.AddConnection(std::move(c));
    for (int i = 0; i < Bars; ++i) {
        auto b = std::make_unique<TDLL_Bar>();
        b->BarLength = 500;
        ref.AddBar(std::move(b));
    }
    return ref;
}

TEST_F(JointConversionTest, TubeResultsKeysAndLengths)
{
    TDLL_Node node;
    TDLL_Connection& c = AddExchangeConnection(node, 604, 2);
    c.WithGeneralResults = true;
    c.GetResults().ResultsType = 3;
    c.GetResults().HollowSectionForces = {{3, {100, 200, 300}}, {17, {7, 8, 9}}};
    c.GetBar(0)->GetWelds().SetWeldsType(8);
    c.GetBar(0)->GetWelds().SetWeld(1, 0, 0, 0, 5.5);
    const auto sent = SentJoint(0, 2);
    TNoeud joint;
    ConvertExchangeToJoint(node, joint, sent.get());

    EXPECT_TRUE(joint.GetTubular());
    EXPECT_TRUE(joint.GetWithResults());
    EXPECT_EQ(joint.GetNodeNumber(), 17);
    const TConnexion& jc = *joint.GetConnection(0);
    EXPECT_EQ(jc.GetConnectionType(), 6);
    ASSERT_EQ(jc.TubeCount(), 2);
    EXPECT_EQ(jc.TubeResistanceRowCount(), 2);
    EXPECT_EQ(jc.GetTubeResistanceKey(0), 27);
    EXPECT_EQ(jc.GetTubeResistance(0, 0), 100);
    EXPECT_EQ(jc.GetTubeResistance(0, 2), 300);
    EXPECT_EQ(jc.GetTubeResistanceKey(1), 0); // configuration 17 has no key in a 604 joint
    EXPECT_EQ(jc.GetTubeResistance(1, 1), 8);
    EXPECT_EQ(jc.GetMRdPositive(), 1e99); // tube results only
    const TTubeFC& t = *jc.GetTube(0);
    EXPECT_EQ(t.GetLength(), 500);
    EXPECT_EQ(t.GetWeldThroat(), 6);
    EXPECT_EQ(t.GetFirstBar(), 5);
    EXPECT_EQ(t.GetTubeRole(), 1);
    EXPECT_EQ(jc.GetTube(1)->GetTubeRole(), 2);
    EXPECT_EQ(t.GetTubeConnectionType(), 4);
    EXPECT_EQ(jc.GetLengthVariableSection(), -99);
    EXPECT_TRUE(jc.GetWithVariableSection());

    // A member of a plate joint of the same BarLength is 0.5 m; a type beyond the tube table still
    // makes a tube joint.
    TDLL_Node plain;
    TDLL_Connection& p = AddExchangeConnection(plain, 100, 1);
    p.LengthVariableSection = -0.5;
    p.AddedHeightVariableSection = 150;
    TNoeud member;
    ConvertExchangeToJoint(plain, member, SentJoint(1, 0).get());
    EXPECT_DOUBLE_EQ(member.GetConnection(0)->GetBar(0)->GetLength(), 0.5);
    EXPECT_EQ(member.GetConnection(0)->GetBar(0)->GetFirstBar(), 3);
    EXPECT_EQ(member.GetConnection(0)->GetLengthVariableSection(), -0.5);
    EXPECT_EQ(member.GetConnection(0)->GetAddedHeightVariableSection(), 150);
    EXPECT_EQ(member.GetConnection(0)->GetAddedLowerHeightVariableSection(), -99);

    TDLL_Node other;
    AddExchangeConnection(other, 616, 1);
    TNoeud tube;
    ConvertExchangeToJoint(other, tube, SentJoint(0, 1).get());
    EXPECT_EQ(tube.GetConnection(0)->GetConnectionType(), -1);
    EXPECT_TRUE(tube.GetTubular());
    EXPECT_EQ(tube.GetConnection(0)->TubeCount(), 1);

    TDLL_Node y;
    TDLL_Connection& yc = AddExchangeConnection(y, 602, 0);
    yc.WithGeneralResults = true;
    yc.GetResults().ResultsType = 3;
    yc.GetResults().HollowSectionForces = {{9, {42, 43}}};
    TNoeud yJoint;
    ConvertExchangeToJoint(y, yJoint, SentJoint(0, 0).get());
    EXPECT_EQ(yJoint.GetConnection(0)->GetTubeResistanceKey(0), 0);
    EXPECT_EQ(yJoint.GetConnection(0)->GetTubeResistance(0, 0), 42);
    EXPECT_EQ(yJoint.GetConnection(0)->GetTubeResistance(0, 1), 0); // one value per row
}

TEST_F(JointConversionTest, ReturnedJointThatDoesNotFitTheSentOneIsRefused)
{
    const auto sent = SentJoint(2, 0);
    const auto refused = [&](const TDLL_Node& node, const TNoeud* s) {
        TNoeud joint;
        EXPECT_THROW(ConvertExchangeToJoint(node, joint, s), EJointConversion);
        EXPECT_EQ(joint.ConnectionCount(), 0); // refused before anything is converted
    };
    TDLL_Node tooManyMembers;
    AddExchangeConnection(tooManyMembers, 100, 3);
    refused(tooManyMembers, sent.get());
    TDLL_Node tooManyTubes;
    AddExchangeConnection(tooManyTubes, 601, 1);
    refused(tooManyTubes, sent.get());
    TDLL_Node tooManyConnections;
    AddExchangeConnection(tooManyConnections, 100, 1);
    AddExchangeConnection(tooManyConnections, 100, 0);
    refused(tooManyConnections, sent.get());
    refused(tooManyConnections, nullptr);
    EXPECT_EQ(sent->GetConnection(0)->BarCount(), 2);

    // Nothing to fit: the node-level values only.
    TDLL_Node none;
    none.NodeCompletelyDefined = true;
    TNoeud joint;
    ConvertExchangeToJoint(none, joint, sent.get());
    EXPECT_TRUE(joint.GetCompletelyDefined());
    EXPECT_EQ(joint.GetNodeType(), 101);
    EXPECT_FALSE(joint.GetTubular());
    EXPECT_FALSE(joint.GetColumnBase());
    EXPECT_FALSE(joint.GetWithResults());
}

TEST_F(JointConversionTest, UnreadableSteelLibraryReachesTheCaller)
{
    const auto sent = DefinedKnee();
    TDLL_Node node;
    ConvertJointToExchange(*sent, node);
    SetProgramFolder(DataFolder.Path); // no "STEEL.TVS" there: the haunch's section cannot be matched
    TNoeud joint;
    EXPECT_THROW(ConvertExchangeToJoint(node, joint, sent.get()), EJointConversion);
}

TEST_F(JointConversionTest, ExchangeElementsBecomePlatesInOrder)
{
    TDLL_Node node;
    TDLL_Connection& c = AddExchangeConnection(node, 700, 1);
    TDLL_Bar& bar = *c.GetBar(0);
    auto plate = std::make_unique<TDLL_EndPlate>();
    plate->Thickness = 12.5;
    bar.AddElement(std::move(plate));
    for (int32_t position : {5, 9}) {
        auto s = std::make_unique<TDLL_Stiffener>();
        s->SetPosition(position);
        s->Welds().SetWeld(1, 0, 0, 0, 4.5);
        s->Welds().SetWeld(3, 0, 0, 0, 5.5);
        bar.AddElement(std::move(s));
    }
    for (int32_t position : {1, 2}) {
        auto h = std::make_unique<TDLL_Haunch>();
        h->SetPosition(position);
        h->Section().SetSectionType(99);
        bar.AddElement(std::move(h));
    }
    auto cramp = std::make_unique<TDLL_Cramp>();
    cramp->IsAPlate = true;
    cramp->Width = 200;
    cramp->Thickness = 20;
    cramp->Section().SetSectionType(99);
    bar.AddElement(std::move(cramp));
    auto web = std::make_unique<TDLL_WebPlate>();
    web->FullPlated = true;
    bar.AddElement(std::move(web));
    auto cleat = std::make_unique<TDLL_AngleCleat>();
    cleat->SetPosition(1);
    cleat->Section().SetSectionType(99);
    bar.AddElement(std::move(cleat));

    TNoeud joint;
    ConvertExchangeToJoint(node, joint, SentJoint(1, 0).get());
    const auto& elements = joint.GetConnection(0)->GetBar(0)->GetElements();
    ASSERT_EQ(elements.size(), 8u);
    const char* classes[] = {"TPlaqueDeBout", "TRaidisseur", "TRaidisseur", "TJarret",
                             "TJarret",       "TBeche",      "TPlaqueSurAme", "TCorniere"};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_STREQ(elements[i]->ClassName(), classes[i]) << i;
    const auto& p = dynamic_cast<const TPlaqueDeBout&>(*elements[0]);
    EXPECT_EQ(p.Thickness, "12.5");
    EXPECT_EQ(p.Width, "100");
    EXPECT_EQ(p.AuxText, "0");
    const auto& s5 = dynamic_cast<const TRaidisseur&>(*elements[1]);
    EXPECT_EQ(s5.GetWelds()->GetWeldsType(), 26);
    EXPECT_EQ(s5.FirstWeldThroat, 4); // halves to even
    EXPECT_EQ(s5.ThirdWeldThroat, 6);
    EXPECT_EQ(s5.GetWelds()->WeldCount(), 6);
    EXPECT_EQ(dynamic_cast<const TRaidisseur&>(*elements[2]).GetWelds()->GetWeldsType(), 999);
    const auto& h1 = dynamic_cast<const TJarret&>(*elements[3]);
    EXPECT_EQ(h1.GetWelds()->GetWeldsType(), 5);
    EXPECT_TRUE(h1.AtPositionOne);
    EXPECT_EQ(dynamic_cast<const TJarret&>(*elements[4]).GetWelds()->GetWeldsType(), 6);
    const auto& key = dynamic_cast<const TBeche&>(*elements[5]);
    EXPECT_EQ(key.GetSection()->GetDimension(2), 200);
    EXPECT_EQ(key.GetSection()->GetDimension(3), 20);
    EXPECT_EQ(key.GetWelds()->WeldCount(), 2);
    EXPECT_FALSE(dynamic_cast<const TPlaqueSurAme&>(*elements[6]).PartlyPlated);
    const auto& angle = dynamic_cast<const TCorniere&>(*elements[7]);
    EXPECT_TRUE(angle.PinnedBeam);
    EXPECT_EQ(angle.AuxInt, 5);
    EXPECT_EQ(angle.Position, 1);
}

// Plate dimensions come back as plain number texts in the user's decimal separator; the joint reads them
// with either separator.
TEST(PlateDimensionTextTest, GeneralFormatInTheUsersSeparator)
{
    struct Case {
        char Separator;
        double Value;
        const char* Text;
    };
    const Case cases[] = {
        {'.', 12.5, "12.5"}, {',', 12.5, "12,5"}, {',', 10, "10"}, {',', -0.25, "-0,25"}, {'.', 1.0 / 3, "0.333333333333333"},
    };
    const char previous = DecimalSeparator();
    for (const Case& c : cases) {
        SetDecimalSeparator(c.Separator);
        EXPECT_EQ(DimensionText(c.Value), c.Text) << c.Value;
        EXPECT_NEAR(TextToReal(DimensionText(c.Value)), c.Value, 1e-14) << c.Value;
    }
    SetDecimalSeparator(previous);
}

// ---- the whole trip

// Stands in for the connection program: reads the document, designs (results, a thicker end plate,
// other member welds) and writes it back.
void DesignStandIn(const std::string& File, const std::string& Library)
{
    TDLL_Node node;
    ASSERT_TRUE(ReadExchangeDocument(File, Library, node));
    TDLL_Connection& c = *node.GetConnection(0);
    c.WithGeneralResults = true;
    TDLL_ConnectionResults& r = c.GetResults();
    r.ResultsType = 1;
    r.PlasticStiffnessWithPositiveMoment = 25000;
    r.PlasticStiffnessWithNegativeMoment = 21000;
    r.StiffnessClassificationWithPositiveMoment = 2;
    r.StiffnessClassificationWithNegativeMoment = 3;
    r.Mpos = 180;
    r.Mneg = -170;
    r.Vpos = 250;
    r.VNeg = -240;
    r.NPos = 500;
    r.NNeg = -450;
    TDLL_Bar& beam = *c.GetBar(1);
    dynamic_cast<TDLL_EndPlate&>(*beam.GetElement(beam.FindElement(2, -1))).Thickness = 20;
    TDLL_Welds& welds = c.GetBar(0)->GetWelds();
    welds.SetWeld(1, 0, 0, 0, 4.5);
    welds.SetWeld(4, 0, 0, 0, 5.5);
    ASSERT_TRUE(WriteExchangeDocument(node, File));
}

TEST_F(JointConversionTest, RoundTripThroughTheDocumentAndTheDesigner)
{
    const auto sent = DefinedKnee();
    TDLL_Node out;
    ConvertJointToExchange(*sent, out);
    const std::string file = DataFolder.File("TempConnection.tbc");
    ASSERT_TRUE(WriteExchangeDocument(out, file));
    DesignStandIn(file, Library());
    TDLL_Node designed;
    ASSERT_TRUE(ReadExchangeDocument(file, Library(), designed));
    TNoeud joint;
    ConvertExchangeToJoint(designed, joint, sent.get());

    EXPECT_TRUE(joint.GetWithResults());
    EXPECT_TRUE(joint.GetCompletelyDefined());
    EXPECT_EQ(joint.GetNodeType(), 22);
    EXPECT_EQ(joint.GetNodeNumber(), sent->GetNodeNumber());
    EXPECT_EQ(joint.GetText(), "knee at the eaves");
    bool reversed = true;
    EXPECT_TRUE(joint.Matches(*sent, true, reversed));
    EXPECT_FALSE(reversed);

    const TConnexion& c = *joint.GetConnection(0);
    EXPECT_EQ(c.GetConnectionType(), 1);
    EXPECT_EQ(c.GetStiffnessPositive(), 25000);
    EXPECT_EQ(c.GetStiffnessClassNegative(), 3);
    EXPECT_EQ(c.GetDesignStiffness(), 0);
    const double resistances[] = {c.GetMRdPositive(), c.GetMRdNegative(), c.GetNRdPositive(),
                                  c.GetNRdNegative(), c.GetVRdPositive(), c.GetVRdNegative()};
    const double expected[] = {180, -170, 500, -450, 250, -240};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(resistances[i], expected[i]) << i;

    const TBarre& column = *c.GetBar(0);
    const TBarre& beam = *c.GetBar(1);
    EXPECT_TRUE(column.GetIsColumn());
    EXPECT_DOUBLE_EQ(column.GetLength(), 4.5);
    EXPECT_DOUBLE_EQ(beam.GetLength(), 6);
    EXPECT_EQ(beam.GetFirstBar(), sent->GetConnection(0)->GetBar(1)->GetFirstBar());
    EXPECT_EQ(column.GetWeldThroat1(), 4); // 4.5 to even
    EXPECT_EQ(column.GetWeldThroat2(), 6); // 5.5 to even
    ASSERT_EQ(beam.GetWeldGroup()->WeldCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const TSoudure& w = *beam.GetWeldGroup()->GetWeld(i);
        const TSoudure& s = *sent->GetConnection(0)->GetBar(1)->GetWeldGroup()->GetWeld(i);
        EXPECT_EQ(w.GetThroat(), s.GetThroat());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.GetDimension(k), s.GetDimension(k));
    }

    ASSERT_EQ(beam.GetElements().size(), 4u);
    const auto& plate = dynamic_cast<const TPlaqueDeBout&>(*beam.GetElements()[0]);
    EXPECT_EQ(plate.Thickness, "20");
    EXPECT_EQ(plate.Width, "150");
    ASSERT_EQ(plate.GetBolts()->GetRows().size(), 1u);
    TRangeeBoulon& row = *plate.GetBolts()->GetRow(0);
    EXPECT_EQ(row.GetDistance(), 60);
    EXPECT_EQ(row.GetHorizontalDistance(0), 120);
    EXPECT_EQ(row.GetBolt(0)->GetBoltDiameter(), 20);
    EXPECT_EQ(beam.FindElement("TRaidisseur", 5), 3);
    const auto& haunch = dynamic_cast<const TJarret&>(*beam.GetElements()[1]);
    EXPECT_EQ(haunch.Height, "300");
    EXPECT_EQ(haunch.GetWelds()->WeldCount(), 10);
    // Sent again, the designed joint gives the designer's plate.
    TDLL_Node again;
    ConvertJointToExchange(joint, again);
    EXPECT_DOUBLE_EQ(dynamic_cast<const TDLL_EndPlate&>(*again.GetConnection(0)->GetBar(1)->GetElement(1)).Thickness, 20);
}

} // namespace
} // namespace veltrik::test
