// The "do not ask again" box of the message layer: the Qt layer shows it under the text with the state it
// was given and hands back the state the user left; a layer without the box shows the plain message.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/MessageCheckBox.h"
#include "platform/forms/QtMessageUi.h"

namespace veltrik {
namespace {

TMessageRequest Question()
{
    TMessageRequest r;
    r.Number = 39;
    r.Text = "Bar 4 has the largest section of its family.";
    r.Caption = "Optimisation";
    r.Buttons = {TMsgDlgBtn::mbOK};
    return r;
}

TEST(TQtMessageUi, TheCheckBoxStartsAsGivenAndReturnsWhatTheUserLeft)
{
    TQtMessageUi qt;
    IMessageUi* previous = SetMessageUi(&qt);
    const struct {
        const char* Name;
        bool Given, Click, Returned;
    } cases[] = {{"ticked by the user", false, true, true},
                 {"left alone", false, false, false},
                 {"unticked by the user", true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false, shownState = !c.Given;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QCheckBox* check = box->findChild<QCheckBox*>("MessageCheckBox");
            ASSERT_NE(check, nullptr);
            seen = true;
            shownState = check->isChecked();
            caption = check->text();
            if (c.Click)
                check->click();
            box->button(QMessageBox::Ok)->click();
        });
        bool state = c.Given;
        EXPECT_EQ(ShowMessageWithCheckBox(Question(), "Do not ask again", state), mrOk);
        EXPECT_TRUE(seen);
        EXPECT_EQ(shownState, c.Given);
        EXPECT_EQ(caption, "Do not ask again");
        EXPECT_EQ(state, c.Returned);
    }
    SetMessageUi(previous);
}

// Escape and the close box answer what the request names (a question whose No throws work away names its
// "Back"), and without a name what Cancel or the only No gives; the recording layer's Escape answers the
// same, so that a test of the logic leaves a question as the user does.
TEST(TQtMessageUi, EscapeAndTheCloseBoxAnswerTheNamedButton)
{
    using B = TMsgDlgBtn;
    const struct {
        const char* Name;
        std::vector<B> Buttons;
        std::optional<B> Escape;
        int Expected;
    } cases[] = {
        {"save question: back", {B::mbOK, B::mbNo, B::mbRetry}, B::mbRetry, mrRetry},
        {"yes, no, cancel", {B::mbYes, B::mbNo, B::mbCancel}, std::nullopt, mrCancel},
        {"yes, no", {B::mbYes, B::mbNo}, std::nullopt, mrNo},
        {"apply changes: cancel named", {B::mbYes, B::mbNo, B::mbCancel}, B::mbCancel, mrCancel},
        {"only OK", {B::mbOK}, std::nullopt, mrOk},
    };
    TQtMessageUi qt;
    IMessageUi* previous = SetMessageUi(&qt);
    for (const auto& c : cases)
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (closeBox ? ", close box" : ", Escape"));
            TMessageRequest r = Question();
            r.Buttons = c.Buttons;
            r.EscapeButton = c.Escape;
            bool seen = false;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                seen = true;
                if (closeBox)
                    box->close();
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            });
            EXPECT_EQ(MessageUi().Show(r), c.Expected);
            EXPECT_TRUE(seen);
            EXPECT_EQ(EscapeResult(r), c.Expected);
            TRecordingMessageUi recording;
            recording.AnswerEscape();
            EXPECT_EQ(MessageUi().Show(r), c.Expected);
        }
    SetMessageUi(previous);
}

TEST(MessageCheckBox, ALayerWithoutTheBoxShowsThePlainMessageAndKeepsTheState)
{
    TRecordingMessageUi plain;
    bool state = true;
    EXPECT_EQ(ShowMessageWithCheckBox(Question(), "Do not ask again", state), mrOk);
    ASSERT_EQ(plain.Shown.size(), 1u);
    EXPECT_EQ(plain.Shown[0].Number, 39);
    EXPECT_TRUE(state);
}

} // namespace
} // namespace veltrik
