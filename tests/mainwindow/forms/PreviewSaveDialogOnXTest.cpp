// The save dialog of the print preview's PDF button on a real X desktop: the preview opens maximised under a
// window manager, and the dialog over it is painted on the screen, as it is over a preview of normal size.
// The test starts its own X server and window manager and runs the preview in a program of its own: this
// test program again, on the X platform, running the tests PreviewSaveDialogOnX.* (which skip anywhere
// else). The dialog is read back off the server's screen and held against the dialog's own picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <string>

#include "TestEnvironment.h"
#include "XDesktop.h"
#include "base/TPreviewDocument.h"
#include "base/forms/TPreviewForm.h"
#include "platform/Canvas.h"

namespace veltrik {
namespace {

// Set in the environment of the program the outer test starts on its X desktop; its value says whether the
// preview stays maximised ("maximised") or is shown at a normal size ("normal").
constexpr char kPreviewOnXDesktop[] = "VELTRIK_PREVIEW_SAVE_DIALOG_ON_X";

// The share of pixels of two pictures of one size that agree within a small tolerance.
double Agreement(const QImage& A, const QImage& B)
{
    if (A.size() != B.size() || A.isNull())
        return 0.0;
    qint64 same = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            same += std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24 &&
                    std::abs(qBlue(a) - qBlue(b)) < 24;
        }
    return double(same) / (double(A.width()) * A.height());
}

double BlackShare(const QImage& Image)
{
    qint64 black = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            black += (Image.pixel(x, y) & 0xffffff) == 0;
    return Image.isNull() ? 1.0 : double(black) / (double(Image.width()) * Image.height());
}

// ---- On the X desktop: the preview, its PDF button and the dialog read back off the screen. -----------

// What the dialog looked like on the screen, and how the preview stood under it.
struct TSeenDialog {
    bool Shown = false;
    bool PreviewMaximised = false;
    double Agreement = 0.0; // the screen where the dialog lies against the dialog's own picture
    double Black = 1.0;     // the share of black pixels on the screen where the dialog lies
};

// Waits for the save dialog of the PDF button, reads the screen where it lies until that shows the dialog
// (or the wait runs out), and cancels it.
void WatchTheSaveDialog(QWidget& Preview, TSeenDialog& Seen, QElapsedTimer& Waited)
{
    QFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            dialog = d;
    const bool exposed = dialog && dialog->windowHandle() && dialog->windowHandle()->isExposed();
    if (exposed) {
        Seen.Shown = true;
        Seen.PreviewMaximised = Preview.isMaximized();
        // The screen as the server holds it where the dialog lies, against what the dialog paints itself.
        const QRect area(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
        const QImage own = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        Seen.Agreement = Agreement(own, screen);
        Seen.Black = BlackShare(screen);
        if (Seen.Agreement > 0.95 || Waited.elapsed() > 60000) {
            if (const QString shots = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !shots.isEmpty())
                QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/preview-pdf-save-" +
                                                                     qEnvironmentVariable(kPreviewOnXDesktop) + ".png");
            dialog->reject();
            return;
        }
    } else if (Waited.elapsed() > 60000) {
        if (dialog)
            dialog->reject();
        return;
    }
    QTimer::singleShot(100, &Preview, [&Preview, &Seen, &Waited] { WatchTheSaveDialog(Preview, Seen, Waited); });
}

class PreviewSaveDialogOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(kPreviewOnXDesktop))
            GTEST_SKIP() << "runs on the X desktop that PreviewSaveDialog.* starts";
    }
};

TEST_F(PreviewSaveDialogOnX, ThePdfButtonsSaveDialogIsPaintedOverThePreview)
{
    const bool maximised = qEnvironmentVariable(kPreviewOnXDesktop) == "maximised";
    TPrintPreviewBox box;
    box.OnMakePreview = [](TPreviewDocument&, ICanvas& Canvas, int32_t) {
        Canvas.SetPenColor(clBlack);
        Canvas.Polyline({{100, 100}, {4000, 100}, {4000, 3000}, {100, 3000}, {100, 100}});
    };
    InstallPreviewWindow();
    TSeenDialog seen;
    QElapsedTimer waited;
    // The program's own preview window, as it opens: maximised, modal. Once it is up, the PDF button.
    const auto pressPdf = [&] {
        QWidget* preview = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TPreviewForm*>(w) && w->isVisible())
                preview = w;
        if (!preview || !preview->windowHandle() || !preview->windowHandle()->isExposed())
            return false;
        if (!maximised)
            preview->showNormal();
        // A maximised preview first takes the screen: the dialog is to open over the maximised window.
        if (maximised && !preview->isMaximized() && waited.elapsed() < 30000)
            return false;
        waited.restart();
        QTimer::singleShot(0, preview, [preview, &seen, &waited] { WatchTheSaveDialog(*preview, seen, waited); });
        static_cast<TPreviewForm*>(preview)->PdfButton->click();
        preview->close();
        return true;
    };
    waited.start();
    std::function<void()> poll;
    poll = [&] {
        if (!pressPdf() && waited.elapsed() < 60000)
            QTimer::singleShot(100, poll);
    };
    QTimer::singleShot(0, poll);
    box.Execute();
    SetPreviewWindowShow(nullptr);

    ASSERT_TRUE(seen.Shown) << "the PDF button's save dialog did not come up";
    EXPECT_EQ(seen.PreviewMaximised, maximised);
    EXPECT_GT(seen.Agreement, 0.95) << "the screen does not show the save dialog where it lies";
    EXPECT_LT(seen.Black, 0.5) << "the save dialog stays black on the screen";
}

// ---- Outside: an X desktop with a window manager, the preview maximised and at a normal size. -----------

TEST(PreviewSaveDialog, ThePdfButtonsSaveDialogIsPaintedOverAMaximisedPreview)
{
    if (qEnvironmentVariableIsSet(kPreviewOnXDesktop))
        GTEST_SKIP() << "already on the X desktop";
    for (const char* tool : {"Xvfb", "openbox", "xprop"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed: the test on a real X desktop cannot run";
    for (const char* size : {"maximised", "normal"}) {
        SCOPED_TRACE(size);
        test::TTempFolder home;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home.File("config"))));
        test::TXDesktop desktop;
        VELTRIK_START_X_DESKTOP(desktop, home.Path);
        ASSERT_TRUE(desktop.HasWindowManager()) << "no window manager is installed";
        QProcessEnvironment extra;
        extra.insert(kPreviewOnXDesktop, size);
        desktop.StartProgram({"--gtest_filter=PreviewSaveDialogOnX.*"}, QCoreApplication::applicationFilePath(), extra);
        EXPECT_EQ(desktop.WaitForProgram(180000), 0) << "the preview on the X desktop failed (its output is above)";
    }
}

} // namespace
} // namespace veltrik
