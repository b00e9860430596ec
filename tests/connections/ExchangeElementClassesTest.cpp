// The weld set and the fifteen exchange element classes: construction values, the defaults a node without
// a field reads as, their parts, copy, comparison tolerances and the round trip through XML.

#include <gtest/gtest.h>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/ExchangeElements.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {
namespace {

using test::TExchangeLibraryTest;
using test::WrittenText;

pugi::xml_node ParsedElement(pugi::xml_document& doc, const std::string& text)
{
    EXPECT_TRUE(LoadXmlText(doc, text)) << text;
    return doc.document_element();
}

std::string Contains(const std::string& Text, const std::string& Part)
{
    return Text.find(Part) == std::string::npos ? "missing " + Part + " in " + Text : "";
}

TEST(ExchangeWelds, TypesCountsAndBounds)
{
    const int32_t counts[] = {0, 8, 10, 6, 4, 4, 10, 2, 1, 0};
    for (int32_t type = 0; type <= 9; ++type) {
        TDLL_Welds w(type);
        EXPECT_EQ(w.WeldCount(), counts[type]) << type;
    }
    TDLL_Welds w;
    EXPECT_EQ(w.WeldsType(), -1);
    EXPECT_EQ(w.WeldCount(), 0);
    w.SetWeldsType(kWeldsFinPlate);
    w.SetWeld(2, 10, 180, 10, 5);
    w.SetWeld(0, 1, 1, 1, 1);
    w.SetWeld(3, 1, 1, 1, 1);
    EXPECT_EQ(w.Length(2), 180);
    EXPECT_EQ(w.Throat(0), 0);
    EXPECT_EQ(w.Throat(3), 0);
    w.SetWeldsType(kWeldsFinPlate); // the same type again zeroes the welds
    EXPECT_EQ(w.Length(2), 0);
}

TEST(ExchangeWelds, ReadingByPositionAndTheTypeOfTheFile)
{
    TRecordingMessageUi messages;
    struct TCase {
        const char* Name;
        const char* Xml;
        int32_t Type;
        int32_t Count;
        double Throat1, Throat2;
    };
    const TCase cases[] = {
        {"fewer welds than the type has", "<w><weldstype>7</weldstype><list_of_welds><x><throat>4</throat></x>"
                                          "</list_of_welds></w>",
         7, 2, 4, 0},
        {"more welds than the type has, named anyhow",
         "<w><WeldsType>8</WeldsType><List_of_welds><a><Throat>3</Throat></a><b><Throat>9</Throat></b>"
         "</List_of_welds></w>",
         8, 1, 3, 0},
        {"a type outside 1..8", "<w><WeldsType>12</WeldsType><List_of_welds/></w>", 12, 0, 0, 0},
        {"no list: no welds whatever the type", "<w><WeldsType>6</WeldsType></w>", -1, 0, 0, 0},
        {"a comma", "<w><WeldsType>7</WeldsType><List_of_welds><weld/><weld><Throat>4,5</Throat></weld>"
                    "</List_of_welds></w>",
         7, 2, 0, 4.5},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        pugi::xml_document doc;
        TDLL_Welds w(kWeldsHaunch);
        w.ReadFromXMLDoc(ParsedElement(doc, c.Xml));
        EXPECT_EQ(w.WeldsType(), c.Type);
        EXPECT_EQ(w.WeldCount(), c.Count);
        EXPECT_EQ(w.Throat(1), c.Throat1);
        EXPECT_EQ(w.Throat(2), c.Throat2);
    }
    EXPECT_TRUE(messages.Shown.empty());

    // A type outside 1..8 writes only its type, and reads back as -1.
    const TDLL_Welds odd(12);
    const std::string text = WrittenText("WELDS", [&](pugi::xml_node n) { odd.WriteToXMLDoc(n); });
    EXPECT_EQ(Contains(text, "<WELDS><WELDSTYPE>12</WELDSTYPE></WELDS>"), "");
    pugi::xml_document doc;
    TDLL_Welds back;
    back.ReadFromXMLDoc(ParsedElement(doc, text));
    EXPECT_EQ(back.WeldsType(), -1);
}

TEST(ExchangeWelds, ComparisonTolerances)
{
    TDLL_Welds a(kWeldsWebPlate), b(kWeldsWebPlate);
    a.SetWeld(1, 10, 100, 10, 5);
    b.SetWeld(1, 10.0009, 100, 10, 5.09);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetWeld(1, 10, 100, 10, 5.5); // a throat 0.5 off
    EXPECT_FALSE(a.IsEqual(b));
    b.SetWeld(1, 10.002, 100, 10, 5);
    EXPECT_FALSE(a.IsEqual(b));
    TDLL_Welds c(kWeldsEndPlateStiffener); // the same number of welds, another type
    EXPECT_FALSE(TDLL_Welds(kWeldsWebPlate).IsEqual(c));
}

// Every element class: its type code, the defaults of a node that holds only the base part, and the round
// trip of an element with every field set.
TEST_F(TExchangeLibraryTest, EveryElementClassReadsItsDefaultsAndRoundTrips)
{
    TRecordingMessageUi messages;
    struct TCase {
        int32_t Type;
        const char* ClassName;
        const char* Defaults; // what the element reads from the base part alone, as it writes it again
        int32_t WeldsType;
    };
    const TCase cases[] = {
        {1, "TDLL_Haunch", "<HEIGHT>200</HEIGHT><LENGTH>400</LENGTH><GAPHEIGHTINTHECORNER>0", 6},
        {2, "TDLL_EndPlate", "<UPPERDISTANCE>0</UPPERDISTANCE><LOWERDISTANCE>0</LOWERDISTANCE><WIDTH>100</WIDTH>"
                             "<THICKNESS>10</THICKNESS><FRICTIONCOEFFICIENT>.2</FRICTIONCOEFFICIENT>",
         0},
        {3, "TDLL_Stiffener", "<THICKNESS>15</THICKNESS><WIDTH>80</WIDTH><HORIZONTALLENGTH>100</HORIZONTALLENGTH>"
                              "<GAPONLENGTH>20</GAPONLENGTH><GAPONWIDTH>20</GAPONWIDTH>",
         3},
        {4, "TDLL_WebPlate", "<THICKNESS>10</THICKNESS><LENGTH>100</LENGTH><WIDTH>100</WIDTH>"
                             "<FULLPLATED>True</FULLPLATED><DOUBLESIDED>0</DOUBLESIDED>",
         4},
        {5, "TDLL_AngleCleat", "<LENGTH>100</LENGTH><DOUBLESIDED>0</DOUBLESIDED><UPPERDISTANCE>0</UPPERDISTANCE>"
                               "<FRICTIONCOEFFICIENT>.2</FRICTIONCOEFFICIENT><SECTION>",
         0},
        {6, "TDLL_EndPlateStiffener", "<LENGTH>80</LENGTH><HEIGHT>80</HEIGHT><THICKNESS>10</THICKNESS>"
                                      "<CUTONLENGTH>40</CUTONLENGTH><CUTONHEIGHT>40</CUTONHEIGHT>",
         5},
        {7, "TDLL_BasePlate", "<THICKNESS>15</THICKNESS><LEFTEXTENSION>10</LEFTEXTENSION>", 0},
        {8, "TDLL_BasePlateStiffener", "<LEFTLENGTH>50</LEFTLENGTH><RIGHTLENGTH>50</RIGHTLENGTH><HEIGHT>50</HEIGHT>"
                                       "<THICKNESS>10</THICKNESS><LEFTGAPONHEIGHT>20</LEFTGAPONHEIGHT>",
         2},
        {9, "TDLL_Cramp", "<ISAPLATE>True</ISAPLATE><THICKNESS>10</THICKNESS><LENGTH>100</LENGTH><WIDTH>50</WIDTH>",
         1},
        {10, "TDLL_ColumnBase", "<LENGTH>1000</LENGTH><WIDTH>1000</WIDTH><HEIGHT>500</HEIGHT>"
                                "<GROUTTHICKNESS>10</GROUTTHICKNESS><FKGROUT>12.5</FKGROUT>"
                                "<CENTERINMIDDLE>True</CENTERINMIDDLE><CENTER_X>500</CENTER_X>",
         0},
        {11, "TDLL_FlexibleEndPlate", "<WIDTH>100</WIDTH><THICKNESS>10</THICKNESS>", 0},
        {12, "TDLL_FinPlate", "<WIDTH>100</WIDTH><THICKNESS>10</THICKNESS><FRICTIONCOEFFICIENT>.2", 7},
        {13, "TDLL_FlangeBoltedPlate", "<LENGTH>200</LENGTH><WIDTH>200</WIDTH><THICKNESS>10</THICKNESS>"
                                       "<WITHBACKINGPLATE>False</WITHBACKINGPLATE>",
         0},
        {14, "TDLL_WebBoltedPlate", "<LENGTH>200</LENGTH><WIDTH>200</WIDTH><THICKNESS>10</THICKNESS>"
                                    "<FRICTIONCOEFFICIENT>.2</FRICTIONCOEFFICIENT>",
         0},
        {15, "TDLL_FlangeStiffener", "<NUMBERSTARTINGBOLTROW>1</NUMBERSTARTINGBOLTROW>"
                                     "<NUMBERENDINGBOLTROW>2</NUMBERENDINGBOLTROW>",
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ClassName);
        std::unique_ptr<TDLL_Element> made = CreateExchangeElement(c.Type);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetElementType(), c.Type);

        pugi::xml_document doc;
        const std::string base = "<E><ELEMENTTYPE>" + std::to_string(c.Type) + "</ELEMENTTYPE></E>";
        std::unique_ptr<TDLL_Element> read = CreateExchangeElement(c.Type);
        read->ReadFromXMLDoc(ParsedElement(doc, base), Library());
        const std::string text = WrittenText("E", [&](pugi::xml_node n) { read->WriteToXMLDoc(n); });
        EXPECT_EQ(Contains(text, c.Defaults), "");
        EXPECT_EQ(read->GetMaterial().GetName(), c.Type == 10 ? "C30/37" : "S235");
        if (c.WeldsType > 0) {
            EXPECT_EQ(Contains(text, "<WELDSTYPE>" + std::to_string(c.WeldsType) + "</WELDSTYPE>"), "");
        }

        // Written and read into a new object of the class: equal, and the same text again. (A section read
        // from a document holds at least one property set, so the comparison starts with what was read.)
        pugi::xml_document again, third;
        std::unique_ptr<TDLL_Element> back = CreateExchangeElement(c.Type);
        back->ReadFromXMLDoc(ParsedElement(again, text), Library());
        const std::string backText = WrittenText("E", [&](pugi::xml_node n) { back->WriteToXMLDoc(n); });
        std::unique_ptr<TDLL_Element> back2 = CreateExchangeElement(c.Type);
        back2->ReadFromXMLDoc(ParsedElement(third, backText), Library());
        EXPECT_TRUE(back2->IsEqual(*back));
        EXPECT_EQ(WrittenText("E", [&](pugi::xml_node n) { back2->WriteToXMLDoc(n); }), backText);
        // A copy is equal; an element of another class is not, and copies only the base part.
        std::unique_ptr<TDLL_Element> copy = CreateExchangeElement(c.Type);
        copy->Assign(*read);
        EXPECT_TRUE(copy->IsEqual(*read));
        std::unique_ptr<TDLL_Element> other = CreateExchangeElement(c.Type % 15 + 1);
        EXPECT_FALSE(other->IsEqual(*read));
    }
    EXPECT_FALSE(CreateExchangeElement(0));
    EXPECT_FALSE(CreateExchangeElement(16));
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(ExchangeElements, ConstructionValuesDifferFromReadDefaults)
{
    const TDLL_EndPlate plate;
    EXPECT_EQ(Contains(WrittenText("E", [&](pugi::xml_node n) { plate.WriteToXMLDoc(n); }),
                       "<UPPERDISTANCE>0</UPPERDISTANCE><LOWERDISTANCE>0</LOWERDISTANCE><WIDTH>100</WIDTH>"
                       "<THICKNESS>10</THICKNESS><FRICTIONCOEFFICIENT>.2</FRICTIONCOEFFICIENT>"),
              "");
    const TDLL_WebBoltedPlate web;
    EXPECT_EQ(Contains(WrittenText("E", [&](pugi::xml_node n) { web.WriteToXMLDoc(n); }),
                       "<LENGTH>0</LENGTH><WIDTH>0</WIDTH><THICKNESS>0</THICKNESS>"
                       "<FRICTIONCOEFFICIENT>0</FRICTIONCOEFFICIENT>"),
              "");
    const TDLL_Haunch haunch;
    const std::string h = WrittenText("E", [&](pugi::xml_node n) { haunch.WriteToXMLDoc(n); });
    EXPECT_EQ(Contains(h, "<ELEMENTTYPE>1</ELEMENTTYPE>"), "");
    EXPECT_EQ(Contains(h, "<HEIGHT>0</HEIGHT><LENGTH>0</LENGTH>"), "");
    EXPECT_EQ(Contains(h, "<WELDSTYPE>6</WELDSTYPE>"), "");
    EXPECT_EQ(haunch.Welds().WeldCount(), 10);
    const TDLL_FlangeStiffener stiffener;
    EXPECT_EQ(Contains(WrittenText("E", [&](pugi::xml_node n) { stiffener.WriteToXMLDoc(n); }),
                       "<NUMBERSTARTINGBOLTROW>0</NUMBERSTARTINGBOLTROW><NUMBERENDINGBOLTROW>0"),
              "");
    EXPECT_EQ(TDLL_AngleCleat().GetElementType(), 5);
}

TEST(ExchangeElements, PartsAndFieldsReadFromTheNode)
{
    TRecordingMessageUi messages;
    pugi::xml_document doc;

    // A fin plate without welds takes its own weld type; with welds of another type, the file's.
    TDLL_FinPlate fin;
    fin.Welds().SetWeld(1, 1, 2, 3, 4);
    fin.ReadFromXMLDoc(ParsedElement(doc, "<E><ELEMENTTYPE>12</ELEMENTTYPE><MATERIAL/></E>"), "");
    EXPECT_EQ(fin.Welds().WeldsType(), 7);
    EXPECT_EQ(fin.Welds().Throat(1), 0);
    fin.ReadFromXMLDoc(ParsedElement(doc, "<E><MATERIAL/><WELDS><WELDSTYPE>4</WELDSTYPE><LIST_OF_WELDS/></WELDS></E>"),
                       "");
    EXPECT_EQ(fin.Welds().WeldsType(), 4);
    EXPECT_EQ(fin.Welds().WeldCount(), 4);

    // A web plate carries the length and width it read.
    TDLL_WebPlate web;
    web.ReadFromXMLDoc(ParsedElement(doc, "<E><MATERIAL/><LENGTH>250</LENGTH><WIDTH>180</WIDTH></E>"), "");
    EXPECT_EQ(web.GetLength(), 250);
    EXPECT_EQ(Contains(WrittenText("E", [&](pugi::xml_node n) { web.WriteToXMLDoc(n); }),
                       "<LENGTH>250</LENGTH><WIDTH>180</WIDTH>"),
              "");

    // A flange-bolted plate without the flag reads false and keeps the backing plate the node holds.
    TDLL_FlangeBoltedPlate flange;
    flange.ReadFromXMLDoc(ParsedElement(doc, "<E><MATERIAL/><LENGTHBACKINGPLATE>150</LENGTHBACKINGPLATE></E>"), "");
    EXPECT_FALSE(flange.WithBackingPlate);
    EXPECT_EQ(flange.LengthBackingPlate, 150);

    // Booleans by their first letter: y, N; a digit gives the default.
    TDLL_Cramp cramp;
    for (const auto& [text, plate] : {std::pair{"False", false}, std::pair{"yes", true}, std::pair{"No", false},
                                      std::pair{"1", true}}) {
        cramp.ReadFromXMLDoc(ParsedElement(doc, std::string("<E><MATERIAL/><ISAPLATE>") + text + "</ISAPLATE></E>"),
                             "");
        EXPECT_EQ(cramp.IsAPlate, plate) << text;
    }

    // A field missing from the element is found where the lookup reaches it: inside its section.
    TDLL_AngleCleat cleat;
    cleat.ReadFromXMLDoc(ParsedElement(doc, "<E><MATERIAL/><SECTION><LENGTH>75</LENGTH></SECTION></E>"), "");
    EXPECT_EQ(cleat.Length, 75);
    EXPECT_EQ(cleat.Section().GetSectionType(), 99);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(ExchangeElements, CopyAndComparisonTolerances)
{
    TDLL_FinPlate fin;
    auto row = std::make_unique<TDLL_BoltRow>();
    row->SetDistance(40);
    row->AddBolt(std::make_unique<TDLL_Bolt>(), 30);
    fin.BoltGroup().AddRow(std::move(row));
    fin.Welds().SetWeld(2, 5, 150, 5, 4);
    fin.Width = 90;
    TDLL_FinPlate copy;
    copy.Assign(fin);
    EXPECT_EQ(copy.BoltGroup().RowCount(), 1);
    EXPECT_EQ(copy.Welds().Length(2), 150);
    EXPECT_TRUE(copy.IsEqual(fin));

    TDLL_FlexibleEndPlate a, b;
    a.Width = 100;
    b.Width = 199;
    EXPECT_TRUE(a.IsEqual(b));
    b.Width = 200;
    EXPECT_FALSE(a.IsEqual(b));
    TDLL_EndPlate c, d;
    d.Width = c.Width + 0.01;
    EXPECT_FALSE(c.IsEqual(d));
    d.Width = c.Width + 0.0009;
    EXPECT_TRUE(c.IsEqual(d));

    TDLL_WebPlate w1, w2;
    w2.Welds().SetWeld(1, 0, 0, 0, 0.5);
    EXPECT_FALSE(w1.IsEqual(w2));

    TDLL_Haunch h1, h2;
    h2.Section().SetSectionName("IPE 300");
    EXPECT_FALSE(h1.IsEqual(h2));
    h1.Assign(h2);
    EXPECT_EQ(h1.Section().GetSectionName(), "IPE 300");
    // The type code decides whether the own part is copied: a source carrying another code gives only its base.
    h2.Height = 300;
    h2.SetElementType(3);
    h1.Assign(h2);
    EXPECT_EQ(h1.Height, 0);
    EXPECT_EQ(h1.GetElementType(), 3);
}

} // namespace
} // namespace veltrik
