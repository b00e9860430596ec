#pragma once
// The print preview window: a tool bar, the pages (one or two side by side, zoomed to a dragged
// rectangle and panned by mouse and arrow keys) and a status bar with the page number and the printing
// text. It shows a TPreviewDocument, which holds the pages and the view arithmetic; the window forwards
// its events there and paints what the document says. Its texts come from the preview's own language
// table (TPrintPreviewBox::Language), not from the language files.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QToolButton;

namespace veltrik {

class TPreviewDocument;

class TPreviewForm : public QDialog {
public:
    explicit TPreviewForm(TPreviewDocument& document, QWidget* parent = nullptr);
    ~TPreviewForm() override;

    TPreviewDocument& Document;

    QWidget* PageArea = nullptr;
    QToolButton* PrintButton = nullptr;
    QToolButton* PrinterSetupButton = nullptr;
    QToolButton* CloseButton = nullptr;
    QToolButton* ZoomInButton = nullptr;
    QToolButton* ZoomOutButton = nullptr;
    QToolButton* PreviousPageButton = nullptr;
    QToolButton* NextPageButton = nullptr;
    QToolButton* OnePageButton = nullptr;
    QToolButton* TwoPagesButton = nullptr;
    QToolButton* PdfButton = nullptr;
    QToolButton* PageFilesButton = nullptr;
    QLabel* PageStatus = nullptr;
    QLabel* PrintStatus = nullptr;

    // The button commands.
    void PrintCommand();
    void PrinterSetup();
    void ExportPdf();
    void ExportPdfTo(const std::string& fileName);
    void WritePageFiles();
    // The PDF file name from a save dialog; empty when cancelled. Tests replace it.
    std::function<std::string()> AskPdfFileName;

    // Buttons, cursor and page status from the document's view state.
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs a command; an error of the printer, the PDF output or the file system is shown.
    void Guarded(const std::function<void()>& command);
    void SetTexts();
};

// Makes TPrintPreviewBox::Execute show this window (maximised, modal).
void InstallPreviewWindow();

} // namespace veltrik
