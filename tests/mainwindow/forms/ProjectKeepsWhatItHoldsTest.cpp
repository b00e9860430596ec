// What the engineer made stays as made across the program's own steps: a project saved and opened again
// keeps the excluded load-group pairs an XML import brought, a check run after F3 saved the project leaves
// Save lit for its new results, and opening a project with a material whose values the library holds
// otherwise renames nothing and writes no library.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "ModelTableFixtures.h"
#include "base/Real48.h"
#include "files/ModelMaterials.h"
#include "files/SaveCommands.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "library/LibraryFiles.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TDataLastengroepen.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TableEditing.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {
using namespace test;

std::string El(const std::string& Name, const std::string& Body)
{
    return "<" + Name + ">" + Body + "</" + Name + ">";
}

std::string FileBytes(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ProjectKeepsWhatItHolds : public TMainWindowFixture {
protected:
    bool SaveEnabled() const { return Window->findChild<QAction*>("ID_12905")->isEnabled(); }
    // The portal of the check tests: HEA 200 posts 4 m, an IPE 300 beam 7 m, 15 kN/m imposed on the beam.
    void BuildPortal()
    {
        TSektieBibliotheek library(1);
        library.LoadFromFile(true, std::string(VELTRIK_DATA) + "/STEEL.TVS");
        const auto give = [&](int32_t Bar, const char* Group, const char* Name) {
            const TSectie* found = library.FindSection(library.FindGroup(Group), Name);
            ASSERT_NE(found, nullptr);
            BarTable[Bar]->Section = found->ToFixedRecord();
        };
        PortalGeometry();
        give(1, "HEA", "HEA 200");
        give(2, "IPE", "IPE 300");
        give(3, "HEA", "HEA 200");
        TBarLoadItemData item{};
        item.Kind = 'Y';
        item.Value3 = item.Value4 = DoubleToReal48(15);
        AppendToChain(BarTable[2]->LoadChain[1], item);
    }
    TRecordingMessageUi Messages;
};

// Load case W excludes load case S in the file; the pair comes in with the import, and a project saved and
// opened again holds it still, not the pairs of a new project.
TEST_F(ProjectKeepsWhatItHolds, ExcludedLoadGroupPairsOfAnXmlImportSurviveSaveAndOpen)
{
    // Each load case with a factor of its own: the import has nothing to say in its log.
    const auto loadCase = [](int Number, const std::string& Name, const std::string& Extra) {
        return El("LoadCase", El("LoadCaseNumber", std::to_string(Number)) + El("Name", Name) +
                                  El("GammaUmin", "1.5") + Extra);
    };
    const auto point = [](int X, int Y) {
        return El("point", El("Coord3D", El("X", std::to_string(X)) + El("Y", std::to_string(Y)) + El("Z", "0")));
    };
    const std::string cases =
        El("List_With_LoadCases", loadCase(1, "G", "") + loadCase(2, "Q", "") + loadCase(3, "S", "") +
                                      loadCase(4, "W", El("List_With_Incompatible_LoadCase", El("ITEM", "2"))));
    const std::string structure = El("AllLoadCases", cases) + El("points", point(0, 0) + point(0, 3)) +
                                  El("bars", El("bar", El("PB", "1") + El("PE", "2")));
    const std::string xml = Dir.File("model.xml");
    std::ofstream(xml) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROJECT>"
                       << El("Models", El("Model", El("structure", structure))) << "</PROJECT>\n";
    {
        TScriptedFileDialogs files;
        files.Choose(xml, 2);
        Window->MenuClick("ID_12908");
    }
    ASSERT_EQ(BarCount, 1);
    // Load case W is load group 3 and S load group 2: numbers 4 and 3 of the pairs.
    const auto pairsNow = [] {
        std::vector<std::pair<int, int>> pairs;
        for (int a = 1; a <= 51; ++a)
            for (int b = a + 1; b <= 51; ++b)
                if (AnalyseModel->LoadGroupPairs().Contains(a, b))
                    pairs.emplace_back(a, b);
        return pairs;
    };
    const std::vector<std::pair<int, int>> imported = pairsNow();
    ASSERT_TRUE(AnalyseModel->LoadGroupPairs().Contains(3, 4));
    const std::string file = Dir.File("imported.hqx");
    SaveAs(file);
    New();
    ASSERT_NE(pairsNow(), imported) << "a new project has the pairs of its own";
    Open(file);
    EXPECT_EQ(pairsNow(), imported);
}

// F3 on a changed project asks to save it first; the check that follows gives results the saved file does
// not hold, and Save is lit for them.
TEST_F(ProjectKeepsWhatItHolds, AfterF3SavedTheProjectTheNewCheckResultsCanBeSaved)
{
    New();
    BuildPortal();
    Generate();
    ASSERT_GT(CurrentCombinaties->CountFundamental(), 0);
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    const std::string file = Dir.File("portal.hqx");
    SaveAs(file);
    ASSERT_FALSE(SaveEnabled());
    // An edit after the save: the project is changed, and F3 asks to save it (OK: save).
    MarkModelChanged();
    SetSaveChangesDialog([] { return static_cast<int>(mrOk); });
    Window->MenuClick("ID_13310");
    SetSaveChangesDialog({});
    ASSERT_TRUE(MemberChecksDone);
    EXPECT_TRUE(ModelChanged);
    EXPECT_TRUE(SaveEnabled());
    // Saved now, the file holds them.
    const std::string saved = FileBytes(file);
    Window->MenuClick("ID_12905");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_NE(FileBytes(file), saved) << "the saved file now holds the check results";
}

TFixedMaterialRecord TimberC24(double UnitWeight)
{
    using M = TFixedMaterialRecord;
    M m;
    byteimage::PutShortString(m.Bytes, M::kName, M::kNameLength, "C24");
    const double values[4] = {11000000, 0.3, UnitWeight, 5e-6};
    for (int k = 0; k < 4; ++k)
        byteimage::PutReal48(m.Bytes, M::kValues + 6 * static_cast<size_t>(k), DoubleToReal48(values[k]));
    byteimage::Put(m.Bytes, M::kKind, int16_t{3});
    return m;
}

TFixedMaterialRecord BarMaterialRecord(int32_t Bar)
{
    TFixedMaterialRecord m;
    std::copy_n(BarTable[Bar]->Section.Bytes.begin() + TFixedSectionRecord::kMaterial, m.Bytes.size(), m.Bytes.begin());
    return m;
}

double BarUnitWeight(int32_t Bar)
{
    return Real48ToDouble(byteimage::GetReal48(BarMaterialRecord(Bar).Bytes, TFixedMaterialRecord::kValues + 12));
}

// The timber beam of C24 with the class's 4.2 kN/m3 in a project, the user's library with C24 at 4.1:
// opening asks once whether the bars take the library's values. No keeps the project as saved; Yes gives
// the beam 4.1, takes the results computed with 4.2 away and leaves the project to be saved. The material
// keeps its name and the library is never written.
TEST_F(ProjectKeepsWhatItHolds, OpeningAProjectRenamesNoMaterialAndWritesNoLibrary)
{
    New();
    BuildPortal();
    const TFixedMaterialRecord beam = TimberC24(4.2);
    std::copy(beam.Bytes.begin(), beam.Bytes.end(), BarTable[2]->Section.Bytes.begin() + TFixedSectionRecord::kMaterial);
    // The library holds the posts' steel as the bars have it, and C24 at 4.1.
    const TFixedMaterialPart part = ReadMaterialRecords(MaterialLibraryFileName);
    MaterialRecordList = {BarMaterialRecord(1), TimberC24(4.1)};
    MaterialRecordCount = 2;
    WriteMaterialRecords(MaterialLibraryFileName, part);
    FreeMaterialRecords();
    const std::string library = FileBytes(MaterialLibraryFileName);
    Generate();
    Analyse();
    ASSERT_TRUE(ResultsAvailable);
    const std::string file = Dir.File("timber.hqx");
    SaveAs(file);

    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "yes" : "no");
        New();
        Messages.Clear();
        Messages.Answer(answer);
        Open(file);
        EXPECT_EQ(std::count_if(Messages.Shown.begin(), Messages.Shown.end(),
                                [](const TMessageRequest& m) { return m.Number == kMsgTakeLibraryValues; }),
                  1);
        EXPECT_EQ(FixedMaterialName(BarMaterialRecord(2)), "C24");
        EXPECT_NEAR(BarUnitWeight(2), answer == mrYes ? 4.1 : 4.2, 1e-9);
        EXPECT_EQ(ResultsAvailable, answer == mrNo);
        EXPECT_EQ(ModelChanged, answer == mrYes);
        EXPECT_EQ(SaveEnabled(), answer == mrYes);
        EXPECT_EQ(FileBytes(MaterialLibraryFileName), library);
    }
}

} // namespace
} // namespace veltrik
