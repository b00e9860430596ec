// The size each code's result dialog opens at, with a real check result of an IPE 300 beam-column of 6 m
// (N -100 kN, M_y 50 kNm, S235) in it: the code's own size where that holds everything the dialog shows,
// else the least size that does; shown maximised nothing is cut off either. And what OK does with lengths
// edited in any of them.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>
#include <QScreen>

#include <functional>
#include <memory>

#include "EnglishTexts.h"
#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/AISCNorm.h"
#include "codes/AMSNorm.h"
#include "codes/BSNorm.h"
#include "codes/CM66BNorm.h"
#include "codes/CM66Norm.h"
#include "codes/CheckFixtures.h"
#include "codes/DINNorm.h"
#include "codes/EA95Norm.h"
#include "codes/EC3_2Norm.h"
#include "codes/NBN4033Norm.h"
#include "codes/NLNorm.h"
#include "codes/NSR10Norm.h"
#include "codes/RolledSections.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TAmericanForm.h"
#include "codes/forms/TBSForm.h"
#include "codes/forms/TCM66BForm.h"
#include "codes/forms/TCM66Form.h"
#include "codes/forms/TDINForm.h"
#include "codes/forms/TEA95Form.h"
#include "codes/forms/TEC3_2Form.h"
#include "codes/forms/TNBN4033Form.h"
#include "codes/forms/TNENForm.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class CheckResultSizeTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        SetSteelCheckClassOverride(steelcode::scEN1993, nullptr);
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = Bar(1, 2, Ipe300());
        BarTable[FBar]->LateralFactorK = 1;
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(FBar, 0, -100);
        SetForceAllStations(FBar, 4, 50);
    }
    void TearDown() override
    {
        ResetDialogState();
        CheckFixture::TearDown();
    }
    template <class Form, class Check> std::unique_ptr<TCheckResultForm> Open(uint8_t code)
    {
        auto f = std::make_unique<Form>();
        f->Norm = SixMetreCheck<Check>(FBar, code);
        return f;
    }

    struct Row {
        const char* Name;
        std::function<std::unique_ptr<TCheckResultForm>()> Make;
        // The dialog's own size.
        QSize Size;
    };
    // Every code's result dialog.
    std::vector<Row> Rows()
    {
        using namespace steelcode;
        return {
            {"EN 1993-1-1", [this] { return Open<TEC3_2Form, TEC3_2Norm>(scEN1993); }, {740, 577}},
            {"BS 5950", [this] { return Open<TBSForm, TBSNorm>(scBS5950); }, {624, 473}},
            {"NEN 6770", [this] { return Open<TNENForm, TNLNorm>(scNEN); }, {632, 514}},
            {"AISC 360-10", [this] { return Open<TAISCForm, TAISCNorm>(scAISC360); }, {756, 463}},
            {"NSR-10", [this] { return Open<TNSR10Form, TNSR10Norm>(scNSR10); }, {756, 463}},
            {"AISC-LRFD", [this] { return Open<TAMSForm, TAMSNorm>(scAISCLRFD); }, {622, 463}},
            {"EA-95", [this] { return Open<TEA95Form, TEA95Norm>(scEA95); }, {622, 464}},
            {"CM 66", [this] { return Open<TCM66BForm, TCM66BNorm>(scCM66); }, {729, 472}},
            // These codes have no size of their own and open at that of EN 1993-1-1.
            {"CM 66 - AD 80", [this] { return Open<TCM66Form, TCM66Norm>(scCM66AD80); }, {740, 577}},
            {"DIN 18800", [this] { return Open<TDINForm, TDINNorm>(scDIN); }, {740, 577}},
            {"NBN EN 40-3-3", [this] { return Open<TNBN4033Form, TNBN4033Norm>(scNBN4033); }, {740, 577}},
        };
    }

    int32_t FBar = 0;
};

// Every button, label and edit of the dialog is shown whole: inside the dialog and not narrower or lower
// than it needs for its text.
void ExpectNothingCutOff(QWidget& f, const char* name)
{
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&f) || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                                     qobject_cast<QLineEdit*>(w)))
            continue;
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f.rect().contains(r)) << name << " " << w->objectName().toStdString();
        const QSize need = w->minimumSizeHint();
        EXPECT_GE(w->width(), need.width()) << name << " " << w->objectName().toStdString();
        EXPECT_GE(w->height(), need.height()) << name << " " << w->objectName().toStdString();
    }
}

TEST_F(CheckResultSizeTest, EachCodeOpensAtItsOwnSizeWhereThatShowsEverything)
{
    using namespace steelcode;
    const std::vector<Row> rows = Rows();
    for (const Row& row : rows) {
        ClearSteelDesignResults();
        std::unique_ptr<TCheckResultForm> f = row.Make();
        f->SelectPage(2);
        f->show();
        QApplication::processEvents();
        // The code's size, grown only where the layout needs more for what the dialog shows.
        const QSize opened = f->size();
        EXPECT_EQ(opened, row.Size.expandedTo(f->minimumSize())) << row.Name;
        for (int page : {1, 2}) {
            f->SelectPage(page);
            QApplication::processEvents();
            ExpectNothingCutOff(*f, row.Name);
        }
        const std::string shot = "size-" + f->objectName().toStdString();
        Shot(*f, shot.c_str());
        f->showMaximized();
        EXPECT_TRUE(QTest::qWaitFor([&] { return f->size() != opened; }, 5000)) << row.Name;
        ExpectNothingCutOff(*f, row.Name);
        Shot(*f, (shot + "-maximised").c_str());
        f->close();
    }
}

// Each code's result dialog opens whole on the screen, in each language, also where it was placed against
// the screen's lower right corner (a place kept from a larger screen, or one next to the bar clicked): its
// longer captions make it grow after it was placed, and it used to reach past the screen's edges with the
// note's formulas cut.
TEST_F(CheckResultSizeTest, EachCodeOpensWithinTheScreenInEveryLanguage)
{
    const TEnglishTexts table; // the shipped numbered texts; the language is set per case below
    const int kept = CurrentLanguage;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int language : {int(lngDutch), int(lngFrench), int(lngEnglish)}) {
        CurrentLanguage = language;
        for (const Row& row : Rows()) {
            SCOPED_TRACE(std::string(row.Name) + " in language " + std::to_string(language));
            ClearSteelDesignResults();
            std::unique_ptr<TCheckResultForm> f = row.Make();
            f->SelectPage(2);
            f->move(screen.right() - 300, screen.bottom() - 200);
            f->show();
            QApplication::processEvents();
            const QRect work = f->screen()->availableGeometry();
            EXPECT_TRUE(work.contains(f->frameGeometry()))
                << "frame " << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
                << f->frameGeometry().width() << "x" << f->frameGeometry().height() << " on " << work.width() << "x"
                << work.height();
            for (int page : {1, 2}) {
                f->SelectPage(page);
                QApplication::processEvents();
                ExpectNothingCutOff(*f, row.Name);
            }
            if (language == lngFrench)
                Shot(*f, ("screen-fr-" + f->objectName().toStdString()).c_str());
            f->close();
        }
    }
    CurrentLanguage = kept;
}

// OK with an edited length applies it as "Herbereken knikgevaar" does, once: this bar takes it and is
// checked again, one question offers it to the bars grouped with this one (this one among them), and on Yes
// each takes it scaled by its length and is checked again. (OK used to ask, hand over and check, and the
// closing then asked and checked all over again.)
TEST_F(CheckResultSizeTest, OkWithAnEditedLengthAsksOnceAndRunsTheRecheckOnce)
{
    using namespace steelcode;
    AddModelNode(18, 0, 0);
    const int32_t twice = Bar(2, 3, Ipe300()); // 12 m
    AllocateResultWorkArrays(BarCount);
    for (int32_t b : {FBar, twice}) {
        SetForceAllStations(b, 0, -100);
        SetForceAllStations(b, 4, 50);
        BarTable[b]->LateralFactorK = 1;
        // Grouped by design category, and by member for EN 1993-1-1.
        BarTable[b]->DesignType = 1;
        BarTable[b]->MemberNumber = 1;
    }
    struct Row {
        const char* Name;
        std::function<std::unique_ptr<TCheckResultForm>()> Make;
        bool Grouped = true; // the code hands lengths to the bars grouped with this one
    };
    const auto pair = [this, twice]<class Form, class Check>(uint8_t code) {
        auto f = std::make_unique<Form>();
        f->Norm = SixMetreCheck<Check>(FBar, code);
        SixMetreCheck<Check>(twice, code);
        return std::unique_ptr<TCheckResultForm>(std::move(f));
    };
    const Row rows[] = {
        {"EN 1993-1-1", [&] { return pair.template operator()<TEC3_2Form, TEC3_2Norm>(scEN1993); }},
        {"BS 5950", [&] { return pair.template operator()<TBSForm, TBSNorm>(scBS5950); }},
        {"NEN 6770", [&] { return pair.template operator()<TNENForm, TNLNorm>(scNEN); }},
        {"AISC 360-10", [&] { return pair.template operator()<TAISCForm, TAISCNorm>(scAISC360); }},
        {"EA-95", [&] { return pair.template operator()<TEA95Form, TEA95Norm>(scEA95); }},
        {"CM 66", [&] { return pair.template operator()<TCM66BForm, TCM66BNorm>(scCM66); }},
        {"CM 66 - AD 80", [&] { return pair.template operator()<TCM66Form, TCM66Norm>(scCM66AD80); }},
        {"DIN 18800", [&] { return pair.template operator()<TDINForm, TDINNorm>(scDIN); }},
        // A lighting column stands alone: no bar takes its lengths.
        {"NBN EN 40-3-3", [&] { return pair.template operator()<TNBN4033Form, TNBN4033Norm>(scNBN4033); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        ClearSteelDesignResults();
        std::vector<int32_t> rechecked;
        const TRecheckBarHook previous = RecordRechecks(rechecked);
        TRecordingMessageUi messages;
        messages.Answer(mrYes);
        messages.Answer(mrYes);
        {
            std::unique_ptr<TCheckResultForm> f = row.Make();
            f->SelectPage(2);
            f->show();
            Type(f->ely, FormatQuantity(10001, 3.0));
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            EXPECT_EQ(f->result(), QDialog::Accepted);
        }
        SetRecheckBarHook(previous);
        // The notice that a code knows no grade of the bar's steel comes once a process, to whichever test
        // checks that code first: it is no question about the lengths.
        const auto questions = std::count_if(messages.Shown.begin(), messages.Shown.end(), [](const auto& m) {
            return m.Text.rfind("<28950>", 0) != 0;
        });
        EXPECT_EQ(questions, row.Grouped ? 1 : 0);
        const std::vector<int32_t> expected =
            row.Grouped ? std::vector<int32_t>{FBar, FBar, twice} : std::vector<int32_t>{FBar};
        EXPECT_EQ(rechecked, expected);
        EXPECT_NEAR(FindBarCheck(FBar)->Ly, 3000, 1e-9);
        if (row.Grouped)
            EXPECT_NEAR(FindBarCheck(twice)->Ly, 6000, 1e-9); // twice the length, twice 3 m
    }
}

} // namespace
} // namespace veltrik::test
