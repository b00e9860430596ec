#include "base/forms/TPreviewForm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "TestEnvironment.h"
#include "WmfTestReader.h"
#include "TestFiles.h"
#include "base/TPreviewDocument.h"
#include "platform/forms/QtMetafile.h"
#include "platform/forms/QtPrinter.h"

namespace veltrik {
namespace {

// A landscape A4 page of a 600 dpi printer, printable area and all.
constexpr int32_t PageW = 6714, PageH = 4676;

class TLandscapePrinter : public TQtPrinter {
public:
    TLandscapePrinter() { FPrevious = SetPrinter(this); }
    ~TLandscapePrinter() override { SetPrinter(FPrevious); }
    bool PageSize(int32_t& width, int32_t& height) override
    {
        width = PageW;
        height = PageH;
        return true;
    }
    int32_t DotsPerInchX() override { return 600; }

private:
    IPrinter* FPrevious;
};

// Each page: a frame, a diagonal, its number in large type and a coloured box whose place tells the
// pages apart: page 1 red at the top left, page 2 green in the middle, page 3 blue at the bottom right.
struct TBox {
    TRect Rect;
    QColor Colour;
};
const TBox Boxes[3] = {
    {{600, 500, 1800, 1500}, Qt::red}, {{2757, 1738, 3957, 2938}, Qt::green}, {{4914, 2976, 6114, 3976}, Qt::blue}};

TColor ToTColor(const QColor& c)
{
    return RGBColor(c.red(), c.green(), c.blue());
}

void DrawPages(TPrintPreviewBox& box, ICanvas& first)
{
    ICanvas* c = &first;
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            c = &box.NewPage();
        c->SetPenColor(clBlack);
        c->SetPenWidth(12);
        c->Polyline({{100, 100}, {PageW - 100, 100}, {PageW - 100, PageH - 100}, {100, PageH - 100}, {100, 100}});
        c->MoveTo(100, 100);
        c->LineTo(PageW - 100, PageH - 100);
        c->SetBrushStyle(TBrushStyle::Solid);
        c->SetBrushColor(ToTColor(Boxes[page - 1].Colour));
        c->FillRect(Boxes[page - 1].Rect);
        c->SetFontName("DejaVu Sans");
        c->SetFontSize(48);
        c->SetFontColor(clNavy);
        c->SetBackgroundMode(TBackgroundMode::Transparent);
        const std::string text = "Page " + std::to_string(page);
        const TSize extent = c->TextExtent(text);
        c->TextOut((PageW - extent.Cx) / 2, 300, text, TTextAnchor::Top);
    }
}

TPoint Centre(const TRect& r)
{
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Where page point P lies in the page area, for a page shown in Slot.
QPoint OnScreen(const TRect& slot, TPoint p)
{
    return QPoint(slot.Left + static_cast<int>(double(p.X) * slot.Width() / PageW),
                  slot.Top + static_cast<int>(double(p.Y) * slot.Height() / PageH));
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

// Generated pictures stay in the test's folder unless VELTRIK_PREVIEW_IMAGES names a folder to keep
// them in for a look.
void Keep(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELTRIK_PREVIEW_IMAGES");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name));
}

class TPreviewFormTest : public ::testing::Test {
protected:
    TPreviewFormTest()
    {
        Box.OnMakePreview = [this](TPreviewDocument&, ICanvas& canvas, int32_t) { DrawPages(Box, canvas); };
    }
    ~TPreviewFormTest() override { SetPreviewWindowShow(nullptr); }

    // Runs Execute with the window shown (not modal) at 1000 × 700 and Check run on it.
    void RunWindow(const std::function<void(TPreviewForm&)>& check)
    {
        bool ran = false;
        SetPreviewWindowShow([&](TPreviewDocument& document) {
            TPreviewForm form(document);
            form.resize(1000, 700);
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            check(form);
            ran = true;
        });
        Box.Execute();
        EXPECT_TRUE(ran);
    }

    TLandscapePrinter Printer;
    TPrintPreviewBox Box;
    test::TTempFolder Folder;
};

TEST_F(TPreviewFormTest, ZoomsToADraggedRectangle)
{
    RunWindow([&](TPreviewForm& form) {
        TPreviewState& s = form.Document.State;
        QWidget* area = form.PageArea;
        EXPECT_EQ(form.PageStatus->text(), "1/3");
        EXPECT_TRUE(form.NextPageButton->isEnabled());
        EXPECT_FALSE(form.ZoomOutButton->isEnabled());
        EXPECT_EQ(s.ClientWidth, area->width());

        // Fitted: the red box shows where the page puts it.
        const QImage fitted = area->grab().toImage();
        Keep(fitted, "preview-fitted.png");
        const QPoint redCentre = OnScreen(s.Slot1, Centre(Boxes[0].Rect));
        EXPECT_TRUE(Near(fitted.pixelColor(redCentre), Qt::red)) << fitted.pixelColor(redCentre).name().toStdString();

        // Zoom in, then drag a rectangle around the red box.
        QTest::mouseClick(form.ZoomInButton, Qt::LeftButton);
        EXPECT_TRUE(s.ZoomRectMode);
        EXPECT_FALSE(form.ZoomInButton->isEnabled());
        EXPECT_EQ(area->cursor().shape(), Qt::BitmapCursor);
        const QPoint from = OnScreen(s.Slot1, {Boxes[0].Rect.Left, Boxes[0].Rect.Top});
        const QPoint to = OnScreen(s.Slot1, {Boxes[0].Rect.Right, Boxes[0].Rect.Bottom});
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, (from + to) / 2);
        EXPECT_TRUE(s.Dragging);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);

        const double expectedZoom =
            std::min(double(area->width()) / (to.x() - from.x()), double(area->height()) / (to.y() - from.y()));
        EXPECT_TRUE(s.Zoomed);
        EXPECT_DOUBLE_EQ(s.Zoom, expectedZoom);
        EXPECT_TRUE(form.ZoomOutButton->isEnabled());
        EXPECT_EQ(area->cursor().shape(), Qt::OpenHandCursor);
        const QImage zoomed = area->grab().toImage();
        Keep(zoomed, "preview-zoomed.png");
        // The box now fills the middle of the window.
        const QPoint middle(area->width() / 2, area->height() / 2);
        EXPECT_TRUE(Near(zoomed.pixelColor(middle), Qt::red));
        EXPECT_TRUE(Near(zoomed.pixelColor(middle + QPoint(area->width() / 5, 0)), Qt::red));

        // Arrow keys pan; zoom out fits the page again.
        const TRect before = s.Slot1;
        QTest::keyClick(area, Qt::Key_Left);
        EXPECT_EQ(s.Slot1.Left, before.Left + 50);
        QTest::mouseClick(form.ZoomOutButton, Qt::LeftButton);
        EXPECT_FALSE(s.Zoomed);

        // Two pages side by side, then the next page.
        QTest::mouseClick(form.TwoPagesButton, Qt::LeftButton);
        QTest::mouseClick(form.NextPageButton, Qt::LeftButton);
        EXPECT_EQ(form.PageStatus->text(), "2/3");
        const QImage two = area->grab().toImage();
        Keep(two, "preview-two-pages.png");
        EXPECT_TRUE(Near(two.pixelColor(OnScreen(s.Slot1, Centre(Boxes[1].Rect))), Qt::green));
        EXPECT_TRUE(Near(two.pixelColor(OnScreen(s.Slot2, Centre(Boxes[2].Rect))), Qt::blue));
    });
}

TEST_F(TPreviewFormTest, ExportsLandscapeA4PagesThatShowThePreview)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const std::string pdf = Folder.File("report.pdf");
    test::WriteFileBytes(pdf, "an older file");
    RunWindow([&](TPreviewForm& form) {
        form.AskPdfFileName = [&] { return pdf; };
        QTest::mouseClick(form.PdfButton, Qt::LeftButton);
        EXPECT_EQ(form.PrintStatus->text(), "");
    });
    ASSERT_EQ(test::ReadFileBytes(pdf).substr(0, 5), "%PDF-");
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm is not installed (run scripts/install-dependencies.sh)";
    QProcess run;
    run.start(pdftoppm, {"-r", "30", "-png", QString::fromStdString(pdf), QString::fromStdString(Folder.File("page"))});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const QImage page(QString::fromStdString(Folder.File("page-" + std::to_string(n) + ".png")));
        ASSERT_FALSE(page.isNull());
        Keep(page, QString("pdf-page-%1.png").arg(n));
        // A4 landscape at 30 dpi: 842 × 595 points, 351 × 248 pixels.
        EXPECT_NEAR(page.width(), 351, 1);
        EXPECT_NEAR(page.height(), 248, 1);
        const TBox& box = Boxes[n - 1];
        const TPoint c = Centre(box.Rect);
        const QPoint at(c.X * page.width() / PageW, c.Y * page.height() / PageH);
        EXPECT_TRUE(Near(page.pixelColor(at), box.Colour)) << page.pixelColor(at).name().toStdString();
        // The other pages' boxes are not on this one.
        for (int other = 0; other < 3; ++other) {
            if (other == n - 1)
                continue;
            const TPoint o = Centre(Boxes[other].Rect);
            EXPECT_FALSE(
                Near(page.pixelColor(o.X * page.width() / PageW, o.Y * page.height() / PageH), Boxes[other].Colour));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.File("page-4.png")));
}

TEST_F(TPreviewFormTest, WritesPageFilesIntoTheCurrentFolder)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(Folder.Path);
    RunWindow([&](TPreviewForm& form) { QTest::mouseClick(form.PageFilesButton, Qt::LeftButton); });
    std::filesystem::current_path(previous);
    EXPECT_EQ(test::FolderEntries(Folder.Path), (std::set<std::string>{"Page 1.wmf", "Page 2.wmf", "Page 3.wmf"}));
    const auto f = test::ReadWmf(test::ReadFileBytes(Folder.File("Page 1.wmf")));
    EXPECT_EQ(f.Right, PageW);
    EXPECT_EQ(f.Bottom, PageH);
    EXPECT_EQ(f.Inch, 600);
    // The number was centred with the printer's measure of the text.
    const int32_t x = (PageW - QtMeasureText({"DejaVu Sans", 48, 0}, 600, "Page 1").Cx) / 2;
    EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "TextOut(" + std::to_string(x) + ",300,\"Page 1\")"),
              f.Lines.end());
}

TEST_F(TPreviewFormTest, CaptionsAndHintsFollowTheBoxLanguage)
{
    Box.Language = TTaal::laNederlands;
    RunWindow([&](TPreviewForm& form) {
        EXPECT_EQ(form.CloseButton->text(), "&Sluiten");
        EXPECT_EQ(form.ZoomInButton->toolTip(), "Inzoomen");
        EXPECT_EQ(form.TwoPagesButton->toolTip(), "Toon 2 bladen op scherm");
        EXPECT_EQ(form.PdfButton->text(), "PDF");
        EXPECT_TRUE(form.PageFilesButton->text().isEmpty());
        QTest::mouseClick(form.CloseButton, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    });
}

} // namespace
} // namespace veltrik
