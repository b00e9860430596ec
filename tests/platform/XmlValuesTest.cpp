#include "platform/XmlValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace veltrik {
namespace {

pugi::xml_document ParsedXml(const std::string& text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(LoadXmlText(doc, text)) << text;
    return doc;
}

// One value element <V>text</V> below <R>, read with every reader; "-" stands for "the default".
TEST(XmlValues, ElementTextsConvertOrFallBackToTheDefault)
{
    struct Case {
        const char* text;
        int boolean;    // 1 true, 0 false, -1 default
        const char* integer;
        const char* real;
        const char* character;
    } cases[] = {
        {"yes", 1, "-", "-", "-"},
        {"True", 1, "-", "-", "-"},
        {"Y", 1, "-", "-", "Y"},
        {"no", 0, "-", "-", "-"},
        {"false", 0, "-", "-", "-"},
        {"1", -1, "1", "1", "1"},
        {"", -1, "-", "-", "-"},
        {"2,5", -1, "-", "2.5", "-"},
        {"2.5e3", -1, "-", "2500", "-"},
        {"abc", -1, "-", "-", "-"},
        {"12", -1, "12", "12", "-"},
        {"12.0", -1, "-", "12", "-"},
        {" -7 ", -1, "-7", "-7", "-"},
        {"+3", -1, "3", "3", "-"},
        {"99999999999", -1, "-", "99999999999", "-"},
        {"1.5x", -1, "-", "-", "-"},
        {"inf", -1, "-", "-", "-"},
        {"nan", 0, "-", "-", "-"},
        {"1,2,3", -1, "-", "-", "-"},
        {"\xC3\x98", -1, "-", "-", "\xC3\x98"}, // one character of two bytes
        {"ab", -1, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        pugi::xml_document doc;
        pugi::xml_node v = doc.append_child("R").append_child("V");
        v.text().set(c.text);
        const pugi::xml_node r = doc.child("R");
        EXPECT_EQ(ReadXmlBool(r, "V", true), c.boolean == -1 ? true : c.boolean == 1);
        EXPECT_EQ(ReadXmlBool(r, "V", false), c.boolean == -1 ? false : c.boolean == 1);
        EXPECT_EQ(ReadXmlInteger(r, "V", -4711), std::string(c.integer) == "-" ? -4711 : std::stoi(c.integer));
        EXPECT_EQ(ReadXmlReal(r, "V", -0.25), std::string(c.real) == "-" ? -0.25 : std::stod(c.real));
        EXPECT_EQ(ReadXmlChar(r, "V", "#"), std::string(c.character) == "-" ? "#" : c.character);
        EXPECT_EQ(ReadXmlString(r, "V", "d"), c.text);
        // The same texts as attributes.
        pugi::xml_node a = doc.append_child("A");
        a.append_attribute("v").set_value(c.text);
        EXPECT_EQ(ReadXmlAttrBool(a, "V", true), c.boolean == -1 ? true : c.boolean == 1);
        EXPECT_EQ(ReadXmlAttrInteger(a, "V", -4711), std::string(c.integer) == "-" ? -4711 : std::stoi(c.integer));
        EXPECT_EQ(ReadXmlAttrReal(a, "V", -0.25), std::string(c.real) == "-" ? -0.25 : std::stod(c.real));
    }
}

TEST(XmlValues, MissingElementsAndNodesGiveTheDefault)
{
    const pugi::xml_document doc = ParsedXml("<R><A>1</A></R>");
    const pugi::xml_node r = doc.child("R");
    EXPECT_EQ(ReadXmlInteger(r, "B", 5), 5);
    EXPECT_EQ(ReadXmlInteger(pugi::xml_node(), "A", 5), 5);
    EXPECT_EQ(ReadXmlString(r, "", "d"), "d");
    EXPECT_EQ(ReadXmlInteger(r, "", 6, 0), 1); // by position
    EXPECT_EQ(ReadXmlInteger(r, "", 6, 1), 6); // beyond the children
    EXPECT_EQ(ReadXmlAttrString(r, "none", "d"), "d");
}

TEST(XmlValues, LookupByNameIsDepthFirstCaseBlindAndByPathWithASlash)
{
    const pugi::xml_document doc =
        ParsedXml("<Root><First><X>grandchild</X></First><X>direct</X><Value>v</Value>"
                  "<Nodes><Node><Id>7</Id></Node></Nodes></Root>");
    const pugi::xml_node root = doc.child("Root");
    bool found = false;
    EXPECT_STREQ(FindXmlChild(root, "X", found).text().get(), "grandchild");
    EXPECT_TRUE(found);
    EXPECT_STREQ(FindXmlChild(root, "value", found).text().get(), "v");
    EXPECT_EQ(ReadXmlInteger(root, "/root/NODES/node/id", 0), 7);
    EXPECT_EQ(ReadXmlInteger(root, "/Root/Id", 0), 0); // the path must be whole
    FindXmlChild(root, "Missing", found);
    EXPECT_FALSE(found);
    EXPECT_STREQ(XmlChildAt(root, 1, found).text().get(), "direct");
    EXPECT_TRUE(found);
    EXPECT_FALSE(XmlChildAt(root, 4, found));
    EXPECT_FALSE(found);
    EXPECT_FALSE(XmlChildAt(root, -1, found));
}

TEST(XmlValues, PointTakesEachMissingCoordinateFromItsDefault)
{
    const pugi::xml_document doc = ParsedXml("<R><P><X>1,5</X><Z>-3</Z></P><Q><X>bad</X></Q></R>");
    const pugi::xml_node r = doc.child("R");
    const TXmlPoint p = ReadXmlPoint(r, "P", 10, 20, 30);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(p.z, -3);
    const TXmlPoint q = ReadXmlPoint(r, "Q", 10, 20, 30);
    EXPECT_EQ(q.x, 10);
    const TXmlPoint none = ReadXmlPoint(r, "Missing", 4, 5, 6);
    EXPECT_EQ(none.x, 4);
    EXPECT_EQ(none.y, 5);
    EXPECT_EQ(none.z, 6);
    const TXmlPoint byPosition = ReadXmlPoint(r, "", 0, 0, 0, 0);
    EXPECT_EQ(byPosition.z, -3);
}

TEST(XmlValues, WrittenValuesReadBackExactly)
{
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("R");
    const double third = 1.0 / 3.0;
    WriteXmlReal(r, "Third", third);
    WriteXmlReal(r, "Tiny", 1e-300);
    WriteXmlInteger(r, "Min", std::numeric_limits<int32_t>::min());
    WriteXmlBool(r, "Yes", true);
    WriteXmlBool(r, "No", false);
    WriteXmlString(r, "Name", "a<b>&\"c\" \xC3\x98 12");
    WriteXmlPoint(r, "P", {1.25, -2, 1e20});
    WriteXmlAttrReal(r, "w", 0.1);
    WriteXmlAttrInteger(r, "n", 3);
    WriteXmlAttrInteger(r, "N", 4); // same attribute, other letter case: replaced
    WriteXmlAttrBool(r, "b", false);
    WriteXmlAttrString(r, "s", "x'y");

    std::ostringstream text;
    doc.save(text);
    const pugi::xml_document back = ParsedXml(text.str());
    const pugi::xml_node b = back.child("R");
    EXPECT_EQ(ReadXmlReal(b, "Third", 0), third);
    EXPECT_EQ(ReadXmlReal(b, "Tiny", 0), 1e-300);
    EXPECT_EQ(ReadXmlInteger(b, "Min", 0), std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(ReadXmlBool(b, "Yes", false));
    EXPECT_FALSE(ReadXmlBool(b, "No", true));
    EXPECT_EQ(ReadXmlString(b, "Name", ""), "a<b>&\"c\" \xC3\x98 12");
    const TXmlPoint p = ReadXmlPoint(b, "P", 0, 0, 0);
    EXPECT_EQ(p.x, 1.25);
    EXPECT_EQ(p.y, -2);
    EXPECT_EQ(p.z, 1e20);
    EXPECT_EQ(ReadXmlAttrReal(b, "W", 0), 0.1);
    EXPECT_EQ(ReadXmlAttrInteger(b, "n", 0), 4);
    EXPECT_EQ(std::distance(b.attributes_begin(), b.attributes_end()), 4);
    EXPECT_FALSE(ReadXmlAttrBool(b, "b", true));
    EXPECT_EQ(ReadXmlAttrString(b, "s", ""), "x'y");
}

TEST(XmlValues, DocumentTypeDeclarationsAndOwnEntitiesAreNotExpanded)
{
    // An entity that would pull in a file or grow without bound stays unexpanded text or fails to parse;
    // it never reaches a value.
    pugi::xml_document doc;
    const std::string hostile = "<?xml version=\"1.0\"?>"
                                "<!DOCTYPE R [<!ENTITY e SYSTEM \"file:///etc/passwd\"><!ENTITY a \"aaaa\">]>"
                                "<R><V>&e;</V><W>&a;&a;</W><C>&lt;&#65;&gt;</C></R>";
    if (LoadXmlText(doc, hostile)) {
        const pugi::xml_node r = doc.child("R");
        EXPECT_EQ(ReadXmlString(r, "V", "d").find("root:"), std::string::npos);
        EXPECT_EQ(ReadXmlString(r, "W", "d").find("aaaa"), std::string::npos);
        EXPECT_EQ(ReadXmlString(r, "C", "d"), "<A>");
    }
    EXPECT_FALSE(LoadXmlText(doc, "<R><V>1</R>"));
    EXPECT_FALSE(doc.first_child());
    EXPECT_FALSE(LoadXmlFile(doc, "/nonexistent/folder/model.xml"));
}


// The exchange documents' float notation: six significant digits, no leading zero, exponent below 0.01
// and from 1E8 on.
TEST(XmlValues, ExchangeFloatsAreWrittenInTheCompactNotation)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0015, "1.5E-3"}, {0.04, ".04"},        {235, "235"},         {210000, "210000"},
        {0, "0"},           {-1.5, "-1.5"},       {-0.5, "-.5"},        {0.01, ".01"},
        {0.00999, "9.99E-3"}, {1.2e-5, "1.2E-5"}, {99999999, "1E8"}, {1e8, "1E8"},
        {2.5e8, "2.5E8"},   {123456789, "1.23457E8"}, {3.14159265, "3.14159"}, {1234567.8, "1234570"},
        {0.3, ".3"},        {-0.0, "0"},          {9.9999951, "10"},   {80769, "80769"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlFloatText(c.value), c.text);
        // What is written reads back, and writing that again gives the same text.
        double back = 0;
        ASSERT_TRUE(XmlTextToReal(c.text, back));
        EXPECT_EQ(XmlFloatText(back), c.text);
    }
}

TEST(XmlValues, ExchangeWritersUpperCaseNamesAndPlaceByIndex)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ROOT");
    const pugi::xml_node n = AddXmlInteger(root, "NodeNumber", 12);
    EXPECT_STREQ(n.name(), "NODENUMBER");
    EXPECT_STREQ(n.text().get(), "12");
    AddXmlBool(root, "Flag", true);
    AddXmlString(root, "Text", "a<b & 'c'");
    AddXmlFloat(root, "First", 0.25, 0); // inserted before the others
    AddXmlChild(root, "Last", 4);         // at the end: index = number of children
    EXPECT_THROW(AddXmlChild(root, "Beyond", 6), std::out_of_range);
    std::string names;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        names += std::string(c.name()) + " ";
    EXPECT_EQ(names, "FIRST NODENUMBER FLAG TEXT LAST ");
    EXPECT_EQ(ReadXmlString(root, "flag", ""), "True");
    EXPECT_EQ(ReadXmlBool(root, "Flag", false), true);
    EXPECT_EQ(ReadXmlString(root, "text", ""), "a<b & 'c'");
    EXPECT_EQ(ReadXmlReal(root, "first", 0), 0.25);

    // The reader's conventions that the exchange classes rely on: depth first, by position, defaults.
    pugi::xml_node nested = AddXmlChild(root, "Nested");
    AddXmlFloat(AddXmlChild(nested, "Inner"), "Distance", 7.5);
    EXPECT_EQ(ReadXmlReal(root, "Distance", -1), 7.5);
    EXPECT_EQ(ReadXmlInteger(root, "", -1, 1), 12); // the second child whatever its name
    AddXmlString(root, "Half", "12.5");
    AddXmlString(root, "Empty", "");
    EXPECT_EQ(ReadXmlInteger(root, "Half", -3), -3);
    EXPECT_EQ(ReadXmlInteger(root, "Empty", -3), -3);
}

TEST(XmlValues, AnElementThatCannotBeMadeIsAnError)
{
    pugi::xml_document doc;
    const pugi::xml_node text = doc.append_child(pugi::node_pcdata); // holds no elements
    EXPECT_THROW(AddXmlChild(text, "Child"), std::runtime_error);
    EXPECT_THROW(AddXmlFloat(pugi::xml_node(), "Value", 1.5), std::runtime_error);
}

TEST(XmlValues, LookupThroughADeeplyNestedDocument)
{
    // Far deeper than a recursive search could go on the stack.
    const int depth = 200000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    text += "<V>7</V>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    text = "<R>" + text + "<W>8</W></R>";
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, text));
    EXPECT_EQ(ReadXmlInteger(doc.document_element(), "v", -1), 7);
    EXPECT_EQ(ReadXmlInteger(doc.document_element(), "w", -1), 8);
    EXPECT_EQ(ReadXmlInteger(doc.document_element(), "missing", -1), -1);
}

TEST(XmlValues, DocumentsInWindows1252)
{
    pugi::xml_document doc;
    AddXmlString(doc.append_child("R"), "Name", "Łódź €5 <ok>");
    const std::string bytes = XmlDocumentWindows1252(doc);
    EXPECT_EQ(bytes, "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<R>\n  <NAME>&#321;\xF3" "d&#378; \x80"
                     "5 &lt;ok&gt;</NAME>\n</R>\n");
    pugi::xml_document back;
    ASSERT_TRUE(LoadXmlText(back, bytes));
    EXPECT_EQ(ReadXmlString(back, "Name", ""), "Łódź €5 <ok>");
    // The same bytes without a declaration are no UTF-8: taken as Windows-1252 all the same.
    ASSERT_TRUE(LoadXmlText(back, bytes.substr(bytes.find('\n') + 1)));
    EXPECT_EQ(ReadXmlString(back, "Name", ""), "Łódź €5 <ok>");
}

} // namespace
} // namespace veltrik
