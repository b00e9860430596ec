#include "base/forms/TMyDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <fstream>

#include "TestEnvironment.h"
#include "base/DialogTestState.h"
#include "base/DialogItems.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "base/forms/ControlTag.h"
#include "base/forms/TRadioGroup.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

constexpr int kMoveGroup = 9001;
constexpr int kNotANumber = 129;

// What the move dialog edits: a displacement in metres.
struct TMove {
    double Dx = 0, Dy = 0, Dz = 0;
    bool SelectedOnly = false;
};

// A numbered dialog as the program builds them: items 8 to 10 the displacement edits, 11 to 13 the axis
// names, 14 to 16 the unit labels, 1 and 2 the buttons.
class TMoveDialog : public TMyDialog {
public:
    TMoveDialog()
    {
        setObjectName("TMoveDialog");
        setWindowTitle("Knoop verplaatsen");
        auto* box = new QGroupBox("Verplaatsing", this);
        box->setObjectName("ID_3");
        auto* grid = new QGridLayout(box);
        for (int axis = 0; axis < 3; ++axis) {
            auto* name = new QLabel(QString("XYZ"[axis]), box);
            name->setObjectName(QString("ID_%1").arg(11 + axis));
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QString("ID_%1").arg(8 + axis));
            auto* unit = new QLabel("@10001", box);
            unit->setObjectName(QString("ID_%1").arg(14 + axis));
            name->setBuddy(edit);
            grid->addWidget(name, axis, 0);
            grid->addWidget(edit, axis, 1);
            grid->addWidget(unit, axis, 2);
        }
        auto* selected = new QCheckBox("Alleen geselecteerde knopen", this);
        selected->setObjectName("ID_4");
        auto* ok = new QPushButton("OK", this);
        ok->setObjectName("ID_1");
        ok->setDefault(true);
        auto* cancel = new QPushButton("Annuleer", this);
        cancel->setObjectName("ID_2");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* main = new QVBoxLayout(this);
        main->addWidget(box);
        main->addWidget(selected);
        main->addStretch();
        main->addLayout(buttons);
        connect(ok, &QPushButton::clicked, this, &TMoveDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &TMoveDialog::reject);

        DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 4});
        SetTaalStrings(kMoveGroup);
        DialogUnitItems = DialogItemRange(14, 16);
        SetEenhedenItems();
    }

    void ToWindow(const TMove& m)
    {
        SetARItemE(8, 10001, m.Dx);
        SetARItemE(9, 10001, m.Dy);
        SetARItemE(10, 10001, m.Dz);
        SetACtl(4, m.SelectedOnly ? 1 : 0);
        SelectDialogItemText(8);
    }
    TMove FromWindow() const
    {
        TMove m;
        GetARItemE(8, 10001, m.Dx);
        GetARItemE(9, 10001, m.Dy);
        GetARItemE(10, 10001, m.Dz);
        int selected = 0;
        GetACtl(4, selected);
        m.SelectedOnly = selected == 1;
        return m;
    }

    void accept() override
    {
        int bad = 0;
        if (!checkReal(8, 10, bad)) {
            ShowErrorNr(kNotANumber);
            SelectDialogItemText(bad);
            return;
        }
        TMyDialog::accept();
    }
};

class TMyDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
        LanguageTableFileName = FDir.File("strings.txt");
        std::ofstream(LanguageTableFileName, std::ios::binary)
            << "0\t129\tDit is geen getal.\t\t\tThis is not a number.\n"
               "9001\t0\tKnoop verplaatsen\tDéplacer le nœud\tKnoten verschieben\tMove node\n"
               "9001\t1\tOK\tOK\tOK\tOK\n"
               "9001\t2\tAnnuleer\tAnnuler\tAbbrechen\tCancel\n"
               "9001\t3\tVerplaatsing\tDéplacement\tVerschiebung\tDisplacement\n"
               "9001\t4\tAlleen geselecteerde knopen\tNœuds sélectionnés seulement\tNur gewählte Knoten\t"
               "Selected nodes only\n";
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
    }
    void TearDown() override { test::ResetDialogState(); }

    template <typename T = QWidget> static T* Item(const TMyDialog& dlg, int nr)
    {
        return qobject_cast<T*>(dlg.DialogItem(nr));
    }

    test::TTempFolder FDir;
};

TEST_F(TMyDialogTest, CreationFillsTextsFromTheGroupAndUnitLabels)
{
    TMoveDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), "Move node");
    EXPECT_EQ(Item<QPushButton>(dlg, 1)->text(), "OK");
    EXPECT_EQ(Item<QPushButton>(dlg, 2)->text(), "Cancel");
    EXPECT_EQ(Item<QGroupBox>(dlg, 3)->title(), "Displacement");
    EXPECT_EQ(Item<QCheckBox>(dlg, 4)->text(), "Selected nodes only");
    for (int nr = 14; nr <= 16; ++nr)
        EXPECT_EQ(Item<QLabel>(dlg, nr)->text(), "cm") << "unit label " << nr;
    EXPECT_EQ(Item<QLabel>(dlg, 11)->text(), "X") << "not in the text set";

    EXPECT_EQ(ControlTag(&dlg), kProgramSetTag);
    for (int nr : {1, 2, 3, 4, 14})
        EXPECT_EQ(ControlTag(dlg.DialogItem(nr)), kProgramSetTag) << "item " << nr;
    EXPECT_EQ(ControlTag(dlg.DialogItem(11)), 0) << "a layout text keeps its place in the language file";
}

TEST_F(TMyDialogTest, ValuesRoundTripInTheUsersUnits)
{
    UnitTable[1].Choice = 1;   // mm ...
    UnitTable[1].Decimals = 1; // ... with one decimal
    LoadUnitLabels();
    TMoveDialog dlg;
    EXPECT_EQ(Item<QLabel>(dlg, 14)->text(), "mm");
    dlg.ToWindow({1.25, -0.0005, 0, true});
    EXPECT_EQ(Item<QLineEdit>(dlg, 8)->text(), "1250.0");
    EXPECT_EQ(Item<QLineEdit>(dlg, 9)->text(), "-0.5");
    EXPECT_EQ(Item<QLineEdit>(dlg, 10)->text(), "0.0");

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* dz = Item<QLineEdit>(dlg, 10);
    dz->clear();
    QTest::keyClicks(dz, "2,5");
    TRecordingMessageUi ui;
    QTest::mouseClick(Item<QPushButton>(dlg, 1), Qt::LeftButton);
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const TMove m = dlg.FromWindow();
    EXPECT_DOUBLE_EQ(m.Dx, 1.25);
    EXPECT_DOUBLE_EQ(m.Dy, -0.0005);
    EXPECT_DOUBLE_EQ(m.Dz, 0.0025);
    EXPECT_TRUE(m.SelectedOnly);
}

TEST_F(TMyDialogTest, ABadFieldShowsTheMessageAndTakesTheFocus)
{
    TMoveDialog dlg;
    dlg.ToWindow({});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* dy = Item<QLineEdit>(dlg, 9);
    QTest::keyClicks(dy, "1.2.");
    auto* dz = Item<QLineEdit>(dlg, 10);
    QTest::keyClicks(dz, "x");
    dlg.SelectDialogItemText(8);

    TRecordingMessageUi ui;
    QTest::mouseClick(Item<QPushButton>(dlg, 1), Qt::LeftButton);
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Number, kNotANumber);
    EXPECT_EQ(ui.Shown[0].Text, "This is not a number.");
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
    EXPECT_EQ(dlg.focusWidget(), dy) << "the lowest bad item takes the focus";
    EXPECT_EQ(dy->selectedText(), dy->text());
}

// A dialog with one item of every class the text operations know, and some they do not.
class TAllClassesDialog : public TMyDialog {
public:
    TAllClassesDialog()
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [&](QWidget* w, int nr) {
            w->setObjectName(QString("ID_%1").arg(nr));
            layout->addWidget(w);
            return w;
        };
        add(new QLineEdit("edit"), 1);
        auto* spin = static_cast<QSpinBox*>(add(new QSpinBox, 2));
        spin->setValue(7);
        spin->setSuffix(" st.");
        add(new QLabel("label"), 3);
        auto* editable = static_cast<QComboBox*>(add(new QComboBox, 4));
        editable->setEditable(true);
        editable->addItems({"a", "b"});
        auto* listOnly = static_cast<QComboBox*>(add(new QComboBox, 5));
        listOnly->addItems({"a", "b"});
        add(new QPushButton("button"), 6);
        add(new QRadioButton("radio"), 7);
        add(new QCheckBox("check"), 8);
        add(new TRadioGroup("group", {"1", "2"}), 9);
        add(new QGroupBox("box"), 10);
        auto* bar = static_cast<QTabBar*>(add(new QTabBar, 11));
        for (const char* t : {"t0", "t1", "t2"})
            bar->addTab(t);
        add(new QSlider, 12);
        auto* tabs = new QTabWidget;
        layout->addWidget(tabs);
        auto* page0 = new QWidget;
        page0->setObjectName("ID_13");
        auto* page1 = new QWidget;
        page1->setObjectName("ID_14");
        tabs->addTab(page0, "page 0");
        tabs->addTab(page1, "page 1");
        auto* deep = new QLineEdit(new QGroupBox(page1));
        deep->setObjectName("id_20");
    }
};

TEST_F(TMyDialogTest, TextsGoByTheClassOfTheItem)
{
    TAllClassesDialog dlg;
    struct TCase {
        const char* Name;
        int Nr;
        const char* Before; // as read before anything is set ("=" for: left as it was)
        const char* Set;
        const char* After;
        bool Tagged;
    };
    const TCase cases[] = {
        {"edit", 1, "edit", "new", "new", true},
        {"spin edit is read only", 2, "7", "9", "7", false},
        {"label", 3, "label", "new", "new", true},
        {"editable combo takes any text", 4, "a", "zz", "zz", true},
        {"list-only combo selects an item", 5, "a", "b", "b", true},
        {"list-only combo keeps a choice it lacks", 5, "b", "zz", "b", true},
        {"button", 6, "button", "new", "new", true},
        {"radio button", 7, "radio", "new", "new", true},
        {"check box", 8, "check", "new", "new", true},
        {"radio group reads its caption", 9, "group", "Richting#X#Z", "Richting", true},
        {"group box is not read", 10, "=", "new", "=", true},
        {"tab control is not read", 11, "=", "a#b#c#d", "=", true},
        {"other classes are left alone", 12, "=", "new", "=", false},
        {"tab page", 14, "page 1", "Blad", "Blad", true},
        {"found at any depth without regard to case", 20, "", "deep", "deep", true},
        {"no such item", 99, "=", "new", "=", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = "=";
        dlg.GetATItem(c.Nr, text);
        EXPECT_EQ(text, c.Before);
        dlg.SetATItem(c.Nr, c.Set);
        text = "=";
        dlg.GetATItem(c.Nr, text);
        EXPECT_EQ(text, c.After);
        if (QWidget* w = dlg.DialogItem(c.Nr)) {
            EXPECT_EQ(ControlTag(w) == kProgramSetTag, c.Tagged);
        }
    }
    auto* group = Item<TRadioGroup>(dlg, 9);
    EXPECT_EQ(group->ItemText(0), "X");
    EXPECT_EQ(group->ItemText(1), "Z");
    EXPECT_EQ(Item<QGroupBox>(dlg, 10)->title(), "new");
    auto* bar = Item<QTabBar>(dlg, 11);
    EXPECT_EQ(bar->count(), 3) << "a fourth part has no tab";
    EXPECT_EQ(bar->tabText(2), "c");

    dlg.SetATItem(9, "Kop#een#twee#drie");
    EXPECT_EQ(group->ItemCount(), 2) << "parts beyond the group's items are dropped";
    EXPECT_EQ(group->ItemText(1), "twee");

    // A long text goes on the control whole and comes back whole.
    dlg.SetATItem(1, std::string(300, 'x'));
    EXPECT_EQ(Item<QLineEdit>(dlg, 1)->text().size(), 300);
    std::string back;
    dlg.GetATItem(1, back);
    EXPECT_EQ(back.size(), 300u);
}

TEST_F(TMyDialogTest, CheckStateEnablingAndVisibility)
{
    TAllClassesDialog dlg;
    struct TCase {
        int Nr;
        int Set;
        int Read;
    };
    for (const TCase& c :
         {TCase{7, 1, 1}, TCase{8, 1, 1}, TCase{8, 2, 0}, TCase{8, 0, 0}, TCase{1, 1, 0}, TCase{99, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "item " << c.Nr << " set " << c.Set);
        dlg.SetACtl(c.Nr, c.Set);
        int value = -1;
        dlg.GetACtl(c.Nr, value);
        EXPECT_EQ(value, c.Read);
    }

    QWidget* edit = dlg.DialogItem(1);
    dlg.HiliteControl(1, 255);
    EXPECT_FALSE(edit->isEnabled());
    dlg.AbleCtl(1, 0);
    EXPECT_TRUE(edit->isEnabled());
    dlg.DisableDItem(1);
    EXPECT_FALSE(edit->isEnabled());
    dlg.EnAbleDlgItem(1);
    EXPECT_TRUE(edit->isEnabled());

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.DisAbleDlgItem(1);
    dlg.SelectDialogItemText(1);
    EXPECT_NE(dlg.focusWidget(), edit) << "a disabled item does not take the focus";
    dlg.EnableDItem(1);
    dlg.HideDialogItem(1);
    EXPECT_FALSE(edit->isVisible());
    dlg.SelectDialogItemText(1);
    EXPECT_NE(dlg.focusWidget(), edit) << "a hidden item does not take the focus";
    dlg.ShowCtl(1);
    dlg.SelectDialogItemText(1);
    EXPECT_EQ(dlg.focusWidget(), edit);

    QWidget* deep = dlg.DialogItem(20);
    EXPECT_FALSE(deep->isVisible()) << "its tab page is not the current one";
    dlg.ShowDialogItem(20);
    EXPECT_TRUE(deep->isVisible()) << "showing the item brings its page to the front";
}

TEST_F(TMyDialogTest, RowsAreOrderedByKeyInAGridAndTheTabOrderFollows)
{
    TMoveDialog dlg;
    // The axes as the user named them: the z row sorts first, then x, then y.
    dlg.OrdenVanBovenNaarBeneden(3, {"ID_11", "ID_8", "ID_14", "ID_12", "ID_9", "ID_15", "ID_13", "ID_10", "ID_16"},
                                 {"b", "c", "a"});
    auto* grid = qobject_cast<QGridLayout*>(dlg.DialogItem(3)->layout());
    ASSERT_NE(grid, nullptr);
    auto rowOf = [&](int nr) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(dlg.DialogItem(nr)), &row, &column, &rowSpan, &columnSpan);
        return std::pair{row, column};
    };
    EXPECT_EQ(rowOf(13), std::pair(0, 0));
    EXPECT_EQ(rowOf(10), std::pair(0, 1));
    EXPECT_EQ(rowOf(16), std::pair(0, 2));
    EXPECT_EQ(rowOf(11), std::pair(1, 0));
    EXPECT_EQ(rowOf(8), std::pair(1, 1));
    EXPECT_EQ(rowOf(12), std::pair(2, 0));
    EXPECT_EQ(rowOf(9), std::pair(2, 1));

    std::vector<QWidget*> edits;
    for (QWidget* w = dlg.nextInFocusChain(); w != &dlg; w = w->nextInFocusChain())
        if (qobject_cast<QLineEdit*>(w))
            edits.push_back(w);
    EXPECT_EQ(edits, (std::vector<QWidget*>{dlg.DialogItem(10), dlg.DialogItem(8), dlg.DialogItem(9)}));
}

TEST_F(TMyDialogTest, FreelyPlacedControlsMoveOntoTheSamePlaces)
{
    TMyDialog dlg;
    auto place = [&](QWidget* w, const char* name, int x, int y) {
        w->setParent(&dlg);
        w->setObjectName(name);
        w->setGeometry(x, y, 30, 20);
    };
    place(new QLabel("Z"), "LabelZ", 10, 10);
    place(new QLabel("X"), "LabelX", 10, 40);
    place(new QLabel("Y"), "LabelY", 10, 70);
    dlg.OrdenVanBovenNaarBeneden(1, {"LabelZ", "LabelX", "LabelY"});
    EXPECT_EQ(dlg.findChild<QWidget*>("LabelX")->y(), 10);
    EXPECT_EQ(dlg.findChild<QWidget*>("LabelY")->y(), 40);
    EXPECT_EQ(dlg.findChild<QWidget*>("LabelZ")->y(), 70);

    place(new QPushButton("X"), "ButtonX", 10, 100);
    place(new QPushButton("Y"), "ButtonY", 50, 100);
    place(new QPushButton("Z"), "ButtonZ", 90, 100);
    dlg.OrdenVanLinksNaarRechts(1, {"ButtonX", "ButtonY", "ButtonZ"});
    EXPECT_EQ(dlg.findChild<QWidget*>("ButtonX")->x(), 90);
    EXPECT_EQ(dlg.findChild<QWidget*>("ButtonY")->x(), 50);
    EXPECT_EQ(dlg.findChild<QWidget*>("ButtonZ")->x(), 10);
}

TEST_F(TMyDialogTest, ItemRectanglesAndFrames)
{
    TMyDialog dlg;
    dlg.resize(200, 120);
    auto* edit = new QLineEdit(&dlg);
    edit->setObjectName("ID_5");
    dlg.SetDItemRect(5, {40, 30, 140, 60});
    TRect r;
    dlg.GetDItemRect(5, r);
    EXPECT_EQ(r, (TRect{40, 30, 140, 60}));
    dlg.MoveDItem(5, 5, -10);
    dlg.GetDItemRect(5, r);
    EXPECT_EQ(r, (TRect{45, 20, 145, 50}));

    StartDrawingDevice();
    dlg.FrameDItemRect(5, 3);
    const QImage image = dlg.grab().toImage();
    EXPECT_EQ(image.pixelColor(42, 35), QColor(Qt::black)) << "left edge, 3 pixels outside the item";
    EXPECT_EQ(image.pixelColor(90, 17), QColor(Qt::black)) << "top edge";
    EXPECT_NE(image.pixelColor(90, 10), QColor(Qt::black));
    EXPECT_EQ(DeviceCanvas, nullptr) << "the device does not keep the dialog's canvas";
    ResetDrawingDevice();
}

} // namespace
} // namespace veltrik
