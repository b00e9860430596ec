// The steel, concrete and timber design runs on a frame of all three materials, over every choice of their
// dialogs and with or without a selection: a bar of another material and a bar outside the selection keep
// their section record byte for byte, "current sections" keeps every section, and every run is one undo
// step back to the model the engineer had.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SectionLibraryFixtures.h"
#include "WorkflowDialogFixture.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "library/LibraryFiles.h"
#include "model/ModelBlockSettings.h"
#include "platform/Folders.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;
using TMixBytes = std::array<uint8_t, R::kSize>;

constexpr int16_t kMixSteel = 1, kMixConcrete = 2, kMixTimber = 3;

void SizeText(QLineEdit* Edit, double Mm) { Edit->setText(QString::fromStdString(FormatQuantity(10030, Mm))); }

void GiveMixedSection(int32_t Bar, const char* Group, const char* Name, int16_t Shape, double B, double H, int16_t Kind)
{
    auto& bytes = BarTable[Bar]->Section.Bytes;
    byteimage::PutShortString(bytes, R::kGroupName, R::kGroupNameLength, Group);
    byteimage::PutShortString(bytes, R::kName, R::kNameLength, Name);
    byteimage::Put(bytes, R::kShape, Shape);
    byteimage::PutReal48(bytes, R::kDimensions, DoubleToReal48(B));
    byteimage::PutReal48(bytes, R::kDimensions + 6, DoubleToReal48(H));
    byteimage::Put(bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
    byteimage::PutReal48(bytes, R::kMaterial + TFixedMaterialRecord::kValues,
                         DoubleToReal48(Kind == kMixSteel ? 2.1e8 : Kind == kMixConcrete ? 3.3e7 : 1.1e7));
}

std::string MixedName(const TMixBytes& Bytes) { return byteimage::GetShortString(Bytes, R::kName, R::kNameLength); }

// One way through a dialog: its caption for the messages, whether it gives sections, and the clicks.
template <typename TDialog>
struct TMixedChoice {
    std::string Caption;
    bool GivesSections;
    std::function<void(TDialog&)> Choose;
};

// The portal of the design tests made a frame of all materials: concrete posts 1 and 3 ("300x300"),
// steel beams 2 and 4 ("IPE 300"), a timber post 5 ("75x200") and a tie 6 of another material.
class MixedFrameDesignRunsTest : public StubbedWorkflowFixture {
protected:
    void SetUp() override
    {
        StubbedWorkflowFixture::SetUp();
        AddModelNode(8, 3, 0);
        AddModelNode(8, 0, 0);
        AddModelNode(4, 6, 0);
        AddSectionBar(3, 5);
        AddSectionBar(6, 5);
        AddSectionBar(3, 7);
        Fix(6, true);
        GiveMixedSection(1, "@P@", "300x300", 1, 300, 300, kMixConcrete);
        GiveMixedSection(2, "IPE", "IPE 300", 2, 150, 300, kMixSteel);
        GiveMixedSection(3, "@P@", "300x300", 1, 300, 300, kMixConcrete);
        GiveMixedSection(4, "IPE", "IPE 300", 2, 150, 300, kMixSteel);
        GiveMixedSection(5, "@P@", "75x200", 1, 75, 200, kMixTimber);
        GiveMixedSection(6, "@P@", "Tie 20", 10, 20, 0, 4); // of another material
        for (int32_t b = 1; b <= BarCount; ++b) {
            Original.push_back(BarTable[b]->Section.Bytes);
            Kinds.push_back(byteimage::Get<int16_t>(BarTable[b]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind));
        }
        // A library beside the program with a steel and a timber class of three sections each.
        FProgramFolder = ProgramFolder();
        SetProgramFolder(Folder.Path + "/");
        WriteFixtureLibrary(Folder.File("Section_Library.mvl"),
                            {{"K", "K 1"}, {"K", "K 2"}, {"K", "K 3"}, {"W", "W 1", kMixTimber}, {"W", "W 2", kMixTimber},
                             {"W", "W 3", kMixTimber}});
        SectionLibraryFileName = Folder.File("Section_Library.mvl");
        Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound([](bool, bool, bool) { return false; });
        Tq7_HalbekStaalAnalyseDlg::SetChooseSection([](std::unique_ptr<TSectie>& Section) {
            Section = FixtureSection({"HEA", "HEA 200", kMixSteel});
            return 1;
        });
        SetConcreteSectionChooser([](std::unique_ptr<TSectie>& Section) {
            Section = FixtureSection({"R C30/37", "300x500", kMixConcrete});
            Section->SetShape(1);
            Section->SetDimension(1, 300);
            Section->SetDimension(2, 500);
            return 1;
        });
        TTimberDesignServices t = TimberDesignServices();
        t.NewOptimisationHistory = [] { return [] { return true; }; };
        t.ChooseSection = [](std::unique_ptr<TSectie>& Section) {
            Section = FixtureSection({"W", "W 9", kMixTimber});
            return 1;
        };
        FTimber = SetTimberDesignServices(t);
    }
    void TearDown() override
    {
        SetTimberDesignServices(FTimber);
        SetConcreteSectionChooser({});
        Tq7_HalbekStaalAnalyseDlg::SetChooseSection({});
        Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound({});
        SectionLibraryFileName.clear();
        SetProgramFolder(FProgramFolder);
        ResetConcreteDesignSettings();
        StubbedWorkflowFixture::TearDown();
    }

    // Runs every choice without a selection, with OwnBar (a bar of the run's material) selected and with
    // OtherBar (of another material) selected, with each of the two "same section" rows and with the
    // deflection limit on and off, and holds what each run may change.
    template <typename TDialog>
    void RunEveryChoice(int16_t Kind, int32_t OwnBar, int32_t OtherBar,
                        const std::vector<TMixedChoice<TDialog>>& Choices)
    {
        for (const TMixedChoice<TDialog>& choice : Choices)
            for (const int32_t pick : {0, OwnBar, OtherBar})
                for (const bool allSame : {true, false})
                    for (const bool deflection : {false, true}) {
                        const bool selected = pick != 0;
                        const std::string label = choice.Caption +
                                                  (selected ? ", bar " + std::to_string(pick) + " selected"
                                                            : std::string(", no selection")) +
                                                  (allSame ? ", all in one section" : ", bars in line") +
                                                  (deflection ? ", deflection limit" : "");
                        SCOPED_TRACE(label);
                        for (int32_t b = 1; b <= BarCount; ++b) {
                            BarTable[b]->Section = TFixedSectionRecord{};
                            BarTable[b]->Section.Bytes = Original[static_cast<size_t>(b - 1)];
                            BarTable[b]->Selected[0] = b == pick ? 1 : 0;
                        }
                        ResetUndoState();
                        {
                            TDialog dlg;
                            choice.Choose(dlg);
                            dlg.RadioButton4->setChecked(allSame);
                            dlg.RadioButton5->setChecked(!allSame);
                            dlg.Label10->setChecked(deflection);
                            dlg.Button4->click();
                            ASSERT_EQ(dlg.result(), QDialog::Accepted);
                        }
                        bool changed = false;
                        for (int32_t b = 1; b <= BarCount; ++b) {
                            const TMixBytes& before = Original[static_cast<size_t>(b - 1)];
                            const TMixBytes& now = BarTable[b]->Section.Bytes;
                            const bool mayChange = (!selected || b == pick) && Kinds[static_cast<size_t>(b - 1)] == Kind;
                            if (!mayChange)
                                EXPECT_TRUE(now == before) << "bar " << b << " (" << MixedName(before) << ") became "
                                                           << MixedName(now);
                            else if (!choice.GivesSections)
                                EXPECT_EQ(MixedName(now), MixedName(before)) << "bar " << b;
                            changed = changed || MixedName(now) != MixedName(before);
                        }
                        if (choice.GivesSections && pick != OtherBar)
                            EXPECT_TRUE(changed) << "the run gave no section at all";
                        // Every run is one undo step, also one that kept the sections.
                        ASSERT_TRUE(UndoAvailable);
                        EXPECT_EQ(UndoActionCode, kUndoDesignSizing);
                        TakeUndoStep();
                        for (int32_t b = 1; b <= BarCount; ++b)
                            EXPECT_TRUE(BarTable[b]->Section.Bytes == Original[static_cast<size_t>(b - 1)])
                                << "undo: bar " << b << " is " << MixedName(BarTable[b]->Section.Bytes);
                    }
    }

    std::vector<TMixBytes> Original;
    std::vector<int16_t> Kinds;

private:
    std::string FProgramFolder;
    TTimberDesignServices FTimber;
};

} // namespace

TEST_F(MixedFrameDesignRunsTest, TheSteelRunGivesSectionsToTheSteelBarsInScopeOnly)
{
    using D = Tq7_HalbekStaalAnalyseDlg;
    RunEveryChoice<D>(kMixSteel, 2, 1, {
        {"current sections", false, [](D& d) {
             ASSERT_TRUE(d.RadioButton1->isEnabled());
             d.RadioButton1->setChecked(true);
         }},
        {"one section for all", true, [](D& d) { d.Button1->click(); }},
        {"a class, optimised", true, [](D& d) {
             d.RadioButton3->setChecked(true);
             d.ComboBox1->setCurrentIndex(d.ComboBox1->findText("K"));
             ASSERT_GE(d.ComboBox1->currentIndex(), 0);
         }},
    });
}

TEST_F(MixedFrameDesignRunsTest, TheConcreteRunGivesSectionsToTheConcreteBarsInScopeOnly)
{
    using D = Tq7_HalbekBetonAnalyseDlg;
    const auto sizes = [](D& d) {
        SizeText(d.Edit1, 300);
        SizeText(d.Edit2, 200);
        SizeText(d.Edit3, 600);
        SizeText(d.Edit7, 100);
    };
    RunEveryChoice<D>(kMixConcrete, 1, 4, {
        {"current sections", false, [](D& d) {
             ASSERT_TRUE(d.RadioButton1->isEnabled());
             d.RadioButton1->setChecked(true);
         }},
        {"varied height", true, [sizes](D& d) { d.RadioButton2->setChecked(true), sizes(d); }},
        {"varied width", true, [sizes](D& d) { d.RadioButton3->setChecked(true), sizes(d); }},
        {"fixed rectangle", true, [sizes](D& d) { d.RadioButton6->setChecked(true), sizes(d); }},
        {"round", true, [sizes](D& d) { d.RadioButton7->setChecked(true), sizes(d); }},
        {"a library section", true, [](D& d) { d.Button1->click(); }},
    });
}

TEST_F(MixedFrameDesignRunsTest, TheTimberRunGivesSectionsToTheTimberBarsInScopeOnly)
{
    using D = Tq7_HalbekHoutAnalyseDlg;
    const auto rectangles = [](D& d, QRadioButton* Mode) {
        d.PageIndex1->setCurrentIndex(1);
        Mode->setChecked(true);
        SizeText(d.Edit1, 100);
        SizeText(d.Edit2, 200);
        SizeText(d.Edit3, 400);
        SizeText(d.Edit7, 50);
    };
    RunEveryChoice<D>(kMixTimber, 5, 2, {
        {"current sections", false, [](D& d) {
             d.PageIndex1->setCurrentIndex(0);
             ASSERT_TRUE(d.RadioButton1->isEnabled());
             d.RadioButton1->setChecked(true);
         }},
        {"one section for all", true, [](D& d) {
             d.PageIndex1->setCurrentIndex(0);
             d.Button1->click();
         }},
        {"a class, optimised", true, [](D& d) {
             d.PageIndex1->setCurrentIndex(0);
             d.RadioButton3->setChecked(true);
             d.ComboBox1->setCurrentIndex(d.ComboBox1->findText("W"));
             ASSERT_GE(d.ComboBox1->currentIndex(), 0);
         }},
        {"rectangles of varied height", true, [rectangles](D& d) { rectangles(d, d.RadioButton7); }},
        {"rectangles of varied width", true, [rectangles](D& d) { rectangles(d, d.RadioButton8); }},
        {"rectangles within a range", true, [rectangles](D& d) { rectangles(d, d.RadioButton9); }},
    });
}

} // namespace veltrik::test
