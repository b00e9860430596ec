#include "mainwindow/MaterialSections.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ReportFixture.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "mainwindow/ReportPage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/TimberClasses.h"
#include "platform/RecordingCanvas.h"
#include "report/ReportProject.h"

namespace veltrik {
namespace {

class TTwoStructures : public IReportProject {
public:
    int32_t Count() const override { return 2; }
    TReportStructureInfo Info(int32_t i) const override { return {i == 1 ? "Hal" : "Luifel", 1, 1, 0, true}; }
    int32_t ActiveIndex() const override { return 1; }
    void Restore(int32_t i) override { Restored.push_back(i); }
    std::vector<int32_t> Restored;
};

std::string Text(int n)
{
    return GetIndexedText(n / 50, n % 50);
}

class MaterialSections : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartReport(project, lngEnglish));
        UsePlainPage();
        VisibilityMode = 2;
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 340);
        FillSteelGradeRecord("S355", SteelGradeTable[1], 355, 490, 335, 470);
        FillSteelGradeRecord("S460", SteelGradeTable[2], 460, 540, 430, 540);
        FCode = SteelCheckCode;
        FCountry = SteelCheckCountry;
    }
    void TearDown() override
    {
        SteelCheckCode = FCode;
        SteelCheckCountry = FCountry;
        VisibilityMode = 1;
        EndReport();
        ModelFixture::TearDown();
    }
    int32_t Bar(int16_t kind, int16_t grade, bool visible = true)
    {
        sections.push_back(test::MakeRectangle("R", 100, 200));
        TSectie* s = sections.back().get();
        s->GetMaterial().SetKind(kind);
        s->SetSteelGrade(grade);
        const int32_t a = AddNode(x), b = AddNode(x + 1);
        x += 2;
        const int32_t bar = AddBar(a, b, s);
        BarTable[bar]->Visible = visible;
        return bar;
    }
    TTwoStructures project;
    std::vector<std::unique_ptr<TSectie>> sections;
    double x = 0;
    uint8_t FCode = 0;
    int32_t FCountry = 0;
};

TEST_F(MaterialSections, SteelGradesOfTheReportedBarsInGradeOrder)
{
    Bar(1, 2);
    Bar(3, 0);        // timber: no grade
    Bar(1, 1);
    Bar(1, 3, false); // hidden: only visible bars are reported
    Bar(2, 0);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};
    const TSteelReportSection data = CollectSteelSection(2, options, 1);
    EXPECT_EQ(data.Grades, (std::vector<int>{2, 1}));
    ASSERT_EQ(data.Materials.size(), 1u); // both steel bars have the one test material
    EXPECT_EQ(project.Restored, (std::vector<int32_t>{1, 1, 1})); // structure 1 live, then the active again

    SteelCheckCode = 9;
    SteelCheckCountry = 5;
    TRtfDocument doc;
    WriteSteelMaterialPageRtf(doc, 2, options, 1);
    const std::string rtf = doc.Bytes();
    EXPECT_NE(rtf.find(RtfEscape(Text(20458) + " EN 1993-1-1")), std::string::npos);
    EXPECT_EQ(rtf.find("NEN EN"), std::string::npos);
    const size_t s235 = rtf.find("S235"), s355 = rtf.find("S355");
    ASSERT_NE(s235, std::string::npos);
    ASSERT_NE(s355, std::string::npos);
    EXPECT_LT(s235, s355); // grade order, not the order met
    EXPECT_EQ(rtf.find("S460"), std::string::npos);
    EXPECT_NE(rtf.find(FormatQuantity(10041, 335)), std::string::npos);
    EXPECT_NE(rtf.find("\\clvmgf"), std::string::npos);
    EXPECT_NE(rtf.find("\\clvmrg"), std::string::npos);
    EXPECT_NE(rtf.find("{\\sub M0}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\sub M1}"), std::string::npos);

    // The printed section names the national choice and draws the same grades.
    int32_t line = 0;
    PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_TRUE(TextDrawn(Text(20458) + " NEN EN 1993-1-1"));
    EXPECT_TRUE(TextDrawn("S235"));
    EXPECT_TRUE(TextDrawn("S355"));
    EXPECT_FALSE(TextDrawn("S460"));
    EXPECT_TRUE(TextDrawn(FormatQuantity(10041, 490)));
    EXPECT_GT(line, 10);
}

// The partial factors the page states are those the check of the code in force divides by: gamma_M0 of the
// settings first, gamma_M1 second; a check with one factor states it twice, and a check with a fixed factor
// of its own states that one, whatever the settings hold.
TEST_F(MaterialSections, PartialFactorsAreThoseTheCheckUses)
{
    Bar(1, 1);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};
    double saved[3];
    std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), saved);
    struct TCase {
        uint8_t Code;
        double Settings[3];
        double M0, M1;
    };
    const TCase cases[] = {
        {0, {1.05, 1.15, 1.35}, 1.05, 1.15}, // ENV 1993-1-1
        {9, {1.0, 1.1, 1.25}, 1.0, 1.1},     // EN 1993-1-1
        {4, {1.2, 1.3, 1.35}, 1.2, 1.2},     // EA-95: the first factor for both
        {2, {1.0, 1.0, 1.0}, 1.1, 1.1},      // DIN 18800: gamma_M = 1.1 in the check
    };
    const auto value = [](double v) { return " = " + FormatQuantity(10000, v); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Code));
        SteelCheckCode = c.Code;
        std::copy(std::begin(c.Settings), std::end(c.Settings), SteelPartialFactors);
        TRtfDocument doc;
        WriteSteelMaterialPageRtf(doc, 2, options, 1);
        const std::string rtf = doc.Bytes();
        const std::string sub0 = "{\\sub M0}", sub1 = "{\\sub M1}";
        const size_t m0 = rtf.find(sub0), m1 = rtf.find(sub1);
        ASSERT_NE(m0, std::string::npos);
        ASSERT_NE(m1, std::string::npos);
        EXPECT_EQ(rtf.substr(m0 + sub0.size(), value(c.M0).size()), value(c.M0));
        EXPECT_EQ(rtf.substr(m1 + sub1.size(), value(c.M1).size()), value(c.M1));
        canvas.Calls.clear();
        int32_t line = 0;
        PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
        EXPECT_TRUE(TextDrawn(value(c.M0)));
        EXPECT_TRUE(TextDrawn(value(c.M1)));
        for (double other : c.Settings) {
            if (other != c.M0 && other != c.M1)
                EXPECT_FALSE(TextDrawn(value(other))) << other;
        }
    }
    std::copy(std::begin(saved), std::end(saved), SteelPartialFactors);
}

// The page names the code the combinations follow beside the steel code: a BS 5950 check on combinations
// made by EN 1990 shows on the report before it is signed.
TEST_F(MaterialSections, TheCodeTheCombinationsFollowIsNamed)
{
    Bar(1, 1);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};
    const uint8_t savedId = SteelCodeId;
    SteelCheckCode = 6;
    for (const auto& [id, name] : {std::pair<uint8_t, std::string>{0, "EN 1990 (EU)"}, {6, "BS (UK)"}}) {
        SCOPED_TRACE(name);
        SteelCodeId = id;
        TRtfDocument doc;
        WriteSteelMaterialPageRtf(doc, 2, options, 1);
        EXPECT_NE(doc.Bytes().find(RtfEscape(Text(20459) + " " + name)), std::string::npos);
        canvas.Calls.clear();
        int32_t line = 0;
        PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
        EXPECT_TRUE(TextDrawn(Text(20459) + " " + name));
    }
    SteelCodeId = savedId;
}

TEST_F(MaterialSections, NothingWithoutAReportedBarOfTheKind)
{
    Bar(1, 1, false);
    Bar(2, 0);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 1};
    TRtfDocument doc;
    const std::string empty = doc.Bytes();
    WriteSteelMaterialPageRtf(doc, 2, options, 1);
    WriteTimberMaterialPageRtf(doc, 2, options, 1);
    EXPECT_EQ(doc.Bytes(), empty);
    int32_t line = 5;
    PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    PrintTimberMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_EQ(line, 5);
    EXPECT_TRUE(DrawnTexts().empty());
    // No structure chosen: nothing either, and no structure is made live but the active one.
    options.StructureSelection = {0, 0};
    project.Restored.clear();
    Bar(1, 1);
    EXPECT_TRUE(CollectSteelSection(2, options, 1).Grades.empty());
    EXPECT_EQ(project.Restored, (std::vector<int32_t>{1}));
}

TEST_F(MaterialSections, TimberClassOncePerNameWithItsValues)
{
    Bar(3, 0);
    LoadTimberClass(3);
    THoutKarakteristieken c;
    FindTimberClass(c);
    ASSERT_FALSE(c.Name.empty());
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 1}; // the same live model twice: one class
    const TTimberSectionData data = CollectTimberSection(2, options, 1);
    EXPECT_TRUE(data.Any);
    ASSERT_EQ(data.Classes.size(), 2u);
    EXPECT_EQ(data.Classes[0].Name, c.Name);
    EXPECT_TRUE(data.Classes[1].Name.empty());

    TRtfDocument doc;
    WriteTimberMaterialPageRtf(doc, 2, options, 1);
    const std::string rtf = doc.Bytes();
    EXPECT_NE(rtf.find(RtfEscape(Text(20511) + " Eurocode 5")), std::string::npos);
    EXPECT_EQ(rtf.find(RtfEscape(c.Name + ":")), std::string::npos);
    EXPECT_NE(rtf.find(RtfEscape(Text(20505) + " = " + FormatQuantity(10041, c.Bending))), std::string::npos);
    EXPECT_NE(rtf.find("{\\sub MOD}"), std::string::npos);

    int32_t line = 0;
    PrintTimberMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_TRUE(TextDrawn(Text(20511) + " EN 1995-1-1"));
    EXPECT_TRUE(TextDrawn(c.Name + ":"));
    EXPECT_TRUE(TextDrawn(FormatQuantity(10041, c.Tension)));
}

// A timber material holds nu = E / (2 G) - 1 so that the analysis finds G: C24 with E = 11 000 and G = 690
// N/mm² holds 11 000 / 1 380 - 1 = 6.97. The timber page prints that G, 11 000 / (2 x 7.97) = 690 N/mm², and
// no "Poisson's ratio = 6.97"; a steel page keeps its Poisson's ratio 0.30.
TEST_F(MaterialSections, ATimberMaterialIsReportedWithItsShearModulus)
{
    const double nu = 11000.0 / (2 * 690.0) - 1;
    ASSERT_NEAR(nu, 6.97, 0.005);
    const int32_t timber = Bar(3, 0);
    BarTable[timber]->SectionObject->GetMaterial().SetValue(1, 11000);
    BarTable[timber]->SectionObject->GetMaterial().SetValue(2, nu);
    BarTable[timber]->Section = BarTable[timber]->SectionObject->ToFixedRecord();
    const int32_t steel = Bar(1, 0);
    BarTable[steel]->SectionObject->GetMaterial().SetValue(1, 210000);
    BarTable[steel]->SectionObject->GetMaterial().SetValue(2, 0.3);
    BarTable[steel]->Section = BarTable[steel]->SectionObject->ToFixedRecord();
    LoadTimberClass(5);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};

    int32_t line = 0;
    PrintTimberMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_TRUE(TextDrawn("Shear modulus G = "));
    EXPECT_TRUE(TextDrawn(FormatQuantity(10031, 690.0e3))) << "kept in kN/m²";
    EXPECT_FALSE(TextDrawn(Text(20308) + " = "));
    EXPECT_FALSE(TextDrawn(FormatQuantity(10000, nu)));

    canvas.Calls.clear();
    line = 0;
    PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_TRUE(TextDrawn(Text(20308) + " = "));
    EXPECT_TRUE(TextDrawn(FormatQuantity(10000, 0.3)));
    EXPECT_FALSE(TextDrawn("Shear modulus G = "));
}

// The RTF report keeps the material block the paper prints: each kind's page gives every reported material's
// modulus, Poisson's ratio (a timber material's shear modulus instead), unit weight and expansion, and names the
// materials when there are more than one. The density is held in kg/mm³ and printed as a unit weight: steel
// 7.85e-6 kg/mm³ x 9.81 m/s² = 77.0 kN/m³, concrete 2.5e-6 gives 24.5 kN/m³, timber 4.2e-7 gives 4.1 kN/m³.
TEST_F(MaterialSections, TheRtfReportWritesTheMaterialBlockThePaperPrints)
{
    struct Case {
        int16_t Kind;
        double E, Nu, Weight, Expansion;
        bool Two;               // a second material with another modulus
        const char* UnitWeight; // kN/m³ by hand
    };
    const Case cases[] = {
        {1, 210000, 0.3, 7.85e-6, 1.2e-5, true, "77.0"},
        {2, 33000, 0.2, 2.5e-6, 1.0e-5, false, "24.5"},
        {3, 11000, 11000.0 / (2 * 690.0) - 1, 4.2e-7, 0.5e-5, false, "4.1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Kind);
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Visible = 0;
        const auto material = [&](double e, const char* name) {
            const int32_t bar = Bar(k.Kind, k.Kind == 1 ? 1 : 0);
            TMateriaal& m = BarTable[bar]->SectionObject->GetMaterial();
            m.SetName(name);
            m.SetValue(1, e);
            m.SetValue(2, k.Nu);
            m.SetValue(3, k.Weight);
            m.SetValue(4, k.Expansion);
            BarTable[bar]->Section = BarTable[bar]->SectionObject->ToFixedRecord();
            return bar;
        };
        material(k.E, "First");
        if (k.Two)
            material(k.E * 0.95, "Second");
        TPrintAlgemeneGegevens_Halbek options;
        options.StructureSelection = {1, 0};
        const auto page = [&](TRtfFile& doc) {
            if (k.Kind == 1)
                WriteSteelMaterialPageRtf(doc, 2, options, 1);
            else if (k.Kind == 2)
                WriteConcreteMaterialPageRtf(doc, 2, options, 1);
            else
                WriteTimberMaterialPageRtf(doc, 2, options, 1);
        };
        TRtfDocument doc;
        page(doc);
        const std::string rtf = doc.Bytes();
        canvas.Calls.clear();
        int32_t line = 0;
        if (k.Kind == 1)
            PrintSteelMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
        else if (k.Kind == 2)
            PrintConcreteMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
        else
            PrintTimberMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);

        const auto held = [&](const std::string& label, const std::string& value) {
            EXPECT_TRUE(TextDrawn(label)) << label;
            EXPECT_TRUE(TextDrawn(value)) << value;
            EXPECT_NE(rtf.find(RtfEscape(label + value)), std::string::npos) << label << value << "\n" << rtf;
        };
        ASSERT_NE(rtf.find(RtfEscape(Text(20311) + " :")), std::string::npos) << rtf;
        EXPECT_TRUE(TextDrawn(Text(20311) + " :"));
        held(Text(20307) + " = ", FormatQuantity(10031, k.E * 1e3)); // kN/m²
        if (k.Kind == 3)
            held("Shear modulus G = ", FormatQuantity(10031, 690.0e3));
        else
            held(Text(20308) + " = ", FormatQuantity(10000, k.Nu));
        held(Text(20309) + " = ", k.UnitWeight);
        held(Text(20310) + " = ", FormatQuantity(10024, k.Expansion));
        EXPECT_EQ(rtf.find("Second : ") != std::string::npos, k.Two);
        EXPECT_EQ(TextDrawn("Second : "), k.Two);
    }
}

// The report lists the class each reported bar is checked and designed in: the timber C24 and the concrete
// C30/37 that the bars' materials name, not the settings' C14 and C25/30. C24 by EN 338: f_m,k 24,
// f_t,0,k 14, f_c,0,k 21 N/mm², E 11 000 N/mm² (the settings' 7 000 for C14); C30/37 with its material's E 33 000 N/mm² and the
// settings' limits 0.6 and 0.45 fck taken at fck 30: 18 and 13.5 N/mm².
TEST_F(MaterialSections, ClassesOfTheBarsOwnMaterials)
{
    LoadTimberClass(0); // C14
    ConcreteFck = 25;
    MaxConcreteStressRare = 15;
    MaxConcreteStressQuasiPermanent = 11.25;
    sections.push_back(test::MakeRectangle("R", 100, 200));
    sections.back()->GetMaterial().SetKind(3);
    sections.back()->GetMaterial().SetName("C24");
    AddBar(AddNode(0), AddNode(1), sections.back().get());
    sections.push_back(test::MakeRectangle("R", 300, 300));
    sections.back()->GetMaterial().SetKind(2);
    sections.back()->GetMaterial().SetName("C30/37");
    sections.back()->GetMaterial().SetValue(1, 33000);
    AddBar(AddNode(2), AddNode(3), sections.back().get());
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Visible = 1;
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};

    const TTimberSectionData timber = CollectTimberSection(2, options, 1);
    ASSERT_FALSE(timber.Classes.empty());
    const THoutKarakteristieken& c24 = timber.Classes[0];
    EXPECT_EQ(c24.Name, "C24");
    EXPECT_EQ(c24.Bending, 24);
    EXPECT_EQ(c24.Tension, 14);
    EXPECT_EQ(c24.Compression, 21);
    EXPECT_EQ(c24.E, 11000 * 1000.0); // kept in kN/m²

    const TConcreteSectionData concrete = CollectConcreteSection(2, options, 1);
    ASSERT_FALSE(concrete.Classes.empty());
    const TConcreteClassEntry& c30 = concrete.Classes[0];
    EXPECT_EQ(c30.Fck, 30);
    EXPECT_NEAR(c30.Ecm, 33000, 1e-6);
    EXPECT_NEAR(c30.Limit1, 18, 1e-9);
    EXPECT_NEAR(c30.Limit2, 13.5, 1e-9);
    for (size_t k = 1; k < concrete.Classes.size(); ++k)
        EXPECT_EQ(concrete.Classes[k].Fck, -1) << "no class of the settings: no bar is of it";
    ResetConcreteDesignSettings();
}

} // namespace
} // namespace veltrik
