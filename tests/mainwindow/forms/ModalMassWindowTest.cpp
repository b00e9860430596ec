// The modes of a timber beam and the modal-mass window, which names what the masses of the modes are made
// of: the period of the first mode depends on them as much as on the stiffness.
//
// A C24 beam 100 x 200 mm (EN 338: E0,mean = 11 000 N/mm2, mean density 420 kg/m3, 8.4 kg/m), simply
// supported over L = 5 m in ten bars, under an imposed load of 3 kN/m. By hand, T1 = 2 L^2 / pi x
// sqrt(m / E I) with E I = 1.1e10 N/m2 x 6.667e-5 m4 = 733 333 N m2:
// - self weight alone: m = 8.4 kg/m, T1 = 15.915 x sqrt(8.4 / 733 333) = 0.0539 s;
// - EN 1998-1 3.2.4, G + psi_E Q with psi_E = phi psi2 = 0.8 x 0.3 = 0.24: m = 8.4 + 0.24 x 3000 / 9.80665
//   = 8.4 + 73.42 = 81.82 kg/m, T1 = 15.915 x sqrt(81.82 / 733 333) = 0.168 s.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "EnglishTexts.h"
#include "analysis/forms/TModalForms.h"
#include "base/forms/TStringGrid.h"
#include "input/LoadGroupDialogData.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {
namespace {

constexpr double kSpan = 5.0;                             // m
constexpr double kTimberE = 1.1e7;                        // kN/m2
constexpr double kTimberMassPerLength = 420 * 0.02;       // kg/m
constexpr double kStrongI = 100.0 * 200 * 200 * 200 / 12; // mm4, bending in the plane XY
constexpr double kImposed = 3.0;                          // kN/m
constexpr double kPi = 3.14159265358979323846;

class ModalMassWindowTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        FFactors = MassFactors;
        FExcluded = MassExcluded;
        FRule = MassRuleMode;
    }
    void TearDown() override
    {
        MassFactors = FFactors;
        MassExcluded = FExcluded;
        MassRuleMode = FRule;
        for (LastCC& e : LoadGroupTable)
            e = LastCC();
        AnalysisDriverTest::TearDown();
    }
    // The beam in ten bars along x, pinned at x = 0 and on a roller at x = L, with the imposed load in group 2.
    static void BuildTimberBeam()
    {
        constexpr int kBars = 10;
        for (int i = 0; i <= kBars; ++i)
            AddModelNode(kSpan * i / kBars, 0, 0);
        for (int k : {0, 1, 2})
            NodeTable[1]->Support[k] = SupportRestrained;
        for (int k : {1, 2})
            NodeTable[kBars + 1]->Support[k] = SupportRestrained;
        TTestSection s;
        s.Name = "C24 100x200";
        s.A = 20000;
        s.Iy = kStrongI;
        s.Iz = 200.0 * 100 * 100 * 100 / 12;
        s.It = 4.58e7;
        s.E = kTimberE;
        s.G = kTimberMassPerLength * 9.80665 / 1000 * 100; // stored weight: kN/m x 100
        for (int i = 1; i <= kBars; ++i)
            AddBarLoad(AddBar(i, i + 1, s), 2, 'Y', 0, 0, kImposed, kImposed);
    }
    static TAnalysisRequest DynamicHeadless()
    {
        TAnalysisRequest r = Headless();
        r.Dynamic = true;
        r.DefaultEigenvectorCount = 2;
        return r;
    }
    static double HandPeriod(double MassPerLength)
    {
        const double EI = kTimberE * kStrongI * 1e-12 * 1000; // N m2
        return 2 * kSpan * kSpan / kPi * std::sqrt(MassPerLength / EI);
    }

private:
    std::array<double, LoadGroupTableSize> FFactors{};
    std::array<uint8_t, LoadGroupTableSize> FExcluded{};
    int32_t FRule = 0;
};

TEST_F(ModalMassWindowTest, TheWindowNamesTheMassesOfTheTimberBeamsPeriod)
{
    const TEnglishTexts english;
    BuildTimberBeam();
    LoadGroupTable[0].SetName("Self weight");
    LoadGroupTable[2].SetName("Imposed");
    LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupTable[2].Psi2 = 0.3;
    MassRuleMode = scEN1998;
    MassFactors[0] = 1.0;
    MassFactors[2] = 0.8; // phi of EN 1998-1 4.2.4
    AddCombination("G", {{0, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);

    struct TCase {
        const char* Name;
        bool ImposedLeftOut;
        double MassPerLength; // kg/m, by hand
        double Period;        // s, by hand
        std::string Masses;
    } cases[] = {
        {"self weight and 0.24 x the imposed load", false, 81.82, 0.168, "Masses: Self weight + 0.24 x Imposed"},
        {"the imposed load left out of the masses", true, 8.4, 0.0539, "Masses: Self weight"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
        groups.Rows[2].MassExcluded = c.ImposedLeftOut;
        ApplyLoadGroupDialogData(groups);
        EXPECT_NEAR(kTimberMassPerLength + (c.ImposedLeftOut ? 0 : 0.24 * kImposed * 1000 / 9.80665), c.MassPerLength,
                    0.01);
        EXPECT_NEAR(HandPeriod(c.MassPerLength), c.Period, 0.0005);
        Ui.Clear();
        RunAnalysis(DynamicHeadless());
        for (const auto& shown : Ui.Shown)
            ADD_FAILURE() << "message " << shown.Number << " " << shown.Text;
        ASSERT_TRUE(ResultsAvailable);
        const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
        ASSERT_GE(dynamic.ModeCount(), 1);
        EXPECT_NEAR(1.0 / dynamic.GetFrequency(1), c.Period, 0.003 * c.Period);

        // The window as the main window's modal-mass button shows it.
        TModalMassaForm form;
        form.UseModelResults();
        form.FillGrid(false);
        EXPECT_NEAR(form.StringGrid1->Cell(1, 1).toDouble(), 1.0 / c.Period, 0.01 / c.Period + 0.005);
        EXPECT_TRUE(form.LabelMasses->isVisibleTo(&form));
        EXPECT_EQ(form.LabelMasses->text().toStdString(), c.Masses);
        if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
            form.show();
            QApplication::processEvents();
            form.grab().save(QString::fromUtf8(shots) +
                             (c.ImposedLeftOut ? "/modal-masses-G.png" : "/modal-masses-G+Q.png"));
        }
    }
}

// The window names the spectrum of the project's seismic code under every code: ENV 1998-1, the default,
// gives another base shear than EN 1998-1, whose type no field sets.
TEST_F(ModalMassWindowTest, TheWindowNamesTheSpectrumOfTheSeismicCode)
{
    const TEnglishTexts english;
    const int32_t code = SeismicCode;
    const struct {
        int32_t Code;
        const char* Note;
    } cases[] = {
        {scEN1998, "EN 1998-1 spectrum: Type 2 (the type cannot be entered here)."},
        {scENV1998, "ENV 1998-1 design spectrum."},
        {scPS92, "PS 92 design spectrum."},
        {scASCE710, "ASCE 7-10 design spectrum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Note);
        SeismicCode = c.Code;
        TModalMassaForm form;
        const auto* note = form.findChild<QLabel*>("LabelSpectrumType");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text().toStdString(), c.Note);
    }
    SeismicCode = code;
}

} // namespace
} // namespace veltrik::test
