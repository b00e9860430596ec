// Every exchange document the classes write validates against the schema written from the layouts
// (tests/fixtures/exchange/ConnectionExchange.xsd), by libxml2's validator; a lower-case name, an
// element out of its place or a float in another notation does not.

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/TDLL_BoltGroup.h"
#include "connections/exchange/TDLL_ConnectionResults.h"
#include "connections/exchange/TDLL_Element.h"
#include "connections/exchange/TMaterial.h"

namespace veltrik {
namespace {

using test::ExchangeFixture;
using test::TExchangeLibraryTest;
using test::WrittenText;

// libxml2's schema validator over the exchange schema; its messages are collected, not printed.
class TExchangeSchema {
public:
    TExchangeSchema()
    {
        const std::string path = ExchangeFixture("ConnectionExchange.xsd");
        xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(path.c_str());
        xmlSchemaSetParserErrors(parser, &Collect, &Collect, &FErrors);
        FSchema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
    }
    ~TExchangeSchema()
    {
        if (FSchema)
            xmlSchemaFree(FSchema);
    }
    TExchangeSchema(const TExchangeSchema&) = delete;
    TExchangeSchema& operator=(const TExchangeSchema&) = delete;

    bool Loaded() const { return FSchema != nullptr; }
    const std::string& Errors() const { return FErrors; }

    // True when Text is a document that the schema accepts; the reasons otherwise in Errors().
    bool Accepts(const std::string& Text)
    {
        FErrors.clear();
        xmlDocPtr doc = xmlReadMemory(Text.data(), static_cast<int>(Text.size()), "exchange.xml", nullptr, XML_PARSE_NONET);
        if (!doc)
            return false;
        xmlSchemaValidCtxtPtr context = xmlSchemaNewValidCtxt(FSchema);
        xmlSchemaSetValidErrors(context, &Collect, &Collect, &FErrors);
        const int result = xmlSchemaValidateDoc(context, doc);
        xmlSchemaFreeValidCtxt(context);
        xmlFreeDoc(doc);
        return result == 0;
    }

private:
    static void Collect(void* Errors, const char* Format, ...)
    {
        char buffer[512];
        va_list args;
        va_start(args, Format);
        std::vsnprintf(buffer, sizeof buffer, Format, args);
        va_end(args);
        *static_cast<std::string*>(Errors) += buffer;
    }

    xmlSchemaPtr FSchema = nullptr;
    std::string FErrors;
};

std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    const size_t at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    if (at != std::string::npos)
        Text.replace(at, From.size(), To);
    return Text;
}

TEST_F(TExchangeLibraryTest, WrittenDocumentsValidateAgainstTheSchema)
{
    TExchangeSchema schema;
    ASSERT_TRUE(schema.Loaded()) << schema.Errors();

    // Every material of the library, every built-in one, and an annex set of its own.
    TMaterialList materials;
    GiveAllMaterialsFromLibrary(Library(), materials);
    for (int32_t type : {1, 2, 3, 0}) {
        auto m = std::make_unique<TMaterial>();
        m->SetDefaults(type);
        materials.push_back(std::move(m));
    }
    ASSERT_EQ(materials.size(), 11u);
    for (const auto& m : materials) {
        SCOPED_TRACE(m->GetName());
        const std::string text = WrittenText("MATERIAL", [&](pugi::xml_node n) { m->WriteToXMLDoc(n); });
        EXPECT_TRUE(schema.Accepts(text)) << schema.Errors() << text;
    }

    TDLL_Element element;
    element.SetElementType(7);
    element.GetMaterial().SetDefaults(kExchangeSteel);
    EXPECT_TRUE(schema.Accepts(WrittenText("ELEMENT", [&](pugi::xml_node n) { element.WriteToXMLDoc(n); })))
        << schema.Errors();

    TDLL_BoltGroup group;
    auto bolts = std::make_unique<TDLL_BoltRow>();
    bolts->SetDistance(0.0375);
    auto bolt = std::make_unique<TDLL_Bolt>();
    bolt->BoltDiameter = 20;
    bolt->NetSection = 245;
    bolts->AddBolt(std::move(bolt), 60);
    bolts->AddBolt(std::make_unique<TDLL_Bolt>(), -60);
    group.AddRow(std::move(bolts));
    auto anchors = std::make_unique<TDLL_BoltRow>();
    anchors->SetWithAnchorages(true);
    anchors->AddAnchorage(std::make_unique<TDLL_Anchorage>(), 1.5e9);
    group.AddRow(std::move(anchors));
    group.AddRow(std::make_unique<TDLL_BoltRow>());
    const std::string groupText = WrittenText("BOLTGROUP", [&](pugi::xml_node n) { group.WriteToXMLDoc(n); });
    EXPECT_TRUE(schema.Accepts(groupText)) << schema.Errors() << groupText;

    TDLL_ConnectionResults results;
    results.ResultsType = 3;
    results.Mpos = 123.456789;
    results.NNeg = -0.0042;
    results.MNTable = {{-10, 2.5}};
    results.HollowSectionForces = {{1, {1, 2}}, {2, {}}};
    const std::string resultsText = WrittenText("RESULTS", [&](pugi::xml_node n) { results.WriteToXMLDoc(n); });
    EXPECT_TRUE(schema.Accepts(resultsText)) << schema.Errors() << resultsText;
    TDLL_ConnectionResults empty;
    EXPECT_TRUE(schema.Accepts(WrittenText("RESULTS", [&](pugi::xml_node n) { empty.WriteToXMLDoc(n); })));

    // The schema is no rubber stamp: a lower-case name, a misplaced element, a float in another notation,
    // another truth value and a missing child are refused.
    TMaterial steel;
    steel.SetDefaults(kExchangeSteel);
    const std::string text = WrittenText("MATERIAL", [&](pugi::xml_node n) { steel.WriteToXMLDoc(n); });
    ASSERT_TRUE(schema.Accepts(text));
    const std::string bad[] = {
        Replaced(Replaced(text, "<NAME>", "<name>"), "</NAME>", "</name>"),
        Replaced(Replaced(text, "<STANDARDID>-1</STANDARDID>", ""), "<NAME>", "<STANDARDID>-1</STANDARDID><NAME>"),
        Replaced(text, "<POISSONRATIO>.3</POISSONRATIO>", "<POISSONRATIO>0.3</POISSONRATIO>"),
        Replaced(text, "<THERMDILATATIONCOEFF>1.2E-5", "<THERMDILATATIONCOEFF>1.2e-05"),
        Replaced(text, "<DEFAULTMATERIAL>True", "<DEFAULTMATERIAL>true"),
        Replaced(text, "<GM7>1.1</GM7>", ""),
        Replaced(text, "<MATERIALVERSION>3", "<MATERIALVERSION>2"),
    };
    for (const std::string& b : bad)
        EXPECT_FALSE(schema.Accepts(b)) << b;
    EXPECT_FALSE(schema.Accepts(Replaced(groupText, "<DISTANCE>.0375</DISTANCE>", "")));
    EXPECT_FALSE(schema.Accepts(Replaced(resultsText, "<N>-10</N><M>2.5</M>", "<M>2.5</M><N>-10</N>")));
}

} // namespace
} // namespace veltrik
