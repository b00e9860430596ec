#include "files/ModelMaterials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestEnvironment.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "files/Preferences.h"
#include "library/LibraryFiles.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TMateriaal.h"
#include "base/UnitTable.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using R = TFixedMaterialRecord;

// A material as the bars and the library hold it; the values are in the fixed record's own units.
struct TMat {
    std::string Name;
    double E = 210000000;
    double Nu = 0.3;
    double Weight = 7.85e-5;
    double Alpha = 1.2e-5;
    int16_t Kind = 1;
};

R Record(const TMat& m)
{
    R r;
    byteimage::PutShortString(r.Bytes, R::kName, R::kNameLength, m.Name);
    const double values[4] = {m.E, m.Nu, m.Weight, m.Alpha};
    for (int k = 0; k < 4; ++k)
        byteimage::PutReal48(r.Bytes, R::kValues + 6 * k, DoubleToReal48(values[k]));
    byteimage::Put(r.Bytes, R::kKind, m.Kind);
    return r;
}

std::string Int16Bytes(int16_t v)
{
    return std::string(reinterpret_cast<const char*>(&v), 2);
}

// One stored material: length byte and 20 characters, four six-byte reals, int16 kind (47 bytes).
std::string StoredMaterial(const TMat& m)
{
    std::string s(1, static_cast<char>(m.Name.size()));
    s += m.Name;
    s.resize(21, '\0');
    for (double v : {m.E, m.Nu, m.Weight, m.Alpha}) {
        const Real48 r = DoubleToReal48(v);
        s.append(reinterpret_cast<const char*>(r.Bytes.data()), 6);
    }
    return s + Int16Bytes(m.Kind);
}

std::string Header()
{
    std::string h;
    for (int i = 0; i < MaterialLibraryHeaderSize; ++i)
        h += static_cast<char>('a' + i % 26);
    return h;
}

std::string LibraryBytes(int16_t marker, const std::vector<TMat>& materials, const std::string& tail = "")
{
    std::string s = Int16Bytes(marker) + Header() + Int16Bytes(static_cast<int16_t>(materials.size()));
    for (const auto& m : materials)
        s += StoredMaterial(m);
    return s + tail;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PutFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names of the library file's records, read by hand.
std::vector<std::string> LibraryNames(const std::string& path)
{
    const std::string bytes = FileBytes(path);
    int16_t count = 0;
    std::memcpy(&count, bytes.data() + 66, 2);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const size_t at = 68 + 47 * static_cast<size_t>(i);
        names.push_back(bytes.substr(at + 1, static_cast<uint8_t>(bytes[at])));
    }
    return names;
}

class ModelMaterials : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        ResetLibraryFiles();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        Library = Dir.File("lib.tvm");
        MaterialLibraryFileName = Library;
        // A program folder without a shipped library: what these tests see does not depend on data/.
        SetProgramFolder(Dir.Path);
        // The questions show values in the units of a fresh installation.
        SetDefaultUnits();
        LoadUnitLabels();
    }
    void TearDown() override
    {
        SetProgramFolder(VELTRIK_DATA);
        FreeModelTables();
        ResetLibraryFiles();
        ResetLanguageTable();
        ResetUnitTable();
    }
    static void AddBar(const TMat& material)
    {
        auto* bar = new TBarRecord();
        const R r = Record(material);
        std::copy(r.Bytes.begin(), r.Bytes.end(), bar->Section.Bytes.begin() + TFixedSectionRecord::kMaterial);
        BarTable[++BarCount] = bar;
    }
    static std::string BarMaterialName(int32_t b)
    {
        return byteimage::GetShortString(BarTable[b]->Section.Bytes, TFixedSectionRecord::kMaterial + R::kName,
                                         R::kNameLength);
    }
    int Questions(int number = kMsgTakeLibraryName) const
    {
        return static_cast<int>(std::count_if(Ui.Shown.begin(), Ui.Shown.end(),
                                              [number](const TMessageRequest& m) { return m.Number == number; }));
    }
    int ValueQuestions() const { return Questions(kMsgTakeLibraryValues); }
    static double BarValue(int32_t b, int k)
    {
        return Real48ToDouble(byteimage::GetReal48(
            BarTable[b]->Section.Bytes, TFixedSectionRecord::kMaterial + R::kValues + 6 * static_cast<size_t>(k)));
    }

    test::TTempFolder Dir;
    TRecordingMessageUi Ui;
    std::string Library;
};

const TMat kSteel{"steel"};
const TMat kConcrete{"beton", 30000000, 0.2, 2.5e-5, 1e-5, 2};

TEST_F(ModelMaterials, WithoutALibraryFileNothingIsAskedReadOrWritten)
{
    AddBar({"S235"});
    ReconcileModelMaterials();
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_FALSE(fs::exists(Library));
    EXPECT_EQ(BarMaterialName(1), "S235");
}

TEST_F(ModelMaterials, AMissingMaterialIsAddedInNameOrderBehindTheHeaderAsRead)
{
    PutFileBytes(Library, LibraryBytes(450, {kConcrete, kSteel}));
    AddBar({"?", 1, 1, 1, 1, 1});
    AddBar({"S355", 200000000});
    AddBar(kSteel);
    ReconcileModelMaterials();
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_EQ(LibraryNames(Library), (std::vector<std::string>{"beton", "S355", "steel"}));
    const std::string bytes = FileBytes(Library);
    EXPECT_EQ(bytes.substr(0, 2), Int16Bytes(523));
    EXPECT_EQ(bytes.substr(2, 64), Header());
    EXPECT_EQ(bytes.substr(68 + 47, 47), StoredMaterial({"S355", 200000000}));
    EXPECT_EQ(BarMaterialName(1), "?");
    EXPECT_EQ(BarMaterialName(2), "S355");
}

TEST_F(ModelMaterials, TheSecondPartOfANewerLibraryStaysBehindTheRewrittenRecordsByteForByte)
{
    std::string secondPart = "\x01\x00\x00\x00\x02\x00\x00\x00";
    for (int i = 0; i < 300; ++i)
        secondPart += static_cast<char>(i * 7);
    PutFileBytes(Library, LibraryBytes(550, {kSteel}, secondPart));
    AddBar({"S460", 190000000});
    ReconcileModelMaterials();
    // The marker stays: the full records behind the fixed part remain the library of that layout.
    EXPECT_EQ(FileBytes(Library), LibraryBytes(550, {{"S460", 190000000}, kSteel}, secondPart));
    // Nothing of the replacement is left beside the library.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir.Path), fs::directory_iterator()), 1);
}

TEST_F(ModelMaterials, AnEmptyLibraryTakesTheFirstMaterialUnderItsOwnName)
{
    PutFileBytes(Library, LibraryBytes(523, {}));
    AddBar({"X"});
    AddBar({"x", 1000});
    AddBar({"x", 1000});
    Ui.Answer(mrNo);
    ReconcileModelMaterials();
    // The second name is the first's in another case, with other values: asked once, and no numbered copy.
    EXPECT_EQ(ValueQuestions(), 1);
    EXPECT_EQ(LibraryNames(Library), (std::vector<std::string>{"X"}));
    EXPECT_EQ(BarMaterialName(1), "X");
    EXPECT_EQ(BarMaterialName(2), "x");
    EXPECT_EQ(BarMaterialName(3), "x");
    EXPECT_DOUBLE_EQ(BarValue(3, 0), 1000);
}

TEST_F(ModelMaterials, AMaterialWithEqualValuesUnderAnotherName)
{
    const struct {
        const char* Model;
        const char* Listed;
        int Answer; // mrNone: no question expected
        const char* BarAfter;
        size_t LibraryAfter; // records
    } cases[] = {
        {"staal", "steel", mrNone, "steel", 1},
        {"STAAL", "Steel", mrNone, "Steel", 1},
        {"Stahl", "ACIER", mrNone, "ACIER", 1},
        {"beton", "beton (3)", mrNone, "beton (3)", 1},
        {"Beton", "BETON (12)", mrNone, "BETON (12)", 1},
        {"beton", "beton (x)", mrYes, "beton (x)", 1},
        {"beton", "beton ()", mrYes, "beton ()", 1},
        {"Fe360", "S235", mrYes, "S235", 1},
        {"Fe360", "S235", mrNo, "Fe360", 2},
        // Only a to z fold: these are two names.
        {"Béton", "BÉTON", mrNo, "Béton", 2},
        {"steel", "steel", mrNone, "steel", 1},
        {"STEEL", "steel", mrNone, "STEEL", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Model) + " / " + c.Listed);
        FreeModelTables();
        Ui.Clear();
        Ui.Answers.clear();
        PutFileBytes(Library, LibraryBytes(523, {{c.Listed}}));
        AddBar({c.Model});
        if (c.Answer != mrNone)
            Ui.Answer(c.Answer);
        ReconcileModelMaterials();
        EXPECT_EQ(Questions(), c.Answer == mrNone ? 0 : 1);
        EXPECT_EQ(BarMaterialName(1), c.BarAfter);
        EXPECT_EQ(LibraryNames(Library).size(), c.LibraryAfter);
    }
}

TEST_F(ModelMaterials, TheQuestionNamesBothMaterialsAndOffersTwoButtons)
{
    PutFileBytes(Library, LibraryBytes(523, {{"S235"}}));
    AddBar({"Fe360"});
    Ui.Answer(mrNo);
    ReconcileModelMaterials();
    ASSERT_EQ(Questions(), 1);
    const TMessageRequest& q = Ui.Shown.front();
    EXPECT_EQ(q.Text, "The material \"Fe360\" has the same values as the library material \"S235\". Do you want "
                      "the model's material to take the name \"S235\"?");
    EXPECT_EQ(q.Buttons, (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
    EXPECT_EQ(q.ButtonCaptions.size(), 2u);
    EXPECT_EQ(q.Type, TMsgDlgType::mtInformation);
}

TEST_F(ModelMaterials, TwoBarsRefusingTheNameAreAskedOnceAboutTheLibrarysValues)
{
    // The library holds another S235 (E 210000000) and, with the model's values, Fe360.
    const std::string before = LibraryBytes(523, {{"Fe360", 1000}, {"S235"}, {"S235 (1)", 5}});
    for (const int valuesAnswer : {mrNo, mrYes}) {
        SCOPED_TRACE(valuesAnswer == mrYes ? "the library's values taken" : "the model's values kept");
        FreeModelTables();
        Ui.Clear();
        PutFileBytes(Library, before);
        AddBar({"S235", 1000});
        AddBar({"S235", 1000});
        Ui.Answer(mrNo); // not the name Fe360
        Ui.Answer(valuesAnswer);
        EXPECT_EQ(ReconcileModelMaterials(), valuesAnswer == mrYes);
        EXPECT_EQ(Questions(), 1);
        EXPECT_EQ(ValueQuestions(), 1);
        const TMessageRequest& q = Ui.Shown.back();
        EXPECT_EQ(q.Text.substr(0, q.Text.find('\n')),
                  "Bars use the material \"S235\" with other values. Do you want these bars to take the "
                  "library's values?");
        EXPECT_EQ(q.Buttons, (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
        // The names stay, and so does the library, whatever the answer.
        EXPECT_EQ(BarMaterialName(1), "S235");
        EXPECT_EQ(BarMaterialName(2), "S235");
        EXPECT_EQ(FileBytes(Library), before);
        const double E = valuesAnswer == mrYes ? 210000000 : 1000;
        EXPECT_DOUBLE_EQ(BarValue(1, 0), E);
        EXPECT_DOUBLE_EQ(BarValue(2, 0), E);
    }
}

TEST_F(ModelMaterials, EqualValuesOfAnotherKindAreAnotherMaterial)
{
    PutFileBytes(Library, LibraryBytes(523, {kSteel}));
    TMat timber = kSteel;
    timber.Kind = 3;
    AddBar(timber);
    Ui.Answer(mrNo);
    ReconcileModelMaterials();
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(ValueQuestions(), 1);
    EXPECT_EQ(BarMaterialName(1), "steel");
    EXPECT_EQ(LibraryNames(Library), (std::vector<std::string>{"steel"}));
}

// The question about the library's values names each value that differs, the bars' and the library's,
// and only those.
TEST_F(ModelMaterials, TheValuesQuestionNamesWhatDiffersWithBothValues)
{
    const struct {
        const char* Name;
        TMat Bars;
        TMat Listed;
        const char* Lines;
    } cases[] = {
        {"unit weight only",
         {"C24", 11000000, 0, 4.2, 5e-6, 3},
         {"C24", 11000000, 0, 4.11879, 5e-6, 3},
         "\nUnit weight: 4.2 kN/m\xC2\xB3 on the bars, 4.11879 kN/m\xC2\xB3 in the library"},
        {"modulus and Poisson's ratio",
         {"B1", 30000000, 0.25, 25, 1e-5, 2},
         {"B1", 33000000, 0.2, 25, 1e-5, 2},
         // 3e7 kN/m2 = 30000 N/mm2
         "\nModulus of elasticity: 30000 N/mm\xC2\xB2 on the bars, 33000 N/mm\xC2\xB2 in the library"
         "\nPoisson's ratio: 0.25 on the bars, 0.20 in the library"},
        // Timber holds nu = E / 2G - 1 for the analysis: G = 690 and 720 N/mm² for E = 11 000 N/mm².
        {"timber's shear modulus",
         {"C24", 11000000, 11000.0 / 1380 - 1, 4.2, 5e-6, 3},
         {"C24", 11000000, 11000.0 / 1440 - 1, 4.2, 5e-6, 3},
         "\nShear modulus G: 690 N/mm\xC2\xB2 on the bars, 720 N/mm\xC2\xB2 in the library"},
        {"kind and expansion",
         {"X", 1000, 0.3, 1, 1.2e-5, 1},
         {"X", 1000, 0.3, 1, 1e-5, 3},
         "\nThermal expansion coefficient: 0.000012 /\xC2\xB0"
         "C on the bars, 0.000010 /\xC2\xB0"
         "C in the library"
         "\nMaterial: steel on the bars, timber in the library"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeModelTables();
        Ui.Clear();
        PutFileBytes(Library, LibraryBytes(523, {c.Listed}));
        AddBar(c.Bars);
        Ui.Answer(mrNo);
        ReconcileModelMaterials();
        ASSERT_EQ(ValueQuestions(), 1);
        EXPECT_EQ(Ui.Shown.front().Text, "Bars use the material \"" + std::string(c.Bars.Name) +
                                             "\" with other values. Do you want these bars to take the library's "
                                             "values?" + c.Lines);
    }
}

TEST_F(ModelMaterials, BarsOfOneNameWithTwoSetsOfValuesAreAskedAboutOnce)
{
    const std::string name = "ABCDEFGHIJKLMNOPQRST"; // the full 20 characters
    PutFileBytes(Library, LibraryBytes(523, {{name}}));
    AddBar({name, 1000});
    AddBar({name, 2000});
    Ui.Answer(mrYes);
    EXPECT_TRUE(ReconcileModelMaterials());
    EXPECT_EQ(ValueQuestions(), 1);
    // Every bar of the name takes the library's values, as the material library dialog brings them.
    for (int32_t b = 1; b <= 2; ++b) {
        EXPECT_EQ(BarMaterialName(b), name);
        EXPECT_DOUBLE_EQ(BarValue(b, 0), 210000000);
    }
    EXPECT_EQ(LibraryNames(Library).size(), 1u);
}

// A timber bar met by hand: C24 made by the design dialog with the class's 4.2 kN/m3, the library's C24
// with 4.1. Reading it renames nothing and writes no library; the engineer is asked once.
TEST_F(ModelMaterials, AMaterialTheLibraryHoldsWithOtherValuesIsNeverACopy)
{
    const TMat library{"C24", 11000000, 0.3, 4.1, 5e-6, 3};
    TMat model = library;
    model.Weight = 4.2;
    const std::string before = LibraryBytes(523, {kSteel, library});
    for (const int answer : {mrNo, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "yes" : "no");
        FreeModelTables();
        Ui.Clear();
        PutFileBytes(Library, before);
        AddBar(model);
        AddBar(model);
        Ui.Answer(answer);
        EXPECT_EQ(ReconcileModelMaterials(), answer == mrYes);
        EXPECT_EQ(ValueQuestions(), 1);
        EXPECT_EQ(Questions(), 0);
        EXPECT_EQ(FileBytes(Library), before);
        EXPECT_EQ(BarMaterialName(1), "C24");
        EXPECT_NEAR(BarValue(1, 2), answer == mrYes ? 4.1 : 4.2, 1e-9);
        // A second read asks again only while the values still differ.
        Ui.Clear();
        Ui.Answer(mrNo);
        ReconcileModelMaterials();
        EXPECT_EQ(ValueQuestions(), answer == mrYes ? 0 : 1);
        EXPECT_EQ(FileBytes(Library), before);
    }
}

TEST_F(ModelMaterials, AReadOnlyLibraryIsReportedAndLeftAsItWas)
{
    const std::string before = LibraryBytes(523, {{"S235"}});
    PutFileBytes(Library, before);
    fs::permissions(Library, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    AddBar({"staal"});   // equal values under another name: asked, and renamed
    AddBar({"S355", 5}); // new: the library would grow
    Ui.Answer(mrYes);
    ReconcileModelMaterials();
    EXPECT_TRUE(Ui.WasShown(kMsgLibraryReadOnly));
    EXPECT_EQ(FileBytes(Library), before);
    EXPECT_EQ(BarMaterialName(1), "S235"); // the rename made before stays
    fs::permissions(Library, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ModelMaterials, ADamagedLibraryIsReportedAndNothingChanges)
{
    const std::string damaged = LibraryBytes(523, {{"S235"}}).substr(0, 90);
    PutFileBytes(Library, damaged);
    AddBar({"Fe360"});
    ReconcileModelMaterials();
    EXPECT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown.front().Type, TMsgDlgType::mtError);
    EXPECT_EQ(FileBytes(Library), damaged);
    EXPECT_EQ(BarMaterialName(1), "Fe360");
    EXPECT_TRUE(MaterialRecordList.empty());
}

TEST_F(ModelMaterials, AChosenLibraryIsUsedWhenTheCurrentOneIsMissing)
{
    const std::string chosen = Dir.File("chosen.tvm");
    PutFileBytes(chosen, LibraryBytes(523, {}));
    PreferencesFileName = Dir.File("Halbek.prf");
    Instellingen = std::make_unique<TInstellingen>();
    TLibraryCommandHost host;
    std::string offered;
    host.ChooseMaterialLibraryFile = [&](const std::string& current) {
        offered = current;
        return std::optional<std::string>(chosen);
    };
    SetLibraryCommandHost(&host);
    AddBar({"S235"});
    ReconcileModelMaterials();
    EXPECT_EQ(offered, Library);
    EXPECT_EQ(MaterialLibraryFileName, chosen);
    EXPECT_EQ(MaterialLibraryName, "chosen");
    EXPECT_EQ(LibraryNames(chosen), std::vector<std::string>{"S235"});
    EXPECT_TRUE(fs::exists(PreferencesFileName));
    Instellingen.reset();
    ResetPreferences();
}

// The reading of a model when the chosen library file is gone: the program folder's library is copied
// for the user without a question; without one the user is told why and asked once in a run; a preview
// asks nothing and writes nothing.
class MaterialLibraryOnRead : public ModelMaterials {
protected:
    void SetUp() override
    {
        ModelMaterials::SetUp();
        ResetMaterialLibraryQuestion();
        PreferencesFileName = PrefFolder.File("Halbek.prf");
        SetProgramFolder(Program.Path);
        Host.ChooseMaterialLibraryFile = [this](const std::string&) {
            ++Dialogs;
            return std::optional<std::string>();
        };
        SetLibraryCommandHost(&Host);
        AddBar({"S235", 205000000}); // values of its own: no library material matches it
    }
    void TearDown() override
    {
        SetLibraryCommandHost(nullptr);
        ResetMaterialLibraryQuestion();
        ResetPreferences();
        ModelMaterials::TearDown();
    }
    int Explanations() const
    {
        return static_cast<int>(std::count_if(Ui.Shown.begin(), Ui.Shown.end(), [](const TMessageRequest& m) {
            return m.Number == kMsgNoMaterialLibrary && !m.Text.empty();
        }));
    }

    test::TTempFolder Program, PrefFolder;
    TLibraryCommandHost Host;
    int Dialogs = 0;
};

TEST_F(MaterialLibraryOnRead, TheShippedLibraryIsCopiedForTheUserWithoutAQuestion)
{
    const std::string shipped = Program.File("MatBib.tvm");
    const std::string bytes = LibraryBytes(523, {kConcrete, kSteel});
    PutFileBytes(shipped, bytes);
    MaterialLibraryFileName = PrefFolder.File("matbib.tvm"); // chosen once, since removed
    ReconcileModelMaterials();
    EXPECT_EQ(Dialogs, 0);
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_EQ(MaterialLibraryFileName, PrefFolder.File("matbib.tvm"));
    // The bar's material went into the user's copy; the program folder's file is as shipped.
    EXPECT_EQ(LibraryNames(MaterialLibraryFileName), (std::vector<std::string>{"beton", "S235", "steel"}));
    EXPECT_EQ(FileBytes(shipped), bytes);
}

TEST_F(MaterialLibraryOnRead, WithoutAnyLibraryTheUserIsToldWhyAndAskedOnce)
{
    MaterialLibraryFileName = PrefFolder.File("gone.tvm");
    for (int read = 1; read <= 3; ++read)
        ReconcileModelMaterials();
    EXPECT_EQ(Explanations(), 1);
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(BarMaterialName(1), "S235");
}

TEST_F(MaterialLibraryOnRead, APreviewAsksNothingAndWritesNothing)
{
    PutFileBytes(Program.File("MatBib.tvm"), LibraryBytes(523, {kSteel}));
    MaterialLibraryFileName = PrefFolder.File("gone.tvm");
    {
        TPreviewReadScope preview;
        ReconcileModelMaterials();
    }
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_EQ(Dialogs, 0);
    EXPECT_FALSE(fs::exists(MaterialLibraryFileName));
    // The next real read finds the shipped library.
    ReconcileModelMaterials();
    EXPECT_TRUE(fs::exists(MaterialLibraryFileName));
    EXPECT_EQ(Dialogs, 0);
}

TEST(MaterialAnswers, TheLastAnswerOfAnExactPairCounts)
{
    MaterialAnswerCache.clear();
    RememberMaterialAnswer("Fe360", "S235", true);
    RememberMaterialAnswer("Fe360", "S235", false);
    EXPECT_TRUE(HasMaterialAnswer("Fe360", "S235"));
    EXPECT_FALSE(GetMaterialAnswer("Fe360", "S235"));
    EXPECT_FALSE(HasMaterialAnswer("FE360", "S235"));
    EXPECT_FALSE(GetMaterialAnswer("S235", "Fe360"));
    MaterialAnswerCache.clear();
}

TEST(MaterialNames, BasicMaterialsInEveryLanguage)
{
    FillMaterialNameTable();
    EXPECT_TRUE(SameBasicMaterialName("staal", "STEEL"));
    EXPECT_TRUE(SameBasicMaterialName("hormigón", "Béton"));
    EXPECT_TRUE(SameBasicMaterialName("Holz", "madera"));
    EXPECT_FALSE(SameBasicMaterialName("beton", "beton2"));
    EXPECT_TRUE(SameBasicMaterialName("béTON", "beton"));
    EXPECT_FALSE(SameBasicMaterialName("bÉton", "beton")); // é and É are two letters
    EXPECT_FALSE(SameBasicMaterialName("S235", "S235"));
    EXPECT_EQ(MaterialNameTable[2][5], "");
}

TEST_F(ModelMaterials, MatchingTakesTheFirstLibraryRecordWithinTheBound)
{
    PutFileBytes(Library, LibraryBytes(523, {{"A", 1000.05, 0.1}, {"B", 1000.08, 0.2}, {"C", 999.0, 0.3}}));
    const struct {
        double E;
        bool MatchPoisson;
        double NuAfter;
    } cases[] = {{1000.0, false, 0.1}, {1000.17, false, 0.2}, {1000.0, true, 0.5}, {998.95, false, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.E);
        R rec = Record({"mine", c.E, 0.5, 7, 8, 1});
        MatchLibraryMaterial(rec, true, c.MatchPoisson, false, false, nullptr);
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(rec.Bytes, R::kValues + 6)), c.NuAfter, 1e-9);
        EXPECT_EQ(FixedMaterialName(rec), "mine");
    }
}

TEST(MatchLibraryMaterialIn, TheLastMatchWinsAndMaterialTakesTheValues)
{
    TMateriaalBibliotheek library(lngEnglish);
    for (double e : {210000.05, 210000.1, 209000.0}) {
        auto m = std::make_unique<TMateriaal>();
        m->SetName("lib");
        m->SetKind(1);
        m->SetValue(1, e);
        m->SetValue(2, 0.3);
        library.AddMaterial(std::move(m));
    }
    TMateriaal material;
    material.SetName("mine");
    material.SetKind(1);
    material.SetValue(1, 210000.0);
    material.SetValue(2, 0.25);
    R rec = material.ToFixedRecord();
    MatchLibraryMaterialIn(rec, true, false, false, false, &material, library);
    // 210000.05 matches, then 210000.1 is within 0.1 of the value already taken.
    EXPECT_DOUBLE_EQ(material.GetValue(1), 210000.1);
    EXPECT_DOUBLE_EQ(material.GetValue(2), 0.3);
    EXPECT_EQ(material.GetName(), "mine");
    TMateriaal fromRecord;
    fromRecord.FromFixedRecord(rec, true);
    EXPECT_NEAR(fromRecord.GetValue(1), 210000.1, 1e-6);
}

} // namespace
} // namespace veltrik
