// The connection program's materials: the built-in ones, the design values by code and annex, the
// library with its older layouts and its cache, copies, comparisons and the XML round trip.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/TMaterial.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {
namespace {

using test::TExchangeLibraryTest;
using test::WrittenText;

const TMaterial* Named(const TMaterialList& list, const std::string& name)
{
    for (const auto& m : list)
        if (m->GetName() == name)
            return m.get();
    return nullptr;
}

std::string MaterialText(const TMaterial& m)
{
    return WrittenText("MATERIAL", [&](pugi::xml_node n) { m.WriteToXMLDoc(n); });
}

// Reads the material from the text of a written one.
void ReadMaterialText(TMaterial& m, const std::string& text)
{
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, text));
    m.ReadFromXMLDoc(doc.document_element());
}

TEST(TMaterial, BuiltInSteelStrengthFallsWithThicknessBand)
{
    TMaterial steel;
    steel.SetDefaults(kExchangeSteel);
    EXPECT_EQ(steel.GetName(), "S235");
    // EN 10025-2 S235: 235 up to 16 mm, 225 to 40 mm, 215 to 100 mm, 195 to 150 mm (and beyond: last band).
    const struct {
        double t;
        double fy;
        double fu;
    } cases[] = {{16, 235, 360}, {16.0000005, 235, 360}, {17, 225, 360}, {40, 225, 360}, {63, 215, 340},
                 {100, 215, 340}, {120, 195, 340}, {200, 195, 340}, {0, 235, 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(steel.GetStrength(0, 1, 0, c.t), c.fy);
        EXPECT_EQ(steel.GetStrength(1, 1, 0, c.t), c.fu);
    }
    EXPECT_EQ(steel.GetFy(8, 0), 235);
    EXPECT_EQ(steel.GetFy(9, 0), 0);          // no set for that code
    EXPECT_EQ(steel.GetStrength(0, 1, 3, 17), 225); // no annex set: the code's bands
    EXPECT_EQ(steel.SteelParameters().size(), 8u);

    // The built-in factors of code 8 are those of code 4; a code-8 set read without factors takes 1.0.
    EXPECT_EQ(steel.SteelParameters()[7]->GM[0], 1.05);
    EXPECT_EQ(DefaultPartialFactor(0, 8), 1.0);
    EXPECT_EQ(steel.SteelParameters()[2]->GM[1], 1.25);
    EXPECT_EQ(steel.SteelParameters()[5]->GM[0], 0);

    steel.SetGM(0, 2, 1.15);
    EXPECT_EQ(steel.SteelParameters()[1]->GM[0], 1.15);
    try {
        steel.SetGammaM(3, 12, 0, 1.0);
        FAIL() << "no set for code 12";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not set gammaM3 for norm 12");
    }
}

TEST(TMaterial, BuiltInConcreteAndTimber)
{
    TMaterial concrete;
    concrete.SetDefaults(kExchangeConcrete);
    EXPECT_EQ(concrete.GetName(), "C25/30");
    ASSERT_EQ(concrete.ConcreteParameters().size(), 13u);
    EXPECT_EQ(concrete.GetConcreteFck(13, 0), 25);
    EXPECT_EQ(concrete.GetConcreteGammac(1, 4), 1.5); // no annex set: the code's own
    EXPECT_EQ(concrete.GetConcreteFck(14, 0), 0);
    EXPECT_EQ(concrete.ConcreteParameters()[4]->LimitationForCompressiveStressInConCreteInRareCombination, 12.5);
    EXPECT_EQ(concrete.ConcreteParameters()[5]->LimitationForCompressiveStressInConCreteInRareCombination, 15);
    concrete.SetConcreteValue(&TConcreteParameters::fck, 3, 0, 30.0);
    EXPECT_EQ(concrete.GetConcreteFck(3, 0), 30);

    TMaterial timber;
    timber.SetDefaults(kExchangeTimber);
    EXPECT_EQ(timber.GetName(), "C24");
    ASSERT_EQ(timber.TimberParameters().size(), 1u);
    EXPECT_EQ(timber.TimberParameters()[0].kmod[2][4], 0.9);
    EXPECT_EQ(timber.TimberRecord(2), nullptr);

    TMaterial other;
    other.SetDefaults(7);
    EXPECT_EQ(other.GetName(), "new material");
    EXPECT_EQ(other.GetMaterialType(), 0);
    EXPECT_FALSE(other.GetDefaultMaterial());
}

TEST(TMaterialParameters, SetsReadTheirDefaultsAndAnnexBands)
{
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, "<R><A><Norm>2</Norm></A><B><Norm>3</Norm><GM1>1.3</GM1></B></R>"));
    TNormParameters code2;
    code2.ReadFromXMLDoc(doc.child("R").child("A"));
    const std::array<double, 8> expected2{1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1};
    EXPECT_EQ(code2.GM, expected2);
    TNADParameters annex;
    annex.ReadFromXMLDoc(doc.child("R").child("B"));
    EXPECT_EQ(annex.NAD, -1);
    EXPECT_EQ(annex.GM[1], 1.3);
    EXPECT_EQ(annex.GM[0], 1.1);

    // A code set turned into an annex set: each band starts where the one before it ends.
    TNormParameters code;
    code.Norm = 1;
    code.Items = {std::make_shared<TNormItem>(235, 360, 16), std::make_shared<TNormItem>(225, 360, 40),
                  std::make_shared<TNormItem>(215, 340, 63)};
    TNADParameters converted;
    converted.NAD = 4;
    converted.Assign(code);
    ASSERT_EQ(converted.Items.size(), 3u);
    const double limits[3][2] = {{0, 16}, {16, 40}, {40, 63}};
    for (size_t i = 0; i < 3; ++i) {
        const auto* band = dynamic_cast<const TNADItem*>(converted.Items[i].get());
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->LowerLimit, limits[i][0]);
        EXPECT_EQ(band->UpperLimit, limits[i][1]);
    }
    EXPECT_EQ(converted.NAD, 4);

    // Copies share the bands; factors compare within 0.01.
    TNormParameters copy;
    copy.Assign(code);
    EXPECT_EQ(copy.Items[0].get(), code.Items[0].get());
    EXPECT_TRUE(copy.IsEqual(code));
    copy.GM[3] += 0.005;
    EXPECT_TRUE(copy.IsEqual(code));
    copy.GM[3] += 0.015;
    EXPECT_FALSE(copy.IsEqual(code));
    EXPECT_FALSE(converted.IsEqual(code)); // another class

    EXPECT_EQ(StrengthName(1), "fu");
    try {
        StrengthName(2);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Strength type '2' not found");
    }
}

TEST_F(TExchangeLibraryTest, LibraryReadsEveryLayout)
{
    TMaterialList list;
    GiveAllMaterialsFromLibrary(Library(), list);
    ASSERT_EQ(list.size(), 7u);

    const TMaterial* s235 = Named(list, "S235");
    ASSERT_NE(s235, nullptr);
    EXPECT_TRUE(s235->GetDefaultMaterial());
    EXPECT_EQ(s235->GetMaterialVersion(), 3);
    EXPECT_EQ(s235->GetStandardID(), 101);
    EXPECT_EQ(s235->GetPoissonRatio(), 0.3);
    EXPECT_EQ(s235->GetThermDilatationCoeff(), 1.2e-5);

    // S355: its code set has two bands (a "Range" in mixed case is none); its annex 6 set also serves
    // annex 7; annex 3 has no set and falls back to the code's bands.
    const TMaterial* s355 = Named(list, "S355");
    ASSERT_NE(s355, nullptr);
    EXPECT_EQ(s355->GetPoissonRatio(), 0.3); // "0,3"
    ASSERT_EQ(s355->SteelParameters().size(), 2u);
    EXPECT_EQ(s355->SteelParameters()[0]->Items.size(), 2u);
    ASSERT_NE(dynamic_cast<const TNADParameters*>(s355->SteelParameters()[1].get()), nullptr);
    const struct {
        int nad;
        double t;
        double fy;
    } cases[] = {{0, 10, 355}, {0, 30, 345}, {0, 80, 345}, {6, 10, 350}, {6, 20, 350}, {6, 20.5, 330},
                 {7, 10, 350}, {3, 10, 355}, {6, 60, 345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nad) + " " + std::to_string(c.t));
        EXPECT_EQ(s355->GetStrength(0, 1, c.nad, c.t), c.fy);
    }
    EXPECT_EQ(s355->FindParameterIndex(1, 7), 1);
    EXPECT_EQ(s355->FindParameterIndex(1, 3), -1);
    EXPECT_EQ(s355->SteelParameters()[1]->GM[0], 1.05);
    EXPECT_EQ(s355->SteelParameters()[1]->GM[2], 1.25); // missing: the default of code 1

    const TMaterial* c30 = Named(list, "C30/37");
    ASSERT_NE(c30, nullptr);
    EXPECT_EQ(c30->ConcreteParameters().size(), 2u);
    EXPECT_EQ(c30->GetConcreteGammac(1, 2), 1.35);
    EXPECT_EQ(c30->GetConcreteGammac(1, 5), 1.5);
    EXPECT_EQ(c30->GetConcreteFck(1, 0), 30);
    EXPECT_EQ(c30->ConcreteParameters()[1]->fct, 2.56); // missing: the default

    // The flat steel layout: eight code sets with the same bands, each with its own default factors.
    const TMaterial* flat = Named(list, "S275 flat");
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->GetMaterialType(), kExchangeSteel); // from the older "MaterialType"
    ASSERT_EQ(flat->SteelParameters().size(), 8u);
    for (int32_t norm = 1; norm <= 8; ++norm) {
        SCOPED_TRACE(norm);
        const auto& set = *flat->SteelParameters()[static_cast<size_t>(norm - 1)];
        EXPECT_EQ(set.Norm, norm);
        EXPECT_EQ(set.GM[0], 1.0);
        EXPECT_EQ(set.GM[1], DefaultPartialFactor(1, norm));
        EXPECT_EQ(flat->GetFy(norm, 0), 275);
        EXPECT_EQ(flat->GetFu(norm, 0), 430);
        EXPECT_EQ(flat->GetStrength(0, norm, 0, 30), 265);
        EXPECT_EQ(flat->GetStrength(0, norm, 0, 140), 195);
    }

    // The older concrete list of ten: thirteen sets, the last three copies of the tenth and eleventh.
    const TMaterial* list10 = Named(list, "C20/25 list");
    ASSERT_NE(list10, nullptr);
    ASSERT_EQ(list10->ConcreteParameters().size(), 13u);
    const double fck[13] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 29, 29, 29};
    for (size_t s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(list10->ConcreteParameters()[s]->Norm, static_cast<int32_t>(s + 1));
        EXPECT_EQ(list10->ConcreteParameters()[s]->NAD, 0);
        EXPECT_EQ(list10->ConcreteParameters()[s]->fck, fck[s]);
    }
    EXPECT_EQ(list10->GetConcreteGammac(12, 0), 1.4);
    EXPECT_EQ(list10->GetConcreteGammac(13, 0), 1.4);
    EXPECT_EQ(list10->GetConcreteGammac(9, 0), 1.5);

    // The older steel list (version 0): exactly eight code sets, missing children with all defaults.
    const TMaterial* list0 = Named(list, "S420 list");
    ASSERT_NE(list0, nullptr);
    ASSERT_EQ(list0->SteelParameters().size(), 8u);
    EXPECT_EQ(list0->GetFy(1, 0), 420);
    EXPECT_EQ(list0->GetFu(1, 0), 520);
    EXPECT_EQ(list0->GetFy(2, 0), 410);
    EXPECT_EQ(list0->GetFu(2, 0), 360);
    EXPECT_EQ(list0->SteelParameters()[1]->GM[0], 1.15);
    EXPECT_EQ(list0->GetFy(5, 0), 235);
    EXPECT_EQ(list0->SteelParameters()[4]->GM[0], DefaultPartialFactor(0, 5));

    const TMaterial* timber = Named(list, "GL24h");
    ASSERT_NE(timber, nullptr);
    ASSERT_EQ(timber->TimberParameters().size(), 1u);
    EXPECT_EQ(timber->TimberParameters()[0].Tension, 19.2);
    EXPECT_EQ(timber->TimberParameters()[0].Compression, 21); // default
    EXPECT_EQ(timber->TimberParameters()[0].GammaM, 1.25);
}

TEST_F(TExchangeLibraryTest, CacheServesCopiesUntilCleared)
{
    TMaterialList first;
    GiveAllMaterialsFromLibrary(Library(), first);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(GetMaterialCache().size(), 7u);
    EXPECT_NE(GetMaterialCache()[0].get(), first[0].get());

    // The file changes: the cache still answers, with its own copies.
    std::filesystem::remove(Library());
    TMaterialList second;
    GiveAllMaterialsFromLibrary(Library(), second);
    ASSERT_EQ(second.size(), 7u);
    EXPECT_NE(second[0].get(), GetMaterialCache()[0].get());
    EXPECT_EQ(second[1]->GetStandardID(), 102); // copied with the library's identity
    EXPECT_TRUE(second[1]->IsEqual(*first[1], true));

    // Emptied: the file is read again; missing, it is reported once per request and the list stays.
    ClearMaterialCache();
    TRecordingMessageUi ui;
    TMaterialList third;
    GiveAllMaterialsFromLibrary(Library(), third);
    GiveAllMaterialsFromLibrary(Library(), third);
    EXPECT_TRUE(third.empty());
    ASSERT_EQ(ui.Shown.size(), 2u);
    EXPECT_EQ(ui.Shown[0].Text, "No material library file found!");

    // With the library missing the defaults are the built-in materials.
    ui.Clear();
    TMaterial m;
    m.SetFromLibraryOrDefault(kExchangeSteel, Library(), true);
    EXPECT_EQ(m.GetName(), "S235");
    EXPECT_EQ(m.SteelParameters().size(), 8u);
    EXPECT_EQ(ui.Shown.size(), 1u);
}

TEST_F(TExchangeLibraryTest, LibraryDefaultsAndDamagedFiles)
{
    TMaterial steel;
    steel.SetFromLibraryOrDefault(kExchangeSteel, Library(), false);
    EXPECT_EQ(steel.GetName(), "S235");
    EXPECT_EQ(steel.SteelParameters().size(), 1u); // the library's, not the built-in eight
    EXPECT_EQ(steel.GetStandardID(), -1);
    TMaterial concrete;
    concrete.SetFromLibraryOrDefault(kExchangeConcrete, Library(), true);
    EXPECT_EQ(concrete.GetName(), "C30/37");
    EXPECT_EQ(concrete.GetStandardID(), 201);
    TMaterial timber; // the library has no default timber
    timber.SetFromLibraryOrDefault(kExchangeTimber, Library(), true);
    EXPECT_EQ(timber.GetName(), "C24");

    // A root element named MATERIALS is not searched itself; a broken file is reported.
    ClearMaterialCache();
    {
        std::ofstream(Library()) << "<MATERIALS><M><NAME>X</NAME></M></MATERIALS>";
    }
    TMaterialList list;
    TRecordingMessageUi ui;
    GiveAllMaterialsFromLibrary(Library(), list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(ui.Shown.empty());
    {
        std::ofstream(Library()) << "<A><MATERIALS><M><NAME>X</NAME></M></MATERIALS>";
    }
    GiveAllMaterialsFromLibrary(Library(), list);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text.rfind("Problem in GiveAllMaterialsFromLibrary\n\r", 0), 0u);
}

TEST_F(TExchangeLibraryTest, EveryMaterialWritesReadsAndWritesTheSameText)
{
    TMaterialList list;
    GiveAllMaterialsFromLibrary(Library(), list);
    for (int32_t type : {1, 2, 3, 0}) {
        auto m = std::make_unique<TMaterial>();
        m->SetDefaults(type);
        list.push_back(std::move(m));
    }
    for (const auto& m : list) {
        SCOPED_TRACE(m->GetName());
        const std::string text = MaterialText(*m);
        TMaterial back;
        ReadMaterialText(back, text);
        EXPECT_EQ(back.GetMaterialVersion(), 3);
        EXPECT_EQ(MaterialText(back), text);
        EXPECT_TRUE(back.IsEqual(*m, true));
        EXPECT_TRUE(m->IsEqual(back, true));
        EXPECT_EQ(back.SteelParameters().size(), m->GetMaterialType() == 1 ? m->SteelParameters().size() : 0u);
        if (m->GetMaterialType() == kExchangeSteel) {
            EXPECT_EQ(back.GetStrength(0, 1, 0, 30), m->GetStrength(0, 1, 0, 30));
        }
    }
}

TEST(TMaterial, ComparisonByIdentityNameAndValues)
{
    TMaterial a, b;
    a.SetDefaults(kExchangeSteel);
    b.SetDefaults(kExchangeSteel);
    EXPECT_TRUE(a.IsEqual(b, true));
    b.SetName("S235JR");
    EXPECT_FALSE(a.IsEqual(b, true));
    EXPECT_TRUE(a.IsEqual(b, false));
    b.SetYoungModulus(210000.9);
    EXPECT_TRUE(a.IsEqual(b, false));
    b.SetYoungModulus(210001);
    EXPECT_FALSE(a.IsEqual(b, false));

    // Written by this program with the same library identity: equal whatever the names and values.
    a.SetStandardID(55);
    b.SetStandardID(55);
    TMaterial ra, rb;
    ReadMaterialText(ra, MaterialText(a));
    ReadMaterialText(rb, MaterialText(b));
    EXPECT_TRUE(ra.IsEqual(rb, true));
    rb.SetStandardID(56);
    EXPECT_FALSE(ra.IsEqual(rb, true));

    // Read back (version 3) and built in (version 0): the code sets are matched by content.
    TMaterial builtIn;
    builtIn.SetDefaults(kExchangeSteel);
    TMaterial read;
    ReadMaterialText(read, MaterialText(builtIn));
    EXPECT_TRUE(read.IsEqual(builtIn, true));
    read.SetGM(2, 5, 1.3);
    EXPECT_FALSE(read.IsEqual(builtIn, true));

    // A copy without identity, and a deep one: changing the copy leaves the source.
    TMaterial copy;
    copy.Assign(ra, false);
    EXPECT_EQ(copy.GetStandardID(), -1);
    EXPECT_EQ(copy.GetMaterialVersion(), 3);
    copy.SetGM(0, 1, 2.0);
    EXPECT_EQ(ra.SteelParameters()[0]->GM[0], 1.1);

    // A material element without a name reads the name "0".
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, "<M><NEWMATERIALTYPE>3</NEWMATERIALTYPE></M>"));
    TMaterial unnamed;
    unnamed.ReadFromXMLDoc(doc.child("M"));
    EXPECT_EQ(unnamed.GetName(), "0");
    ASSERT_EQ(unnamed.TimberParameters().size(), 1u);
    EXPECT_EQ(unnamed.TimberParameters()[0].TimberClass, 24); // flat timber layout, all defaults
}

} // namespace
} // namespace veltrik
