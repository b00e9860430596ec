// The material estimate of the example portal as the engineer asks for it: Show > Material estimate with
// all structures, and the calculation report as RTF with "Print quantity estimate" and "Print dimensions".
// As saved, the left beam fails its lateral-torsional buckling check, so the portal is not counted and both
// say why; with the beams held sideways every 1.5 m the design passes and the quantities are those of a
// steel table.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "design/DesignResults.h"
#include "design/DesignStatus.h"
#include "mainwindow/forms/TDlgPrint_Halbek.h"
#include "mainwindow/forms/TRamingDlg.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "report/MaterialEstimate.h"

namespace veltrik {
namespace {

constexpr int kLengthEntry = 1, kAreaEntry = 21, kWeightEntry = 26;
constexpr uint16_t kMetaPolyline = 0x0325;

// The records of function Function in the metafile embedded after the first heading Title of an RTF text;
// -1 when there is no such picture.
int PictureRecords(const std::string& Rtf, const std::string& Title, uint16_t Function)
{
    const size_t at = Rtf.find(Title);
    const size_t start = at == std::string::npos ? at : Rtf.find("{\\pict", at);
    if (start == std::string::npos)
        return -1;
    const size_t end = Rtf.find('}', start);
    // The picture's data: the hexadecimal digits after its control words.
    size_t data = Rtf.find_first_of(" \r\n", Rtf.find("\\pic", start + 5));
    std::vector<uint8_t> bytes;
    int high = -1;
    for (size_t i = data; i < end; ++i) {
        const char c = Rtf[i];
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(high * 16 + v));
        high = -1;
    }
    const auto word = [&](size_t p) { return p + 1 < bytes.size() ? bytes[p] | bytes[p + 1] << 8 : 0; };
    size_t p = bytes.size() >= 4 && word(0) == 0xCDD7 && word(2) == 0x9AC6 ? 22 : 0; // the placeable header
    p += 18; // the metafile header
    int count = 0;
    while (p + 6 <= bytes.size()) {
        const uint32_t words = static_cast<uint32_t>(word(p) | word(p + 2) << 16);
        if (words == 0)
            break;
        count += word(p + 4) == Function ? 1 : 0;
        p += 2 * static_cast<size_t>(words);
    }
    return count;
}

class MaterialEstimatePath : public test::TMainWindowFixture {
protected:
    void OpenPortal()
    {
        OpenExampleCopy("portal.hqx");
        ASSERT_EQ(BarCount, 5);
        ASSERT_TRUE(ResultsAvailable);
        // Lengths in m, weights in kg, surfaces in m², as a quantity list is read.
        for (const auto& [entry, choice, decimals] : {std::tuple{kLengthEntry, 3, 1}, std::tuple{kWeightEntry, 1, 1},
                                                       std::tuple{kAreaEntry, 3, 2}}) {
            UnitTable[entry].Choice = choice;
            UnitTable[entry].Decimals = decimals;
        }
        LoadUnitLabels();
    }
    // The calculation report as RTF with the quantity estimate and the dimensions ticked.
    std::string ReportRtf()
    {
        const std::string file = Dir.File("report.rtf");
        TScriptedFileDialogs files;
        test::WithModalDialog(
            [&](QWidget* w) {
                auto* d = qobject_cast<TDlgPrint_Halbek*>(w);
                ASSERT_NE(d, nullptr);
                d->findChild<QCheckBox*>("CheckBox3")->setChecked(true);
                d->findChild<QCheckBox*>("CheckBox5")->setChecked(true);
                files.Choose(file, 1);
                d->ExportRtf();
            },
            [this] { Window->MenuClick("ID_12915"); }, 5000);
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Text(int Number) { return GetLanguageText(0, Number, CurrentLanguage); }
    // The window as the engineer sees it, kept where VELTRIK_SCREENSHOT_DIR says.
    static void Shot(QWidget& W, const QString& Name)
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        W.show();
        QApplication::processEvents();
        if (!folder.isEmpty())
            W.grab().save(folder + "/" + Name + ".png");
    }

    TRecordingMessageUi Messages;
};

TEST_F(MaterialEstimatePath, APortalWhoseBeamFailsIsLeftOutAndTheEstimateSaysWhy)
{
    OpenPortal();
    std::string failing;
    ListFailingBars(failing);
    ASSERT_EQ(failing, "4"); // lateral-torsional buckling over the middle column

    TRamingDlg dialog;
    const TEstimateGrid grid = dialog.Grid();
    ASSERT_EQ(grid.size(), 2u); // the header and one empty row: nothing counted
    EXPECT_EQ(grid[1], std::vector<std::string>(6));
    const std::string why = FormatCheckedArguments(Text(kEstimateDesignFailsText), {"Structure 1", "4"});
    EXPECT_FALSE(dialog.LeftOutLabel->isHidden());
    EXPECT_EQ(dialog.LeftOutLabel->text().toStdString(), why);
    Shot(dialog, "material-estimate-left-out");

    const std::string rtf = ReportRtf();
    EXPECT_EQ(rtf.find(Text(610)), std::string::npos);
    EXPECT_NE(rtf.find(why), std::string::npos);
}

TEST_F(MaterialEstimatePath, APortalThatPassesItsDesignIsCountedAtItsHandValues)
{
    OpenPortal();
    // Purlins every 1.5 m hold the beams' compression flanges: the beams pass.
    for (int32_t b = 4; b <= 5; ++b) {
        BarTable[b]->LateralLengthPositive = 1.5;
        BarTable[b]->LateralLengthNegative = 1.5;
    }
    ClearDesignResults(false);
    Window->MenuClick("ID_13310"); // F3
    ASSERT_TRUE(MemberChecksDone);
    ASSERT_FALSE(AnyBarFailsDesign());

    TRamingDlg dialog;
    EXPECT_TRUE(dialog.LeftOutLabel->isHidden());
    Shot(dialog, "material-estimate-counted");
    const TEstimateGrid grid = dialog.Grid();
    ASSERT_EQ(grid.size(), 4u); // header, the two sections, one total for S235
    // By hand, from a steel table: HEA 200 A = 53.8 cm², 42.3 kg/m, 1.136 m²/m; IPE 300 A = 53.8 cm²,
    // 42.2 kg/m, 1.160 m²/m; three 4 m columns and two 6 m beams, steel 7850 kg/m³:
    // 12 m x 53.83e-4 m² x 7850 = 507.1 kg (12 x 42.3 = 507.6), 12 m x 53.81e-4 x 7850 = 506.9 kg (506.4),
    // 12 x 1.136 = 13.63 m², 12 x 1.160 = 13.92 m².
    struct TRow {
        const char* Section;
        double Kg, Surface;
    };
    const TRow rows[2] = {{"HEA 200", 507.1, 13.63}, {"IPE 300", 506.9, 13.92}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].Section);
        const std::vector<std::string>& row = grid[static_cast<size_t>(i + 1)];
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], "Structure 1");
        EXPECT_EQ(row[1], "S235");
        EXPECT_EQ(row[2], rows[i].Section);
        EXPECT_EQ(row[3], "12.0");
        EXPECT_NEAR(TextToReal(row[4]), rows[i].Kg, 1.0);
        EXPECT_NEAR(TextToReal(row[5]), rows[i].Surface, 0.02);
    }
    const std::vector<std::string>& total = grid[3];
    EXPECT_EQ(total[0], Text(628));
    EXPECT_EQ(total[1], "S235");
    EXPECT_NEAR(TextToReal(total[4]), 507.1 + 506.9, 2.0);
    EXPECT_NEAR(TextToReal(total[5]), 13.63 + 13.92, 0.03);

    const std::string rtf = ReportRtf();
    const size_t estimate = rtf.find(Text(610));
    ASSERT_NE(estimate, std::string::npos);
    EXPECT_NE(rtf.find("HEA 200", estimate), std::string::npos);
    EXPECT_NE(rtf.find(grid[1][4], estimate), std::string::npos);
    // The dimensions: the design drawing under its title, which names the sections it shows, with the
    // outline of each bar's section sketched on the bar (one polyline each); the geometry picture sketches
    // none.
    EXPECT_EQ(PictureRecords(rtf, "Structure 1: " + GetIndexedText(35100 / 50, 35100 % 50), kMetaPolyline), 5);
    EXPECT_EQ(PictureRecords(rtf, "Structure 1: " + GetIndexedText(7501 / 50, 7501 % 50), kMetaPolyline), 0);
}

} // namespace
} // namespace veltrik
