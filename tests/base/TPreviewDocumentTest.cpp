#include "base/TPreviewDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WmfTestReader.h"
#include "platform/Messages.h"
#include "platform/Printer.h"

namespace veltrik {
namespace {

// A printer that records what it is asked and draws on recording canvases.
class TFakePrinter : public IPrinter {
public:
    TFakePrinter() { FPrevious = SetPrinter(this); }
    ~TFakePrinter() override { SetPrinter(FPrevious); }

    bool PageSize(int32_t& width, int32_t& height) override
    {
        width = Width;
        height = Height;
        return Width > 0;
    }
    int32_t DotsPerInchX() override { return Dpi; }
    TSize MeasureText(const TFontSpec& font, int inch, const std::string& text) override
    {
        return {static_cast<int32_t>(text.size()) * 10, inch};
    }
    bool PrintDialog(const TPrintDialogOptions& options, TPrintChoice& choice) override
    {
        Dialogs.push_back(options);
        if (!Answer)
            return false;
        choice = *Answer;
        return true;
    }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string& title) override
    {
        Log += "begin(" + title + ")";
        PageCanvas.Clear();
        return PageCanvas;
    }
    ICanvas& NewPage() override
    {
        Log += " new";
        return PageCanvas;
    }
    void EndDoc() override { Log += " end"; }
    void AbortDoc() override { Log += " abort"; }
    void DrawMetafile(const TMetafile& picture, const TRect& dst) override
    {
        Log += " draw(" + picture.Calls.back().Text + "," + std::to_string(dst.Left) + "," + std::to_string(dst.Top) +
               "," + std::to_string(dst.Right) + "," + std::to_string(dst.Bottom) + ")";
    }

    int32_t Width = 3000, Height = 2000, Dpi = 300;
    std::optional<TPrintChoice> Answer;
    std::vector<TPrintDialogOptions> Dialogs;
    std::string Log;
    TRecordingCanvas PageCanvas;

private:
    IPrinter* FPrevious;
};

// An owner that draws Pages pages, each ending with its number as text, and throws on page FailAt.
struct TOwner {
    int Pages = 3;
    int FailAt = 0;
    int Resolution = 0;
    std::vector<TSize> Extents;
    void Attach(TPrintPreviewBox& box)
    {
        box.OnMakePreview = [this, &box](TPreviewDocument&, ICanvas& canvas, int32_t resolution) {
            Resolution = resolution;
            ICanvas* c = &canvas;
            for (int page = 1; page <= Pages; ++page) {
                if (page > 1)
                    c = &box.NewPage();
                if (page == FailAt)
                    throw std::runtime_error("owner failed");
                if (page == 1)
                    c->SetPenColor(clRed); // carried to the later pages
                c->MoveTo(0, 0);
                c->LineTo(box.PageWidth(), box.PageHeight());
                Extents.push_back(c->TextExtent("abcd"));
                c->TextOut(10, 10, "page " + std::to_string(page), TTextAnchor::Top);
            }
        };
    }
};

// A box, its owner and the preview document with the pages made, as the window holds them.
struct TMadePages {
    explicit TMadePages(int pages = 3, int failAt = 0, bool dialog = true)
    {
        Owner.Pages = pages;
        Owner.FailAt = failAt;
        Box.ShowPrintDialog = dialog;
        Owner.Attach(Box);
        Box.Form = &Doc;
        Doc.MakePages();
    }
    TPrintPreviewBox Box;
    TOwner Owner;
    TPreviewDocument Doc{Box};
};

// Runs Execute with a window that keeps a copy of what it was shown.
struct TShownWindow {
    int Shown = 0;
    int Pages = 0;
    std::string Caption;
    TShownWindow()
    {
        FPrevious = SetPreviewWindowShow([this](TPreviewDocument& doc) {
            ++Shown;
            Pages = doc.PageCount();
            Caption = doc.Caption;
        });
    }
    ~TShownWindow() { SetPreviewWindowShow(FPrevious); }
    TPreviewWindowShow FPrevious;
};

TEST(TPreviewDocumentTest, OwnerDrawsEveryPageOnceOnRecordedPictures)
{
    TFakePrinter printer;
    TMadePages made;
    TPreviewDocument& doc = made.Doc;
    const TOwner& owner = made.Owner;
    ASSERT_EQ(doc.PageCount(), 3);
    ASSERT_EQ(doc.Pages.Count(), 3);
    EXPECT_EQ(owner.Resolution, 300);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TMetafile& page = *doc.Pages[i];
        EXPECT_EQ(page.Width, 3000);
        EXPECT_EQ(page.Height, 2000);
        EXPECT_EQ(page.Inch, 300);
        EXPECT_EQ(page.Calls.back().Text, "page " + std::to_string(i + 1));
        // Each page played alone draws in the pen the first page set.
        TRecordingCanvas replay;
        ReplayCanvasCalls(page.Calls, replay);
        EXPECT_EQ(replay.PenColor(), clRed);
        // Text is measured by the printer, at the page's resolution.
        EXPECT_EQ(owner.Extents[static_cast<size_t>(i)], (TSize{40, 300}));
    }
    EXPECT_EQ(doc.State.PageWidth, 3000);
    EXPECT_FALSE(doc.State.Zoomed);
    doc.ClearPages();
    EXPECT_EQ(doc.PageCount(), 0);
    EXPECT_EQ(doc.Pages.Count(), 0);
}

TEST(TPreviewDocumentTest, PrinterThatCannotBeAskedGivesTheFallbackPage)
{
    TPrintPreviewBox box; // no printer installed
    TOwner owner;
    owner.Pages = 1;
    owner.Attach(box);
    EXPECT_EQ(box.PageWidth(), 4676);
    EXPECT_EQ(box.PageHeight(), 6714);
    TShownWindow window;
    box.Execute();
    EXPECT_EQ(owner.Resolution, 600);
    EXPECT_EQ(window.Shown, 1);
    EXPECT_EQ(window.Pages, 1);
    EXPECT_EQ(window.Caption, std::filesystem::path(ProgramFilePath()).stem().string());
    EXPECT_EQ(box.Form, nullptr);
}

TEST(TPreviewDocumentTest, FailingDrawingKeepsThePagesMadeSoFar)
{
    TRecordingMessageUi messages;
    TFakePrinter printer;
    TMadePages made(3, 3);
    TPreviewDocument& doc = made.Doc;
    EXPECT_TRUE(messages.TextWasShown("Unable to make preview."));
    // Pages 1 and 2 were drawn; the third was begun and stays empty.
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.Pages[1]->Calls.back().Text, "page 2");
    EXPECT_EQ(doc.Pages[2]->Calls.back().Kind, TCanvasCall::MoveTo); // only the carried state
}

TEST(TPreviewDocumentTest, PrintCommandPrintsTheChosenRange)
{
    struct TCase {
        const char* Name;
        bool Dialog;
        std::optional<TPrintChoice> Answer;
        const char* Log;
    };
    const std::string p1 = " draw(page 1,1,1,3000,2000)", p2 = " draw(page 2,1,1,3000,2000)",
                      p3 = " draw(page 3,1,1,3000,2000)";
    const std::string all = "begin(Report)" + p1 + " new" + p2 + " new" + p3 + " end";
    const TCase cases[] = {
        {"all", true, TPrintChoice{TPrintRangeKind::All, 1, 1}, all.c_str()},
        {"no dialog", false, std::nullopt, all.c_str()},
        {"cancel", true, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TFakePrinter printer;
        printer.Answer = c.Answer;
        TMadePages made(3, 0, c.Dialog);
        TPreviewDocument& doc = made.Doc;
        doc.Caption = "Report";
        EXPECT_EQ(doc.Print(), c.Answer.has_value() || !c.Dialog);
        EXPECT_EQ(printer.Log, c.Log);
    }

    // Selection prints the first page shown; a page range prints from-to.
    TFakePrinter printer;
    TMadePages made;
    TPreviewDocument& doc = made.Doc;
    std::vector<std::string> status;
    doc.OnStatus = [&](const std::string& text) { status.push_back(text); };
    doc.State.NextPage();
    printer.Answer = TPrintChoice{TPrintRangeKind::Selection, 1, 1};
    doc.Print();
    EXPECT_EQ(printer.Log, "begin()" + p2 + " end");
    printer.Log.clear();
    printer.Answer = TPrintChoice{TPrintRangeKind::Pages, 2, 3};
    doc.Print();
    EXPECT_EQ(printer.Log, "begin()" + p2 + " new" + p3 + " end");
    ASSERT_EQ(printer.Dialogs.size(), 2u);
    EXPECT_TRUE(printer.Dialogs[0].PageRange);
    EXPECT_EQ(printer.Dialogs[0].MaxPage, 3);
    EXPECT_EQ(status, (std::vector<std::string>{"Printing ...", "", "Printing ...", ""}));
}

TEST(TPreviewDocumentTest, SinglePageOffersNoPageRange)
{
    TFakePrinter printer;
    TMadePages made(1);
    made.Doc.Print();
    ASSERT_EQ(printer.Dialogs.size(), 1u);
    EXPECT_FALSE(printer.Dialogs[0].PageRange);
}

TEST(TPreviewDocumentTest, PrintWithoutPreviewDrawsOnThePrinter)
{
    TFakePrinter printer;
    printer.Answer = TPrintChoice{};
    TShownWindow window;
    TPrintPreviewBox box;
    box.PrintWithoutPreview = true;
    TOwner owner;
    owner.Attach(box);
    box.Execute();
    EXPECT_EQ(window.Shown, 0);
    ASSERT_EQ(printer.Dialogs.size(), 1u);
    EXPECT_FALSE(printer.Dialogs[0].PageRange);
    EXPECT_EQ(printer.Log.substr(0, 6), "begin(");
    EXPECT_EQ(printer.Log.substr(printer.Log.size() - 11), "new new end");
    EXPECT_NE(printer.PageCanvas.Log().find("page 3"), std::string::npos);

    // A cancelled dialog: nothing drawn at all.
    printer.Answer.reset();
    printer.Log.clear();
    owner.Resolution = 0;
    box.Execute();
    EXPECT_EQ(printer.Log, "");
    EXPECT_EQ(owner.Resolution, 0);
}

TEST(TPreviewDocumentTest, PreviewDirectToPrinterPrintsWithoutShowingTheWindow)
{
    TFakePrinter printer;
    TShownWindow window;
    TPrintPreviewBox box;
    box.ShowPrintDialog = false;
    box.PreviewDirectToPrinter = true;
    TOwner owner;
    owner.Attach(box);
    box.Execute();
    EXPECT_EQ(window.Shown, 0);
    EXPECT_NE(printer.Log.find("draw(page 3"), std::string::npos);
}

TEST(TPreviewDocumentTest, PageFileNamesRightAlignTheNumberInTwoPlaces)
{
    EXPECT_EQ(PageFileName(1), "Page 1.wmf");
    EXPECT_EQ(PageFileName(9), "Page 9.wmf");
    EXPECT_EQ(PageFileName(10), "Page10.wmf");
    EXPECT_EQ(PageFileName(100), "Page100.wmf");
}

TEST(TPreviewDocumentTest, PageFilesAreMetafilesOfEveryPage)
{
    test::TTempFolder folder;
    test::WriteFileBytes(folder.File("Page 2.wmf"), "old contents");
    TFakePrinter printer;
    TMadePages made;
    made.Doc.WritePageFiles(folder.Path);
    EXPECT_EQ(test::FolderEntries(folder.Path), (std::set<std::string>{"Page 1.wmf", "Page 2.wmf", "Page 3.wmf"}));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const auto f = test::ReadWmf(test::ReadFileBytes(folder.File(PageFileName(n))));
        EXPECT_EQ(f.Right, 3000);
        EXPECT_EQ(f.Bottom, 2000);
        EXPECT_EQ(f.Inch, 300);
        // The page's own drawing: the red diagonal and its number.
        EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "Pen(0,1,ff)"), f.Lines.end());
        EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "LineTo(3000,2000)"), f.Lines.end());
        EXPECT_NE(std::find(f.Lines.begin(), f.Lines.end(), "TextOut(10,10,\"page " + std::to_string(n) + "\")"),
                  f.Lines.end());
    }
}

TEST(TPreviewDocumentTest, WindowTextsFollowTheProgramLanguage)
{
    struct TCase {
        int Language;
        TTaal Taal;
        const char* Close;
        const char* Printing;
    };
    const TCase cases[] = {{1, TTaal::laNederlands, "&Sluiten", "Printen ..."},
                           {2, TTaal::laFrancais, "&Fermer", "En train de imprimer ..."},
                           {3, TTaal::laDeutch, "&Schliessen", "Abdrücken ..."},
                           {4, TTaal::laEnglish, "&Close", "Printing ..."},
                           {6, TTaal::laEnglish, "&Close", "Printing ..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        EXPECT_EQ(PreviewLanguageOf(c.Language), c.Taal);
        EXPECT_STREQ(PreviewTexts(c.Taal).CloseCaption, c.Close);
        EXPECT_STREQ(PreviewTexts(c.Taal).Printing, c.Printing);
    }
    EXPECT_STREQ(PreviewTexts(TTaal::laNederlands).TwoPagesHint, "Toon 2 bladen op scherm");
}

} // namespace
} // namespace veltrik
