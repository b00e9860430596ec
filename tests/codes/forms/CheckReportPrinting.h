#pragma once
// A bar's check report printed from a result dialog's print button and saved from its RTF button, with
// printing set up as the program sets it: an A4 page of a 600 dpi printer, the report's font, and analysis
// and member-check results present, as a check run leaves them. The preview's pages are read back from a
// PDF of them; the RTF goes to a file of the folder.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <filesystem>
#include <functional>
#include <string>

#include "PrintedNoteText.h"
#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/TPrintPreviewBox.h"
#include "codes/forms/CheckResultDialogs.h"
#include "files/ReportSettings.h"
#include "model/FileState.h"
#include "platform/forms/QtPrinter.h"

namespace veltrik::test {

class TCheckReportPrinting {
public:
    explicit TCheckReportPrinting(const std::string& Folder)
        : RtfFile((std::filesystem::path(Folder) / "note.rtf").string())
    {
        FPrinter = SetPrinter(&FA4);
        StartDrawingDevice();
        ResetReportSettings();
        ReportFontIndex = DefaultFontIndex();
        ReportFontSize = 10;
        ResultsAvailable = MemberChecksDone = true;
        FPreview = SetPreviewWindowShow([this, Folder](TPreviewDocument& document) {
            Pages = document.PageCount();
            Printed = PrintedPagesText(document, Folder);
            if (AlsoLookAt)
                AlsoLookAt(document);
        });
        SetCheckReportSaveDialog([this](QWidget*, TCheckReportSaveChoice& choice) {
            choice.FileName = RtfFile;
            return true;
        });
    }
    ~TCheckReportPrinting()
    {
        SetCheckReportSaveDialog(nullptr);
        SetPreviewWindowShow(FPreview);
        ResultsAvailable = MemberChecksDone = false;
        ResetReportSettings();
        ResetDrawingDevice();
        SetPrinter(FPrinter);
    }
    TCheckReportPrinting(const TCheckReportPrinting&) = delete;
    TCheckReportPrinting& operator=(const TCheckReportPrinting&) = delete;

    // Clicks Print, then RTF: the saved report holds the figures of a bar's check (ten at least), and every
    // one of them is on the printed pages.
    void ExpectPrintedAsSaved(QAbstractButton* Print, QAbstractButton* Save)
    {
        Pages = 0;
        Printed.clear();
        std::filesystem::remove(RtfFile);
        ASSERT_NE(Print, nullptr);
        ASSERT_NE(Save, nullptr);
        Print->click();
        Save->click();
        const std::string rtf = ReadFileBytes(RtfFile);
        EXPECT_GE(Figures(RtfVisibleText(rtf)).size(), 10u) << rtf;
        EXPECT_EQ(FiguresNotPrinted(rtf, Printed), "") << "printed:\n" << Printed;
    }

    // What the last preview's pages show, and how many they were.
    std::string Printed;
    int32_t Pages = 0;
    // Where the RTF button saves.
    const std::string RtfFile;
    // What a test further looks at on the preview's pages.
    std::function<void(TPreviewDocument&)> AlsoLookAt;

private:
    class TA4Printer : public TQtPrinter {
    public:
        bool PageSize(int32_t& width, int32_t& height) override
        {
            width = 4960;
            height = 7016;
            return true;
        }
        int32_t DotsPerInchX() override { return 600; }
    } FA4;
    IPrinter* FPrinter = nullptr;
    TPreviewWindowShow FPreview;
};

} // namespace veltrik::test
