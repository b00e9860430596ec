#include "mainwindow/MaterialSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ReportFixture.h"
#include "RtfWellFormed.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/RtfReport.h"
#include "model/NationalCodeDefaults.h"
#include "model/ResultCaptions.h"
#include "model/SelectionCounts.h"
#include "platform/RecordingCanvas.h"
#include "report/ReportProject.h"

namespace veltrik {
namespace {

// The concrete settings a structure designs with, put in force when it is made live.
struct TConcreteOfStructure {
    std::string Name;
    double Fck, Fyk, Cover;
    int16_t Code = 10;
    double Ecm = 0; // 0: the code's own
    bool Eccentricity = true;
};

class TConcreteStructures : public IReportProject {
public:
    static constexpr uint8_t kKeepCode = 99;
    std::vector<TConcreteOfStructure> Structures;
    int32_t Count() const override { return static_cast<int32_t>(Structures.size()); }
    TReportStructureInfo Info(int32_t i) const override { return {Structures[static_cast<size_t>(i - 1)].Name}; }
    int32_t ActiveIndex() const override { return 1; }
    void Restore(int32_t i) override
    {
        const TConcreteOfStructure& s = Structures[static_cast<size_t>(i - 1)];
        // The EN family puts EN 1992-1-1 in force; another mode keeps the code.
        NationalCodeMode = s.Code == 10 ? NationalModeEN : kKeepCode;
        DesignCodeNumber = s.Code;
        ApplyConcreteDesignValues(s.Fck, s.Fyk, s.Cover);
        CheckAccidentalEccentricity = s.Eccentricity;
        if (s.Ecm > 0)
            ConcreteModulus = s.Ecm;
        Restored.push_back(i);
    }
    std::vector<int32_t> Restored;
};

std::string Text(int n)
{
    return GetIndexedText(n / 50, n % 50);
}

std::string Unit(int code)
{
    return UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

class ConcreteSection : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartReport(project, lngEnglish));
        UsePlainPage();
        VisibilityMode = 2;
        FCode = DesignCodeNumber;
        FMode = NationalCodeMode;
        FSteelCode = SteelCheckCode;
        FCountry = SteelCheckCountry;
        SteelCheckCode = 0;
        SteelCheckCountry = 0;
        section = test::MakeRectangle("R 300x500", 300, 500);
        // A concrete that names no class: each structure's settings give the class its bars are designed in.
        section->GetMaterial().SetName("Beton");
        section->GetMaterial().SetKind(2);
    }
    void TearDown() override
    {
        DesignCodeNumber = FCode;
        NationalCodeMode = FMode;
        SteelCheckCode = FSteelCode;
        SteelCheckCountry = FCountry;
        ResetConcreteDesignSettings();
        VisibilityMode = 1;
        EndReport();
        ModelFixture::TearDown();
    }
    int32_t ConcreteBar(bool visible = true)
    {
        const int32_t a = AddNode(x), b = AddNode(x + 5);
        x += 10;
        const int32_t bar = AddBar(a, b, section.get());
        BarTable[bar]->Visible = visible;
        return bar;
    }
    std::string Rtf(const TPrintAlgemeneGegevens_Halbek& options)
    {
        TRtfDocument doc;
        WriteConcreteMaterialPageRtf(doc, 2, options, 1);
        return doc.Bytes();
    }
    static std::vector<const TConcreteLine*> Kind(const std::vector<TConcreteLine>& lines, TConcreteLine::TKind k)
    {
        std::vector<const TConcreteLine*> found;
        for (const TConcreteLine& l : lines)
            if (l.Kind == k)
                found.push_back(&l);
        return found;
    }
    TConcreteStructures project;
    std::unique_ptr<TSectie> section;
    double x = 0;
    int16_t FCode = 0;
    uint8_t FMode = 0;
    uint8_t FSteelCode = 0;
    int32_t FCountry = 0;
};

TEST_F(ConcreteSection, ClassesAndReinforcingSteelOfTheChosenStructures)
{
    ConcreteBar();
    project.Structures = {{"Hal{1}", 30, 500, 35},
                          {"Luifel", 30, 500, 35, 10, 30000}, // the same fck with another modulus: no class
                          {"Toren", 40, 500, 40},
                          {"Berging", 45, 400, 30}}; // not chosen
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 1, 1, 0};
    const TConcreteSectionData data = CollectConcreteSection(2, options, 1);
    ASSERT_EQ(data.Classes.size(), 4u);
    ASSERT_EQ(data.Steels.size(), 4u);
    EXPECT_EQ(data.Classes[0].Fck, 30);
    EXPECT_EQ(data.Classes[1].Fck, -1);
    EXPECT_EQ(data.Classes[2].Fck, 40);
    EXPECT_EQ(data.Classes[3].Fck, -1);
    // Structure 2 has the fyk and cover of structure 1: two steel entries.
    EXPECT_EQ(data.EntryCount, 2);
    EXPECT_EQ(data.Steels[0].BarSize, 35);
    EXPECT_EQ(data.Steels[1].Fyk, -1);
    EXPECT_EQ(data.Steels[2].BarSize, 40);
    // Structures 1 to 3 made live, each time the active one live again after it; 4 untouched.
    EXPECT_EQ(project.Restored, (std::vector<int32_t>{1, 1, 2, 1, 3, 1, 1}));

    // EN 1992-1-1 Table 3.1: Ecm = 22 ((fck + 8) / 10)^0.3 = 22 x 3.8^0.3 = 32.8, 33 000 N/mm² for C30/37;
    // φ = 15 Ecm / Es - 1 = 15 x 33 000 / 200 000 - 1 = 1.475; limits 0.6 x 30 = 18 and 0.45 x 30 = 13.5.
    const TConcreteClassEntry& c30 = data.Classes[0];
    EXPECT_NEAR(c30.Ecm, 33000, 1e-9);
    EXPECT_NEAR(c30.Phi, 1.475, 1e-9);
    EXPECT_DOUBLE_EQ(c30.Limit1, 18.0);
    EXPECT_DOUBLE_EQ(c30.Limit2, 13.5);
    EXPECT_DOUBLE_EQ(c30.GammaC, 1.5);
    EXPECT_DOUBLE_EQ(c30.Value7, 100.0);
    EXPECT_DOUBLE_EQ(c30.SizeValue, 20.0);
    // ρmin = max(0.6 / fyk, 0.0015) = max(0.0012, 0.0015) = 0.15 %; ρmax 4 %.
    EXPECT_DOUBLE_EQ(data.Steels[2].RatioMin, 0.0015);
    EXPECT_DOUBLE_EQ(data.Steels[2].RatioMax, 0.04);
    EXPECT_DOUBLE_EQ(data.Steels[2].GammaS, 1.15);

    const std::string rtf = Rtf(options);
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    const auto at = [&](const std::string& s) { return rtf.find(RtfEscape(s)); };
    const size_t title = at(Text(7504) + " - " + Text(20401));
    const size_t code = at(Text(20402) + " EN 1992-1-1");
    const size_t c30line = at("\tC30/37 :"), c40line = at("\tC40/50 :");
    const size_t steel = at("\t" + Text(20424));
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(c30line, std::string::npos);
    ASSERT_NE(c40line, std::string::npos);
    ASSERT_NE(steel, std::string::npos);
    EXPECT_LT(title, code);
    EXPECT_LT(code, c30line);
    EXPECT_LT(c30line, c40line);
    EXPECT_LT(c40line, steel);
    EXPECT_EQ(Count(rtf, "\\\\pict"), 0u);
    // The property lines of C30/37 with their values and units.
    EXPECT_NE(at("\t" + Text(20404) + " = " + FormatQuantity(10041, 30) + " " + Unit(10041)), std::string::npos);
    EXPECT_NE(at("\t" + Text(20405) + " = " + FormatQuantity(10000, 1.5) + " "), std::string::npos);
    EXPECT_NE(at("\t" + Text(20406) + " = " + FormatQuantity(10031, 33000e3) + " " + Unit(10031)), std::string::npos);
    EXPECT_NE(rtf.find(RtfEscape("\t" + Text(20407)) +
                       "\\f2\\fs20  f\\plain\\fs20 (t, t{\\sub 0}) = " + FormatQuantity(10000, 1.475)),
              std::string::npos);
    EXPECT_NE(at(Text(20408) + " " + Text(20409) + " " + Text(20411) + " = " + FormatQuantity(10041, 18) + " " +
                 Unit(10041)),
              std::string::npos);
    EXPECT_NE(at(Text(20408) + " " + Text(20410) + " " + Text(20411) + " = " + FormatQuantity(10041, 13.5)),
              std::string::npos);
    EXPECT_NE(at(Text(20412) + " = " + FormatQuantity(10000, 100) + " %"), std::string::npos);
    EXPECT_NE(at("\t" + Text(20442) + " = " + FormatQuantity(10030, 20) + " " + Unit(10030)), std::string::npos);
    EXPECT_EQ(at(Text(20414)), std::string::npos); // the crack line is B.A.E.L. 91's and BS 8110's
    // Two steel entries: each named (the structure's name escaped), lines 4 to 6 once, after the last.
    EXPECT_NE(rtf.find("Structuur: \"Hal\\{1\\}\""), std::string::npos);
    EXPECT_NE(at("Structuur: \"Toren\""), std::string::npos);
    EXPECT_EQ(at("Luifel"), std::string::npos);
    EXPECT_EQ(Count(rtf, RtfEscape("\t     " + Text(20419) + "  " + FormatQuantity(10041, 500) + " " + Unit(10041))),
              2u);
    EXPECT_NE(at("\t     " + Text(20422) + " =  " + FormatQuantity(10030, 40) + " " + Unit(10030)), std::string::npos);
    EXPECT_EQ(Count(rtf, RtfEscape(Text(20421))), 1u);
    EXPECT_GT(at(Text(20421)), at("Structuur: \"Toren\""));
    EXPECT_NE(at("\t" + Text(20425) + " =  " + FormatQuantity(10000, 0.15) + " %"), std::string::npos);
    EXPECT_NE(at("\t" + Text(20426) + " =  " + FormatQuantity(10000, 4) + " %"), std::string::npos);
    // The stress limit of the reinforcement in the serviceability combination.
    std::string caption;
    GetResultCaption(2, SteelCodeId, caption, false);
    const std::string last = "Maximum reinforcement stress (" + caption + ") = " + FormatQuantity(10000, 0.8) + "x fyk";
    ASSERT_NE(at(last), std::string::npos);
    EXPECT_GT(at(last), at(Text(20426)));

    // The printed section draws the same lines.
    int32_t line = 0;
    canvas.Calls.clear();
    PrintConcreteMaterialPage(line, 200, 50, 1, options, 2, 20, 20, 60);
    EXPECT_TRUE(TextDrawn(Text(7504) + " - " + Text(20401)));
    for (const TConcreteLine& l : ConcreteSectionLines(data, true)) {
        SCOPED_TRACE(l.Head);
        EXPECT_TRUE(TextDrawn(l.Head));
        if (l.HasValue) {
            EXPECT_TRUE(TextDrawn(l.Value));
        }
    }
    EXPECT_TRUE(TextDrawn(Text(20311) + " :")); // the material block
    EXPECT_TRUE(TextDrawn(FormatQuantity(10041, 18)));
    EXPECT_GT(line, 40);
}

TEST_F(ConcreteSection, WithoutAReportedConcreteBarTwoEmptyParagraphsAndNoPrintedLine)
{
    ConcreteBar(false); // hidden: not reported with the bar scope 2
    project.Structures = {{"Hal", 30, 500, 35}};
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1};
    TRtfDocument empty;
    const std::string before = empty.Bytes();
    const std::string rtf = Rtf(options);
    // The document ends with "\\par\n}\n" (7 characters): what the section added stands before it.
    ASSERT_EQ(rtf.substr(0, before.size() - 7), before.substr(0, before.size() - 7));
    const std::string added = rtf.substr(before.size() - 7);
    EXPECT_EQ(Count(added, "\\par\n"), 3u) << added; // two empty paragraphs and the document's last
    EXPECT_EQ(Count(added, "\\pard "), 1u) << added;
    EXPECT_TRUE(ConcreteSectionLines(CollectConcreteSection(2, options, 1), false).empty());
    int32_t line = 5;
    PrintConcreteMaterialPage(line, 60, 50, 1, options, 2, 20, 20, 60);
    EXPECT_EQ(line, 5);
    EXPECT_TRUE(DrawnTexts().empty());
    // Every bar reported (bar scope 1): the hidden bar counts.
    VisibilityMode = 1;
    EXPECT_EQ(CollectConcreteSection(2, options, 1).Classes[0].Fck, 30);
}

TEST_F(ConcreteSection, EachCodeWritesItsOwnLinesAndSymbols)
{
    ConcreteBar();
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1};
    const struct {
        int16_t Code;
        size_t Properties;
        const char* FirstLabel; // the label of the strength line
        const char* Symbol;     // the reinforcement's strength as the code writes it
        bool Cover, Crack, Limit;
    } cases[] = {
        {10, 7, nullptr, "fyk", true, false, true},
        {2, 5, nullptr, "fyk", true, true, true},
        {8, 4, "Characteristic cube strength fcu", "fyk", true, true, false},
        {6, 1, "Specified compressive strength f'c", "fy'", false, false, false},
        {7, 1, "Concrete strength class B", "ßS", false, false, false},
        {9, 7, "Characteristic compressive strength f'ck", "fsrep", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        project.Structures = {{"Hal", 20, 500, 35, c.Code}};
        const std::vector<TConcreteLine> lines = ConcreteSectionLines(CollectConcreteSection(2, options, 1), false);
        const auto properties = Kind(lines, TConcreteLine::Property);
        ASSERT_EQ(properties.size(), c.Properties);
        EXPECT_EQ(properties[0]->Head.rfind(c.FirstLabel ? c.FirstLabel : Text(20404).c_str(), 0), 0u);
        const auto steel = Kind(lines, TConcreteLine::Steel);
        ASSERT_FALSE(steel.empty());
        EXPECT_NE(steel[0]->Head.find(std::string(c.Symbol) + " ="), std::string::npos) << steel[0]->Head;
        EXPECT_EQ(steel[0]->Head.find(std::string(c.Symbol) == "fyk" ? "fywk" : "fyk"), std::string::npos);
        EXPECT_EQ(std::any_of(steel.begin(), steel.end(),
                              [](const TConcreteLine* l) { return l->Head.rfind(Text(20422), 0) == 0; }),
                  c.Cover);
        EXPECT_EQ(steel.size(), c.Cover ? 6u : 5u);
        const auto crack = Kind(lines, TConcreteLine::Extra);
        EXPECT_EQ(crack.size(), c.Crack ? 1u : 0u);
        if (c.Crack) {
            EXPECT_EQ(crack[0]->Head, Text(20414) + " = " + Text(20415));
        }
        const auto limit = Kind(lines, TConcreteLine::Limit);
        ASSERT_EQ(limit.size(), c.Limit ? 1u : 0u);
        if (c.Limit) {
            const std::string end = std::string("x ") + c.Symbol;
            EXPECT_EQ(limit[0]->Head.substr(limit[0]->Head.size() - end.size()), end);
        }
        // DIN 1045 names the class by its cube strength: fck 20 is B 25.
        if (c.Code == 7) {
            EXPECT_EQ(properties[0]->Head + properties[0]->Value, "Concrete strength class B25");
            EXPECT_TRUE(properties[0]->Unit.empty());
        }
    }
}

TEST_F(ConcreteSection, ThePrintedCodeLineNamesTheNationalAnnexAndTheLimitsThatDoNotApply)
{
    ConcreteBar();
    project.Structures = {{"Hal", 25, 500, 35, 10, 0, false}};
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1};
    SteelCheckCode = 9;
    SteelCheckCountry = CountryNetherlands;
    const TConcreteSectionData data = CollectConcreteSection(2, options, 1);
    EXPECT_EQ(ConcreteSectionLines(data, false)[0].Head, Text(20402) + " EN 1992-1-1");
    EXPECT_EQ(ConcreteSectionLines(data, true)[0].Head, Text(20402) + " NEN EN 1992-1-1");
    SteelCheckCountry = CountryBelgium;
    EXPECT_EQ(ConcreteSectionLines(data, true)[0].Head, Text(20402) + " NBN EN 1992-1-1");
    // The class line names the cube strength beside fck: C25/30.
    EXPECT_EQ(Kind(ConcreteSectionLines(data, false), TConcreteLine::Class)[0]->Head, "C25/30 :");

    // A stress limit switched off is named as not checked, without a value; no eccentricity check.
    TConcreteSectionData off = data;
    off.Classes[0].Limit1On = false;
    off.Classes[0].Limit2Flag = false;
    const std::vector<TConcreteLine> lines = ConcreteSectionLines(off, false);
    const auto p = Kind(lines, TConcreteLine::Property);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[4]->Head, Text(20427) + " " + Text(20408) + " " + Text(20409) + " " + Text(20411) + " ");
    EXPECT_FALSE(p[4]->HasValue);
    EXPECT_EQ(p[5]->Head, Text(20408) + " " + Text(20410) + " = ");
    EXPECT_TRUE(p[5]->HasValue);
    EXPECT_EQ(Kind(lines, TConcreteLine::Size)[0]->Head, Text(20443));
    EXPECT_FALSE(Kind(lines, TConcreteLine::Size)[0]->HasValue);
    TRtfDocument doc;
    WriteConcreteMaterialPageRtf(doc, 2, options, 1);
    EXPECT_NE(doc.Bytes().find(RtfEscape("\t" + Text(20443))), std::string::npos);
}

TEST_F(ConcreteSection, TheCalculationReportWritesConcreteBeforeSteelAndThePrintedReportHasItsSection)
{
    ConcreteBar();
    project.Structures = {{"Hal", 30, 500, 35}};
    TRtfReportRequest request;
    request.Report.Options.PrintDesignParameters = 1;
    request.Report.Options.PrintConcrete = 1;
    request.Report.ProjectOptions.StructureSelection = {1};
    TRtfDocument doc;
    WriteCalculationReportRtf(doc, request);
    const std::string rtf = doc.Bytes();
    EXPECT_NE(rtf.find(RtfEscape(Text(7504) + " - " + Text(20401))), std::string::npos);
    EXPECT_NE(rtf.find(RtfEscape("\tC30/37 :")), std::string::npos);
    request.Report.Options.PrintConcrete = 0;
    TRtfDocument none;
    WriteCalculationReportRtf(none, request);
    EXPECT_EQ(none.Bytes().find(RtfEscape(Text(20401))), std::string::npos);
    EXPECT_TRUE(static_cast<bool>(ReportSectionHooks().PrintConcreteDesignDetails));
}

} // namespace
} // namespace veltrik
