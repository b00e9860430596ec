#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "files/Preferences.h"
#include "mainwindow/ReportCommands.h"
#include "model/ListDefinition.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"
#include "report/forms/TDlgID_6001.h"
#include "report/forms/TKoptekstDlg.h"

namespace veltrik {
namespace {

// Saves a picture of W into the folder VELTRIK_SCREENSHOT_DIR names, when it names one.
void Screenshot(QWidget& W, const QString& Name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
    W.show();
    QApplication::processEvents();
    if (!folder.isEmpty())
        W.grab().save(folder + "/" + Name + ".png");
}

TListDefinition Named(const std::string& name, uint8_t mark)
{
    TListDefinition l{};
    SetListDefinitionName(l, name);
    l[31] = mark;
    l[112] = mark;
    return l;
}

std::vector<std::string> BoxItems(TDlgID_6001& d)
{
    std::vector<std::string> names;
    auto* box = d.findChild<QComboBox*>("ID_7");
    for (int i = 0; i < box->count(); ++i)
        names.push_back(box->itemText(i).toStdString());
    return names;
}

class ListDefinitionDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        FKept = Prefs;
        Prefs.ListDefinitions = {Named("A", 1), Named("C", 0)};
        Prefs.ChosenListDefinition = 1;
        ActiveListDefinition = {};
    }
    void TearDown() override
    {
        Prefs = FKept;
        ActiveListDefinition = {};
    }
    TPreferences FKept;
    TRecordingMessageUi ui;
};

TEST_F(ListDefinitionDialogs, NewNamesTakeTheirSortedPlaceAndStartFromTheCurrentSwitches)
{
    TDlgID_6001 d;
    std::vector<std::string> answers{"B", "a"};
    d.AskName = [&](int number) {
        EXPECT_EQ(number, 6003);
        const std::string name = answers.front();
        answers.erase(answers.begin());
        return name;
    };
    d.Behandel(9);
    EXPECT_EQ(BoxItems(d), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(d.Working().Current, 2);
    EXPECT_EQ(d.Working().Items[1][31], 1) << "a copy of A's switches";
    d.Behandel(9);
    EXPECT_EQ(BoxItems(d), (std::vector<std::string>{"A", "B", "C", "a"})) << "small letters sort after capitals";
    Screenshot(d, "list-definitions-6001");
    d.Behandel(1);
    EXPECT_EQ(Prefs.ListDefinitions.size(), 4u);
    EXPECT_EQ(Prefs.ChosenListDefinition, 4);
    EXPECT_EQ(ListDefinitionName(ActiveListDefinition), "a");

    // The report's definition: every switch of bytes 31..109 on, the concrete general row kept.
    TListDefinition base = Named("x", 0);
    base[112] = 7;
    base[119] = 3;
    const TListDefinition report = ReportListDefinition(base);
    EXPECT_EQ(ListDefinitionName(report), "lijstje");
    for (size_t b = 31; b < 110; ++b)
        EXPECT_EQ(report[b], 1) << b;
    EXPECT_EQ(report[112], 7);
    EXPECT_EQ(report[119], 3);
}

// The three column headers name the limit states as the results of the check code in force do: the
// ultimate limit state, then the characteristic (rare under NEN) and quasi-permanent combinations.
TEST_F(ListDefinitionDialogs, ColumnHeadersNameTheLimitStatesOfTheCodeInForce)
{
    const uint8_t keptCode = SteelCodeId;
    const auto headers = [](TDlgID_6001& d) {
        d.show();
        QApplication::processEvents();
        std::vector<std::string> h;
        for (int i = 37; i <= 39; ++i)
            h.push_back(d.findChild<QLabel*>(QStringLiteral("ID_%1").arg(i))->text().toStdString());
        return h;
    };
    SteelCodeId = 10; // EN
    {
        TDlgID_6001 d;
        EXPECT_EQ(headers(d), (std::vector<std::string>{"ULS fundamental", "characteristic", "quasi-permanent"}));
    }
    SteelCodeId = 1; // NEN
    {
        TDlgID_6001 d;
        EXPECT_EQ(headers(d), (std::vector<std::string>{"ULS fundamental", "rare", "quasi-permanent"}));
        Screenshot(d, "list-definitions-6001-headers");
    }
    SteelCodeId = keptCode;
}

TEST_F(ListDefinitionDialogs, LimitsAndNamesAreAnsweredWithABeep)
{
    TDlgID_6001 d;
    // Renaming A to C is refused; to its own name is accepted.
    TListDefinitionTable table = d.Working();
    {
        TDlgID_6003 rename(nullptr, 6005, table, 1);
        EXPECT_EQ(rename.findChild<QLineEdit*>("ID_3")->text(), "A");
        rename.findChild<QLineEdit*>("ID_3")->setText("C");
        rename.Behandel(1);
        EXPECT_EQ(ui.Beeps, 1);
        EXPECT_EQ(rename.result(), 0);
        rename.findChild<QLineEdit*>("ID_3")->setText("A");
        rename.Behandel(1);
        EXPECT_EQ(rename.result(), mrOk);
        EXPECT_EQ(rename.Name(), "A");
        Screenshot(rename, "list-definitions-6005");
    }
    {
        TDlgID_6003 add(nullptr, 6003, table, 0);
        add.findChild<QLineEdit*>("ID_3")->setText("A");
        add.Behandel(1);
        EXPECT_EQ(ui.Beeps, 2);
    }
    // Deleting the last while it is current makes the one before current; one left cannot go.
    d.findChild<QComboBox*>("ID_7")->setCurrentIndex(1);
    d.Behandel(10);
    EXPECT_EQ(BoxItems(d), (std::vector<std::string>{"A"}));
    EXPECT_EQ(d.Working().Current, 1);
    d.Behandel(10);
    EXPECT_EQ(ui.Beeps, 3);
    // Cancel changes nothing.
    d.Behandel(2);
    EXPECT_EQ(Prefs.ListDefinitions.size(), 2u);
}

TEST(HeaderFooterText, PageCodesAndLineSplitting)
{
    const struct {
        const char* start;
        const char* code;
    } codes[] = {{"7", "&[Page0007]"}, {"12345", "&[Page0000]"}, {"-3", "&[Page0000]"},
                 {"x", "&[Page0000]"}, {"9999", "&[Page9999]"}, {"", "&[Page0000]"}};
    for (const auto& c : codes)
        EXPECT_EQ(PageNumberCode(c.start), c.code) << c.start;

    // Memos of 2, 0 and 3 lines give 3 lines, every one with both separators.
    const auto lines = JoinHeaderFooterLines({{{"L1", "L2"}, {}, {"R1", "R2", "R3"}}});
    EXPECT_EQ(lines, (std::vector<std::string>{"L1&[->]&[->]R1", "L2&[->]&[->]R2", "&[->]&[->]R3"}));

    // A, two separators with nothing between them and C; a line without separators.
    const auto memos = SplitHeaderFooterLines({"A&[->]&[->]C", "only left"});
    EXPECT_EQ(memos[0], (std::vector<std::string>{"A", "only left"}));
    EXPECT_EQ(memos[1], (std::vector<std::string>{}));
    EXPECT_EQ(memos[2], (std::vector<std::string>{"C"}));
}

TEST(HeaderFooterText, CodesGoToTheCaretOfTheFocusedMemo)
{
    TKoptekstDlg d;
    d.LoadLines(2, {"left&[->]mid&[->]right"});
    EXPECT_EQ(d.windowTitle(), "Voettekst");
    d.show();
    QApplication::setActiveWindow(&d);
    auto* middle = d.findChild<QPlainTextEdit*>("Memo2");
    middle->setFocus();
    QApplication::processEvents();
    QTextCursor c = middle->textCursor();
    c.setPosition(1);
    middle->setTextCursor(c);
    d.findChild<QLineEdit*>("Edit1")->setText("7");
    QTest::mouseClick(d.findChild<QWidget*>("SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(d.SaveLines(), (std::vector<std::string>{"left&[->]m&[Page0007]id&[->]right"}));
    EXPECT_EQ(middle->textCursor().position(), 12);
    Screenshot(d, "header-footer-text");
}

} // namespace
} // namespace veltrik
