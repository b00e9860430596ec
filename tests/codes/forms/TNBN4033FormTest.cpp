// The NBN EN 40-3-3 result dialog on a closed circular pole R 147, t 6 (a CHS 300 x 6) (M_y 80, M_z 60, T 10 kNm, S235, gamma_M0 1):
// one page, one button, the note of the interaction check whatever the caller asks, the ratio label, and
// the bar's data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

#include "analysis/ResultWorkArrays.h"
#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/CheckFixtures.h"
#include "codes/NBN4033Norm.h"
#include "codes/SteelResultDialogs.h"
#include "TestEnvironment.h"
#include "codes/forms/CheckReportPrinting.h"
#include "codes/forms/ResultFormHelpers.h"
#include "codes/forms/TNBN4033Form.h"
#include "model/LightingPoleSection.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"

namespace veltrik::test {
namespace {

class TNBN4033FormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        PrepareResultDialog();
        FFactor = SteelPartialFactors[0];
        SteelPartialFactors[0] = 1.0;
        FCode = SteelCheckCode;
        SteelCheckCode = scNBN4033;
        AddModelNode(0, 0, 0);
        AddModelNode(0, 6, 0);
        // The closed circular pole R 147, t 6 (a CHS 300 x 6) as the lighting-column dialog builds it.
        TLightingPoleInput in;
        in.R = 147;
        in.t = 6;
        ASSERT_TRUE(BuildLightingPoleSection(in, "Mast 300x6", FPole));
        std::vector<double> dims;
        for (int k = 1; k <= 10; ++k)
            dims.push_back(FPole.GetDimension(k));
        TFixedSectionRecord r = SectionRecord(12, dims);
        r.Bytes[TFixedSectionRecord::kCompute] = 0;
        PutRecordReal(r, TFixedSectionRecord::kA, FPole.GetArea());
        PutRecordReal(r, TFixedSectionRecord::kProperties, FPole.GetIy());
        PutRecordReal(r, TFixedSectionRecord::kProperties + 6 * 5, FPole.GetIz());
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength,
                                  "@S@");
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength,
                                  "Mast 300x6");
        FBar = Bar(1, 2, r);
        BarTable[FBar]->SectionObject = &FPole;
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(FBar, 4, 80);
        SetForceAllStations(FBar, 5, 60);
        SetForceAllStations(FBar, 3, 10);
        auto c = std::make_unique<TNBN4033Norm>(FBar);
        c->CheckAllPositions("ULS 1");
        FNorm = c.get();
        BarCheckList.push_back(std::move(c));
    }
    void TearDown() override
    {
        BarTable[FBar]->SectionObject = nullptr;
        SteelCheckCode = FCode;
        SteelPartialFactors[0] = FFactor;
        ResetDialogState();
        CheckFixture::TearDown();
    }

    int32_t FBar = 0;
    TNBN4033Norm* FNorm = nullptr;
    TSectie FPole;

private:
    uint8_t FCode = 0;
    double FFactor = 1.0;
};

TEST_F(TNBN4033FormTest, OnePageOneCheckAndTheBarsData)
{
    TNBN4033Form f;
    f.Norm = FNorm;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle().toStdString(), "Norm : NBN EN 40-3-3");
    ASSERT_EQ(f.PageControl1->count(), 1);
    EXPECT_EQ(f.PageControl1->tabText(0).toStdString(), "Controle sectie");
    EXPECT_TRUE(f.Buttons["DB"]->isChecked());
    EXPECT_EQ(f.Buttons["DB"]->text().toStdString(), "Normcontrole");
    EXPECT_EQ(f.Detail, TNBN4033Form::kInteractionDetail);
    // 100 / 120.85 + 10 / 95.72 = 0.9320.
    EXPECT_EQ(Label(f, "lDB"), "93%");
    const std::string note = Note(f);
    EXPECT_NE(note.find("\"<797>\""), std::string::npos) << note;
    EXPECT_NE(note.find("\"<798>\""), std::string::npos) << note;
    // The section of group "@S@" by its name alone; the characteristic yield strength.
    EXPECT_EQ(f.Label17->text().toStdString(), "Mast 300x6");
    EXPECT_EQ(f.lfy->text().toStdString(), FormatQuantity(10041, 235));
    EXPECT_EQ(f.lStaafNr->text().toStdString(), std::to_string(FBar));
    EXPECT_EQ(f.lLengte->text().toStdString(), FormatQuantity(10001, 6.0) + " " + UnitTable[1].Label);
    EXPECT_FALSE(f.SpeedButton1->isVisibleTo(&f));
    // Clicking the button or the page again redraws the same note.
    QTest::mouseClick(f.Buttons["DB"], Qt::LeftButton);
    EXPECT_EQ(f.Detail, TNBN4033Form::kInteractionDetail);
    f.PageControl1Change(0);
    EXPECT_EQ(f.Detail, TNBN4033Form::kInteractionDetail);
    Shot(f, "TNBN4033Form");
}

TEST_F(TNBN4033FormTest, TheRatioLabel)
{
    const struct {
        double Ratio;
        const char* Text;
    } cases[] = {{0.856, "86%"}, {NotComputable, "? %"}, {NoSuchCheck, "0%"}, {0, "0%"}, {1.004, "100%"}};
    for (const auto& c : cases) {
        FNorm->GoverningRatio[13] = c.Ratio;
        TNBN4033Form f;
        f.Norm = FNorm;
        f.show();
        EXPECT_EQ(Label(f, "lDB"), c.Text) << c.Ratio;
    }
    // Not computable: the note is the title and text 52.
    FNorm->GoverningRatio[13] = NotComputable;
    TNBN4033Form f;
    f.Norm = FNorm;
    EXPECT_NE(Note(f).find("\"<52>\""), std::string::npos);
}

TEST_F(TNBN4033FormTest, TheCheckObjectAlwaysOpensTheInteractionNote)
{
    InstallNBN4033ResultDialog();
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        int32_t detail = -1;
        int pages = -1;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TNBN4033Form*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            detail = form->Detail;
            pages = form->PageControl1->count();
            form->reject();
        });
        if (kind == 1)
            ShowSectionCheckDialog(FBar);
        else
            ShowBucklingCheckDialog(FBar);
        EXPECT_EQ(detail, TNBN4033Form::kInteractionDetail);
        EXPECT_EQ(pages, 1);
    }
    SetNBN4033ResultDialogHook(nullptr);
}

// With VELTRIK_XDOTOOL_SHOT naming a folder, the dialog waits (at most a minute) under a real X server for
// an outside click on its button, then leaves its picture there.
TEST_F(TNBN4033FormTest, ShownForAnOutsideClick)
{
    const char* folder = std::getenv("VELTRIK_XDOTOOL_SHOT");
    if (!folder)
        GTEST_SKIP() << "no folder for the picture";
    FNorm->GoverningRatio[13] = 0.856;
    TNBN4033Form f;
    f.Norm = FNorm;
    f.move(0, 0);
    f.show();
    bool clicked = false;
    QObject::connect(f.Buttons["DB"], &QToolButton::clicked, [&] { clicked = true; });
    QElapsedTimer wait;
    wait.start();
    while (!clicked && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(clicked);
    QApplication::processEvents();
    f.grab().save(QString::fromUtf8(folder) + "/TNBN4033Form_x.png");
}

// The print button prints the pole's note on the preview's pages as the RTF button saves it: every figure
// of the RTF is on the printed pages.
TEST_F(TNBN4033FormTest, ThePrintButtonPrintsTheNoteItsRtfHolds)
{
    TTempFolder folder;
    TCheckReportPrinting printing(folder.Path);
    TNBN4033Form f;
    f.Norm = FNorm;
    // The pole's data, forces, resistances and ratio.
    printing.ExpectPrintedAsSaved(f.findChild<QToolButton*>("SpeedButton2", Qt::FindDirectChildrenOnly),
                                  f.findChild<QToolButton*>("SpeedButton14", Qt::FindDirectChildrenOnly));
}

} // namespace
} // namespace veltrik::test
