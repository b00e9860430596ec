// A portal drawn in a new project, its combinations generated, analysed and checked, then saved, File >
// New and opened again: the check results the engineer saw before the save are the ones seen after the
// open, and F3 after the open gives the same percentages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FileTestHelpers.h"
#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "ModelTableFixtures.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/Real48.h"
#include "base/Streams.h"
#include "design/ConcreteSectionSizing.h"
#include "design/ReinforcementDesignRun.h"
#include "design/SteelTimberDesignRun.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "files/LibraryCommands.h"
#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "files/MemberCheckBlock.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {
using namespace test;

void AddBarLoadItem(int32_t Bar, int32_t Group, char Kind, double V1, double V2, double V3, double V4)
{
    TBarLoadItemData item{};
    item.Kind = Kind;
    item.Value1 = DoubleToReal48(V1);
    item.Value2 = DoubleToReal48(V2);
    item.Value3 = DoubleToReal48(V3);
    item.Value4 = DoubleToReal48(V4);
    AppendToChain(BarTable[Bar]->LoadChain[static_cast<size_t>(Group - 1)], item);
}

class ReopenedChecksTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        TSBibFileStream stream(std::string(VELTRIK_DATA) + "/STEEL.TVS", TMyFileStream::fmOpenRead);
        Library.ReadStream(stream);
    }
    // Bar gets a copy of the library's section Name.
    void GiveSection(int32_t Bar, const std::string& Group, const std::string& Name)
    {
        const int g = Library.FindGroup(Group);
        ASSERT_GE(g, 1) << Group;
        const TSectie* found = Library.FindSection(g, Name);
        ASSERT_NE(found, nullptr) << Name;
        auto s = std::make_unique<TSectie>();
        s->Assign(found);
        BarTable[Bar]->Section = s->ToFixedRecord();
        TSectie* raw = s.release();
        BarTable[Bar]->SectionObject = raw;
        AnalyseModel->AddSection(raw, Bar, true);
    }
    // The one-bay portal: HEA 200 posts 4 m high on fixed feet, an IPE 300 beam of 7 m; 15 kN/m and three
    // 25 kN point loads at 2.0, 2.3 and 2.6 m on the beam (imposed), 30 kN of wind at the top left node.
    void BuildPortal()
    {
        PortalGeometry();
        GiveSection(1, "HEA", "HEA 200");
        GiveSection(2, "IPE", "IPE 300");
        GiveSection(3, "HEA", "HEA 200");
        constexpr int32_t kImposed = 2, kWind = 5;
        AddBarLoadItem(2, kImposed, 'Y', 0, 0, 15, 15);
        for (double at : {2.0, 2.3, 2.6})
            AddBarLoadItem(2, kImposed, 'P', at, 0, 0, 25);
        AddNodeLoad(2, kWind, 'p', 30, 0, 0);
    }
    // F3 on a project saved as it stands.
    void Check()
    {
        ModelChanged = false;
        Window->MenuClick("ID_13310");
    }
    static double Largest(int32_t Bar, int32_t Base)
    {
        double largest = 0;
        for (int s = 1; s <= 11; ++s)
            largest = std::max(largest, BarResultBlock(Bar)[Base + s]);
        return largest;
    }

    TSektieBibliotheek Library{1};
    TRecordingMessageUi Messages;
};

// The portal drawn in a new project under each family and a code of the family other than its first;
// checked, saved, a new project and the file opened again: the code in force is the one the project was
// checked to, the beam's ratios are those seen before the save, and the check after the open keeps them.
TEST_F(ReopenedChecksTest, ASavedAndReopenedPortalKeepsItsCodeAndItsCheckRatios)
{
    struct TCase {
        const char* Family; // the code family's menu item
        const char* Code;   // the code's menu item, nullptr for the family's own
        int Expected;
        bool ChecksStored = true; // code 10's file keeps no check results to read
    };
    const std::string file = Dir.File("portal.hqx");
    for (const TCase c : {TCase{"strad1", nullptr, 0}, TCase{"strad2", nullptr, 1}, TCase{"StradA", nullptr, 9},
                          TCase{"StradA", "ID_133211", 11}, TCase{"StradB", "ID_133211", 11},
                          TCase{"strad1", "ID_133212", 12}, TCase{"StradA", "ID_133210", 10, false}}) {
        SCOPED_TRACE(std::string(c.Family) + " " + (c.Code ? c.Code : ""));
        New();
        Window->MenuClick(c.Family);
        if (c.Code)
            Window->MenuClick(c.Code);
        ASSERT_EQ(SteelCheckCode, c.Expected);
        BuildPortal();
        Generate();
        ASSERT_GT(CurrentCombinaties->CountFundamental(), 0);
        Analyse();
        ASSERT_TRUE(ResultsAvailable);
        Check();
        ASSERT_TRUE(MemberChecksDone);
        const double section = Largest(2, BarSectionRatioBase), stability = Largest(2, BarStabilityRatioBase);
        ASSERT_GT(section, 0.0);
        SaveAs(file);
        New();
        Open(file);
        EXPECT_EQ(SteelCheckCode, c.Expected) << "the code the project was checked to";
        if (!c.ChecksStored) {
            // Not called checked: F3 checks on the envelopes and their peaks as the file kept them, with the
            // percentages seen before the save.
            EXPECT_FALSE(MemberChecksDone);
            Check();
        }
        ASSERT_TRUE(MemberChecksDone);
        EXPECT_NEAR(Largest(2, BarSectionRatioBase), section, 1e-6 * section);
        EXPECT_NEAR(Largest(2, BarStabilityRatioBase), stability, 1e-6 * stability);
        // F3 says the members were checked, and the ratios drawn are still those of the save.
        Check();
        EXPECT_TRUE(Messages.WasShown(29200));
        EXPECT_NEAR(Largest(2, BarSectionRatioBase), section, 1e-6 * section);
        Messages.Clear();
    }
}

// The mixed portal (concrete posts 300 x 300, the steel beam) walked as an engineer walks it over three
// starts: checked (F3) before it had ultimate combinations, saved and opened again: the re-checks on
// opening say once that those combinations are missing, and nothing is marked checked or designed. Then
// the combinations, an analysis, the reinforcement designed (F2), saved and opened again: the design
// standing is the one made before the save, and F2 either finds it whole or designs it again, never
// keeping one that failed.
TEST_F(ReopenedChecksTest, AReinforcementDesignThatCouldNotBeMadeIsNotTakenForDone)
{
    const std::string file = Dir.File("mixed.hqx");
    New();
    // The portal's geometry and loads (see BuildPortal), the beam IPE 300, the posts of concrete.
    PortalGeometry();
    GiveSection(2, "IPE", "IPE 300");
    AddBarLoadItem(2, 2, 'Y', 0, 0, 15, 15);
    for (double at : {2.0, 2.3, 2.6})
        AddBarLoadItem(2, 2, 'P', at, 0, 0, 25);
    AddNodeLoad(2, 5, 'p', 30, 0, 0);
    TFixedMaterialRecord concrete;
    // A name of the engineer's own, which the material library takes in as it stands.
    byteimage::PutShortString(concrete.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength,
                              "Posts concrete");
    const double values[4] = {3.3e7, 0.2, 25, 1e-5}; // kN/m2, -, kN/m3, 1/K
    for (int k = 0; k < 4; ++k)
        byteimage::PutReal48(concrete.Bytes, TFixedMaterialRecord::kValues + 6 * static_cast<size_t>(k),
                             DoubleToReal48(values[k]));
    byteimage::Put(concrete.Bytes, TFixedMaterialRecord::kKind, int16_t{2});
    for (int32_t post : {1, 3}) {
        BarTable[post]->Section = MakeConcreteRectangle(300, 300, concrete);
        BarTable[post]->SectionObject = nullptr;

    }
    // The combinations generated with the boxes given checked, every other box cleared.
    const auto generate = [this](std::vector<const char*> Checked) {
        TCombinatiesForm window(Window.get());
        window.RunGenerationDialog = [&Checked](TSoortCombinatieForm& d) {
            for (const char* box : {"LastenGroepenBox", "GGTZCBox", "GGTFCBox", "GGTQPBox", "UGTACBox", "UGTBox"})
                d.findChild<QCheckBox*>(box)->setChecked(
                    std::find_if(Checked.begin(), Checked.end(), [box](const char* c) {
                        return std::string(c) == box;
                    }) != Checked.end());
            if (auto* eq610 = d.findChild<QRadioButton*>("RadioButton1"))
                eq610->setChecked(true);
            d.accept();
            return d.result() == QDialog::Accepted;
        };
        window.GenereerCombinatiesActionExecute();
    };
    generate({"GGTZCBox", "GGTQPBox"}); // serviceability only
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_GT(CurrentCombinaties->Count(), 0);
    ASSERT_EQ(CurrentCombinaties->CountFundamental(), 0);
    // (F3 would make the code's combinations here: the file is saved without them.)
    EXPECT_FALSE(MemberChecksDone);
    SaveAs(file);

    New();
    Messages.Clear();
    Open(file);
    int told = 0;
    for (const TMessageRequest& m : Messages.Shown)
        told += m.Number == 214 || m.Number == 256;
    EXPECT_EQ(told, 1) << "one want, one message";
    EXPECT_EQ(Messages.Shown.size(), 1u) << "nothing else is said on opening";
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_FALSE(ReinforcementDesignDone);
    ASSERT_NE(AnalyseModel, nullptr);
    EXPECT_EQ(AnalyseModel->ReinforcementRecordCount(), 0) << "no records without a design";

    generate({"UGTBox", "GGTZCBox", "GGTQPBox"});
    ASSERT_GT(CurrentCombinaties->CountFundamental(), 0);
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    Messages.Clear();
    ModelChanged = false;
    Window->MenuClick("ID_13305"); // F2
    ASSERT_TRUE(ReinforcementDesignDone);
    const auto design = [] {
        std::vector<double> rows;
        for (int32_t post : {1, 3})
            for (int r = 60; r <= 77; ++r)
                for (int st = 0; st < 11; ++st)
                    rows.push_back(BarResultBlock(post)[11 * r + st]);
        return rows;
    };
    const std::vector<double> made = design();
    const bool madeFailed = ReinforcementDesignFailed();
    SaveAs(file);

    New();
    Messages.Clear();
    Open(file);
    ASSERT_TRUE(ResultsAvailable);
    Messages.Clear();
    ModelChanged = false;
    Window->MenuClick("ID_13305"); // F2
    EXPECT_TRUE(ReinforcementDesignDone);
    EXPECT_EQ(ReinforcementDesignFailed(), madeFailed) << "the design of the same forces";
    EXPECT_EQ(Messages.WasShown(29203), !madeFailed) << "designed already only when it stands whole";
    const std::vector<double> now = design();
    ASSERT_EQ(now.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_NEAR(now[i], made[i], 1e-9 * std::max(1.0, std::fabs(made[i]))) << "row value " << i;
}

// The mixed portal (posts without a section yet, steel beam IPE 300), the posts selected and given a fixed rectangle
// 300 x 300 of C30/37 by the concrete design dialog, Calculate, saved and opened again twice; with the
// shipped material library and with one that does not list C30/37. The posts carry the library's C30/37 as
// it stands (the shipped library gives Ecm = 33 kN/mm², as EN 1992-1-1 Table 3.1 does), or where it has
// none a C30/37 with the modulus of the code in force, which the library takes in at the first opening;
// nothing is asked about materials or sections on opening, and the analysis works with that modulus: a
// post fixed at its foot shortens by the integral of N / (E A) over its length, A = 0.3 x 0.3 = 0.09 m²
// (a steel modulus there would make it 6.4 times smaller).
TEST_F(ReopenedChecksTest, TheConcreteDesignRunGivesThePostsTheLibrarysMaterialOfTheirClass)
{
    const auto material = [](int32_t Bar) {
        TFixedMaterialRecord m{};
        std::copy_n(BarTable[Bar]->Section.Bytes.begin() + TFixedSectionRecord::kMaterial,
                    TFixedMaterialRecord::kSize, m.Bytes.begin());
        return m;
    };
    const auto sectionName = [](int32_t Bar) {
        return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kName,
                                         TFixedSectionRecord::kNameLength);
    };
    const auto modulus = [&](int32_t Bar) { // kN/m²
        return Real48ToDouble(byteimage::GetReal48(material(Bar).Bytes, TFixedMaterialRecord::kValues));
    };
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "the shipped library" : "a library without C30/37");
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", MaterialLibraryFileName,
                                   std::filesystem::copy_options::overwrite_existing);
        if (!listed) {
            const TFixedMaterialPart part = ReadMaterialRecords(MaterialLibraryFileName);
            std::erase_if(MaterialRecordList, [](const TFixedMaterialRecord& m) { return FixedMaterialName(m) == "C30/37"; });
            MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
            WriteMaterialRecords(MaterialLibraryFileName, part);
            FreeMaterialRecords();
        }
        TFixedMaterialRecord inLibrary{};
        ASSERT_EQ(LibraryMaterialNamed(2, "C30/37", inLibrary), listed);
        const std::string file = Dir.File(listed ? "mixed-listed.hqx" : "mixed-made.hqx");
        New();
        BuildPortal();
        Generate();
        // The posts are drawn without a section yet: a concrete run gives sections to bars of concrete or of
        // no material, never to the steel beam beside them.
        for (int32_t post : {1, 3}) {
            BarTable[post]->Section = TFixedSectionRecord{};
            BarTable[post]->Selected[0] = 1;
        }
        {
            Tq7_HalbekBetonAnalyseDlg dlg;
            dlg.RadioButton6->setChecked(true); // one fixed rectangle B x H
            dlg.Edit2->setText(QString::fromStdString(FormatQuantity(10030, 300)));
            dlg.Edit3->setText(QString::fromStdString(FormatQuantity(10030, 300)));
            dlg.ComboBox1->setCurrentIndex(2); // C 30 / 37
            dlg.Label10->setChecked(false);
            dlg.Button4->click();
        }
        ASSERT_TRUE(ResultsAvailable);
        // Ecm of C30/37 by hand (kN/m²): the library's 33 kN/mm², or the rule of the code in force.
        const double e = listed                      ? 3.3e7
                         : DesignCodeNumber == 10 ? 33000 * 1000.0 // EN 1992-1-1 Table 3.1
                         : DesignCodeNumber == 9  ? (250 * 30 + 22250) * 1000.0
                                                  : 9500 * std::cbrt(38.0) * 1000;
        // u(L) = sum of the trapezoids of N over the eleven stations (0.4 m apart) / (E A).
        const auto shortening = [e](int32_t Post) {
            const double* block = BarResultBlock(Post);
            double integral = 0;
            for (int st = 1; st < 11; ++st)
                integral += 0.4 * (block[BarResultPosition(brqN, 0, st)] + block[BarResultPosition(brqN, 0, st + 1)]) / 2;
            return integral / (e * 0.09);
        };
        const auto expectTheClass = [&](const char* When) {
            SCOPED_TRACE(When);
            for (int32_t post : {1, 3}) {
                EXPECT_EQ(sectionName(post), "300x300");
                EXPECT_EQ(FixedMaterialName(material(post)), "C30/37");
                if (listed)
                    EXPECT_TRUE(material(post) == inLibrary) << "the library's, whole";
                EXPECT_NEAR(modulus(post), e, 1e-6 * e);
            }
            EXPECT_EQ(sectionName(2), "IPE 300");
            EXPECT_NEAR(modulus(2), 2.1e8, 1e3) << "the steel beam keeps the modulus of steel";
            ASSERT_NE(ModelResults, nullptr);
            ModelResults->CombinationResults().ShowSeries(1);
            const double* post = BarResultBlock(1);
            ASSERT_NE(post, nullptr);
            // The displacement along global Y: the post's axis.
            const double top = post[BarResultPosition(brqDisplacement2, 0, 11)];
            const double foot = post[BarResultPosition(brqDisplacement2, 0, 1)];
            EXPECT_LT(shortening(1), -1e-7) << "the post is pressed";
            EXPECT_NEAR(top - foot, shortening(1), 1e-3 * std::fabs(shortening(1)));
        };
        expectTheClass("after the run");
        SaveAs(file);

        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            New();
            Messages.Clear();
            Open(file);
            std::string said;
            for (const TMessageRequest& m : Messages.Shown)
                said += "\n" + std::to_string(m.Number) + ": " + m.Text;
            EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryValues)) << said;
            EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryName)) << said;
            EXPECT_TRUE(Messages.Shown.empty()) << "nothing to say on opening (the sections agree)" << said;
            expectTheClass("opened again");
            TFixedMaterialRecord taken{};
            EXPECT_TRUE(LibraryMaterialNamed(2, "C30/37", taken)) << "the library holds the posts' material";
            EXPECT_TRUE(SameMaterialValues(taken, material(1)));
            ModelChanged = false;
            SaveAs(file);
        }
    }
}

// F3 answered by saving the project first: the file holds the results without the checks. Opened again,
// the members are not called checked; F3 gives the percentages seen before: at once on the envelopes and
// the peaks between their stations that the file kept, and for a file without those peaks (an earlier
// build's: checked on the envelopes' stations alone, the span would read lower) after a fresh analysis.
TEST_F(ReopenedChecksTest, AProjectSavedBeforeItsCheckIsCheckedAgainOnAFreshAnalysis)
{
    const std::string file = Dir.File("portal.hqx");
    New();
    BuildPortal();
    Generate();
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    TScriptedFileDialogs dialogs;
    dialogs.Choose(file, 1);
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr) << "F3 asks to save the changed project";
            QTest::mouseClick(d->findChild<QPushButton*>("ID_1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13310"); }, 3000);
    ASSERT_TRUE(MemberChecksDone);
    const double section = Largest(2, BarSectionRatioBase), stability = Largest(2, BarStabilityRatioBase);
    ASSERT_GT(section, 0.0);

    // The same file as an earlier build wrote it: without the element of the envelopes' peaks at its end.
    const std::string bytes = ReadAll(file);
    const size_t peaks = bytes.rfind("ENPK");
    ASSERT_NE(peaks, std::string::npos);
    const std::string older = Dir.File("portal-older.hqx");
    WriteAll(older, bytes.substr(0, peaks));
    for (const auto& [path, analysesFirst] : {std::pair{file, false}, std::pair{older, true}}) {
        SCOPED_TRACE(path);
        New();
        Open(path);
        ASSERT_TRUE(ResultsAvailable);
        EXPECT_FALSE(MemberChecksDone) << "the file holds no checks";
        Messages.Clear();
        if (analysesFirst)
            Analyse("ID_13310"); // F3 asks for the analysis first
        else
            Check();
        EXPECT_FALSE(Messages.WasShown(29200));
        EXPECT_TRUE(MemberChecksDone);
        EXPECT_NEAR(Largest(2, BarSectionRatioBase), section, 1e-6 * section);
        EXPECT_NEAR(Largest(2, BarStabilityRatioBase), stability, 1e-6 * stability);
    }
}

// The moment peaks between stations of every static envelope of the live results, per series (limit
// states, then combinations) and bar: what the moment diagram labels (its value with "(x = 2.60)") and a check sees
// between the stations.
struct TEnvelopePeaks {
    std::string Series;
    int32_t Bar = 0;
    TBarStretchPeaks Peaks{};
};
std::vector<TEnvelopePeaks> LiveEnvelopePeaks()
{
    std::vector<TEnvelopePeaks> all;
    for (const TResultatenLastenReeksen* collection :
         {static_cast<const TResultatenLastenReeksen*>(&ModelResults->LimitStateResults()),
          static_cast<const TResultatenLastenReeksen*>(&ModelResults->CombinationResults())})
        for (int32_t i = 1; i <= collection->Count(); ++i) {
            const TResultatenReeks* series = collection->GetSeries(i, false);
            if (!series || !series->IsEnvelope())
                continue;
            for (int32_t b = 1; b <= series->BarCount(); ++b) {
                TEnvelopePeaks p{series->GetName(), b, {}};
                if (series->StretchPeaksOf(b, p.Peaks))
                    all.push_back(p);
            }
        }
    return all;
}
// The largest sagging moment between the stations of Bar that the diagram of the series shown labels, 0
// when it labels none.
double ShownPeakBetweenStations(int32_t Bar)
{
    double largest = 0;
    if (DisplayStretchPeaks.size() <= static_cast<size_t>(Bar))
        return 0;
    for (const auto& moment : DisplayStretchPeaks[static_cast<size_t>(Bar)][0])
        for (const TStretchPeaks& stretch : moment)
            for (const TStretchPeak& p : {stretch.Lower, stretch.Upper})
                if (p.Found)
                    largest = std::max(largest, std::fabs(p.Moment));
    return largest;
}
void ExpectSamePeaks(const std::vector<TEnvelopePeaks>& Saved, const std::vector<TEnvelopePeaks>& Opened)
{
    ASSERT_EQ(Opened.size(), Saved.size());
    for (size_t i = 0; i < Saved.size(); ++i) {
        SCOPED_TRACE(Saved[i].Series + " bar " + std::to_string(Saved[i].Bar));
        EXPECT_EQ(Opened[i].Series, Saved[i].Series);
        EXPECT_EQ(Opened[i].Bar, Saved[i].Bar);
        for (size_t m = 0; m < 2; ++m)
            for (size_t k = 0; k < 10; ++k)
                for (const bool upper : {false, true}) {
                    const TStretchPeak& a = upper ? Saved[i].Peaks[m][k].Upper : Saved[i].Peaks[m][k].Lower;
                    const TStretchPeak& b = upper ? Opened[i].Peaks[m][k].Upper : Opened[i].Peaks[m][k].Lower;
                    EXPECT_EQ(b.Found, a.Found) << m << " " << k << " " << upper;
                    if (a.Found && b.Found) {
                        EXPECT_NEAR(b.Moment, a.Moment, 1e-9 * std::fabs(a.Moment) + 1e-12);
                        EXPECT_NEAR(b.At, a.At, 1e-6);
                    }
                }
    }
}

// The envelope's moment diagram of the beam labels its largest span moment between two stations, under the
// point loads (the stations, a tenth of the span apart, miss it): the same value after a save, File > New
// and the file opened again, in the structure live at the save and in a second one, analysed too. Read
// back as stations alone, the beam of this portal showed its stations' largest moment instead of the peak under
// the last point load (x = 2.60) seen before the save.
TEST_F(ReopenedChecksTest, AReopenedProjectShowsTheEnvelopeMomentsBetweenStationsSeenBeforeTheSave)
{
    const std::string file = Dir.File("portal-peaks.hqx");
    New();
    BuildPortal();
    Generate();
    TGeometryCollection& project = GetGeometryCollection();
    project.CopyStructure(1, 2, "Portal copy");
    ASSERT_EQ(project.Count(), 2);
    std::vector<TEnvelopePeaks> saved[2];
    double shown[2] = {};
    for (int32_t s : {2, 1}) {
        SCOPED_TRACE("structure " + std::to_string(s));
        project.SwitchTo(s, false);
        Analyse();
        ASSERT_TRUE(ResultsAvailable);
        saved[s - 1] = LiveEnvelopePeaks();
        ASSERT_FALSE(saved[s - 1].empty());
        // The series shown first is the limit states' envelope; its beam peaks between stations, above
        // every station of the beam.
        shown[s - 1] = ShownPeakBetweenStations(2);
        // The true peak of the span lies under the last point load, at 2.6 m (stretch 4, 0.5 m past the
        // station at 2.1 m); the kink of the stations' tangents stood at 2.45 m.
        bool underTheLoad = false;
        for (const auto& moment : DisplayStretchPeaks[2][0])
            for (const TStretchPeak& p : {moment[3].Lower, moment[3].Upper})
                underTheLoad = underTheLoad || (p.Found && std::fabs(std::fabs(p.Moment) - shown[s - 1]) < 1e-9 &&
                                                std::fabs(p.At - 0.5) < 1e-6);
        EXPECT_TRUE(underTheLoad);
        double stations = 0;
        for (int st = 1; st <= 11; ++st)
            stations = std::max(stations, std::max(std::fabs(CurrentResultSeries->GetBar(2)->At(brqMz, st)), std::fabs(CurrentResultSeries->GetBarMax(2)->At(brqMz, st))));
        EXPECT_GT(shown[s - 1], stations);
    }
    SaveAs(file);
    New();
    Open(file);
    ASSERT_EQ(project.Count(), 2);
    ASSERT_EQ(project.ActiveIndex(), 1);
    ASSERT_TRUE(ResultsAvailable);
    ExpectSamePeaks(saved[0], LiveEnvelopePeaks());
    EXPECT_NEAR(ShownPeakBetweenStations(2), shown[0], 1e-9 * shown[0]);
    project.SwitchTo(2, false);
    ASSERT_TRUE(ResultsAvailable);
    ExpectSamePeaks(saved[1], LiveEnvelopePeaks());
    project.SwitchTo(1, false);
    // Saved without results, the file gives none, and so no peaks either.
    const std::string without = Dir.File("portal-peaks-without.hqx");
    {
        TScriptedFileDialogs dialogs;
        dialogs.Choose(without, 2);
        Window->MenuClick("ID_12906");
    }
    ASSERT_TRUE(std::filesystem::exists(without));
    New();
    Open(without);
    EXPECT_FALSE(ResultsAvailable);
}

// A project analysed and checked, then given a modal run (which keeps the modes alone), saved, File > New
// and opened again: the modes are those the project was saved with, and the open shows nothing and
// analyses nothing. The recheck after reading analysed first where the file had no static results, and
// that analysis took the modes with it; with concrete bars the reinforcement run warned of missing
// envelopes instead. The same portal with steel members and with its members given a concrete material.
TEST_F(ReopenedChecksTest, AProjectSavedAfterItsModalRunOpensWithItsModes)
{
    struct TCase {
        const char* Name;
        int16_t MaterialKind; // 1 steel, 2 concrete
    };
    const std::string file = Dir.File("portal-modes.hqx");
    for (const TCase c : {TCase{"steel", 1}, TCase{"concrete", 2}}) {
        SCOPED_TRACE(c.Name);
        New();
        BuildPortal();
        for (int32_t b = 1; b <= 3; ++b) {
            byteimage::Put(BarTable[b]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                           c.MaterialKind);
            // A concrete material of a name of its own, which the library does not hold: the steel's name (or
            // a library concrete's) with other values would be a question to the engineer at the open.
            if (c.MaterialKind == 2)
                byteimage::PutShortString(BarTable[b]->Section.Bytes,
                                          TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                                          TFixedMaterialRecord::kNameLength, "portal concrete");
        }
        Generate();
        Analyse();
        ASSERT_TRUE(ResultsAvailable);
        Analyse("ID_13315");
        ASSERT_TRUE(ResultsAvailable);
        const TResultatenDynamischeBerekening& run = ModelResults->DynamicResults();
        ASSERT_GE(run.ModeCount(), 1);
        std::vector<double> frequencies;
        for (int32_t k = 1; k <= run.ModeCount(); ++k)
            frequencies.push_back(run.GetFrequency(k));
        ASSERT_GT(frequencies[0], 0.0);
        const bool staticResults = ModelResults->HasResults();
        SaveAs(file);
        New();
        Messages.Clear();
        Open(file);
        EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
        ASSERT_TRUE(ResultsAvailable);
        const TResultatenDynamischeBerekening& opened = ModelResults->DynamicResults();
        ASSERT_EQ(opened.ModeCount(), static_cast<int32_t>(frequencies.size()));
        for (int32_t k = 1; k <= opened.ModeCount(); ++k)
            EXPECT_NEAR(opened.GetFrequency(k), frequencies[static_cast<size_t>(k - 1)], 1e-9 * frequencies[0]) << k;
        EXPECT_EQ(ModelResults->HasResults(), staticResults) << "the open analysed";
        Messages.Clear();
    }
}

// The code family is stored with the project, and choosing one from the menus installs its load-group
// factors and takes the results away, the family in force chosen again included: each choice marks the
// project changed, so that New, Open and Exit ask to save it. Left unmarked, the choice was dropped without
// a word, and an analysed portal lost its results unasked.
TEST_F(ReopenedChecksTest, ACodeFamilyChosenFromTheMenusMarksTheProjectChanged)
{
    struct TStep {
        const char* Item;
        int Code; // the check code in force after it
    };
    New();
    BuildPortal();
    Generate();
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_EQ(SteelCheckCode, 0); // a new project starts in the ENV family
    for (const TStep step : {TStep{"strad1", 0}, TStep{"strad2", 1}, TStep{"StradA", 9}, TStep{"strad1", 0}}) {
        SCOPED_TRACE(step.Item);
        ModelChanged = false;
        Window->MenuClick(step.Item);
        EXPECT_EQ(SteelCheckCode, step.Code);
        EXPECT_TRUE(ModelChanged);
    }
    EXPECT_FALSE(ResultsAvailable) << "a family chosen takes the results";
}

} // namespace
} // namespace veltrik
