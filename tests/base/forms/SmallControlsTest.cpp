#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "base/forms/TImageComboBox.h"
#include "base/forms/TMultiLineButton.h"
#include "base/forms/TPaintSpeedButton.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "base/forms/TProgressForm.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

QPixmap Picture(int width, int height)
{
    QPixmap p(width, height);
    p.fill(Qt::red);
    return p;
}

TEST(ImageComboBoxTest, TextOffsetFollowsTheWidestPictureEverAttached)
{
    TImageComboBox combo;
    combo.addItems({"IPE", "HEA", "HEB"});
    combo.SetBitmap(5, Picture(40, 10)); // past the last item: dropped
    EXPECT_EQ(combo.MaxBitmapWidth(), 0);
    combo.SetBitmap(0, Picture(16, 10));
    EXPECT_EQ(combo.MaxBitmapWidth(), 16);
    combo.SetBitmap(0, Picture(30, 10)); // a replacement does not widen
    EXPECT_EQ(combo.MaxBitmapWidth(), 16);
    combo.SetBitmap(1, Picture(24, 10)); // a first picture does
    EXPECT_EQ(combo.MaxBitmapWidth(), 24);
    combo.ClearBitmaps();
    EXPECT_FALSE(combo.HasBitmap(0));
    EXPECT_EQ(combo.MaxBitmapWidth(), 24);
}

// The first column with a dark (text) pixel when item Index is drawn into a 200 x 20 image.
int FirstTextColumn(TImageComboBox& combo, int index)
{
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        combo.DrawItem(painter, index, image.rect(), false);
    }
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 100 && image.pixelColor(x, y) != QColor(Qt::red))
                return x;
    return -1;
}

TEST(ImageComboBoxTest, LeftLayoutLinesTextsUpAfterThePictures)
{
    TImageComboBox combo;
    combo.addItems({"HEA", "HEA"});
    combo.SetBitmap(0, Picture(50, 12));
    const int withPicture = FirstTextColumn(combo, 0);
    const int without = FirstTextColumn(combo, 1);
    EXPECT_GE(without, 51);
    EXPECT_EQ(withPicture, without);
    combo.DrawBitmapCenter = true;
    EXPECT_EQ(FirstTextColumn(combo, 0), -1); // the picture alone
    EXPECT_GT(FirstTextColumn(combo, 1), 80); // centred text
}

TEST(PaintSpeedButtonTest, FigureColoursAndOffsets)
{
    TPaintSpeedButton button;
    button.SetPaintColor(clRed);
    std::vector<std::string> calls;
    button.OnPaint = [&](TPaintSpeedButton*, int x, int y, ICanvas& canvas) {
        calls.push_back(std::to_string(x) + "," + std::to_string(y) + " pen " +
                        std::to_string(static_cast<TRecordingCanvas&>(canvas).PenColor()));
    };
    TRecordingCanvas canvas;
    button.PaintFigure(canvas);
    button.setCheckable(true);
    button.setChecked(true); // latched down
    button.PaintFigure(canvas);
    button.setEnabled(false);
    button.PaintFigure(canvas);
    const std::vector<std::string> expected{"0,0 pen " + std::to_string(clRed), "1,1 pen " + std::to_string(clRed),
                                            "1,1 pen " + std::to_string(clWhite),
                                            "0,0 pen " + std::to_string(RGBColor(128, 128, 128))};
    EXPECT_EQ(calls, expected);
}

TEST(PaintSpeedButtonTest, PaintingTheButtonDrawsTheFigure)
{
    TPaintSpeedButton button;
    button.resize(24, 24);
    button.SetPaintColor(clBlue);
    button.OnPaint = [](TPaintSpeedButton*, int dx, int dy, ICanvas& c) {
        c.MoveTo(4 + dx, 12 + dy);
        c.LineTo(20 + dx, 12 + dy);
    };
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::blue));
}

TEST(ProgressFormTest, ProgressRoundsHalvesToEven)
{
    TProgressForm form;
    const std::pair<double, int> cases[] = {{49.5, 50}, {50.5, 50}, {0.5, 0}, {1.5, 2}, {99.4, 99}};
    for (auto [percent, shown] : cases) {
        form.SetProgress(percent);
        EXPECT_EQ(form.ProgressBar1->value(), shown) << percent;
    }
    form.SetTitle("Berekening");
    form.SetMessage("Staaf 12");
    EXPECT_EQ(form.windowTitle(), "Berekening");
}

TEST(ProgressFormTest, CancelButton)
{
    TProgressForm form;
    form.show();
    EXPECT_FALSE(form.Cancelled);
    QTest::mouseClick(form.CancelButton, Qt::LeftButton);
    EXPECT_TRUE(form.Cancelled);
    form.SetCanCancel(false);
    EXPECT_FALSE(form.CancelButton->isVisible());
}

TEST(MultiLineButtonTest, LongCaptionWrapsIntoAHigherButton)
{
    TMultiLineButton shortButton("OK"), longButton("Verwijder alle combinaties van deze structuur");
    EXPECT_GT(longButton.heightForWidth(100), shortButton.heightForWidth(100));
}

TEST(PreviewOpenDialogTest, PreviewIsDrawnOncePerFile)
{
    TPreviewOpenDialog dialog;
    int painted = 0;
    dialog.OnPaint = [&](TPreviewOpenDialog* d) {
        ++painted;
        ASSERT_NE(d->PaintBoxCanvas(), nullptr);
        d->PaintBoxCanvas()->SetBrushColor(clGreen);
        d->PaintBoxCanvas()->FillRect({0, 0, 10, 10});
    };
    dialog.PaintBox()->resize(153, 141);
    emit dialog.currentChanged("/tmp/a.hqx");
    dialog.PaintPreview();
    dialog.PaintPreview();
    EXPECT_EQ(painted, 1);
    // The kept picture still shows on a repaint.
    EXPECT_EQ(dialog.PaintBox()->grab().toImage().pixelColor(5, 5), QColor(0, 128, 0));
    emit dialog.currentChanged("/tmp/b.hqx");
    dialog.PaintPreview();
    EXPECT_EQ(painted, 2);
}

TEST(PreviewOpenDialogTest, FailedPreviewIsCrossedOut)
{
    TPreviewOpenDialog dialog;
    dialog.OnPaint = [](TPreviewOpenDialog*) { throw std::runtime_error("unreadable"); };
    dialog.PaintBox()->resize(160, 160);
    emit dialog.currentChanged("/tmp/broken.hqx");
    const QImage image = dialog.PaintBox()->grab().toImage();
    int dark = 0;
    for (int d = -3; d <= 3; ++d)
        dark += qGray(image.pixel(image.width() / 2 + d, image.height() / 2 + d)) < 60 ? 1 : 0;
    EXPECT_GT(dark, 3);
    EXPECT_EQ(dialog.FileName(), "/tmp/broken.hqx");
}

} // namespace
} // namespace veltrik
