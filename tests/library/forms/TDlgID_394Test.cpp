#include "library/forms/TDlgID_394.h"

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>

#include "LibraryFormsFixture.h"
#include "TestEnvironment.h"
#include "base/Streams.h"
#include "platform/FileDialogs.h"
#include "platform/PreferenceFolder.h"

#include <QFile>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "library/SectionDialogRules.h"
#include "library/forms/TGroupNameDialogs.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {
namespace {

using test::AppendBar;
using test::BarSection;
using test::Section;

class SectionLibraryEditor : public test::LibraryFormsTest {
protected:
    void SetUp() override
    {
        LibraryFormsTest::SetUp();
        SectionLibraryName = "Staal";
        for (const char* g : {"A", "B", "C"})
            Library.AddGroup(g);
        Library.AddFixedSection(1, Section("A", "S1", 1, {100, 200}));
        Library.AddFixedSection(1, Section("A", "S2", 1, {100, 300}));
    }
    void TearDown() override
    {
        SectionLibraryName.clear();
        LibraryFormsTest::TearDown();
    }
    std::unique_ptr<TDlgID_394> Open()
    {
        auto d = std::make_unique<TDlgID_394>();
        d->SetLibrary(Library);
        d->show();
        return d;
    }
    static QListWidget* Groups(TDlgID_394& d) { return qobject_cast<QListWidget*>(d.DialogItem(3)); }
    static QListWidget* Sections(TDlgID_394& d) { return qobject_cast<QListWidget*>(d.DialogItem(5)); }
    // Types Name into the group-name dialog that the next click opens and presses its button Item.
    void AnswerGroupName(const QString& name, int item = 1)
    {
        OnNextModal([name, item](QWidget* modal) {
            const char* field = modal->objectName() == "DlgID_391" ? "ID_4" : "ID_3";
            Type(modal->findChild<QWidget*>(field), name);
            Click(modal->findChild<QWidget*>(QStringLiteral("ID_%1").arg(item)));
            if (modal->isVisible()) // refused: leave without a name
                Click(modal->findChild<QWidget*>("ID_2"));
        });
    }
    std::vector<std::string> GroupNames() const { return Library.GetGroupNames(); }

    TSektieBibliotheek Library{4};
};

TEST_F(SectionLibraryEditor, OpensWithTheLibraryNameAndNothingChosen)
{
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Wijzig sektie bibliotheek : \"Staal\"");
    EXPECT_EQ(Groups(*d)->count(), 3);
    EXPECT_EQ(Groups(*d)->currentRow(), -1);
    EXPECT_EQ(Sections(*d)->count(), 0);
    EXPECT_TRUE(qobject_cast<QRadioButton*>(d->DialogItem(16))->isChecked());
    Groups(*d)->setCurrentRow(0);
    EXPECT_EQ(d->CurrentLibraryGroup(), 1);
    EXPECT_EQ(d->CurrentLibrarySection(), 1);
    EXPECT_EQ(Sections(*d)->count(), 2);
}

// The catalogue that ships beside the program, as a new user first opens it: every family a group, in
// the order of the catalogue, and the sizes of a family under it.
TEST_F(SectionLibraryEditor, TheShippedCatalogueListsItsFamilies)
{
    TSektieBibliotheek shipped(4);
    shipped.LoadFromFile(true, std::string(VELTRIK_DATA) + "/Section_Library.mvl");
    SectionLibraryName = "Section_Library";
    TDlgID_394 d;
    d.SetLibrary(shipped);
    d.resize(720, 520);
    d.show();
    const std::vector<std::string> families = {"IPE", "HEA", "HEB", "HEM", "UPE", "L", "L unequal", "CHS", "SHS",
                                               "RHS", "CHS cold", "SHS cold", "RHS cold", "W", "UB", "UC", "Timber",
                                               "Glulam", "R C20/25", "R C25/30", "R C30/37", "R C35/45",
                                               "O C20/25", "O C25/30", "O C30/37", "O C35/45"};
    ASSERT_EQ(Groups(d)->count(), static_cast<int>(families.size()));
    for (size_t g = 0; g < families.size(); ++g)
        EXPECT_EQ(Groups(d)->item(static_cast<int>(g))->text().toStdString(), families[g]);
    Groups(d)->setCurrentRow(0);
    ASSERT_EQ(Sections(d)->count(), 18);
    EXPECT_EQ(Sections(d)->item(0)->text(), "IPE 80");
    EXPECT_EQ(Sections(d)->item(17)->text(), "IPE 600");
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        QApplication::processEvents();
        d.grab().save(QString::fromUtf8(shots) + "/section-library-editor-catalogue.png");
    }
}

TEST_F(SectionLibraryEditor, NewGroupsAppendOrTakeTheChosenPosition)
{
    struct TCase {
        const char* Name;
        int Chosen; // 0: none
        bool Insert;
        QString Typed;
        std::vector<std::string> Groups;
        int Current;
        int Message;
    };
    const TCase cases[] = {
        {"append without a choice", 0, false, "N", {"A", "B", "C", "N"}, 4, 0},
        {"insert before the chosen group", 2, true, "N", {"A", "N", "B", "C"}, 2, 0},
        {"a twelve-character name is held to ten", 0, false, "ABCDEFGHIJKL", {"A", "B", "C", "ABCDEFGHIJ"}, 4, 0},
        {"a name in another case is in use", 0, false, "b", {"A", "B", "C"}, 0, 139},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        TSektieBibliotheek fresh(4);
        for (const char* g : {"A", "B", "C"})
            fresh.AddGroup(g);
        auto d = std::make_unique<TDlgID_394>();
        d->SetLibrary(fresh);
        d->show();
        if (c.Chosen > 0)
            Groups(*d)->setCurrentRow(c.Chosen - 1);
        if (c.Insert)
            Click(d->DialogItem(15));
        AnswerGroupName(c.Typed);
        Click(d->DialogItem(6));
        EXPECT_EQ(fresh.GetGroupNames(), c.Groups);
        if (c.Message == 0) {
            EXPECT_EQ(d->CurrentLibraryGroup(), c.Current);
            EXPECT_EQ(d->CurrentLibrarySection(), 0);
            EXPECT_EQ(Groups(*d)->currentRow(), c.Current - 1);
        } else {
            EXPECT_TRUE(Messages.WasShown(c.Message));
        }
    }
}

TEST_F(SectionLibraryEditor, ASectionRenameReachesTheBarsOfEveryGroupOnlyOnOk)
{
    const int inA = AppendBar(Section("A", "S1", 1, {100, 200}));
    const int inB = AppendBar(Section("B", "S1", 1, {100, 200}));
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Annuleer");
        auto d = Open();
        d->EditSectionRecord = [](TFixedSectionRecord& rec) {
            SetRecordSectionName(rec, "S9");
            return true;
        };
        Groups(*d)->setCurrentRow(0);
        Click(d->DialogItem(11));
        EXPECT_EQ(Library.GetSection(1, 1)->GetName(), "S9");
        Click(d->DialogItem(confirm ? 1 : 2));
        EXPECT_FALSE(d->isVisible());
        const char* expected = confirm ? "S9" : "S1";
        EXPECT_EQ(RecordSectionName(BarSection(inA)), expected);
        EXPECT_EQ(RecordSectionName(BarSection(inB)), expected);
        Library.GetSection(1, 1)->SetName("S1");
    }
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(SectionLibraryEditor, GroupRenamesOnOkFollowTheFirstNameOfEachPosition)
{
    const int a = AppendBar(Section("A", "S1", 1, {100, 200}));
    const int b = AppendBar(Section("B", "S5", 1, {100, 200}));
    auto d = Open();
    Groups(*d)->setCurrentRow(1);
    AnswerGroupName("X");
    Click(d->DialogItem(7));
    Groups(*d)->setCurrentRow(0);
    AnswerGroupName("B");
    Click(d->DialogItem(7));
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"B", "X", "C"}));
    EXPECT_EQ(Library.GetSection(1, 1)->GetGroupName(), "B");
    EXPECT_EQ(RecordGroupName(BarSection(a)), "A"); // not before OK
    Click(d->DialogItem(1));
    EXPECT_EQ(RecordGroupName(BarSection(a)), "B");
    EXPECT_EQ(RecordGroupName(BarSection(b)), "X");
}

// Renames made one after another chain on OK: a group renamed A to Y and then Y to D takes its bars to D.
TEST_F(SectionLibraryEditor, GroupRenamesMadeOneAfterAnotherChainOnOk)
{
    const int a = AppendBar(Section("A", "S1", 1, {100, 200}));
    auto d = Open();
    for (const char* name : {"Y", "D"}) {
        Groups(*d)->setCurrentRow(0);
        AnswerGroupName(name);
        Click(d->DialogItem(7));
    }
    EXPECT_EQ(GroupNames().front(), "D");
    EXPECT_EQ(RecordGroupName(BarSection(a)), "A"); // not before OK
    Click(d->DialogItem(1));
    EXPECT_EQ(RecordGroupName(BarSection(a)), "D");
}

TEST_F(SectionLibraryEditor, OkAsksOncePerDifferingSectionAndDeleteGroupChoosesTheFirst)
{
    const int first = AppendBar(Section("A", "S1", 1, {100, 250}));
    const int second = AppendBar(Section("A", "S1", 1, {100, 260}));
    AppendBar(Section("A", "S2", 1, {100, 300}));
    auto d = Open();
    Groups(*d)->setCurrentRow(2);
    Click(d->DialogItem(8));
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d->CurrentLibraryGroup(), 1);
    EXPECT_EQ(d->CurrentLibrarySection(), 1);
    Messages.Answer(mrYes);
    Click(d->DialogItem(1));
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Caption, GetLanguageText(0, 566, CurrentLanguage));
    EXPECT_NE(Messages.Shown[0].Text.find("A-S1"), std::string::npos);
    EXPECT_EQ(RecordDimension(BarSection(first), 2), 200);
    EXPECT_EQ(RecordDimension(BarSection(second), 2), 200);
}

TEST_F(SectionLibraryEditor, NewSectionsGoThroughTheSectionDialogAndAReadOnlyLibraryCannotBeConfirmed)
{
    auto d = Open();
    d->SetReadOnly();
    std::string startName;
    d->EditSectionRecord = [&](TFixedSectionRecord& rec) {
        startName = RecordSectionName(rec);
        EXPECT_EQ(RecordDimension(rec, 2), 300); // from the chosen section
        SetRecordSectionName(rec, "S3");
        return true;
    };
    Groups(*d)->setCurrentRow(0);
    Sections(*d)->setCurrentRow(1);
    Click(d->DialogItem(9));
    EXPECT_EQ(startName, "?");
    EXPECT_EQ(Library.GetSectionNames(1), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(Sections(*d)->currentRow(), 2);
    // The same name again is not stored, and nothing says so.
    Click(d->DialogItem(9));
    EXPECT_EQ(Library.GetSectionCount(1), 3);
    EXPECT_TRUE(Messages.Shown.empty());

    EXPECT_FALSE(d->DialogItem(1)->isEnabled());
    Click(d->DialogItem(2));
    EXPECT_EQ(d->result(), QDialog::Rejected);
}

// The section dialog hands back a fixed record: the material's name, kind and four values only. A new
// section of the library's timber keeps the library's timber whole, and the saved library names it as the
// engineer chose it, not as a numbered copy; a material of other values under that name keeps its own.
TEST_F(SectionLibraryEditor, ANewSectionOfALibraryMaterialIsSavedUnderItsName)
{
    auto timber = std::make_unique<TSectie>();
    timber->SetGroupName("A");
    timber->SetName("100x200");
    timber->SetArea(200);
    TMateriaal& c24 = timber->GetMaterial();
    c24.SetName("C24");
    c24.SetKind(3);
    const double values[4] = {11000, 0.3, 4.2e-7, 5e-6};
    for (int k = 1; k <= 4; ++k)
        c24.SetValue(k, values[k - 1]);
    c24.SetStrength(24); // what the fixed record cannot carry
    const TFixedSectionRecord typed = [&] {
        TSectie copy;
        copy.Assign(timber.get());
        copy.SetName("W100x220");
        return copy.ToFixedRecord();
    }();
    Library.AddSection(1, std::move(timber));
    const struct {
        const char* Case;
        double UnitWeight;
        const char* Saved;
    } cases[] = {
        {"the library's values", 4.2e-7, "C24"},
        {"a unit weight of its own", 4.1e-7, "C24 (1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto d = Open();
        d->EditSectionRecord = [&](TFixedSectionRecord& rec) {
            rec = typed;
            TSectie s;
            s.FromFixedRecord(rec);
            s.GetMaterial().SetValue(3, c.UnitWeight);
            rec = s.ToFixedRecord();
            return true;
        };
        Groups(*d)->setCurrentRow(0);
        Sections(*d)->setCurrentRow(-1);
        Click(d->DialogItem(9));
        test::TTempFolder dir;
        Library.Save(dir.File("lib.tvs"));
        TSektieBibliotheek read(1);
        read.LoadFromFile(true, dir.File("lib.tvs"));
        const TSectie* added = read.FindSection(1, "W100x220");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->GetMaterial().GetName(), c.Saved);
        EXPECT_EQ(read.FindSection(1, "100x200")->GetMaterial().GetName(), "C24");
        Library.DeleteSection(1, Library.GetSectionCount(1));
    }
}

// A material library file of the given materials in the old layout.
void WriteMaterialLibrary(const std::string& path, std::initializer_list<TFixedMaterialRecord> materials)
{
    TMemoryStream stream;
    const int16_t marker = 523;
    const auto count = static_cast<int16_t>(materials.size());
    stream.Write(&marker, 2);
    const std::array<uint8_t, 64> header{};
    stream.Write(header.data(), 64);
    stream.Write(&count, 2);
    for (const auto& m : materials)
        WriteFixedMaterialRecord(stream, m);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(stream.Data().data()), static_cast<std::streamsize>(stream.Size()));
}

TEST_F(SectionLibraryEditor, TheTextFormGoesOutAndComesBackWithTheLibrarysMaterials)
{
    test::TTempFolder folder;
    PreferenceFolder = folder.Path;
    const std::string text = folder.File("staal.txt");
    TScriptedFileDialogs dialogs;
    {
        auto d = Open();
        dialogs.Choose(text);
        Click(d->findChild<QWidget*>("SpeedButton1"));
        EXPECT_EQ(dialogs.Requests.back().DefaultExt, "TXT");
        Click(d->DialogItem(2));
    }
    std::stringstream written;
    written << std::ifstream(text).rdbuf();
    EXPECT_NE(written.str().find("S1"), std::string::npos);

    struct TCase {
        const char* Name;
        TFixedMaterialRecord Material;
        std::vector<std::string> Sections;
        bool Message;
    };
    const TCase cases[] = {
        {"the library knows the material", test::Steel(), {"S1", "S2"}, false},
        {"an unknown material: nothing is read", test::Material("beton", 3e7, 0.2, 25, 1e-5, 2), {}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        MaterialLibraryFileName = folder.File("MatBib.tvm");
        WriteMaterialLibrary(MaterialLibraryFileName, {c.Material});
        TSektieBibliotheek empty(4);
        TDlgID_394 d;
        d.SetLibrary(empty);
        d.show();
        dialogs.Choose(text);
        Click(d.findChild<QWidget*>("SpeedButton2"));
        EXPECT_EQ(Messages.TextWasShown("beton") || Messages.TextWasShown("staal"), c.Message);
        if (c.Sections.empty()) {
            EXPECT_EQ(empty.GetGroupCount(), 0);
        } else {
            ASSERT_EQ(empty.GetGroupNames(), (std::vector<std::string>{"A", "B", "C"}));
            EXPECT_EQ(empty.GetSectionNames(1), c.Sections);
            EXPECT_EQ(Groups(d)->count(), 3);
        }
        Click(d.DialogItem(2));
    }
    MaterialLibraryFileName.clear();
    PreferenceFolder.clear();
}

} // namespace
} // namespace veltrik
