#include "views/forms/ViewClipboardCopyForm.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "base/DrawingDevice.h"
#include "base/MainWindowLink.h"
#include "exchange/QbpExchangeText.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"
#include "views/ViewText.h"

namespace veltrik::test {
namespace {

class TStepLink : public IMainWindowLink {
public:
    TStepLink() { FPrevious = SetMainWindowLink(this); }
    ~TStepLink() override { SetMainWindowLink(FPrevious); }
    int GetCurrentStep() override { return 4; }

private:
    IMainWindowLink* FPrevious;
};

class ViewClipboardCopyFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        WindowRects[3] = {0, 0, 215, 165};
        WindowRects[1] = {0, 0, 115, 65};
        TextLineHeight = 12;
        SetQbpClipboardTextHook([] { return std::string("@QBP@\n710\nbar 1\n"); });
    }
    void TearDown() override
    {
        SetQbpClipboardTextHook(nullptr);
        CurrentView = 1;
        SelectedBarCounts[2] = 0;
        ShownResultKind = 0;
        ResetStructureModel();
    }
    TStepLink Link;
    TRecordingMessageUi Messages;
};

TEST_F(ViewClipboardCopyFormTest, PicturesAlwaysTheTextOnlyForSelectedReinforcement)
{
    ModelViewState.GridVisible = 1;
    CurrentView = 3;
    SelectedBarCounts[2] = 1;
    ShownResultKind = 17;
    CopyActiveViewToClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("image/png"));
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 150 + 24);
    ASSERT_TRUE(data->hasText());
    EXPECT_EQ(data->text().toStdString(), "@QBP@\n710\nbar 1\n");
    // The grid the screen shows is kept.
    EXPECT_EQ(ModelViewState.GridVisible, 1);
    EXPECT_EQ(DeviceOrigin.X, 0);
    EXPECT_EQ(DeviceOrigin.Y, 0);

    // A second copy replaces every format, the text too.
    ShownResultKind = 20;
    CopyActiveViewToClipboard();
    data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->hasText());
    EXPECT_TRUE(data->hasFormat("image/png"));

    // In view 1 there is no text either, and the picture has that view's size.
    CurrentView = 1;
    ShownResultKind = 17;
    CopyActiveViewToClipboard();
    data = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(data->hasText());
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).width(), 100);
}

} // namespace
} // namespace veltrik::test
