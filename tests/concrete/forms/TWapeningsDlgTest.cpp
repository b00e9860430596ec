#include "concrete/forms/TWapeningsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "TestEnvironment.h"
#include "analysis/ResultWorkArrays.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/StationDesign.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "platform/HelpViewer.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

using namespace rebarfield;

class WapeningsDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaultUnits();
        UnitTable[30].Choice = 1; // mm
        UnitTable[42].Choice = 1; // mm²
        UnitTable[43].Choice = 1; // mm²/m
        LoadUnitLabels();
        UnitTable[42].Decimals = 1;
        UnitTable[43].Decimals = 1;
        FSavedCode = DesignCodeNumber;
        DesignCodeNumber = 10;
        ApplyConcreteDesignValues(30, 500, 40);
    }
    void TearDown() override
    {
        DesignCodeNumber = FSavedCode;
        ResetConcreteDesignSettings();
        ResetUnitTable();
    }

    // A 300 x 500 rectangle, 3 m long, cover 40, with the requirement given.
    static void Fill(TWapeningsDlg& d, double AsTop, double AsBottom, double AsSide, double AsStirrups)
    {
        d.Shape = 1;
        d.Width = 300;
        d.Depth = 500;
        d.Cover = 40;
        d.Length = 3;
        d.AsTop = AsTop;
        d.AsBottom = AsBottom;
        d.AsSide = AsSide;
        d.AsStirrups = AsStirrups;
        d.VMax = 50;
    }
    static std::string Item(TWapeningsDlg& d, int n)
    {
        std::string s;
        d.GetATItem(n, s);
        return s;
    }
    static void Type(TWapeningsDlg& d, int n, const char* text)
    {
        qobject_cast<QLineEdit*>(d.DialogItem(n))->setText(text);
    }

    int16_t FSavedCode = 0;
};

TEST_F(WapeningsDlg, ZerosOpenWithTheProposals)
{
    TWapeningsDlg d;
    Fill(d, 1000, 600, 100, 300);
    d.show();
    QApplication::processEvents();
    // The bar arrangement's own proposal for the same requirement.
    int32_t d1 = 0, c1 = 0, d2 = 0, c2 = 0, d3 = 0, c3 = 0;
    ArrangeLayerBars(1, d1, c1, 1000, 300, 500, 40, d2, c2, d3, c3, false);
    EXPECT_EQ(d.Diam[0][0], d1);
    EXPECT_EQ(d.Count[0][0], c1);
    EXPECT_EQ(Item(d, 3), std::to_string(c1));
    EXPECT_EQ(Item(d, 4), std::to_string(d1));
    EXPECT_GT(d.Count[1][0], 0);
    EXPECT_GT(d.StirrupDiam, 0);
    EXPECT_GT(d.StirrupSpacing, 0);
    EXPECT_TRUE(d.PageControl()->isTabVisible(3));
    EXPECT_EQ(Item(d, 14), "mm²");
    d.close();
}

TEST_F(WapeningsDlg, FOneOpensItsHelpFromAnyField)
{
    const int language = CurrentLanguage;
    CurrentLanguage = lngFrench;
    TRecordingHelpViewer viewer;
    TWapeningsDlg d;
    Fill(d, 1000, 600, 100, 300);
    d.show();
    QApplication::processEvents();
    auto* edit = qobject_cast<QLineEdit*>(d.DialogItem(3));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_EQ(viewer.Requests.size(), 1u);
    EXPECT_EQ(viewer.Requests[0].Topic, "Section440");
    EXPECT_TRUE(d.isVisible()); // the key pressed no button
    d.close();
    CurrentLanguage = language;
}

TEST_F(WapeningsDlg, TopPageShowsPlacedAndMissingSteel)
{
    TWapeningsDlg d;
    Fill(d, 1000, 0, 0, 0);
    TReinforcementRecord r{};
    r.SetField(TopDiam1, 25);
    r.SetField(TopCount1, 2);
    r.SetField(TopDiam2, 8);
    r.SetField(TopCount2, 1);
    d.SetRecord(r);
    d.show();
    d.PageControl()->setCurrentIndex(0);
    QApplication::processEvents();
    // 2 x 490.87 = 981.7, 50.3, nothing in the second layer; 1032.0 placed, 32.0 more than required: nothing
    // is still to provide (never a negative amount).
    EXPECT_EQ(Item(d, 9), "981.7");
    EXPECT_EQ(Item(d, 10), "50.3");
    EXPECT_EQ(Item(d, 11), "0.0");
    EXPECT_EQ(Item(d, 12), "1032.0");
    EXPECT_EQ(Item(d, 13), "0.0");
    // Without the 8 mm bar 981.7 is placed: 1000 - 981.7 = 18.3 still to provide.
    Type(d, 6, "0");
    EXPECT_EQ(Item(d, 12), "981.7");
    EXPECT_EQ(Item(d, 13), "18.3");
    Type(d, 6, "8");
    // A change shows at once and is in the fields.
    Type(d, 7, "2");
    Type(d, 8, "20");
    // 2 x 314.16 x (500 - 80) / (500 - 40) = 573.7
    EXPECT_EQ(Item(d, 11), "573.7");
    EXPECT_EQ(d.Count[0][2], 2);
    d.close();
}

TEST_F(WapeningsDlg, StirrupPageProvidesAreaPerMetre)
{
    TWapeningsDlg d;
    Fill(d, 0, 0, 0, 500);
    TReinforcementRecord r{};
    r.SetField(StirrupDiam, 8);
    r.SetField(StirrupCount, 1);
    r.SetStirrupSpacing(150);
    d.SetRecord(r);
    d.show();
    d.PageControl()->setCurrentIndex(3);
    QApplication::processEvents();
    // 1 x 1000 x 2 x 50.27 / 150 = 670.2 mm²/m.
    EXPECT_EQ(Item(d, 212), "670.2");
    EXPECT_EQ(Item(d, 213), "0.0"); // 170.2 more than the 500 required
    // 1 x 1000 x 2 x 50.27 / 250 = 402.1 provided: 500 - 402.1 = 97.9 still to provide.
    Type(d, 205, "250");
    EXPECT_EQ(Item(d, 212), "402.1");
    EXPECT_EQ(Item(d, 213), "97.9");
    Type(d, 204, "0");
    EXPECT_EQ(Item(d, 206), "?");
    EXPECT_EQ(Item(d, 207), "?");
    d.close();
}

TEST_F(WapeningsDlg, SlabHidesTheSideAndStirrupPages)
{
    TWapeningsDlg d;
    d.Settings.Ctx.ConcreteSlab = true;
    Fill(d, 500, 500, 0, 0);
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(d.PageControl()->isTabVisible(2));
    EXPECT_FALSE(d.PageControl()->isTabVisible(3));
    EXPECT_TRUE(d.PageControl()->isTabVisible(0));
    EXPECT_EQ(d.StirrupCount, 0);
    EXPECT_EQ(d.StirrupSpacing, 0.0);
    d.close();
}

TEST_F(WapeningsDlg, CancelLeavesTheRecordAndOkTakesTheBars)
{
    for (const char* button : {"ID_2", "ID_1"}) {
        TReinforcementRecord r{};
        r.SetAsStirrups(300);
        const TReinforcementRecord before = r;
        QTimer::singleShot(0, [button] {
            auto* d = qobject_cast<TWapeningsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->findChild<QPushButton*>(button)->click();
        });
        const bool ok = ShowReinforcementDialog(0, r, 1000, 600, 0, 300, 50, 0, 300, 500, 40, 3);
        if (std::string(button) == "ID_2") {
            EXPECT_FALSE(ok);
            EXPECT_EQ(r, before);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_GT(r.Field(TopCount1), 0);
            EXPECT_EQ(r.AsStirrups(), 300.0);
        }
    }
}

TEST_F(WapeningsDlg, OnlyADesignedRectangularOrRoundConcreteBarOpensIt)
{
    ResetStructureModel();
    using R = TFixedSectionRecord;
    for (int b = 1; b <= 2; ++b) {
        auto* bar = new TBarRecord();
        byteimage::Put(bar->Section.Bytes, R::kShape, static_cast<int16_t>(b == 1 ? 2 : 1));
        byteimage::Put(bar->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, static_cast<int16_t>(b == 1 ? 2 : 1));
        byteimage::PutReal48(bar->Section.Bytes, R::kDimensions, DoubleToReal48(300));
        byteimage::PutReal48(bar->Section.Bytes, R::kDimensions + 6, DoubleToReal48(500));
        BarTable[++BarCount] = bar;
    }
    AllocateResultWorkArrays(BarCount);
    IBarReinforcementResults* previous = SetBarReinforcementResults(nullptr);
    InstallBarReinforcementValidity();
    // Anything that opened would be closed at once and fail the test.
    bool opened = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* w = QApplication::activeModalWidget()) {
            opened = true;
            w->close();
        }
    });
    timer.start(10);
    TReinforcementRecord r{};
    EXPECT_FALSE(EditBarReinforcement(1, r)); // a T section
    EXPECT_FALSE(EditBarReinforcement(2, r)); // steel
    EXPECT_FALSE(EditBarReinforcement(3, r)); // no such bar
    EXPECT_FALSE(opened);
    SetBarReinforcementResults(previous);
    FreeResultWorkArrays();
    ResetStructureModel();
}

TEST_F(WapeningsDlg, TheLanguageFileTranslatesItsTexts)
{
    test::TTempFolder folder;
    const std::string savedFolder = PreferenceFolder;
    const int savedLanguage = CurrentLanguage;
    TWapeningsDlg d;
    Fill(d, 1000, 0, 0, 0);
    // The fixed texts are reached by their names; find the name of the top page's "Geplaatst =".
    QString placed;
    for (QLabel* l : d.PageControl()->widget(0)->findChildren<QLabel*>())
        if (l->text() == "Geplaatst =")
            placed = l->objectName();
    ASSERT_FALSE(placed.isEmpty());
    auto line = [](const std::string& name, const char* dutch, const char* english) {
        return "WapeningsDlg|" + name + "\tCaption\t" + dutch + "\t*\t*\t" + english + "\t*\t*\t*\t*\t*\t*\r\n";
    };
    std::ofstream(folder.File("TaalStr.Txt"), std::ios::binary)
        << "WapeningsDlg|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
        << line("WapeningsDlg", "Wapeningskeuze", "Choice of reinforcement") << line("TabSheet1", "Boven", "Top")
        << line(placed.toStdString(), "Geplaatst =", "Placed =");
    PreferenceFolder = folder.Path;
    CurrentLanguage = 4;
    d.PageControl()->setCurrentIndex(0);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle().toStdString(), "Choice of reinforcement");
    EXPECT_EQ(d.PageControl()->tabText(0).toStdString(), "Top");
    EXPECT_EQ(d.findChild<QLabel*>(placed)->text().toStdString(), "Placed =");
    if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty())
        d.grab().save(shots + "/reinforcement-dialog-translated.png");
    d.close();
    PreferenceFolder = savedFolder;
    CurrentLanguage = savedLanguage;
    EXPECT_EQ(d.PageControl()->tabText(1).toStdString(), "Onder"); // not in the file: Dutch stays
    EXPECT_EQ(Item(d, 17), "mm²");
}

TEST_F(WapeningsDlg, TheSketchIsDrawnInItsOwnPixelsWhateverTheDeviceWasSetUpFor)
{
    TWapeningsDlg d;
    Fill(d, 1000, 600, 0, 300);
    d.show();
    QApplication::processEvents();
    const double savedScale = DeviceScale;
    const TPoint savedOrigin = DeviceOrigin;
    auto sketch = [&](double scale, TPoint origin) {
        DeviceScale = scale;
        DeviceOrigin = origin;
        const QImage image = d.PaintBox()->grab().toImage();
        EXPECT_EQ(DeviceScale, scale);
        EXPECT_EQ(DeviceOrigin.X, origin.X);
        return image;
    };
    const QImage screen = sketch(1, {});
    int dark = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            dark += qGray(screen.pixel(x, y)) < 100;
    EXPECT_GT(dark, 300); // the outline, the stirrup and the bars
    // What a printed page (600 dpi) or a device never started leaves behind changes nothing.
    EXPECT_EQ(sketch(6.25, {120, 80}), screen);
    EXPECT_EQ(sketch(0, {}), screen);
    DeviceScale = savedScale;
    DeviceOrigin = savedOrigin;
    d.close();
}

} // namespace
} // namespace veltrik
