#include "input/forms/TDlgID_250.h"
#include "input/forms/TDlgID_251.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include <cmath>

#include "DutchWords.h"
#include "EnglishTexts.h"
#include "LoadFormsFixture.h"
#include "model/BarGeometry.h"
#include "model/UndoSnapshot.h"
#include "base/MessageTexts.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class NodeBarDialogsTest : public test::LoadFormsFixture {};

TEST_F(NodeBarDialogsTest, NodeDialogChecksItsFieldsAndMovesTheNode)
{
    AddModelNode(1, 2, 0.004);
    AddModelNode(5, 2, 0);
    NewBar(1, 2);
    TDlgID_250 d(1);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Knoop 1");
    EXPECT_FALSE(d.DialogItem(1)->isEnabled());
    // All three coordinates show, z as well: a spatial frame's node is placed in z.
    for (int item : {5, 8, 11})
        EXPECT_FALSE(d.DialogItem(item)->isHidden()) << item;
    Type(&d, 3, "x");
    EXPECT_GT(Messages.Beeps, 0);
    EXPECT_TRUE(d.DialogItem(1)->isEnabled());
    Click(&d, 1);
    EXPECT_TRUE(Messages.WasShown(129));
    EXPECT_TRUE(d.isVisible());
    Type(&d, 3, "300"); // cm, the default length unit
    Click(&d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(UndoActionCode, 24);
    EXPECT_NEAR(NodeTable[1]->X, 3, 1e-12);
    EXPECT_NEAR(NodeTable[1]->Y, 2, 1e-12);
    // z, left as it was shown ("0.4" cm), keeps its stored value.
    EXPECT_EQ(NodeTable[1]->Z, 0.004);
    EXPECT_FALSE(Window.Discards.empty());
}

// A node drawn off the grid by a pixel lies at x = 602 cm, y = 399.8 cm. In whole centimetres (the length
// unit's decimals) y would read "400" and the 0.2 cm would stay hidden; the dialog shows the decimals each
// coordinate has.
TEST_F(NodeBarDialogsTest, NodeDialogShowsTheDecimalsACoordinateHas)
{
    AddModelNode(6.02, 3.998, 0);
    AddModelNode(0, 4, 1.0 / 3);
    NewBar(1, 2);
    struct Case {
        int32_t Node;
        const char *X, *Y, *Z;
    };
    for (const Case& c : {Case{1, "602", "399.8", "0"}, Case{2, "0", "400", "33.333333"}}) {
        SCOPED_TRACE(c.Node);
        TDlgID_250 d(c.Node);
        d.show();
        EXPECT_EQ(Text(&d, 3), c.X);
        EXPECT_EQ(Text(&d, 4), c.Y);
        EXPECT_EQ(Text(&d, 5), c.Z);
    }
    // A field left as shown keeps the stored coordinate, also where six decimals do not hold it all.
    for (int32_t node : {1, 2}) {
        SCOPED_TRACE(node);
        const double y = NodeTable[node]->Y, z = NodeTable[node]->Z;
        TDlgID_250 d(node);
        d.show();
        Type(&d, 3, "250");
        Click(&d, 1);
        ASSERT_FALSE(d.isVisible());
        EXPECT_NEAR(NodeTable[node]->X, 2.5, 1e-12);
        EXPECT_NEAR(NodeTable[node]->Y, y, 1e-12);
        EXPECT_NEAR(NodeTable[node]->Z, z, 1e-12);
    }
}

// The bar dialog shows its length as the node dialog shows coordinates: a bar from x = 0 to x = 600.6 cm
// read "601" in whole centimetres. Seen as its horizontal run the 30° bar of 400 cm is 400 cos 30° =
// 346.410162 cm (six decimals at most).
TEST_F(NodeBarDialogsTest, BarDialogShowsTheDecimalsTheLengthHas)
{
    AddModelNode(0, 0, 0);
    AddModelNode(6.006, 0, 0);
    AddModelNode(0, 2, 0);
    AddModelNode(4 * std::cos(M_PI / 6), 2 + 2, 0);
    NewBar(1, 2);
    NewBar(3, 4);
    {
        TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
        d.show();
        EXPECT_EQ(Text(&d, 3), "600.6");
        // OK with the length as shown leaves the bar as it was.
        Click(&d, 1);
        EXPECT_NEAR(NodeTable[2]->X, 6.006, 1e-12);
        EXPECT_NEAR(BarLength(1), 6.006, 1e-12);
    }
    TDlgID_251 d(2, TPoint{NodeTable[3]->ScreenPoint[0][0], NodeTable[3]->ScreenPoint[0][1]});
    d.show();
    EXPECT_EQ(Text(&d, 3), "400");
    Click(&d, 16);
    EXPECT_EQ(Text(&d, 3), "346.410162");
    Click(&d, 17);
    EXPECT_EQ(Text(&d, 3), "400");
}

TEST_F(NodeBarDialogsTest, NodeDialogMovesANodeInZ)
{
    // A column from (0, 0, 0) to (0, 3, 0); its top is moved 6 m back in z: the column leans.
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    NewBar(1, 2);
    TDlgID_250 d(2);
    d.show();
    EXPECT_DOUBLE_EQ(Text(&d, 5).toDouble(), 0);
    Type(&d, 5, "600"); // cm
    Click(&d, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_NEAR(NodeTable[2]->X, 0, 1e-12);
    EXPECT_NEAR(NodeTable[2]->Y, 3, 1e-12);
    EXPECT_NEAR(NodeTable[2]->Z, 6, 1e-12);
    // Length sqrt(3^2 + 6^2) = 6.7082 m.
    EXPECT_NEAR(BarLength(1), std::sqrt(45.0), 1e-9);
}

// A node typed onto the other end of one of its bars would merge with it, and the bar, of no length then,
// would go with both nodes: the dialog says so and stays open with the model untouched. Onto a node that
// shares no bar with it, or within a hair of its own bar's end, the move is made.
TEST_F(NodeBarDialogsTest, NodeDialogRefusesANodeOntoTheOtherEndOfItsBar)
{
    const struct {
        const char* Name;
        const char* X; // cm; y and z stay 0
        bool Refused;
    } cases[] = {
        {"onto the other end of its bar", "400", true},
        {"within the merge distance of it", "400.05", true},
        {"a centimetre short of it", "399", false},
        {"onto a node it shares no bar with", "900", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeModelTables();
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(9, 0, 0);
        NewBar(1, 2);
        Messages.Clear();
        TDlgID_250 d(1);
        d.show();
        Type(&d, 3, c.X);
        Click(&d, 1);
        EXPECT_EQ(Messages.WasShown(mtxNodeOntoOwnBar), c.Refused);
        EXPECT_EQ(d.isVisible(), c.Refused);
        if (c.Refused) {
            // Names the node, the end it would come onto and the bar.
            const std::string& said = Messages.Shown.back().Text;
            EXPECT_NE(said.find(" 1 "), std::string::npos) << said;
            EXPECT_NE(said.find(" 2 "), std::string::npos) << said;
            EXPECT_NE(said.find(" 1:"), std::string::npos) << said;
            EXPECT_EQ(NodeTable[1]->X, 0);
            EXPECT_EQ(BarCount, 1);
            EXPECT_EQ(NodeCount, 3);
            d.reject();
            continue;
        }
        EXPECT_EQ(BarCount, 1);
    }
}

TEST_F(NodeBarDialogsTest, VerticalBarShowsInfinityInPercent)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 5, 0);
    AddModelNode(0, 10, 0);
    NewBar(1, 2);
    NewBar(3, 2); // stored 2 -> 3: both point up
    for (int32_t b : {1, 2}) {
        const int32_t start = BarTable[b]->StartNode;
        TDlgID_251 d(b, TPoint{NodeTable[start]->ScreenPoint[0][0], NodeTable[start]->ScreenPoint[0][1]});
        d.show();
        QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
        EXPECT_TRUE(d.PercentMode());
        EXPECT_EQ(Text(&d, 4).toStdString(), TDlgID_251::PlusInfinity());
        QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton1"), Qt::LeftButton);
        EXPECT_FALSE(d.PercentMode());
    }
    // Seen from the end node (a double click near it) the bar points down.
    TDlgID_251 d(1, TPoint{NodeTable[2]->ScreenPoint[0][0], NodeTable[2]->ScreenPoint[0][1]});
    d.show();
    QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
    EXPECT_EQ(Text(&d, 4).toStdString(), TDlgID_251::MinusInfinity());
}

TEST_F(NodeBarDialogsTest, LengthTypedAsProjection)
{
    const double t30 = std::tan(M_PI / 6);
    AddModelNode(0, 0, 0);
    AddModelNode(3, 3 * t30, 0);
    NewBar(1, 2);
    TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
    Shot(&d, "TDlgID_251");
    d.show();
    EXPECT_EQ(d.windowTitle(), "Staaf 1");
    Click(&d, 16);
    EXPECT_TRUE(d.DialogItem(16)->isHidden());
    EXPECT_FALSE(d.DialogItem(17)->isHidden());
    Type(&d, 3, "500");
    Click(&d, 1);
    EXPECT_EQ(UndoActionCode, 25);
    // 5 m typed as the horizontal run of a 30° bar: 5 / cos 30° = 5.7735 m.
    EXPECT_NEAR(BarLength(1), 5 / std::cos(M_PI / 6), 1e-9);
}

// In English the bar dialog shows no Dutch word, also on the button that takes the projection button's place.
TEST_F(NodeBarDialogsTest, InEnglishTheBarDialogSpeaksEnglish)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 3, 0);
    NewBar(1, 2);
    test::TEnglishTexts english;
    test::TTranslatedWindows translated;
    TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Bar 1");
    EXPECT_EQ(qobject_cast<QPushButton*>(d.DialogItem(16))->text().toStdString(), "Projection");
    EXPECT_EQ(d.findChild<QRadioButton*>("RadioButton1")->text().toStdString(), "Angle");
    Click(&d, 16);
    EXPECT_EQ(qobject_cast<QPushButton*>(d.DialogItem(17))->text().toStdString(), "True length");
    for (const std::string& t : test::DutchTextsOf(&d))
        ADD_FAILURE() << "Dutch on the dialog: " << t;
    Shot(&d, "TDlgID_251_english");
}

TEST_F(NodeBarDialogsTest, TypedSlopeInPercentTurnsTheBar)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
    d.show();
    QTest::mouseClick(d.findChild<QRadioButton*>("RadioButton2"), Qt::LeftButton);
    Type(&d, 4, "75");
    Click(&d, 1);
    // A rise of 75 % over the 4 m bar, length kept: run 3.2 m, rise 2.4 m.
    EXPECT_NEAR(NodeTable[2]->X, 3.2, 1e-9);
    EXPECT_NEAR(NodeTable[2]->Y, 2.4, 1e-9);
}

TEST_F(NodeBarDialogsTest, ALengthOfNothingIsRefusedAndTheBarStays)
{
    // A bar of no length would be deleted and its end node merged into the start node: the dialog says
    // so and stays open, nothing changed. The length field is in cm.
    struct TCase {
        const char* Typed;
        bool Refused;
    };
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    // The accepted length comes last: the refused ones leave the 4 m bar for the next case.
    for (const TCase c : {TCase{"0", true}, TCase{"0.0005", true}, TCase{"-0", true}, TCase{"1", false}}) {
        SCOPED_TRACE(c.Typed);
        UndoActionCode = 0;
        TRecordingMessageUi ui;
        TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
        d.show();
        Type(&d, 3, c.Typed);
        Click(&d, 1);
        EXPECT_EQ(ui.WasShown(1181), c.Refused);
        EXPECT_EQ(d.isVisible(), c.Refused);
        ASSERT_EQ(BarCount, 1);
        EXPECT_EQ(NodeCount, 2);
        EXPECT_NEAR(BarLength(1), c.Refused ? 4.0 : 0.01, 1e-12);
        EXPECT_EQ(UndoActionCode, c.Refused ? 0 : 25);
    }
}

TEST_F(NodeBarDialogsTest, CancelChangesNothing)
{
    AddModelNode(0, 0, 0);
    AddModelNode(4, 0, 0);
    NewBar(1, 2);
    UndoActionCode = 0;
    TDlgID_251 d(1, TPoint{NodeTable[1]->ScreenPoint[0][0], NodeTable[1]->ScreenPoint[0][1]});
    d.show();
    Type(&d, 3, "900");
    Click(&d, 2);
    EXPECT_NEAR(BarLength(1), 4, 1e-12);
    EXPECT_EQ(UndoActionCode, 0);
}

} // namespace
} // namespace veltrik
