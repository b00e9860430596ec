#include "connections/forms/TNodeVerificationForm.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include "analysis/TResultaten.h"
#include "base/ContextHelp.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/TPrintPreviewBox.h"
#include "base/forms/QtWindowTexts.h"
#include "base/forms/DialogItemMaker.h"
#include "connections/forms/ConnectionFormSettings.h"
#include "connections/forms/ConnectionForms.h"
#include "connections/link/ConnectionQuestions.h"
#include "connections/model/TNoeud.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/ReportPage.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr char kVerificationFormName[] = "NodeVerificationForm";
constexpr int kNoResultsText = 621;
constexpr int kJointTitleText = 432;
constexpr int kSketchTitleText = 759;
constexpr int kNoJointsText = 760;
constexpr int kDiagramTitleText = 761;
constexpr int kPrintTitleText = 762;
// The height of a printed line in table units.
constexpr int32_t kPrintLineHeight = 15;
const char* const kTabCaptions[4] = {"Momentvaste verbinding (H- en I- doorsneden)", "Kolomvoet",
                                     "Scharnierverbinding", "Buisverbinding"};

TTableDrawing Texts()
{
    TTableDrawing d;
    d.JointTitle = ConnectionText(kJointTitleText);
    d.SketchTitle = ConnectionText(kSketchTitleText);
    d.NoJointsText = ConnectionText(kNoJointsText);
    d.DiagramTitle = ConnectionText(kDiagramTitleText);
    d.PrintTitle = ConnectionText(kPrintTitleText);
    return d;
}

} // namespace

TVerificationPaintBox::TVerificationPaintBox(TNodeVerificationForm& Form, int Table, QWidget* Parent)
    : QWidget(Parent), FForm(Form), FTable(Table)
{
    setObjectName(QString("PaintBox%1").arg(Table + 1));
}

void TVerificationPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TQtCanvas canvas(painter);
    FForm.DrawTable(FTable, canvas, width(), height());
}

TNodeVerificationForm::TNodeVerificationForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(kVerificationFormName);
    setWindowTitle("Verificatie verbindingen");
    setMinimumSize(740, 300);
    for (size_t t = 0; t < 4; ++t)
        Rows[t] = BuildVerificationRows(kVerificationTables[t]);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget;
        page->setObjectName(QString("TabSheet%1").arg(t + 1));
        ScrollBox[static_cast<size_t>(t)] = new QScrollArea(page);
        ScrollBox[static_cast<size_t>(t)]->setObjectName(QString("ScrollBox%1").arg(t + 1));
        ScrollBox[static_cast<size_t>(t)]->setFrameShape(QFrame::NoFrame);
        PaintBox[static_cast<size_t>(t)] = new TVerificationPaintBox(*this, t, nullptr);
        ScrollBox[static_cast<size_t>(t)]->setWidget(PaintBox[static_cast<size_t>(t)]);
        ScrollBox[static_cast<size_t>(t)]->setWidgetResizable(false);
        PageControl1->addTab(page, kTabCaptions[t]);
    }
    auto tool = [this](const char* name, const char* text) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setAutoRaise(true);
        return b;
    };
    SBHelp = tool("SBHelp", "?");
    SBPrint = tool("SBPrint", "Print");
    SpeedButton1 = tool("SpeedButton1", "Preview");
    Button1 = new QPushButton("&Sluiten", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SBHelp, &QToolButton::clicked, this, [] { ShowHelpFor(kVerificationFormName, CurrentLanguage); });
    InstallHelpKey(this, kVerificationFormName);
    connect(SBPrint, &QToolButton::clicked, this, [this] { SBPrintClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    TaalBox1 = new TQtTaalBox(this);
    TranslateConnectionForm(TaalBox1);
    LoadConnectionFormSize(this, kVerificationFormName, 450, 740);
    SBHelp->setVisible(HasHelpFor(kVerificationFormName, CurrentLanguage));
    SizePaintBoxes();
    PageControl1->setCurrentIndex(0);
}

TNodeVerificationForm::~TNodeVerificationForm() { SaveConnectionFormSize(this, kVerificationFormName); }

void TNodeVerificationForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    const int w = width(), h = height();
    PageControl1->setGeometry(4, 4, w - 8, h - 44);
    for (size_t t = 0; t < 4; ++t)
        if (QWidget* page = PageControl1->widget(static_cast<int>(t)))
            ScrollBox[t]->setGeometry(2, 2, std::max(100, PageControl1->width() - 8), std::max(50, PageControl1->height() - 36));
    SBHelp->setGeometry(8, h - 33, 33, 25);
    SBPrint->setGeometry(48, h - 33, 33, 25);
    SpeedButton1->setGeometry(88, h - 33, 50, 25);
    Button1->setGeometry(w - 97, h - 33, 89, 25);
    SizePaintBoxes();
}

void TNodeVerificationForm::SizePaintBoxes()
{
    for (size_t t = 0; t < 4; ++t)
        PaintBox[t]->resize(std::max(ScrollBox[t]->width() - 22, 450), VerificationTableHeight(kVerificationTables[t], 1.0));
}

void TNodeVerificationForm::wheelEvent(QWheelEvent* Event)
{
    const int t = PageControl1->currentIndex();
    if (t < 0 || t > 3)
        return;
    QScrollBar* bar = ScrollBox[static_cast<size_t>(t)]->verticalScrollBar();
    bar->setValue(bar->value() + (Event->angleDelta().y() < 0 ? 10 : -10));
}

void TNodeVerificationForm::DrawTable(int N, ICanvas& Canvas, int Width, int Height)
{
    TTableDrawing d = Texts();
    d.Canvas = &Canvas;
    d.Width = Width;
    d.Height = Height;
    DrawVerificationTable(kVerificationTables[static_cast<size_t>(N)], Rows[static_cast<size_t>(N)], d);
}

void TNodeVerificationForm::PrintAllTables(ICanvas& FirstPage, int32_t PageWidth, int32_t PageHeight,
                                           int32_t Resolution, bool DirectToPrinter)
{
    // The tables print inside the report's page frame: its margins, header, footer and version line on
    // every page, further pages from ReportPreviewBox.
    const TReportOutputState kept = BeginReportOutput(FirstPage, Resolution, PageWidth, PageHeight, DirectToPrinter);
    const auto pixels = [](int32_t units) { return static_cast<int32_t>(std::nearbyint(units * DeviceScale)); };
    TTableDrawing d = Texts();
    d.Canvas = DeviceCanvas ? DeviceCanvas : &FirstPage;
    d.Printing = true;
    // The page canvases (printer and preview page alike) know their resolution and take font sizes in
    // points as they are: a size scaled by the page's scale would come out that much too large.
    d.ToPrinter = true;
    // The tables are laid out for the width of the first paint box; the page takes them at that scale.
    d.Scale = static_cast<double>(PageWidth) / std::max(1, PaintBox[0]->width());
    d.Width = PageWidth;
    d.Height = PageHeight;
    d.Left = pixels(ReportLeftMargin);
    d.Top = pixels(ReportTopMargin);
    d.Right = std::max(0, PageWidth - pixels(ReportLeftMargin + ReportPageWidth));
    d.Bottom = std::max(0, PageHeight - pixels(ReportTopMargin + ReportPageHeight));
    d.LineHeight = d.TitleHeight = kPrintLineHeight;
    // The rows follow the title box (two lines) down to the bottom of the print area.
    const int32_t usable = static_cast<int32_t>(std::nearbyint(pixels(ReportPageHeight) / d.Scale));
    d.LinesPerPage = std::max(1, (usable - 2 * d.LineHeight) / d.LineHeight);
    int32_t counter = 0;
    d.LineCounter = &counter;
    d.NewPage = [&d, &FirstPage] {
        BeginReportPage(true);
        d.Canvas = DeviceCanvas ? DeviceCanvas : &FirstPage;
    };
    try {
        DrawVerificationTitleBox(d);
        for (size_t t = 0; t < 4; ++t)
            DrawVerificationTable(kVerificationTables[t], Rows[t], d);
    } catch (...) {
        EndReportOutput(kept);
        throw;
    }
    EndReportOutput(kept);
}

void TNodeVerificationForm::Print(bool Preview)
{
    TPrintPreviewBox box;
    box.Language = PreviewLanguageOf(CurrentLanguage);
    box.PrintWithoutPreview = !Preview;
    box.OnlyShowing = false;
    box.OnMakePreview = [this, &box, Preview](TPreviewDocument&, ICanvas& Canvas, int32_t Resolution) {
        PrintAllTables(Canvas, box.PageWidth(), box.PageHeight(), Resolution, !Preview);
    };
    TPrintPreviewBox* const previousBox = ReportPreviewBox;
    ReportPreviewBox = &box;
    try {
        box.Execute();
    } catch (...) {
        ReportPreviewBox = previousBox;
        throw;
    }
    ReportPreviewBox = previousBox;
}

void TNodeVerificationForm::SBPrintClick() { Print(false); }
void TNodeVerificationForm::SpeedButton1Click() { Print(true); }

void ShowNodeVerificationForm()
{
    if (!ModelResults || !ModelResults->HasResults()) {
        ShowMessageBox(ConnectionText(kNoResultsText), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       kNoResultsText);
        return;
    }
    TNodeVerificationForm form;
    form.exec();
}

} // namespace veltrik
