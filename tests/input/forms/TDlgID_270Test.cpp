#include "input/forms/TDlgID_270.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "base/DialogTestState.h"
#include "base/LanguageTable.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class TDivideBarsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(3, 0, 0);
        int32_t bar = 0;
        ASSERT_TRUE(AddBar(1, 2, 0, bar, false));
        BarTable[bar]->Selected[0] = 1;
    }
    void TearDown() override
    {
        ResetStructureModel();
        test::ResetDialogState();
    }
    void Type(TDlgID_270& d, const char* text)
    {
        auto* e = qobject_cast<QLineEdit*>(d.DialogItem(4));
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void Click(TDlgID_270& d, int item)
    {
        auto* b = qobject_cast<QPushButton*>(d.DialogItem(item));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TRecordingMessageUi FMessages;
};

TEST_F(TDivideBarsDialogTest, InvalidNumbersKeepTheDialogOpen)
{
    struct Case {
        const char* text;
        int message;
    };
    const Case cases[] = {{"21", 135}, {"1", 135}, {"x", 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TDlgID_270 d;
        d.show();
        auto* e = qobject_cast<QLineEdit*>(d.DialogItem(4));
        EXPECT_EQ(e->text(), "2");
        EXPECT_EQ(d.windowTitle(), "Lijn verdelen");
        FMessages.Clear();
        Type(d, c.text);
        Click(d, 1);
        EXPECT_TRUE(FMessages.WasShown(c.message));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(BarCount, 1);
        Click(d, 2);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(BarCount, 1);
    }
}

TEST_F(TDivideBarsDialogTest, OkWithAValidNumberDivides)
{
    TDlgID_270 d;
    d.show();
    Type(d, "3");
    Click(d, 1);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(BarCount, 3);
    EXPECT_EQ(NodeCount, 4);
    EXPECT_EQ(TDlgID_270::PieceCount(), 3);
}

} // namespace
} // namespace veltrik
