#include "mainwindow/ProjectReport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include <cstring>
#include <memory>

#include "../../model/ModelFixture.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "base/UnitTable.h"
#include "base/forms/PdfExport.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/forms/TVoortgangpreview.h"
#include "model/ByteImage.h"
#include "model/ListDefinition.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/Tlastenklasse.h"
#include "platform/forms/QtMetafile.h"
#include "platform/forms/QtPrinter.h"
#include "report/MaterialEstimate.h"
#include "report/ReportProject.h"
#include "views/ViewProjection.h"

namespace veltrik {
namespace {

// An A4 page of a 600 dpi printer.
class TA4Printer : public TQtPrinter {
public:
    TA4Printer() { FPrevious = SetPrinter(this); }
    ~TA4Printer() override { SetPrinter(FPrevious); }
    bool PageSize(int32_t& width, int32_t& height) override
    {
        width = 4960;
        height = 7016;
        return true;
    }
    int32_t DotsPerInchX() override { return 600; }

private:
    IPrinter* FPrevious;
};

class TOneStructure : public IReportProject {
public:
    int32_t Count() const override { return 1; }
    TReportStructureInfo Info(int32_t) const override { return {"Portaal", 2, 3, 0, true}; }
    int32_t ActiveIndex() const override { return 1; }
};

class ProjectReportPdf : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = 4;
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        ResetReportSettings();
        StartDrawingDevice();
        ReportFontIndex = DefaultFontIndex();
        ReportFontSize = 10;
        PageMargins = {20, 15, 15, 15};
        PageHeader.Fields[0].Used = 1;
        PageHeader.Fields[0].Kind = 4;
        const char* text = "Portaal hal 3";
        PageHeader.Fields[0].Text[0] = static_cast<uint8_t>(std::strlen(text));
        std::memcpy(PageHeader.Fields[0].Text + 1, text, std::strlen(text));
        PageHeader.Fields[2].Used = 1;
        PageHeader.Fields[2].Kind = 3;
        PageHeader.Fields[2].FirstPage = 1;
        FPrevious = SetReportProject(&FProject);
    }
    void TearDown() override
    {
        SetReportProject(FPrevious);
        SetPreviewWindowShow(nullptr);
        ResultsAvailable = false;
        CurrentLanguage = FLanguage;
        ResetReportSettings();
        ResetDrawingDevice();
        std::memset(SteelGradeTable, 0, sizeof SteelGradeTable);
        ModelFixture::TearDown();
    }
    void BuildFrame()
    {
        sections.push_back(test::MakeRectangle("HEA 200", 200, 190));
        sections.push_back(test::MakeRectangle("IPE 300", 150, 300));
        AddNode(0, 0);
        AddNode(0, 4);
        AddNode(6, 4);
        AddNode(6, 0);
        AddBar(1, 2, sections[0].get());
        AddBar(2, 3, sections[1].get());
        AddBar(3, 4, sections[0].get());
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
        for (int32_t b = 1; b <= BarCount; ++b) {
            BarTable[b]->Visible = 1;
            BarTable[b]->Section.Bytes[TFixedSectionRecord::kSteelGrade] = 1;
            // The weight per length of HEA 200 and IPE 300 in 0.01 kN/m.
            byteimage::PutReal48(BarTable[b]->Section.Bytes, TFixedSectionRecord::kG,
                                 DoubleToReal48(b == 2 ? 42.2 : 42.3));
        }
        const char* names[] = {"ULS 1", "ULS 2", "SLS"};
        for (int i = 0; i < 3; ++i) {
            auto c = std::make_unique<TCombinatie>();
            c->Name = names[i];
            c->MaxFactor[0] = 1.35;
            c->MinFactor[0] = i == 1 ? 1.0 : 1.35;
            c->PsiFactor[0] = 1.0;
            c->MaxFactor[1] = c->MinFactor[1] = 1.5;
            c->PsiFactor[1] = i == 2 ? 0.0 : 1.0;
            CurrentCombinaties->StaticCombinations.push_back(std::move(c));
        }
        TBarLoadItemData item{};
        item.Kind = 'q';
        AppendToChain(BarTable[2]->LoadChain[0], item);
        AnalyseModel->LoadDescent().SyncBarRow(2);
        auto d = std::make_unique<TLastendaling>();
        d->SetCount(2);
        TBelastingLastendaling r;
        r.Name = "Dakplaat";
        r.Values = {0, 0.5, 5, 6, 0, 6}; // 6 m × 5 m × 0.5 kN/m² = 15 kN
        d->SetRecord(r, 1);
        r.Name = "Installaties";
        r.Values = {0, 0.25, 5, 6, 0, 6}; // 7.5 kN
        d->SetRecord(r, 2);
        AnalyseModel->LoadDescent().SetBarEntry(2, 1, 1, std::move(d));
        ResultsAvailable = true;
    }

    TA4Printer printer;
    TOneStructure FProject;
    IReportProject* FPrevious = nullptr;
    int FLanguage = 0;
    std::vector<std::unique_ptr<TSectie>> sections;
    test::TTempFolder Folder;
};

TEST_F(ProjectReportPdf, TheFullReportRunsIntoAPdfAndLeavesTheScreenAsItWas)
{
    BuildFrame();
    BarTable[2]->Selected[0] = 1;
    TProjectReportRequest request;
    request.Options.PrintCombinations = 1;
    request.Options.PrintGeometry = 1;
    request.Options.PrintLoads = 1;
    request.Options.PrintLoadGroups[1] = 1;
    request.ProjectOptions.PrintLoadDescent = 1;
    request.ProjectOptions.PrintQuantities = 1;
    request.ProjectOptions.StructureSelection = {1};
    request.Options.PrintDesignParameters = 1;
    request.Options.PrintSteel = 1; // the steel grades of the frame
    ICanvas* screen = DeviceCanvas;
    SetViewDefaults();
    ReportStructureDrawings = true;

    TPrintPreviewBox box;
    box.OnMakePreview = [&](TPreviewDocument&, ICanvas& canvas, int32_t resolution) {
        int32_t state = 0;
        PrintProjectReport(state, request, canvas, resolution, box.PageWidth(), box.PageHeight());
    };
    ReportPreviewBox = &box;
    const std::string pdf = Folder.File("report.pdf");
    int32_t pages = 0;
    SetPreviewWindowShow([&](TPreviewDocument& document) {
        pages = document.PageCount();
        WritePagesAsPdf(document.Pages, pdf);
        QImage image(1240, 1754, QImage::Format_RGB32);
        const QString folder = qEnvironmentVariable("VELTRIK_PREVIEW_IMAGES");
        for (int32_t p = document.PageCount() - 1; p >= 0; --p) {
            image.fill(Qt::white);
            QPainter painter(&image);
            StretchDrawMetafile(painter, *document.Pages[p], QRectF(0, 0, 1240, 1754));
            painter.end();
            if (!folder.isEmpty())
                image.save(QDir(folder).filePath(QString("project-report-page%1.png").arg(p + 1)));
        }
        // Something was drawn: the page is not blank.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 500);
    });
    box.Execute();
    ReportPreviewBox = nullptr;
    ReportStructureDrawings = false;

    EXPECT_GE(pages, 4);
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_EQ(BarTable[2]->Selected[0], 1);
    EXPECT_EQ(DeviceCanvas, screen);
    EXPECT_EQ(DeviceScale, 1);
}

TEST_F(ProjectReportPdf, TheCheckNotePreviewSpeaksTheUsersLanguage)
{
    const std::pair<int, TTaal> cases[] = {{2, TTaal::laFrancais}, {4, TTaal::laEnglish}, {1, TTaal::laNederlands}};
    for (const auto& [language, expected] : cases) {
        CurrentLanguage = language;
        bool shown = false;
        SetPreviewWindowShow([&](TPreviewDocument&) { shown = true; });
        PreviewCheckReport(7, true, true);
        EXPECT_TRUE(shown);
        EXPECT_EQ(CheckReportPreviewBox().Language, expected);
    }
    EXPECT_EQ(static_cast<int>(TTaal::laFrancais), 1);
    EXPECT_EQ(static_cast<int>(TTaal::laEnglish), 0);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

TEST_F(ProjectReportPdf, TheEstimatePrintShowsOneSummaryAndKeepsTheVisibilityMode)
{
    BuildFrame();
    VisibilityMode = 2;
    SetDesignIncompleteTest([] { return false; }); // the frame passes its design
    std::vector<std::string> texts;
    SetPreviewWindowShow([&](TPreviewDocument& document) {
        for (int32_t p = 0; p < document.PageCount(); ++p)
            for (const TCanvasCall& call : document.Pages[p]->Calls)
                if (call.Kind == TCanvasCall::TextOut)
                    texts.push_back(call.Text);
    });
    PrintMaterialEstimate(1, {true}, false);
    SetDesignIncompleteTest(nullptr);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Estimate of steel"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Portaal (3x)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Portaal: Load combinations"), texts.end());
    EXPECT_EQ(VisibilityMode, 1); // the estimate window counts every bar
    EXPECT_FALSE(ReportStructureDrawings);
    VisibilityMode = 1;
}

TEST_F(ProjectReportPdf, TheEstimatePreviewSpeaksTheProgramsLanguageAndListsEveryItem)
{
    BuildFrame();
    SetDesignIncompleteTest([] { return false; });
    const int language = CurrentLanguage;
    CurrentLanguage = lngGerman;
    TTaal previewLanguage = TTaal::laEnglish;
    bool toPrinter = true;
    SetPreviewWindowShow([&](TPreviewDocument& document) {
        previewLanguage = document.Box.Language;
        toPrinter = document.Box.PreviewDirectToPrinter || document.Box.PrintWithoutPreview;
    });
    SetListDefinitionName(ActiveListDefinition, "mine");
    PrintMaterialEstimate(2, {true}, false);
    CurrentLanguage = language;
    SetDesignIncompleteTest(nullptr);
    VisibilityMode = 1;
    EXPECT_EQ(previewLanguage, TTaal::laDeutch);
    EXPECT_FALSE(toPrinter); // the preview button shows the pages
    EXPECT_EQ(ListDefinitionName(ActiveListDefinition), "lijstje");
}

} // namespace
} // namespace veltrik


namespace veltrik {
namespace {

TEST(ReportProgressWindow, CountsAndBar)
{
    TVoortgangpreview window;
    window.SetProgress(0, 0, 0, 0);
    EXPECT_EQ(window.Label4->text(), "0 / 0");
    EXPECT_EQ(window.Label7->text(), "0 / 0");
    EXPECT_EQ(window.ProgressBar1->value(), 100);
    window.SetProgress(3, 1, 6, 2);
    EXPECT_EQ(window.Label4->text(), "3 / 6");
    EXPECT_EQ(window.ProgressBar1->value(), 50);
    window.show();
    const QString folder = qEnvironmentVariable("VELTRIK_PREVIEW_IMAGES");
    if (!folder.isEmpty())
        window.grab().save(QDir(folder).filePath("progress-window.png"));
    window.SetProgress(9, 9, 6, 2); // past the totals: full
    EXPECT_EQ(window.ProgressBar1->value(), 100);
}

} // namespace
} // namespace veltrik
