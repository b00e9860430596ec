// Exchange elements, bolt groups and connection results: the XML layout, what is missing reading as its
// default, the bounded lookups, the tolerances of the comparisons and the round trip.

#include <gtest/gtest.h>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/TDLL_BoltGroup.h"
#include "connections/exchange/TDLL_ConnectionResults.h"
#include "connections/exchange/TDLL_Element.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {
namespace {

using test::TExchangeLibraryTest;
using test::WrittenText;

pugi::xml_node Parsed(pugi::xml_document& doc, const std::string& text)
{
    EXPECT_TRUE(LoadXmlText(doc, text)) << text;
    return doc.document_element();
}

std::unique_ptr<TDLL_Bolt> M20(bool preloaded)
{
    auto b = std::make_unique<TDLL_Bolt>();
    b->BoltDiameter = 20;
    b->HoleDiameter = 22;
    b->TotalSection = 314;
    b->NetSection = 245;
    b->HeadDiameter = 32;
    b->HeadHeight = 13;
    b->NutDiameter = 32;
    b->NutHeight = 16;
    b->fy = 640;
    b->fu = 800;
    b->Pretensioned = preloaded;
    return b;
}

std::unique_ptr<TDLL_Anchorage> Anchor(int32_t type)
{
    auto a = std::make_unique<TDLL_Anchorage>();
    a->AnchorageLength = 500;
    a->AnchorageDiameter = 24;
    a->HoleDiameter = 26;
    a->TotalSection = 452;
    a->NetSection = 353;
    a->NutDiameter = 36;
    a->NutHeight = 19;
    a->fy = 240;
    a->fu = 400;
    a->AnchorageType = type;
    a->PlateThickness = 12;
    a->PlateSize = 80;
    a->FixedMaxNormalForceInSpecialAnchorage = 10;
    a->FixedMaxShearInSpecialAnchorage = 10;
    return a;
}

// Two bolt rows and one row of anchorages.
TDLL_BoltGroup SampleGroup()
{
    TDLL_BoltGroup group;
    for (double distance : {45.0, 135.5}) {
        auto row = std::make_unique<TDLL_BoltRow>();
        row->SetDistance(distance);
        row->AddBolt(M20(false), 40);
        row->AddBolt(M20(true), 100);
        row->AddBolt(M20(false), 160);
        row->AddAnchorage(Anchor(1), 5); // ignored: the row holds bolts
        group.AddRow(std::move(row));
    }
    auto anchors = std::make_unique<TDLL_BoltRow>();
    anchors->SetWithAnchorages(true);
    anchors->SetDistance(-30);
    anchors->AddAnchorage(Anchor(2), -120);
    anchors->AddAnchorage(Anchor(99), 120);
    group.AddRow(std::move(anchors));
    return group;
}

TEST(ExchangeBolts, RowLayoutAndBoundedLookups)
{
    const TDLL_BoltGroup group = SampleGroup();
    ASSERT_EQ(group.RowCount(), 3);
    EXPECT_EQ(group.Row(0), nullptr);
    EXPECT_EQ(group.Row(4), nullptr);
    const TDLL_BoltRow& row = *group.Row(1);
    EXPECT_EQ(row.BoltCount(), 3);
    EXPECT_EQ(row.AnchorageCount(), 0);
    EXPECT_EQ(row.Anchorage(1), nullptr);
    EXPECT_EQ(row.Bolt(0), nullptr);
    EXPECT_EQ(row.Bolt(4), nullptr);
    EXPECT_EQ(row.HorizontalDistance(3), 160);
    EXPECT_EQ(row.HorizontalDistance(4), 0);
    EXPECT_EQ(group.Row(3)->AnchorageCount(), 2);
    EXPECT_EQ(group.Row(3)->Anchorage(2)->AnchorageType, 99);

    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("ROW");
    row.WriteToXMLDoc(node);
    bool found = false;
    const pugi::xml_node bolts = FindXmlChild(node, "ListWithBolts", found);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::distance(bolts.begin(), bolts.end()), 3);
    EXPECT_STREQ(bolts.first_child().name(), "BOLT");
    const pugi::xml_node distances = FindXmlChild(node, "ListWithHorizontalDistance", found);
    EXPECT_EQ(std::distance(distances.begin(), distances.end()), 3);
    EXPECT_STREQ(distances.last_child().name(), "D");
    FindXmlChild(node, "ListWithAnchorages", found);
    EXPECT_FALSE(found);
}

TEST(ExchangeBolts, InconsistentRowsReadAsFarAsTheyGo)
{
    // Anchorages announced, only bolts listed: an anchorage row without items.
    pugi::xml_document doc;
    TDLL_BoltRow row;
    row.ReadFromXMLDoc(Parsed(doc, "<R><WITHANCHORAGES>True</WITHANCHORAGES><LISTWITHBOLTS><BOLT/></LISTWITHBOLTS></R>"));
    EXPECT_TRUE(row.GetWithAnchorages());
    EXPECT_EQ(row.AnchorageCount(), 0);

    // Three bolts but two distances: the third bolt is out of reach.
    pugi::xml_document doc2;
    row.ReadFromXMLDoc(Parsed(doc2, "<R><LISTWITHBOLTS><BOLT><FY>500</FY></BOLT><X/><BOLT/></LISTWITHBOLTS>"
                                    "<LISTWITHHORIZONTALDISTANCE><D>30</D><Q>60,5</Q></LISTWITHHORIZONTALDISTANCE></R>"));
    EXPECT_EQ(row.BoltCount(), 3);
    EXPECT_EQ(row.HorizontalDistance(2), 60.5);
    EXPECT_EQ(row.Bolt(3), nullptr);
    ASSERT_NE(row.Bolt(1), nullptr);
    EXPECT_EQ(row.Bolt(1)->fy, 500);
    // Every missing value reads as its default: an M16 8.8 bolt.
    const TDLL_Bolt& b = *row.Bolt(2);
    EXPECT_EQ(b.BoltDiameter, 16);
    EXPECT_EQ(b.HoleDiameter, 18);
    EXPECT_EQ(b.NetSection, 157);
    EXPECT_EQ(b.fu, 800);
    EXPECT_FALSE(b.Pretensioned);

    // Without distances a new row gets one 0 per item.
    pugi::xml_document doc3;
    TDLL_BoltRow anchors;
    anchors.ReadFromXMLDoc(
        Parsed(doc3, "<R><WITHANCHORAGES>y</WITHANCHORAGES><LISTWITHANCHORAGES><A/><A/></LISTWITHANCHORAGES></R>"));
    EXPECT_EQ(anchors.AnchorageCount(), 2);
    ASSERT_NE(anchors.Anchorage(2), nullptr);
    EXPECT_EQ(anchors.HorizontalDistance(2), 0);
    EXPECT_EQ(anchors.Anchorage(2)->AnchorageType, 2);
    EXPECT_EQ(anchors.Anchorage(2)->AnchorageLength, 400);
    EXPECT_EQ(anchors.Anchorage(2)->FixedMaxShearInSpecialAnchorage, 10);
}

TEST(ExchangeBolts, ComparisonTolerances)
{
    TDLL_Bolt a = *M20(true), b = *M20(true);
    EXPECT_TRUE(a.IsEqual(b));
    b.Pretensioned = false;
    EXPECT_FALSE(a.IsEqual(b));
    a.Pretensioned = false;
    EXPECT_TRUE(a.IsEqual(b));
    b.NetSection += 0.0009;
    EXPECT_TRUE(a.IsEqual(b));
    b.NetSection += 0.0002;
    EXPECT_FALSE(a.IsEqual(b));
    TDLL_Anchorage x = *Anchor(2), y = *Anchor(3);
    EXPECT_FALSE(x.IsEqual(y));
    EXPECT_FALSE(x.IsEqual(a));

    const TDLL_BoltGroup group = SampleGroup();
    TDLL_BoltGroup copy;
    copy.Assign(group);
    EXPECT_TRUE(copy.IsEqual(group));
    copy.Row(2)->SetDistance(135.5 + 0.00005);
    EXPECT_TRUE(copy.IsEqual(group));
    copy.Row(2)->SetDistance(135.5 + 0.0002);
    EXPECT_FALSE(copy.IsEqual(group));
    copy.Row(2)->SetDistance(135.5);
    copy.Row(3)->ClearItems();
    EXPECT_FALSE(copy.IsEqual(group));
    EXPECT_EQ(group.Row(3)->AnchorageCount(), 2); // the copy owns its own items
}

TEST(ExchangeBolts, GroupWritesReadsAndWritesTheSameText)
{
    const TDLL_BoltGroup group = SampleGroup();
    const std::string text = WrittenText("BOLTGROUP", [&](pugi::xml_node n) { group.WriteToXMLDoc(n); });
    pugi::xml_document doc;
    TDLL_BoltGroup back;
    back.ReadFromXMLDoc(Parsed(doc, text));
    EXPECT_TRUE(back.IsEqual(group));
    EXPECT_EQ(WrittenText("BOLTGROUP", [&](pugi::xml_node n) { back.WriteToXMLDoc(n); }), text);
    EXPECT_EQ(back.Row(2)->GetDistance(), 135.5);
    EXPECT_TRUE(back.Row(1)->Bolt(2)->Pretensioned);

    // Reading replaces what the group held; a missing list leaves it empty.
    pugi::xml_document empty;
    back.ReadFromXMLDoc(Parsed(empty, "<G/>"));
    EXPECT_EQ(back.RowCount(), 0);
}

TEST(ExchangeBolts, AFailingWriteIsReportedWithTheClassName)
{
    // A row that cannot be written: its element is no element (an empty node).
    const TDLL_BoltGroup group = SampleGroup();
    TRecordingMessageUi ui;
    pugi::xml_document doc;
    pugi::xml_node text = doc.append_child(pugi::node_pcdata);
    group.Row(1)->WriteToXMLDoc(text);
    ASSERT_FALSE(ui.Shown.empty());
    EXPECT_EQ(ui.Shown[0].Text, "Problem to write TDLL_BoltRow in XML document");
}

TEST_F(TExchangeLibraryTest, ElementsWriteTheirMaterialAndTakeTheLibraryDefault)
{
    TDLL_Element element;
    EXPECT_EQ(element.GetNodeNumber(), -1);
    EXPECT_EQ(element.GetPosition(), -1);
    element.SetNodeNumber(12);
    element.SetConnectionNumber(1);
    element.SetBarNumber(7);
    element.SetElementType(2);
    element.SetPosition(3);
    element.GetMaterial().SetFromLibraryOrDefault(kExchangeSteel, Library(), true);

    const std::string text = WrittenText("ELEMENT", [&](pugi::xml_node n) { element.WriteToXMLDoc(n); });
    pugi::xml_document doc;
    const pugi::xml_node node = Parsed(doc, text);
    EXPECT_STREQ(node.first_child().name(), "NODENUMBER");
    EXPECT_EQ(ReadXmlInteger(node, "", 0, 0), 12);
    EXPECT_STREQ(node.last_child().name(), "MATERIAL");
    TDLL_Element back;
    back.ReadFromXMLDoc(node, Library());
    EXPECT_TRUE(back.IsEqual(element));
    EXPECT_EQ(back.GetMaterial().GetMaterialVersion(), 3);
    EXPECT_EQ(WrittenText("ELEMENT", [&](pugi::xml_node n) { back.WriteToXMLDoc(n); }), text);
    back.SetPosition(4);
    EXPECT_FALSE(back.IsEqual(element));
    back.Assign(element);
    EXPECT_TRUE(back.IsEqual(element));

    // Without a material: a column base gets the library's default concrete, other elements its steel.
    for (const auto& [type, name] : {std::pair{10, "C30/37"}, std::pair{7, "S235"}, std::pair{-1, "S235"}}) {
        SCOPED_TRACE(type);
        pugi::xml_document d;
        TDLL_Element e;
        e.ReadFromXMLDoc(Parsed(d, "<E><ELEMENTTYPE>" + std::to_string(type) + "</ELEMENTTYPE></E>"), Library());
        EXPECT_EQ(e.GetMaterial().GetName(), name);
        EXPECT_EQ(e.GetNodeNumber(), -1);
        EXPECT_EQ(e.GetElementType(), type);
    }
}

TDLL_ConnectionResults SampleResults()
{
    TDLL_ConnectionResults r;
    r.ResultsType = 2;
    r.ElasticStiffnessWithPositiveMoment = 12500.5;
    r.ElasticStiffnessWithNegativeMoment = 11000;
    r.PlasticStiffnessWithPositiveMoment = 4166.83;
    r.PlasticStiffnessWithNegativeMoment = 3666.67;
    r.StiffnessClassificationWithPositiveMoment = 2;
    r.StiffnessClassificationWithNegativeMoment = 3;
    r.Mpos = 85.4;
    r.Mneg = -72.1;
    r.Vpos = 210;
    r.VNeg = -210;
    r.NPos = 450;
    r.NNeg = -0.04;
    r.MNTable = {{-500, 0}, {-250, 42.5}, {0, 61.25}, {150, 0}};
    r.HollowSectionForces = {{1, {120.5, -80.25}}, {2, {10, 20, 30}}, {1, {999}}};
    return r;
}

TEST(ExchangeResults, ResultsWriteReadAndLookUp)
{
    const TDLL_ConnectionResults results = SampleResults();
    const std::string text = WrittenText("RESULTS", [&](pugi::xml_node n) { results.WriteToXMLDoc(n); });
    pugi::xml_document doc;
    TDLL_ConnectionResults back;
    back.ReadFromXMLDoc(Parsed(doc, text));
    EXPECT_EQ(WrittenText("RESULTS", [&](pugi::xml_node n) { back.WriteToXMLDoc(n); }), text);
    EXPECT_EQ(back.GetResultsType(), 2);
    EXPECT_EQ(back.GetStiffnessClassificationWithNegativeMoment(), 3);
    EXPECT_EQ(back.GetPlasticStiffnessWithPositiveMoment(), 4166.83);
    EXPECT_EQ(back.GetNNeg(), -0.04);
    ASSERT_EQ(back.MNTableCount(), 4);
    EXPECT_EQ(back.MNTableN(1), -250);
    EXPECT_EQ(back.MNTableM(1), 42.5);
    EXPECT_EQ(back.MNTableM(-1), 0);
    EXPECT_EQ(back.MNTableM(4), 0);
    ASSERT_EQ(back.HollowLoadCount(), 3);
    EXPECT_EQ(back.LoadConfiguration(1), 2);
    EXPECT_EQ(back.LoadConfiguration(3), -1);
    EXPECT_EQ(back.NormalForceOnDiagonal(1, 1), -80.25); // the first entry of configuration 1
    EXPECT_EQ(back.NormalForceOnDiagonal(1, 2), 0);
    EXPECT_EQ(back.NormalForceOnDiagonal(2, 2), 30);
    EXPECT_EQ(back.NormalForceOnDiagonal(5, 0), 0);

    // Reading clears; without a table or list none is written.
    TDLL_ConnectionResults plain;
    plain.ResultsType = 1;
    const std::string plainText = WrittenText("RESULTS", [&](pugi::xml_node n) { plain.WriteToXMLDoc(n); });
    EXPECT_EQ(plainText.find("MNTABLEFORCOLUMNBASE"), std::string::npos);
    EXPECT_EQ(plainText.find("NFORCONNECTIONWITHHOLLOWSECTIONS"), std::string::npos);
    pugi::xml_document plainDoc;
    back.ReadFromXMLDoc(Parsed(plainDoc, plainText));
    EXPECT_EQ(back.MNTableCount(), 0);
    EXPECT_EQ(back.HollowLoadCount(), 0);
    EXPECT_EQ(back.GetMpos(), 0);

    // An entry without a configuration is -1 and found only by that value.
    pugi::xml_document d;
    back.ReadFromXMLDoc(Parsed(d, "<R><NFORCONNECTIONWITHHOLLOWSECTIONS><E><NORMALFORCEONEACHDIAGONAL><N>5</N><N>7</N>"
                                  "</NORMALFORCEONEACHDIAGONAL></E></NFORCONNECTIONWITHHOLLOWSECTIONS></R>"));
    EXPECT_EQ(back.LoadConfiguration(0), -1);
    EXPECT_EQ(back.NormalForceOnDiagonal(-1, 1), 7);
    EXPECT_EQ(back.NormalForceOnDiagonal(0, 1), 0);
}

} // namespace
} // namespace veltrik
