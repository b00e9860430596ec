// Sections enlarged until the relative deflection holds its limit: the unit-load shares, the covered
// share, the library step and a whole run on a simply supported IPE beam; and the summary lines after it.

#include "AnalysisDriverFixture.h"

#include <cmath>

#include "base/LanguageTable.h"
#include "design/RelativeDeflection.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "mainwindow/DeflectionOptimisation.h"
#include "model/ShapeProperties.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/UndoSnapshot.h"
#include "project/DeflectionSummary.h"
#include "project/TGeometry.h"
#include "report/TScreensettings.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;
constexpr double E = 2.1e8; // kN/m2
constexpr double Span = 6.0;

// A rolled I section by its dimensions (b, h, tw, tf, r in mm), values computed from the shape.
std::unique_ptr<TSectie> RolledI(const std::string& Name, double b, double h, double tw, double tf, double r)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName("IPE");
    s->SetName(Name);
    s->SetShape(4);
    const double dims[5] = {b, h, tw, tf, r};
    TShapeDimensionValues values{};
    for (int k = 1; k <= 5; ++k) {
        s->SetDimension(k, dims[k - 1]);
        values[static_cast<size_t>(k - 1)] = dims[k - 1];
    }
    const TShapeProperties p = ComputeShapeProperties(4, values, false, 0.0, 1);
    s->SetArea(p.A);
    s->SetIy(p.Iy), s->SetWy(p.Wy), s->SetWplY(p.WplY), s->SetIiY(p.iiY), s->SetAVZ(p.AVZ);
    s->SetIz(p.Iz), s->SetWz(p.Wz), s->SetWplZ(p.WplZ), s->SetIiZ(p.iiZ), s->SetAVY(p.AVY);
    s->SetIT(p.IT), s->SetIW(p.IW);
    s->GetMaterial().SetKind(1);
    s->GetMaterial().SetName("S235");
    s->GetMaterial().SetValue(1, E / 1000); // N/mm2
    s->GetMaterial().SetValue(2, 0.3);
    s->GetMaterial().SetValue(3, 78.5);
    return s;
}

// A section whose values are given (shape 0): only its I_y matters here.
std::unique_ptr<TSectie> Given(const std::string& Name, double Iy)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName("KL");
    s->SetName(Name);
    s->SetIy(Iy);
    s->GetMaterial().SetKind(1);
    return s;
}

double Iy(const TFixedSectionRecord& r)
{
    return Real48ToDouble(byteimage::GetReal48(r.Bytes, R::kProperties));
}
std::string Name(const TFixedSectionRecord& r)
{
    return byteimage::GetShortString(r.Bytes, R::kName, R::kNameLength);
}

class DeflectionOptimisation : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        InstallAnalysisDriver();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        TSektieBibliotheek library(CurrentLanguage);
        library.AddGroup("IPE");
        library.AddSection(1, RolledI("IPE 270", 135, 270, 6.6, 10.2, 15));
        library.AddSection(1, RolledI("IPE 300", 150, 300, 7.1, 10.7, 15));
        library.AddSection(1, RolledI("IPE 330", 160, 330, 7.5, 11.5, 18));
        library.AddSection(1, RolledI("IPE 360", 170, 360, 8.0, 12.7, 18));
        library.AddGroup("KL");
        for (const auto& [name, iy] : {std::pair{"100", 100.0}, {"160", 160.0}, {"120", 120.0}, {"130", 130.0}})
            library.AddSection(2, Given(name, iy));
        LibraryFile = Folder.Path + "/steel.mvl";
        library.Save(LibraryFile);
        Ipe300 = RolledI("IPE 300", 150, 300, 7.1, 10.7, 15)->ToFixedRecord();
    }
    static TStavenGroeperenDoorbuiging& Groups() { return GetGeometryCollection().ActiveGeometry()->BarGroups(); }
    // A simply supported IPE 300 beam of three 2 m bars along x, 10 kN/m characteristic downwards.
    void BuildBeam()
    {
        for (int k = 0; k <= 3; ++k)
            AddModelNode(Span * k / 3, 0, 0);
        for (int k = 0; k < 5; ++k)
            NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
        NodeTable[4]->Support[1] = NodeTable[4]->Support[2] = SupportRestrained;
        for (int k = 1; k <= 3; ++k) {
            const int32_t b = AddBar(k, k + 1);
            BarTable[b]->Section = Ipe300;
            AddBarLoad(b, 1, 'Y', 0, 0, 10, 10);
        }
        AddCombination("Q", {{1, 1.0}}, ckServiceability, lsCharacteristic);
        AddCombination("1.5 Q", {{1, 1.5}});
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_TRUE(Groups().Recalculate());
    }
    // L/n of the beam: n = L / (5 q L^4 / 384 E I).
    static double HandN(double IyMm4) { return Span / (5 * 10 * std::pow(Span, 4) / (384 * E * IyMm4 * 1e-12)); }

    std::string LibraryFile;
    TFixedSectionRecord Ipe300;
};

} // namespace

TEST_F(DeflectionOptimisation, TheCoveredShareTakesEntriesUntilTheCoverFactor)
{
    double C = 0;
    EXPECT_EQ(CoveredEntryCount({0.5, 0.3, 0.15, 0.05}, 0.9, C), 3u);
    EXPECT_NEAR(C, 0.95, 1e-15);
    EXPECT_EQ(CoveredEntryCount({1.0}, 0.9, C), 1u);
    EXPECT_EQ(C, 1.0);
    EXPECT_EQ(CoveredEntryCount({0.0, 0.0}, 0.9, C), 2u);
    EXPECT_EQ(C, 0.0);
}

TEST_F(DeflectionOptimisation, TheLibraryStepTakesTheSmallestSectionAboveQTimesTheOldIy)
{
    TSektieBibliotheek library(CurrentLanguage);
    library.SetFileName(LibraryFile);
    library.LoadFromFile(true);
    const int g = library.FindGroup("KL");
    ASSERT_GT(g, 0);
    const auto entryOf = [&](const std::string& Name) {
        TGewijzigdProfiel e;
        e.OldSection = e.NewSection = library.FindSection(g, Name)->ToFixedRecord();
        return e;
    };
    struct TCase {
        const char* From;
        double Q;
        bool Enlarged;
        const char* To;
    } cases[] = {
        {"100", 1.25, true, "130"},  // 120 is too small, 160 larger than needed
        {"100", 1.2, true, "130"},   // strictly above Q
        {"100", 1.1, true, "120"},
        {"100", 1.7, false, "100"},  // even the largest is not enough: the entry keeps its section
        {"160", 1.1, false, "160"},  // already the largest
        {"120", 0.8, false, "120"},  // Q below 1: a smaller section never beats the old one
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " Q " + std::to_string(c.Q));
        TGewijzigdProfiel e = entryOf(c.From);
        EXPECT_EQ(EnlargeSection(e, c.Q, LibraryFile, 0, 0, 0, 0), c.Enlarged);
        EXPECT_EQ(Name(e.NewSection), c.To);
    }
    EXPECT_TRUE(Ui.Shown.empty());
}

TEST_F(DeflectionOptimisation, SectionsThatCannotBeEnlargedSayWhy)
{
    TGewijzigdProfiel e;
    byteimage::PutShortString(e.OldSection.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
    byteimage::Put(e.OldSection.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
    e.NewSection = e.OldSection;
    EXPECT_FALSE(EnlargeSection(e, 1.2, LibraryFile, 0, 0, 0, 0));
    EXPECT_TRUE(Ui.WasShown(88)); // hand-made without computed values
    byteimage::Put(e.OldSection.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{0});
    EXPECT_FALSE(EnlargeSection(e, 1.2, LibraryFile, 0, 0, 0, 0));
    EXPECT_TRUE(Ui.WasShown(41));
    // A hand-made rectangle with computed values and no dimension to vary ends without a change.
    e.OldSection.Bytes[R::kCompute] = 1;
    byteimage::Put(e.OldSection.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
    byteimage::Put(e.OldSection.Bytes, R::kShape, int16_t{1});
    SetRecordDimension(e.OldSection, 1, 100);
    SetRecordDimension(e.OldSection, 2, 200);
    byteimage::PutReal48(e.OldSection.Bytes, R::kProperties, DoubleToReal48(100.0 * 200 * 200 * 200 / 12));
    e.NewSection = e.OldSection;
    EXPECT_FALSE(EnlargeSection(e, 1.2, LibraryFile, 0, 0, 0, 0));
    // Varying its height by 10 mm: (210/200)^3 = 1.158, (220/200)^3 = 1.331 > 1.2.
    EXPECT_TRUE(EnlargeSection(e, 1.2, LibraryFile, 2, 10, 500, -1));
    EXPECT_EQ(RecordDimension(e.NewSection, 2), 220.0);
    EXPECT_NEAR(Iy(e.NewSection), 100.0 * 220 * 220 * 220 / 12, 1e-3);
    // ... but not beyond its maximum.
    EXPECT_FALSE(EnlargeSection(e, 1.2, LibraryFile, 2, 10, 215, -1));
}

TEST_F(DeflectionOptimisation, AMidSpanUnitLoadSplitsTheBarOnlyForTheRun)
{
    BuildBeam();
    const double length = BarLength(2);
    bool inserted = true;
    EXPECT_EQ(AddUnitLoadNode(2, 0.0, inserted), 2);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(AddUnitLoadNode(2, length + 1e-12, inserted), 3);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(NodeCount, 4);
    // A limit it already satisfies (n 624, L/200 allowed: the displacement is to stay at 9.6 mm):
    // the run changes nothing, and the model is the one before.
    const double down[3] = {0, -1, 0};
    EXPECT_FALSE(OptimiseForDeflection(2, down, 1, length / 2, 0.0096, 0.030, 0.9, 0, 0, 0, 0, LibraryFile, 0));
    EXPECT_EQ(NodeCount, 4);
    EXPECT_EQ(BarCount, 3);
    for (int32_t b = 1; b <= 3; ++b) {
        EXPECT_EQ(BarTable[b]->StartNode, b);
        EXPECT_EQ(BarTable[b]->EndNode, b + 1);
        EXPECT_EQ(Name(BarTable[b]->Section), "IPE 300");
    }
    EXPECT_EQ(UndoAvailable, 0); // the undo state is cleared
    EXPECT_TRUE(ResultsAvailable);
    // A unit load of no size: every contribution is 0, the shares stay 0 and nothing changes, even
    // against a limit the beam does not hold.
    const double none[3] = {0, 0, 0};
    EXPECT_FALSE(OptimiseForDeflection(2, none, 1, length / 2, 0.0096, 0.001, 0.9, 0, 0, 0, 0, LibraryFile, 0));
    EXPECT_EQ(BarCount, 3);
    EXPECT_EQ(NodeCount, 4);
    for (int32_t b = 1; b <= 3; ++b)
        EXPECT_EQ(Name(BarTable[b]->Section), "IPE 300");
}

TEST_F(DeflectionOptimisation, SharesOfTheBarsFollowTheirCurvatureProducts)
{
    BuildBeam();
    // Unit load at mid-span of the 6 m beam (node in the middle of bar 2): by symmetry bars 1 and 3 carry
    // equal shares. By the unit-load integrals with M = q x (L - x) / 2 and m = x / 2: over the outer third
    // q/4 (2x^3 - x^4/4) from 0 to 2 = 3q, over half the beam 8.4375q, so the middle third carries
    // 5.4375 / 8.4375 = 0.6444 (the trapezoidal rule over 11 stations within 1e-3).
    bool inserted = false;
    UndoActionCode = 1;
    SaveUndoSnapshot();
    const int32_t node = AddUnitLoadNode(2, BarLength(2) / 2, inserted);
    ASSERT_TRUE(inserted);
    RunAnalysis(Headless());
    TOptimalisatieDoorbuiging shares(&CombinationSeriesOf(1), node);
    shares.SetUnitLoad(0, -1, 0);
    ASSERT_TRUE(shares.ComputeShares());
    ASSERT_EQ(shares.ShareCount(), 4);
    // Bars 1 and 2 are the outer thirds; 3 and 4 the halves of the middle third.
    EXPECT_NEAR(shares.Share(1), shares.Share(2), 1e-9);
    EXPECT_NEAR(shares.Share(3), shares.Share(4), 1e-9);
    EXPECT_NEAR(shares.Share(1) + shares.Share(2) + shares.Share(3) + shares.Share(4), 1.0, 1e-12);
    EXPECT_NEAR(shares.Share(3) + shares.Share(4), 5.4375 / 8.4375, 1.5e-3);
    TakeUndoStep();
    UndoActionCode = 0;
    SaveUndoSnapshot();
}

TEST_F(DeflectionOptimisation, AnIpe300BeamOverItsLimitBecomesIpe330)
{
    BuildBeam();
    const double iy300 = Iy(Ipe300);
    EXPECT_NEAR(iy300, 8356e4, 0.002 * 8356e4);
    TMaxRelativeDeflection before;
    ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, before));
    EXPECT_EQ(before.N, 624.0);
    EXPECT_EQ(before.N, std::nearbyint(HandN(iy300)));

    // Q = 9.617 / (6000 / 700) = 1.122: 1.122 x 8356 = 9376 cm4, and IPE 330 has 11770.
    ASSERT_TRUE(OptimiseGoverningDeflection(lsCharacteristic, 0, LibraryFile, 700, 0, 0, 0, false));
    ASSERT_EQ(BarCount, 3);
    EXPECT_EQ(NodeCount, 4);
    for (int32_t b = 1; b <= 3; ++b)
        EXPECT_EQ(Name(BarTable[b]->Section), "IPE 330");
    const double iy330 = Iy(BarTable[1]->Section);
    EXPECT_NEAR(iy330, 11770e4, 0.002 * 11770e4);
    ASSERT_TRUE(ResultsAvailable);
    TMaxRelativeDeflection after;
    ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, after));
    EXPECT_EQ(after.N, 879.0);
    EXPECT_EQ(after.N, std::nearbyint(HandN(iy330)));
    // The limit holds now: nothing more to do.
    EXPECT_FALSE(OptimiseGoverningDeflection(lsCharacteristic, 0, LibraryFile, 700, 0, 0, 0, false));

    // The summary lines of the structure window.
    TGeometry& structure = *GetGeometryCollection().ActiveGeometry();
    TScreensettings settings;
    const auto has = [&settings](const std::string& Head) {
        for (int32_t i = 1; i <= settings.LineCount(); ++i)
            if (settings.GetLine(i).rfind(Head, 0) == 0)
                return true;
        return false;
    };
    structure.DeflectionLimit = 879;
    Ui.Clear();
    AddDeflectionSummaryLines(settings);
    EXPECT_FALSE(structure.DeflectionOK); // n equal to the limit does not hold it
    EXPECT_TRUE(has("[FRM1][STR]689[\\STR]\t879[\\FRM]"));
    EXPECT_FALSE(has("[FRM1][STR]757[\\STR]"));
    EXPECT_TRUE(Ui.Shown.empty()); // no box for n equal to the limit
    EXPECT_TRUE(has("[FRM1][STR]620[\\STR]\t879[\\FRM]"));
    EXPECT_TRUE(has("[FRM1][STR]618[\\STR]")); // no member checks ran: every bar is listed
    structure.DeflectionLimit = -1;
    AddDeflectionSummaryLines(settings);
    EXPECT_TRUE(structure.DeflectionOK);
    EXPECT_FALSE(has("[FRM1][STR]689[\\STR]"));
    EXPECT_FALSE(has("[FRM1][STR]757[\\STR]"));
    structure.DeflectionLimit = 500;
    AddDeflectionSummaryLines(settings);
    EXPECT_TRUE(has("[FRM1][STR]757[\\STR]\t500[\\FRM]"));
    EXPECT_TRUE(Ui.Shown.empty());
    structure.DeflectionLimit = 1000;
    AddDeflectionSummaryLines(settings);
    ASSERT_EQ(Ui.Shown.size(), 1u); // n below the limit: the warning
    EXPECT_EQ(Ui.Shown[0].Number, 689);
    EXPECT_NE(Ui.Shown[0].Text.find("1000"), std::string::npos);
}

// The deflection rounds of a design run work with a snapshot of their own (the unit-load node): the run's
// undo step outlives them, and one undo brings back the sections from before the run, node count and all.
TEST_F(DeflectionOptimisation, TheDesignRunsUndoStepOutlivesTheDeflectionRounds)
{
    BuildBeam();
    UndoActionCode = 31;
    SaveUndoSnapshot();
    ASSERT_TRUE(OptimiseGoverningDeflection(lsCharacteristic, 0, LibraryFile, 700, 0, 0, 0, false));
    ASSERT_EQ(Name(BarTable[2]->Section), "IPE 330");
    EXPECT_EQ(UndoAvailable, 1);
    EXPECT_EQ(UndoActionCode, 31);
    TakeUndoStep();
    ASSERT_EQ(BarCount, 3);
    EXPECT_EQ(NodeCount, 4);
    for (int32_t b = 1; b <= 3; ++b)
        EXPECT_EQ(Name(BarTable[b]->Section), "IPE 300");
    ResetUndoState();
}

TEST_F(DeflectionOptimisation, WithoutAGoverningValueTheSummaryShowsInfinity)
{
    TScreensettings settings;
    AddDeflectionSummaryLines(settings);
    // No results: the verdict line (no bars to name) and its empty line; no 689 line; "oo"; the default
    // limit 200 counts as held.
    ASSERT_EQ(settings.LineCount(), 5);
    EXPECT_EQ(settings.GetLine(1), "[FRM1][STR]618[\\STR]\t[\\FRM]");
    EXPECT_EQ(settings.GetLine(2), "");
    EXPECT_EQ(settings.GetLine(3).rfind("[FRM1][STR]619[\\STR]\t", 0), 0u);
    EXPECT_EQ(settings.GetLine(4).rfind("[FRM1][STR]620[\\STR]\too[\\FRM] (", 0), 0u);
    EXPECT_EQ(settings.GetLine(5).rfind("[FRM1][STR]757[\\STR]\t200[\\FRM] (", 0), 0u);
    EXPECT_TRUE(GetGeometryCollection().ActiveGeometry()->DeflectionOK);
    EXPECT_TRUE(Ui.Shown.empty());
}

} // namespace veltrik::test
