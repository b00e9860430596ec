// The exports of the built section library, loaded as the program and the assistants load it. The modal
// dialog is answered from a timer, through its controls' names: its classes are the library's own.
#include "base/ProfbankAbi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "SectionChoiceDriver.h"
#include "SectionLibraryFixtures.h"
#include "TestEnvironment.h"
#include "model/TDarerozoruvivu.h"
#include "model/TSectie.h"
#include "platform/SharedLibrary.h"
#include "seclib/SectionRecordBytes.h"

namespace veltrik {
namespace {

using test::TTempFolder;

char* Malloced(const char* text)
{
    char* block = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(block, text);
    return block;
}

using test::ClickChoiceCancel;
using test::ClickChoiceOk;
using test::PickSection;
using test::TDialogDriver;

class ProfbankExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Library.OpenResident(VELTRIK_PROFBANK));
        test::WriteFixtureLibrary(Folder.File("steel.mvl"), {{"IPE", "IPE 200"}, {"IPE", "IPE 300"}});
        test::WriteFixtureLibrary(Folder.File("timber.mvl"), {{"GL24h", "100x300", 3}});
    }
    template <typename T>
    T Export(const char* name)
    {
        auto f = reinterpret_cast<T>(Library.Symbol(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    TProfbankSection ModuleSectionArgument(const TSectie& section)
    {
        const std::vector<uint8_t> bytes = SectionToRecordBytes(section);
        auto* block = static_cast<unsigned char*>(std::malloc(bytes.size()));
        std::memcpy(block, bytes.data(), bytes.size());
        return {block, bytes.size()};
    }
    std::unique_ptr<TSectie> Returned(TProfbankSection& argument)
    {
        auto section = std::make_unique<TSectie>();
        SectionFromRecordBytes(argument.Bytes, argument.Size, *section);
        std::free(argument.Bytes);
        argument = {nullptr, 0};
        return section;
    }

    TSharedLibrary Library;
    TTempFolder Folder;
};

TEST_F(ProfbankExports, OnlyTheCExportsAreVisible)
{
    EXPECT_EQ(Export<TProfbankAbiVersion>("ProfbankAbiVersion")(), VELTRIK_PROFBANK_ABI);
    for (const char* name : {"DLLKiesSectieUitBibliotheek", "DLLKiesSectieUitBibliotheekStaalKwaliteit",
                             "DLLKiesSectieUitBibliotheekEx", "DLLKiesSectieUitBibliotheekExFixedBibName",
                             "DLLKiesSectieUitBibliotheekExStaalKwaliteit",
                             "DLLKiesSectieUitBibliotheekExFixedMaterial", "ShowIets"})
        EXPECT_NE(Library.Symbol(name), nullptr) << name;
    // The classes linked in are the library's own.
    EXPECT_EQ(Library.Symbol("_ZN7veltrik6TSectieC1Ev"), nullptr);
    EXPECT_EQ(Library.Symbol("_ZN7veltrik19TDLLKeuzeSectieFormC1EP7QWidget"), nullptr);
}

TEST_F(ProfbankExports, TextExportsCases)
{
    auto choose = Export<TDLLKiesSectieUitBibliotheek>("DLLKiesSectieUitBibliotheek");
    auto chooseSteel = Export<TDLLKiesSectieUitBibliotheekStaalKwaliteit>("DLLKiesSectieUitBibliotheekStaalKwaliteit");
    const std::string folder = Folder.Path;

    {
        SCOPED_TRACE("a group without a name: no preselection, the group text stays the caller's and is replaced");
        char* group = Malloced("IPE");
        char* const callersGroup = group;
        char* name = nullptr;
        char* libraryName = nullptr;
        int32_t kind = 1;
        char* error = nullptr;
        std::string preselectedGroup = "?";
        TDialogDriver driver([&](QWidget& d) {
            auto* groups = d.findChild<QListWidget*>("StaalBox");
            preselectedGroup = groups->currentItem() && groups->currentItem()->isSelected()
                                   ? groups->currentItem()->text().toStdString()
                                   : "";
            PickSection(d, "StaalBox", "IPE", "IPE 300");
            ClickChoiceOk(d);
        });
        EXPECT_EQ(choose(0, 1, folder.c_str(), &group, &name, &libraryName, &kind, &error), 1);
        EXPECT_EQ(error, nullptr);
        EXPECT_EQ(preselectedGroup, "");
        EXPECT_STREQ(callersGroup, "IPE"); // not released
        ASSERT_NE(group, callersGroup);
        EXPECT_STREQ(group, "IPE");
        EXPECT_STREQ(name, "IPE 300");
        EXPECT_EQ(std::string(libraryName), folder + "steel.mvl");
        EXPECT_EQ(kind, 1);
        for (char* t : {callersGroup, group, name, libraryName})
            std::free(t);
    }
    {
        SCOPED_TRACE("with a preselection the texts are taken and the pointers cleared, also on a cancel");
        char* group = Malloced("ipe");
        char* name = Malloced("IPE 200");
        char* libraryName = nullptr;
        int32_t kind = 1;
        char* error = nullptr;
        std::string preselected;
        TDialogDriver driver([&](QWidget& d) {
            auto* names = d.findChild<QListWidget*>("StaalBox2");
            preselected = names->currentItem() ? names->currentItem()->text().toStdString() : "";
            ClickChoiceCancel(d);
        });
        EXPECT_EQ(choose(0, 1, folder.c_str(), &group, &name, &libraryName, &kind, &error), 2);
        EXPECT_EQ(preselected, "IPE 200");
        EXPECT_EQ(group, nullptr);
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(libraryName, nullptr);
    }
    {
        SCOPED_TRACE("steel grades: the timber tab gives 0 and 0");
        char* group = nullptr;
        char* name = nullptr;
        char* libraryName = nullptr;
        int32_t kind = 0, grade = 5, fabrication = 5;
        char* error = nullptr;
        TDialogDriver driver([&](QWidget& d) {
            PickSection(d, "HoutBox", "GL24h", "100x300");
            ClickChoiceOk(d);
        });
        EXPECT_EQ(chooseSteel(0, 1, folder.c_str(), &group, &name, &libraryName, &kind, &grade, &fabrication,
                              "S235|S355|", "gewalst|gelast|", &error),
                  1);
        EXPECT_EQ(kind, 3);
        EXPECT_EQ(grade, 0);
        EXPECT_EQ(fabrication, 0);
        for (char* t : {group, name, libraryName})
            std::free(t);
    }
    {
        SCOPED_TRACE("an empty steel-grade list: the library section's own grade comes back");
        TTempFolder graded;
        auto section = test::FixtureSection({"IPE", "IPE 300"});
        section->SetSteelGrade(3);
        section->SetSS(1);
        TSektieBibliotheek library(1);
        library.AddGroup("IPE");
        library.AddSection(1, std::move(section));
        library.Save(graded.File("graded.mvl"));
        char* group = nullptr;
        char* name = nullptr;
        char* libraryName = nullptr;
        int32_t kind = 0, grade = 0, fabrication = 0;
        char* error = nullptr;
        bool gradeBoxHidden = false;
        TDialogDriver driver([&](QWidget& d) {
            gradeBoxHidden = d.findChild<QWidget*>("ComboBox1")->isHidden();
            PickSection(d, "StaalBox", "IPE", "IPE 300");
            ClickChoiceOk(d);
        });
        EXPECT_EQ(chooseSteel(0, 1, graded.Path.c_str(), &group, &name, &libraryName, &kind, &grade, &fabrication, "",
                              "gewalst|koudgevormd|", &error),
                  1);
        EXPECT_TRUE(gradeBoxHidden);
        EXPECT_EQ(grade, 3);
        EXPECT_EQ(fabrication, 0); // the visible box's first entry
        for (char* t : {group, name, libraryName})
            std::free(t);
    }
}

TEST_F(ProfbankExports, SectionExportsCases)
{
    auto chooseEx = Export<TDLLKiesSectieUitBibliotheekEx>("DLLKiesSectieUitBibliotheekEx");
    auto chooseFixedMaterial =
        Export<TDLLKiesSectieUitBibliotheekExFixedMaterial>("DLLKiesSectieUitBibliotheekExFixedMaterial");
    auto chooseFixedLibrary =
        Export<TDLLKiesSectieUitBibliotheekExFixedBibName>("DLLKiesSectieUitBibliotheekExFixedBibName");
    const std::string folder = Folder.Path;

    {
        SCOPED_TRACE("a cancel hands back a default section; the one passed in is taken");
        auto input = test::FixtureSection({"IPE", "IPE 300"});
        TProfbankSection argument = ModuleSectionArgument(*input);
        unsigned char* const passed = argument.Bytes;
        char* error = nullptr;
        TDialogDriver driver([](QWidget& d) { ClickChoiceCancel(d); });
        EXPECT_EQ(chooseEx(0, 1, folder.c_str(), &argument, &error), 2);
        EXPECT_EQ(error, nullptr);
        ASSERT_NE(argument.Bytes, nullptr);
        EXPECT_NE(argument.Bytes, passed);
        TSectie defaults;
        EXPECT_TRUE(Returned(argument)->IsEqualTo(&defaults, false));
    }
    {
        SCOPED_TRACE("timber only over steel libraries: nothing found, OK gives 2 and a default section");
        TTempFolder steelOnly;
        test::WriteFixtureLibrary(steelOnly.File("steel.mvl"), {{"IPE", "IPE 300"}});
        TProfbankSection argument{nullptr, 0};
        char* error = nullptr;
        bool nothingFound = false;
        TDialogDriver driver([&](QWidget& d) {
            nothingFound = !d.findChild<QLabel*>("StaticText5")->isHidden();
            ClickChoiceOk(d);
        });
        EXPECT_EQ(chooseFixedMaterial(0, 1, steelOnly.Path.c_str(), 3, &argument, &error), 2);
        EXPECT_TRUE(nothingFound);
        TSectie defaults;
        EXPECT_TRUE(Returned(argument)->IsEqualTo(&defaults, false));
    }
    {
        SCOPED_TRACE("a chosen section equals the library's, fire data and further outlines kept");
        TTempFolder module;
        const auto stored = test::SectionWithFireData("IPE", "IPE 300");
        test::WriteModuleFormLibrary(module.File("fire.mvl"), "IPE", {stored.get()});
        TProfbankSection argument{nullptr, 0};
        char* error = nullptr;
        TDialogDriver driver([](QWidget& d) {
            PickSection(d, "StaalBox", "IPE", "IPE 300");
            ClickChoiceOk(d);
        });
        EXPECT_EQ(chooseFixedMaterial(0, 1, module.Path.c_str(), 1, &argument, &error), 1);
        EXPECT_TRUE(driver.Boxes.empty()) << driver.Boxes.front();
        const auto chosen = Returned(argument);
        stored->SetLibraryName(module.File("fire.mvl"));
        EXPECT_TRUE(chosen->IsEqualTo(stored.get(), false));
        EXPECT_EQ(chosen->ExtraOutline(1), stored->ExtraOutline(1));
        ASSERT_NE(chosen->GetFireResistance(), nullptr);
        EXPECT_EQ(chosen->GetFireResistance()->FireValue1, 30);
        EXPECT_EQ(chosen->GetFireResistance()->FireValues[3], 0.7);
    }
    {
        SCOPED_TRACE("a fixed library offers only itself");
        TProfbankSection argument{nullptr, 0};
        char* error = nullptr;
        int libraries = 0;
        TDialogDriver driver([&](QWidget& d) {
            libraries = d.findChild<QListWidget*>("CheckListBox1")->count();
            PickSection(d, "HoutBox", "GL24h", "100x300");
            ClickChoiceOk(d);
        });
        EXPECT_EQ(chooseFixedLibrary(0, 1, folder.c_str(), 1, "timber", &argument, &error), 1);
        EXPECT_EQ(libraries, 1);
        EXPECT_EQ(Returned(argument)->GetName(), "100x300");
    }
    {
        SCOPED_TRACE("a damaged section passed in comes back as an error text, not as an exception");
        auto* garbage = static_cast<unsigned char*>(std::malloc(3));
        std::memset(garbage, 0xFF, 3);
        TProfbankSection argument{garbage, 3};
        char* error = nullptr;
        EXPECT_EQ(chooseEx(0, 1, folder.c_str(), &argument, &error), 0);
        ASSERT_NE(error, nullptr);
        EXPECT_GT(std::strlen(error), 0u);
        EXPECT_EQ(argument.Bytes, nullptr); // taken all the same
        std::free(error);
    }
}

TEST_F(ProfbankExports, LanguageZeroIsDutchAndFourEnglish)
{
    auto chooseEx = Export<TDLLKiesSectieUitBibliotheekEx>("DLLKiesSectieUitBibliotheekEx");
    struct Case {
        uint8_t Language;
        const char* Caption;
    };
    for (const Case& c : {Case{0, "Sectiebibliotheek"}, Case{1, "Sectiebibliotheek"}, Case{4, "Section library"}}) {
        SCOPED_TRACE(c.Caption);
        TProfbankSection argument{nullptr, 0};
        char* error = nullptr;
        TDialogDriver driver([](QWidget& d) { ClickChoiceCancel(d); });
        EXPECT_EQ(chooseEx(0, c.Language, Folder.Path.c_str(), &argument, &error), 2);
        EXPECT_EQ(driver.Caption, c.Caption);
        std::free(argument.Bytes);
    }
}

} // namespace
} // namespace veltrik
