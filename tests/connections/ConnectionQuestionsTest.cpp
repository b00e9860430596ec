// The questions of the connection windows: a message of several lines titled by its kind, with the
// caller's button captions, and the choice among texts.

#include <gtest/gtest.h>

#include "connections/link/ConnectionQuestions.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(ConnectionQuestions, LinesAreJoinedByLineFeedThenCarriageReturn)
{
    EXPECT_EQ(JoinMessageLines({"one"}), "one");
    EXPECT_EQ(JoinMessageLines({"one", "two"}), "one\n\rtwo");
    EXPECT_EQ(JoinMessageLines({"a", "", "c"}), "a\n\r\n\rc");
    EXPECT_EQ(JoinMessageLines({}), "");
}

TEST(ConnectionQuestions, TheKindGivesTitleAndIconAndTheAnswerComesBack)
{
    TRecordingMessageUi ui;
    struct TCase {
        int Kind;
        const char* Title;
        TMsgDlgType Type;
    } cases[] = {{0, "Warning", TMsgDlgType::mtWarning},           {1, "Error", TMsgDlgType::mtError},
                 {2, "Information", TMsgDlgType::mtInformation},   {3, "Confirmation", TMsgDlgType::mtConfirmation},
                 {4, "Veltrik", TMsgDlgType::mtCustom}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ui.Answer(mrNo);
        EXPECT_EQ(MessageDlgLines({"Change?", "Results are lost."}, c.Kind, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                                  {"&Ja", "&Nee"}, 0, 700),
                  mrNo);
        const TMessageRequest& r = ui.Shown.back();
        EXPECT_EQ(r.Caption, c.Title);
        EXPECT_EQ(r.Type, c.Type);
        EXPECT_EQ(r.Text, "Change?\n\rResults are lost.");
        EXPECT_EQ(r.ButtonCaptions, (std::vector<std::string>{"&Ja", "&Nee"}));
        EXPECT_EQ(r.Number, 700);
    }
}

TEST(ConnectionQuestions, TheChoiceGoesThroughTheInstalledChooser)
{
    EXPECT_EQ(ShowMultiChoose("a", "b"), -1); // no chooser: no choice
    std::vector<std::string> seen;
    const TMultiChooser previous = SetMultiChooser([&](const std::vector<std::string>& c) {
        seen = c;
        return 2;
    });
    EXPECT_EQ(ShowMultiChoose("update", "new"), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"update", "new", "", "", ""}));
    SetMultiChooser(previous);
}

} // namespace
} // namespace veltrik
