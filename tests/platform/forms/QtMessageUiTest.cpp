// The "do not ask again" box of the message layer: the Qt layer shows it under the text with the state it
// was given and hands back the state the user left; a layer without the box shows the plain message.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <map>
#include <string>
#include <vector>

#include "platform/MessageCheckBox.h"
#include "platform/StandardButtonCaptions.h"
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

// The captions of the standard buttons come from the source the program installs (the user's language);
// a caption the request gives wins over it, and without a source the toolkit's own caption stands.
TEST(TQtMessageUi, StandardButtonsTakeTheirCaptionsFromTheInstalledSource)
{
    TQtMessageUi qt;
    IMessageUi* previous = SetMessageUi(&qt);
    const std::map<TMsgDlgBtn, std::string> french = {{TMsgDlgBtn::mbYes, "&Oui"},
                                                      {TMsgDlgBtn::mbNo, "&Non"},
                                                      {TMsgDlgBtn::mbOK, "OK"},
                                                      {TMsgDlgBtn::mbCancel, "Annuler"},
                                                      {TMsgDlgBtn::mbRetry, "Réessayer"}};
    const struct {
        const char* Name;
        bool WithSource;
        std::vector<TMsgDlgBtn> Buttons;
        std::vector<std::string> Given;
        std::vector<QString> Shown;
    } cases[] = {
        {"question in French", true, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {}, {"&Oui", "&Non"}},
        {"OK and Cancel in French", true, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, {}, {"OK", "Annuler"}},
        {"a given caption wins",
         true,
         {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbRetry},
         {"Oui", "", "Retour"},
         {"Oui", "&Non", "Retour"}},
        {"no source: the toolkit's caption", false, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {}, {"&Yes", "&No"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TButtonCaptionSource before = SetStandardButtonCaptions(c.WithSource ? TButtonCaptionSource([&](TMsgDlgBtn b) {
            const auto at = french.find(b);
            return at == french.end() ? std::string() : at->second;
        })
                                                                             : TButtonCaptionSource());
        std::vector<QString> shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                shown.push_back(b->text());
            box->buttons().front()->click();
        });
        TMessageRequest r = Question();
        r.Buttons = c.Buttons;
        r.ButtonCaptions = c.Given;
        MessageUi().Show(r);
        SetStandardButtonCaptions(std::move(before));
        // The box orders its buttons by their role; the captions are compared as a set of texts.
        std::vector<QString> expected = c.Shown;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
    }
    SetMessageUi(previous);
}

TEST(TQtMessageUi, TheInputQueryButtonsReadInTheUsersLanguage)
{
    TQtMessageUi qt;
    IMessageUi* previous = SetMessageUi(&qt);
    TButtonCaptionSource before = SetStandardButtonCaptions([](TMsgDlgBtn b) {
        return b == TMsgDlgBtn::mbOK ? std::string("OK") : b == TMsgDlgBtn::mbCancel ? "Annuler" : "";
    });
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        captions << dialog->okButtonText() << dialog->cancelButtonText();
        dialog->findChild<QLineEdit*>()->setText("Portique 2");
        dialog->accept();
    });
    std::string value = "Portique 1";
    EXPECT_TRUE(MessageUi().InputQuery("Nommer la structure", "Nom de la structure :", value));
    EXPECT_EQ(value, "Portique 2");
    EXPECT_EQ(captions, QStringList({"OK", "Annuler"}));
    SetStandardButtonCaptions(std::move(before));
    SetMessageUi(previous);
}

} // namespace
} // namespace veltrik
