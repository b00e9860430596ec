// The three forms of the dynamic analyses: the modal-mass table with its totals, the limits and the ini
// values of the multimodal parameters, and the damping grid that takes only real changes.

#include "analysis/forms/TModalForms.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cstdlib>

#include "TestEnvironment.h"
#include "base/forms/TRangeSpinBox.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/MainWindowLink.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/TStringGrid.h"
#include "model/ModelBlockSettings.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"

namespace veltrik {
namespace {

// Saves a picture of a form when VELTRIK_SCREENSHOTS names a folder.
void Screenshot(QWidget& w, const char* name)
{
    if (const char* folder = std::getenv("VELTRIK_SCREENSHOTS")) {
        w.show();
        w.grab().save(QString::fromLatin1(folder) + "/" + name + ".png");
        w.hide();
    }
}

class TDiscardLink : public IMainWindowLink {
public:
    void DiscardResults(int mode, int32_t) override { Discards.push_back(mode); }
    std::vector<int> Discards;
};

TEST(ModalForms, ModalMassTableListsEveryModeWithTheTotals)
{
    TResultatenDynamischeBerekening results;
    results.SetModeCount(2);
    results.SetFrequency(1, 1.234);
    results.SetFrequency(2, 5.5);
    const double masses[3][2] = {{0.6, 0.25}, {0.1, 0.2}, {0.0, 0.05}};
    for (int d = 1; d <= 3; ++d)
        for (int j = 1; j <= 2; ++j)
            results.SetEffectiveModalMass(d, j, masses[d - 1][j - 1]);
    TModalMassaForm form;
    form.SetResults(&results);
    form.FillGrid();
    TStringGrid& g = *form.StringGrid1;
    ASSERT_EQ(g.RowCount(), 5); // header, two modes, separator, totals
    ASSERT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.Cell(0, 1), "1");
    EXPECT_EQ(g.Cell(1, 1), "1.23");
    EXPECT_EQ(g.Cell(1, 2), "5.50");
    EXPECT_EQ(g.Cell(2, 1), "60.00%");
    EXPECT_EQ(g.Cell(2, 4), "85.00%");
    EXPECT_EQ(g.Cell(3, 4), "30.00%");
    EXPECT_EQ(g.Cell(4, 4), "5.00%");
    Screenshot(form, "ModalMassaForm");
}

TEST(ModalForms, RowsAlternateAndTheTotalsStandApart)
{
    // Mass table of two modes: header, modes 1 and 2, separator, totals (five rows).
    struct TCase {
        int Row;
        bool Fixed;
        bool Totals;
        TColor Colour;
    };
    const TCase cases[] = {
        {0, true, true, clBtnFace},  // header
        {1, true, true, clBtnFace},  // the fixed mode-number column
        {1, false, true, clWindow},  // odd row
        {2, false, true, clBtnFace}, // even row
        {3, false, true, clWindow},  // separator
        {4, false, true, clBtnFace}, // totals
        {3, false, false, clWindow}, // the damping grid has no totals: rows just alternate
        {4, false, false, clBtnFace},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ModalGridCellColour(c.Row, 5, c.Fixed, c.Totals), c.Colour) << c.Row << " " << c.Fixed << c.Totals;
    EXPECT_TRUE(ModalGridCellBold(0, 0));
    EXPECT_FALSE(ModalGridCellBold(0, 3));
    EXPECT_TRUE(ModalGridCellBold(2, 3));
}

TEST(ModalForms, ParametersFormLimitsTheModesByTheFreeDirections)
{
    test::TTempFolder folder;
    const std::string ini = folder.Path + "/Halbek.ini";
    struct TCase {
        int Free;
        int Maximum;
    };
    // As many modes as free directions (the modal run takes those that carry mass), at most 40, at least 1.
    for (const TCase& c : {TCase{0, 1}, TCase{3, 3}, TCase{12, 12}, TCase{30, 30}, TCase{400, 40}}) {
        TParametersMultiModaleAnalyseForm form(nullptr, ini, c.Free);
        EXPECT_EQ(form.UpDown1->AllowedMinimum(), 1) << c.Free;
        EXPECT_EQ(form.UpDown1->AllowedMaximum(), c.Maximum) << c.Free;
        EXPECT_EQ(form.ModeCount(), std::min(4, c.Maximum)); // the ini default 4
    }
    TParametersMultiModaleAnalyseForm form(nullptr, ini, 30);
    form.Edit8->setText("tien");
    form.Edit9->setText("0,05");
    form.Edit2->setText("x");
    EXPECT_EQ(form.MaxIterations(), 10);
    EXPECT_DOUBLE_EQ(form.Accuracy(), 0.05);
    EXPECT_DOUBLE_EQ(form.ModalDamping(), 0.4);
    form.UpDown1->setValue(7);
    form.Edit2->setText("3");
    form.FormHide();
    const TIniFile read(ini);
    EXPECT_EQ(read.ReadInteger("Options calculation engine", "Number of eigenvectors", 0), 7);
    EXPECT_EQ(read.ReadInteger("Options calculation engine", "Number of iterations for eigenvectors", 0), 10);
    EXPECT_DOUBLE_EQ(read.ReadFloat("Options calculation engine", "Modal damping", 0), 3.0);
    TParametersMultiModaleAnalyseForm again(nullptr, ini, 30);
    EXPECT_EQ(again.ModeCount(), 7);
    // A number the form refuses (beyond the 30 free directions) is not its value for the next project.
    again.UpDown1->setValue(99);
    again.FormHide();
    EXPECT_EQ(TIniFile(ini).ReadInteger("Options calculation engine", "Number of eigenvectors", 0), 7);
    again.Label3->setVisible(false);
    Screenshot(form, "ParametersMultiModaleAnalyseForm");
}

// The damping of the new modes: a text that is no number, or a damping outside 0 .. 100 %, is refused on
// OK naming the field with its range, and the form stays open until it holds one it takes.
TEST(ModalForms, ParametersFormRefusesADampingItCannotTake)
{
    test::TTempFolder folder;
    const std::string ini = folder.Path + "/Halbek.ini";
    struct TCase {
        const char* Text;
        int Message;
    };
    for (const TCase& c : {TCase{"-5", 31472}, TCase{"x", 31500}, TCase{"101", 31472}, TCase{"5", 0}}) {
        TRecordingMessageUi ui;
        TParametersMultiModaleAnalyseForm form(nullptr, ini, 30);
        form.show();
        form.Edit2->setText(c.Text);
        form.Button1->click();
        EXPECT_EQ(form.isVisible(), c.Message != 0) << c.Text;
        if (c.Message == 0) {
            EXPECT_DOUBLE_EQ(form.ModalDamping(), 0.05);
            continue;
        }
        ASSERT_EQ(ui.Shown.size(), 1u) << c.Text;
        EXPECT_EQ(ui.Shown[0].Number, c.Message) << c.Text;
        EXPECT_NE(ui.Shown[0].Text.find("Modale demping (%)"), std::string::npos) << ui.Shown[0].Text;
        form.Edit2->setText("2");
        form.Button1->click();
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_DOUBLE_EQ(TIniFile(ini).ReadFloat("Options calculation engine", "Modal damping", 0), 5.0);
}

TEST(ModalForms, DampingGridTakesOnlyRealChanges)
{
    TDiscardLink link;
    IMainWindowLink* previous = SetMainWindowLink(&link);
    const std::vector<double> saved = ModalDampingRatios;
    ModalDampingRatios = {0.02, 0.05};
    TModaleDempingForm form;
    form.FillGrid();
    EXPECT_EQ(form.AdvStringGrid1->Cell(2, 1), "2.00");
    EXPECT_EQ(form.AdvStringGrid1->Cell(2, 2), "5.00");
    // Message: the refusal shown (0 none): a text that is no number, or a damping outside 0 .. 100 %.
    struct TCase {
        int Col, Row;
        const char* Text;
        double Expected;
        size_t Discards;
        int Message;
    };
    const TCase cases[] = {
        {2, 1, "2.0000001", 0.02, 0, 0}, // below 1e-6 after the division by 100: nothing changes
        {2, 1, "abc", 0.02, 0, 31500},   // no number
        {2, 1, "-5", 0.02, 0, 31472},    // a negative damping feeds the response
        {2, 1, "150", 0.02, 0, 31472},   {1, 1, "3", 0.02, 0, 0}, // the frequency column
        {2, 1, "3,5", 0.035, 1, 0},                               // a comma is a decimal separator
    };
    for (const TCase& c : cases) {
        TRecordingMessageUi ui;
        QString text = QString::fromLatin1(c.Text);
        form.AcceptEdit(c.Col, text, c.Row);
        EXPECT_DOUBLE_EQ(ModalDampingRatios[0], c.Expected) << c.Text;
        EXPECT_EQ(link.Discards.size(), c.Discards) << c.Text;
        if (c.Message == 0) {
            EXPECT_TRUE(ui.Shown.empty()) << c.Text;
            continue;
        }
        ASSERT_EQ(ui.Shown.size(), 1u) << c.Text;
        EXPECT_EQ(ui.Shown[0].Number, c.Message) << c.Text;
        EXPECT_NE(ui.Shown[0].Text.find("100"), std::string::npos) << ui.Shown[0].Text;
        EXPECT_EQ(text, form.AdvStringGrid1->Cell(2, 1)) << "the cell keeps its text";
    }
    Screenshot(form, "ModaleDempingForm");
    ModalDampingRatios = saved;
    SetMainWindowLink(previous);
}

} // namespace
} // namespace veltrik
