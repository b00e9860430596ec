#include "input/forms/TDlgID_1010.h"
#include "input/forms/TDlgID_1020.h"
#include "input/forms/TDlgID_1022_Halbek.h"
#include "input/forms/TDlgID_1032.h"
#include "input/forms/TDlgLastenDaling.h"
#include "input/forms/LoadDialogParts.h"
#include "input/forms/LoadPaletteActions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

#include "LoadFormsFixture.h"
#include "model/BarLoadTransfer.h"
#include "TestEnvironment.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

class LoadDialogsTest : public test::LoadFormsFixture {
protected:
    void SetUp() override
    {
        LoadFormsFixture::SetUp();
        ResetModelBlockSettings();
        for (int v = 0; v < 3; ++v)
            ModelViewState.ViewProjectionTypes[v] = 3;
    }
    void TearDown() override
    {
        ResetModelBlockSettings();
        LoadFormsFixture::TearDown();
    }
};

TEST_F(LoadDialogsTest, PointLoadDistanceBeyondTheShortestBarIsRefused)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    TDlgID_1020 d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Puntlasten op staven");
    EXPECT_EQ(Text(&d, 9), "L/2");
    EXPECT_EQ(d.Direction(), 2);
    Type(&d, 9, "700"); // 7 m on a 6 m bar
    Messages.Clear();
    Click(&d, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Messages.Beeps, 1);
    EXPECT_EQ(BarTable[bar]->LoadChain[0], nullptr);
    Type(&d, 9, "L/");
    Click(&d, 1);
    EXPECT_TRUE(d.isVisible());
    Type(&d, 9, "600");
    Click(&d, 1);
    EXPECT_FALSE(d.isVisible());
    const auto items = test::BarLoads(bar, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(LoadValue(items[0], 1), 6);
    EXPECT_EQ(LoadValue(items[0], 2), -1);
    EXPECT_NEAR(LoadValue(items[0], 4), 10, 1e-9); // the starting magnitude, 10 kN
}

TEST_F(LoadDialogsTest, PointLoadDirectionsFollowViewTwo)
{
    FlaggedBar(0, 0, 6, 0);
    struct Case {
        int type;
        bool xShown, yShown;
        int direction;
    };
    for (const Case& c : {Case{3, true, true, 2}, Case{2, false, true, 2}, Case{6, true, false, 1}}) {
        SCOPED_TRACE(c.type);
        ModelViewState.ViewProjectionTypes[1] = c.type;
        TDlgID_1020 d;
        EXPECT_EQ(d.DialogItem(5)->isHidden(), !c.xShown);
        EXPECT_EQ(d.DialogItem(6)->isHidden(), !c.yShown);
        EXPECT_EQ(d.Direction(), c.direction);
        EXPECT_TRUE(d.DialogItem(15)->isEnabled());
    }
    ModelViewState.ViewProjectionTypes[1] = 3;
    TDlgID_1020 d;
    d.show();
    Click(&d, 7);
    EXPECT_EQ(d.Direction(), 3);
    EXPECT_FALSE(d.DialogItem(15)->isEnabled());
    Click(&d, 1);
    EXPECT_EQ(BarTable[1]->LoadChain[0]->Kind, 'm');
}

TEST_F(LoadDialogsTest, GlobalLineLoadDialog)
{
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    TDlgID_1022_Halbek d;
    test::LoadFormsFixture::Shot(&d, "TDlgID_1022_Halbek");
    d.show();
    // Side 1 is copied into side 2 while typing.
    Type(&d, 8, "-3");
    EXPECT_EQ(Text(&d, 9), "-3");
    // The distances must leave part of the shortest bar loaded: 2 m + 2 m on a 4 m bar is refused.
    Type(&d, 10, "200");
    Type(&d, 11, "200");
    Click(&d, 1);
    EXPECT_TRUE(Messages.WasShown(162));
    EXPECT_TRUE(d.isVisible());
    Type(&d, 11, "100");
    Click(&d, 22);
    Click(&d, 1);
    EXPECT_FALSE(d.isVisible());
    const auto items = test::BarLoads(bar, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Kind, 'y');
    EXPECT_NEAR(LoadValue(items[0], 1), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 2), 1, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 3), -3, 1e-12);
    EXPECT_EQ(UndoActionCode, 23);
}

// Both line-load dialogs refuse OK alike: a field that is no number, or distances from the ends that
// leave nothing of the shortest loaded bar (4 m here); the dialog stays open and nothing is added.
TEST_F(LoadDialogsTest, LineLoadDialogsRefuseANonNumberAndDistancesLongerThanTheBar)
{
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    struct Case {
        const char* What;
        int First; // the first intensity item of the dialog
        bool Local;
        const char* A1;
        const char* A2;
        int Message;
    } cases[] = {
        {"global, not a number", 8, false, "100", "x", 129}, {"global, 2 m + 2 m", 8, false, "200", "200", 162},
        {"local, not a number", 9, true, "x", "100", 129},   {"local, 3 m + 1 m", 9, true, "300", "100", 162},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Messages.Clear();
        std::unique_ptr<TMyDialog> d;
        if (c.Local)
            d = std::make_unique<TDlgID_1032>();
        else
            d = std::make_unique<TDlgID_1022_Halbek>();
        d->show();
        Type(d.get(), c.First, "-3");
        Type(d.get(), c.First + 2, c.A1);
        Type(d.get(), c.First + 3, c.A2);
        Click(d.get(), 1);
        EXPECT_TRUE(Messages.WasShown(c.Message));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(BarTable[bar]->LoadChain[0], nullptr);
    }
}

TEST_F(LoadDialogsTest, ZeroIntensitiesAddNothingGloballyButAnItemLocally)
{
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    {
        TDlgID_1022_Halbek d;
        d.show();
        Type(&d, 8, "0");
        Click(&d, 1);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(BarTable[bar]->LoadChain[0], nullptr);
    }
    {
        TDlgID_1032 d;
        d.show();
        Type(&d, 9, "0");
        EXPECT_EQ(Text(&d, 10), "0");
        Click(&d, 1);
        EXPECT_FALSE(d.isVisible());
        ASSERT_NE(BarTable[bar]->LoadChain[0], nullptr);
        EXPECT_EQ(BarTable[bar]->LoadChain[0]->Kind, 'W');
        EXPECT_NE(AnalyseModel->LoadDescent().BarEntry(bar, 1, 1), nullptr);
    }
}

// What each field of the node and local line-load dialogs becomes in the load item OK adds.
TEST_F(LoadDialogsTest, NodeLoadAndLocalLineLoadCarryTheirFields)
{
    AddModelNode(0, 0, 0);
    NodeTable[1]->Selected[1] = 1;
    {
        TDlgID_1010 d;
        d.show();
        Type(&d, 6, "2");
        Type(&d, 7, "-3");
        Type(&d, 8, "4");
        Click(&d, 1);
        EXPECT_FALSE(d.isVisible());
    }
    const TNodeLoadItem* force = NodeTable[1]->LoadChain[0];
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->Kind, 'p');
    EXPECT_EQ(Real48ToDouble(force->ValueX), 2);
    EXPECT_EQ(Real48ToDouble(force->ValueY), -3);
    ASSERT_NE(force->Next, nullptr);
    EXPECT_EQ(force->Next->Kind, 'm');
    EXPECT_EQ(Real48ToDouble(force->Next->ValueZ), 4);

    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    {
        TDlgID_1032 d;
        d.show();
        Click(&d, 7); // out of the bar's plane
        Type(&d, 9, "2");
        Type(&d, 10, "4");
        Type(&d, 11, "50");
        Type(&d, 12, "100");
        Click(&d, 1);
        EXPECT_FALSE(d.isVisible());
    }
    const auto items = test::BarLoads(bar, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Kind, 'U');
    EXPECT_NEAR(LoadValue(items[0], 1), 0.5, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 2), 1, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 3), 2, 1e-12);
    EXPECT_NEAR(LoadValue(items[0], 4), 4, 1e-12);
}

TEST_F(LoadDialogsTest, NodeMomentWithTheZAxisReversed)
{
    AddModelNode(0, 0, 0);
    NodeTable[1]->Selected[1] = 1;
    Instellingen->GlobaleAs().SetZSign(-1);
    TDlgID_1010 d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Puntlasten op knopen");
    Type(&d, 8, "3");
    Click(&d, 1);
    EXPECT_FALSE(d.isVisible());
    ASSERT_NE(NodeTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(NodeTable[1]->LoadChain[0]->Kind, 'm');
    EXPECT_EQ(Real48ToDouble(NodeTable[1]->LoadChain[0]->ValueZ), -3);
    EXPECT_EQ(NodeTable[1]->LoadChain[0]->Next, nullptr);
    Instellingen->GlobaleAs().SetZSign(1);
}

TEST_F(LoadDialogsTest, NodeLoadFromALoadDescent)
{
    test::TTempFolder prefs;
    const std::string saved = PreferenceFolder;
    PreferenceFolder = prefs.Path;
    AddModelNode(0, 0, 0);
    NodeTable[1]->Selected[1] = 1;
    TDlgID_1010 d;
    d.show();
    // In the load-descent dialog: a concrete block 2 m × 1 m × 0.5 m of the library's first material
    // (2500 kg/m³, 24.516625 kN/m³) weighs 24.516625 kN.
    QTimer::singleShot(0, [] {
        auto* ld = qobject_cast<TDlgLastenDaling*>(QApplication::activeModalWidget());
        ASSERT_NE(ld, nullptr);
        ld->Behandel(24); // the first library row is current
        auto& c = const_cast<TLoadDescentComposition&>(ld->Composition());
        c.SetCell(0, TLoadDescentComposition::ColLength, FormatQuantity(10001, 2));
        c.SetCell(0, TLoadDescentComposition::ColWidth, FormatQuantity(10001, 1));
        c.SetCell(0, TLoadDescentComposition::ColHeight, FormatQuantity(10001, 0.5));
        ld->Behandel(1);
    });
    Click(&d, 23);
    EXPECT_EQ(Text(&d, 7).toStdString(), TLoadDescentComposition::ResultText(10011, 24.516625));
    EXPECT_FALSE(d.DialogItem(7)->isEnabled());
    Click(&d, 1);
    ASSERT_NE(NodeTable[1]->LoadChain[0], nullptr);
    // The node gets the weight the descent computed, not the rounded text of its field.
    EXPECT_NEAR(Real48ToDouble(NodeTable[1]->LoadChain[0]->ValueY), 24.516625, 1e-9);
    const TLastendaling* entry = AnalyseModel->LoadDescent().NodeEntry(1, 1, 1);
    ASSERT_NE(entry, nullptr);
    TBelastingLastendaling r;
    entry->GetRecord(1, r);
    EXPECT_EQ(r.Name, "Gewapend beton");
    EXPECT_NEAR(r.Height(), 0.5, 1e-12);
    EXPECT_EQ(r.DistributionLength(), 0); // a point load
    PreferenceFolder = saved;
}

// A line load from a load descent is the value the descent computed, whatever its field shows. Roof
// covering of 50 kg/m2 is 50 * 0.001 * 9.80665 = 0.4903325 kN/m2; over 5 m x 4 m it weighs 9.80665 kN,
// spread over the 5 m bar 1.96133 kN/m (the field would have read "2.0" with one decimal); a strip 0.04 m
// wide weighs 0.0980665 kN, 0.0196133 kN/m, which one decimal would have shown as 0.0 and stored nothing.
TEST_F(LoadDialogsTest, ALineLoadFromALoadDescentIsTheComputedValue)
{
    test::TTempFolder prefs;
    const std::string saved = PreferenceFolder;
    PreferenceFolder = prefs.Path;
    {
        std::ofstream f(prefs.Path + "Lastendaling.txt");
        f << "Dakbedekking\n0\n50\n";
    }
    struct TCase {
        const char* name;
        double width, perMetre;
    };
    for (const TCase& c : {TCase{"a roof 4 m wide", 4, 1.96133}, TCase{"a strip 0.04 m wide", 0.04, 0.0196133}}) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        const int32_t bar = FlaggedBar(0, 0, 5, 0);
        TDlgID_1022_Halbek d;
        d.show();
        QTimer::singleShot(0, [&c] {
            auto* ld = qobject_cast<TDlgLastenDaling*>(QApplication::activeModalWidget());
            ASSERT_NE(ld, nullptr);
            ld->Behandel(24);
            auto& comp = const_cast<TLoadDescentComposition&>(ld->Composition());
            // The library's weight shows as the rows compute with it: 0.49, not 0.5.
            const std::string shown = comp.Cell(0, TLoadDescentComposition::ColSurfaceWeight);
            EXPECT_NEAR(TextToQuantity(10015, shown), 0.4903325, 0.005 * 0.4903325) << shown;
            comp.SetCell(0, TLoadDescentComposition::ColLength, FormatQuantity(10001, 5));
            comp.SetCell(0, TLoadDescentComposition::ColWidth, FormatQuantityExact(10001, c.width));
            ld->Behandel(1);
        });
        Click(&d, 23);
        const std::string field = Text(&d, 8).toStdString();
        EXPECT_NEAR(TextToQuantity(10012, field), c.perMetre, 0.005 * c.perMetre) << field;
        Click(&d, 1);
        const auto items = test::BarLoads(bar, 1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(std::fabs(LoadValue(items[0], 3)), c.perMetre, 1e-5);
        EXPECT_NEAR(std::fabs(LoadValue(items[0], 4)), c.perMetre, 1e-5);
    }
    PreferenceFolder = saved;
}

// The centre of the dark pixels of a picture, from the middle of the picture (x right, y down, pixels).
// An arrow is a line across the picture with its head at the tip: its dark pixels lie towards the tip. A
// moment's quarter circle lies on the right for an anticlockwise one and on the left for a clockwise one.
QPointF DarkCentreOffset(QWidget* Picture)
{
    const QImage image = Picture->grab().toImage();
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return {};
    return {sx / n - image.width() / 2.0, sy / n - image.height() / 2.0};
}

// Each arrow of the load dialogs shows the way a positive typed value acts, under every sign of the global
// axes: the typed 1 is stored (times the axis sign) and the analysis takes the stored values as the feeding
// of its loads says: a force along X as stored, along Y with the opposite sign (a node's force FY = -V2, a
// bar's point load Fy = -V4, a line load qy = -V3: loads along Y are positive downwards), a node's moment
// with the opposite sign (MZ = -V3), a bar's point moment as stored (MZ = V5). On the screen x runs to the
// right, y upwards and a positive moment about z turns anticlockwise.
TEST_F(LoadDialogsTest, TheArrowsShowTheWayAPositiveTypedValueActs)
{
    enum TWhat { ForceX, ForceY, Moment };
    struct TDialogCase {
        const char* Name;
        TWhat What;
        int Picture; // the dialog item that draws it
        std::function<std::unique_ptr<TMyDialog>()> Make;
        std::function<void(TMyDialog&)> TypeOne;
        std::function<double()> Acting; // the value the analysis takes: its sign is the way it acts
    };
    const auto nodeValue = [](char kind, int component) {
        const TNodeLoadItem* item = NodeTable[1]->LoadChain[0];
        for (; item && item->Kind != kind; item = item->Next) {
        }
        EXPECT_NE(item, nullptr) << kind;
        if (!item)
            return 0.0;
        return Real48ToDouble(component == 1 ? item->ValueX : component == 2 ? item->ValueY : item->ValueZ);
    };
    AddModelNode(0, 0, 0);
    NodeTable[1]->Selected[1] = 1;
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    const auto barValue = [bar](int value) {
        const auto items = test::BarLoads(bar, 1);
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? 0.0 : LoadValue(items[0], value);
    };
    const auto node = [] { return std::make_unique<TDlgID_1010>(); };
    const auto pointOnBar = [] { return std::make_unique<TDlgID_1020>(); };
    const auto lineOnBar = [] { return std::make_unique<TDlgID_1022_Halbek>(); };
    const auto typeInto = [](int item) { return [item](TMyDialog& d) { Type(&d, item, "1"); }; };
    const auto direction = [](int button, int item) {
        return [button, item](TMyDialog& d) {
            Click(&d, button);
            Type(&d, item, "1");
        };
    };
    const TDialogCase dialogs[] = {
        {"node, X", ForceX, 3, node, typeInto(6), [&] { return nodeValue('p', 1); }},
        {"node, Y", ForceY, 4, node, typeInto(7), [&] { return -nodeValue('p', 2); }},
        {"node, moment", Moment, 5, node, typeInto(8), [&] { return -nodeValue('m', 3); }},
        {"point on a bar, X", ForceX, 5, pointOnBar, direction(5, 8), [&] { return barValue(3); }},
        {"point on a bar, Y", ForceY, 6, pointOnBar, direction(6, 8), [&] { return -barValue(4); }},
        {"point on a bar, moment", Moment, 7, pointOnBar, direction(7, 8), [&] { return barValue(5); }},
        {"line on a bar, X", ForceX, 5, lineOnBar, direction(5, 8), [&] { return barValue(3); }},
        {"line on a bar, Y", ForceY, 6, lineOnBar, direction(6, 8), [&] { return -barValue(3); }},
    };
    const struct {
        int X, Y, Z;
    } signs[] = {{1, 1, 1}, {-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}};

    for (const auto& s : signs) {
        Instellingen->GlobaleAs().SetXSign(s.X);
        Instellingen->GlobaleAs().SetYSign(s.Y);
        Instellingen->GlobaleAs().SetZSign(s.Z);
        for (const TDialogCase& c : dialogs) {
            SCOPED_TRACE(std::string(c.Name) + ", axis signs " + std::to_string(s.X) + " " + std::to_string(s.Y) +
                         " " + std::to_string(s.Z));
            NodeTable[1]->ClearChains();
            BarTable[bar]->ClearChains();
            std::unique_ptr<TMyDialog> d = c.Make();
            d->show();
            c.TypeOne(*d);
            QApplication::processEvents();
            QWidget* picture = d->DialogItem(c.Picture);
            ASSERT_NE(picture, nullptr);
            // The line load's picture is two arrows whose tails a line joins, which weighs more than their
            // heads: its direction is the one it is drawn along.
            QPointF drawn = DarkCentreOffset(picture);
            if (d->objectName() == "DlgID_1022_Halbek") {
                double dx = 0, dy = 0;
                LoadScreenDirection(c.What == ForceX ? 1 : 2, dx, dy);
                drawn = {dx, dy};
            }
            Click(d.get(), 1);
            ASSERT_FALSE(d->isVisible());
            const double acting = c.Acting();
            ASSERT_NE(acting, 0.0);
            switch (c.What) {
            case ForceX:
                EXPECT_GT(drawn.x() * acting, 0.5) << "the arrow points " << (drawn.x() > 0 ? "right" : "left");
                break;
            case ForceY:
                // Acting upwards (positive) is a head at the top of the picture (y < 0).
                EXPECT_LT(drawn.y() * acting, -0.5) << "the arrow points " << (drawn.y() > 0 ? "down" : "up");
                break;
            case Moment:
                // Anticlockwise (positive) is the quarter circle on the right.
                EXPECT_GT(drawn.x() * acting, 0.5) << "the arrow turns " << (drawn.x() > 0 ? "anticlockwise" : "clockwise");
                break;
            }
        }
    }
    Instellingen->GlobaleAs().SetXSign(1);
    Instellingen->GlobaleAs().SetYSign(1);
    Instellingen->GlobaleAs().SetZSign(1);
}

TEST_F(LoadDialogsTest, PaletteActionsOpenTheirDialogOnlyWithSomethingFlagged)
{
    EXPECT_FALSE(RunLoadPaletteAction("PaletLastWind"));
    FlaggedBar(0, 0, 4, 0);
    SelectedBarCounts[1] = 0;
    EXPECT_TRUE(RunLoadPaletteAction("PaletLastLijn")); // nothing flagged: no dialog
    SelectedBarCounts[1] = 1;
    ShownCombination = 1;
    EXPECT_TRUE(RunLoadPaletteAction("PaletLastLijn")); // a combination shown: no dialog
    ShownCombination = 0;
    struct Case {
        const char* action;
        const char* dialog;
    };
    for (const Case& c : {Case{"PaletLastPuntOpLijn", "DlgID_1020"}, Case{"PaletLastLijn", "DlgID_1022_Halbek"},
                          Case{"PaletLastLijnLokaal", "DlgID_1032"}}) {
        SCOPED_TRACE(c.action);
        std::string opened;
        QTimer::singleShot(0, [&opened] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            opened = w->objectName().toStdString();
            qobject_cast<QDialog*>(w)->reject();
        });
        EXPECT_TRUE(RunLoadPaletteAction(c.action));
        EXPECT_EQ(opened, c.dialog);
    }
    SelectedBarCounts[1] = 0;
    EXPECT_EQ(BarTable[1]->LoadChain[0], nullptr);
}

// A refused field is named in the message, in the user's language, and the dialog stays open with nothing
// added: a magnitude or a distance that is no number, a line-load distance, a node load beside its arrow,
// and a point-load distance beyond the shortest loaded bar (4 m; lengths in cm), which names that bar and
// its length.
TEST_F(LoadDialogsTest, ARefusedFieldIsNamedInTheMessage)
{
    const int32_t bar = FlaggedBar(0, 0, 4, 0);
    NodeTable[1]->Selected[1] = 1;
    struct Case {
        const char* What;
        int Language;
        std::function<std::unique_ptr<TMyDialog>()> Make;
        std::vector<std::pair<int, const char*>> Typed;
        int Message;
        const char* Text;
    };
    const Case cases[] = {
        {"point load, magnitude", lngDutch, [] { return std::make_unique<TDlgID_1020>(); }, {{8, "x"}, {9, "100"}}, 129,
         "Grootte: Dit veld bevat geen geldige waarde."},
        {"point load, distance no number", lngDutch, [] { return std::make_unique<TDlgID_1020>(); },
         {{8, "5"}, {9, "abc"}}, 129, "Afstand tot uiteinde 1 (of L/n): Dit veld bevat geen geldige waarde."},
        {"point load, distance beyond the bar", lngDutch, [] { return std::make_unique<TDlgID_1020>(); },
         {{8, "5"}, {9, "500"}}, 33852,
         "Afstand tot uiteinde 1 (of L/n): 500 cm ligt niet op staaf 1, die 400 cm lang is. Geef een afstand van 0 tot de "
         "lengte van de staaf, of L/n voor 1/n van de lengte van elke staaf."},
        {"point load, distance beyond the bar, in French", lngFrench, [] { return std::make_unique<TDlgID_1020>(); },
         {{8, "5"}, {9, "500"}}, 33852,
         // The field is named by the dialog's French label.
         "Distance depuis l'extrémité 1 (ou L/n) : 500 cm ne se trouve pas sur la barre 1, longue de 400 cm. Donnez une distance de 0 "
         "à la longueur de la barre, ou L/n pour 1/n de la longueur de chaque barre."},
        {"line load, distance", lngDutch, [] { return std::make_unique<TDlgID_1022_Halbek>(); },
         {{8, "-3"}, {10, "100"}, {11, "x"}}, 129, "Afstand tot uiteinde 2: Dit veld bevat geen geldige waarde."},
        {"node load, beside its arrow", lngDutch, [] { return std::make_unique<TDlgID_1010>(); }, {{7, "x"}}, 129,
         "Fy: Dit veld bevat geen geldige waarde."},
        {"node load, in French", lngFrench, [] { return std::make_unique<TDlgID_1010>(); }, {{6, "x"}}, 129,
         "Fx: Ce champ ne contient pas de valeur valable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        CurrentLanguage = c.Language;
        Messages.Clear();
        std::unique_ptr<TMyDialog> d = c.Make();
        d->show();
        for (const auto& [item, text] : c.Typed)
            Type(d.get(), item, text);
        Click(d.get(), 1);
        ASSERT_TRUE(Messages.WasShown(c.Message));
        EXPECT_EQ(Messages.Shown.back().Text, c.Text);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(BarTable[bar]->LoadChain[0], nullptr);
        EXPECT_EQ(NodeTable[1]->LoadChain[0], nullptr);
    }
    CurrentLanguage = lngDutch;
}

} // namespace
} // namespace veltrik
