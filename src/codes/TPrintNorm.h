#pragma once
// The calculation note of one bar's member check: the writer every steel code's note derives from. It
// keeps a text cursor on a canvas (result dialog, printer or print preview page) or writes RTF through the
// report's RTF writer, knows the columns, the text styles and the formula mark-up of the notes, formats
// values in the user's units, decorates printed pages and drives part A (strength) and part B (stability)
// of a bar's note. One writer serves one bar and one output; it reads the check object, never changes it.
//
// Formula mark-up: "$u" subscript, "$s" superscript, "$G" Greek, "$g" Greek subscript, "$n" back to
// normal. Greek letters are written as Unicode (the letter of the Symbol font position).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

class TCheckNorm;
class TRtfFile;

// Written in RTF output to reach the next tab stop; the RTF report writer uses it too.
extern std::string NoteTabText;

// The report's page settings as the printed notes use them (filled by the report before it runs a note).
struct TNoteReportPage {
    // Fields of a simple header or footer: kind 0 off, 1 date, 2 model file name, 3 page number, 4 text.
    struct TField {
        int Kind = 0;
        int PageOffset = 0;
        std::string Text;
    };
    // One line of an advanced header or footer: the left, middle and right parts, already expanded.
    using TLine = std::array<std::string, 3>;

    bool ToPreview = false;
    // The new pages come from a report whose own page start draws the header, the footer and the version
    // line on them: the note adds no decoration of its own, or the footer would stand there twice.
    bool OwnerFramesPages = false;
    // Start a new page and return its canvas (preview and printer).
    std::function<ICanvas*()> NewPreviewPage;
    std::function<ICanvas*()> NewPrinterPage;
    bool Advanced = false;
    std::array<TField, 3> Header, Footer;
    std::vector<TLine> HeaderLines, FooterLines;
    int32_t PageCounter = 1;
    int32_t LineHeight = 0;
    std::string Date; // today's date in the short form

    bool HasPageHeader() const;
    bool HasPageFooter() const;
};
extern TNoteReportPage NoteReportPage;

// The main-window text Number (a code's note texts, titles and messages).
std::string NoteText(int Number);

// Text Number with its "%s" replaced by A (the text alone when it takes no argument), or its first two
// "%s" by A and B.
std::string NoteTextFormat(int Number, const std::string& A);
std::string NoteTextFormat(int Number, const std::string& A, const std::string& B);

// A row of a summary table: the governing ratio K of the strength or stability checks and its label.
struct TSummaryRow {
    int K;
    std::string Label;
    // Some codes keep a row's label plain, or write another label, when the row governs.
    bool BoldWhenGoverning = true;
    std::string GoverningLabel = {};
};

// Splits Text into lines no wider than Width (device-independent units, the drawing layer's font); a word
// wider than the line is cut after its last character that fits, at least one per line.
void SplitTextToWidth(const std::string& Text, int Width, std::vector<std::string>& Lines,
                      const std::function<int(const std::string&)>& Measure);

class TPrintNorm {
public:
    TPrintNorm(TCheckNorm* Norm, ICanvas* Canvas, double Scale, int32_t PageWidth, int32_t PageHeight,
               int32_t LeftMargin, int32_t RightMargin, int32_t VerticalMargin, int32_t StartY,
               const std::string& FontName, int32_t FontHeight);
    virtual ~TPrintNorm() = default;
    TPrintNorm(const TPrintNorm&) = delete;
    TPrintNorm& operator=(const TPrintNorm&) = delete;

    // The notes 0..23 (note 4 shows check 5, note 5 check 4); true when something was written.
    virtual bool PrintTension() = 0;
    virtual bool PrintCompression() = 0;
    virtual bool PrintBendingY() = 0;
    virtual bool PrintBendingZ() = 0;
    virtual bool PrintShearZ() = 0;
    virtual bool PrintShearY() = 0;
    virtual bool PrintTorsion() = 0;
    virtual bool PrintBendingShearY() = 0;
    virtual bool PrintBendingShearZ() = 0;
    virtual bool PrintBendingShearAxialY() = 0;
    virtual bool PrintBendingShearAxialZ() = 0;
    virtual bool PrintBendingAxialY() = 0;
    virtual bool PrintBendingAxialZ() = 0;
    virtual bool PrintBiaxialBending() = 0;
    virtual bool PrintFlexuralBucklingY() = 0;
    virtual bool PrintFlexuralBucklingZ() = 0;
    virtual bool PrintBucklingBendingY() = 0;
    virtual bool PrintBucklingBendingZ() = 0;
    virtual bool PrintBucklingBiaxial() = 0;
    virtual bool PrintTorsionalStability() = 0;
    virtual bool PrintTorsionalFlexuralBuckling() = 0;
    virtual bool PrintLateralTorsionalBuckling() = 0;
    virtual bool PrintLateralTorsionalBucklingAxial() = 0;
    virtual bool PrintLateralTorsionalBucklingBiaxial() = 0;
    // The summaries return the governing ratio they listed, exactly as GoverningSectionRatio or
    // GoverningStabilityRatio gives it.
    virtual long double PrintStrengthSummary() = 0;
    virtual long double PrintStabilitySummary() = 0;

    // Note N (0..23) by number; false for any other number.
    bool PrintNote(int N);
    // The notes of part A in the order the whole note prints them (note numbers: note 4 shows check 5).
    virtual std::vector<int> StrengthNoteOrder() const;
    // The table of a summary: one row per check with its governing ratio in per cent, the left margin
    // widened by a fifth while it is written; the row whose ratio equals the largest of the Counted checks
    // (every row's when Counted is empty) gets the result icon and bold type, none when that ratio is 0.
    // The values stand right-aligned behind the width of text WidthText and "     100.00 %". Returns the
    // largest ratio exactly as the ratio operation gave it, so that the driver finds its check by equality.
    // ValueWidthText is the text whose width the value column adds to that of text WidthText; the row of
    // check PlainLabelK keeps a plain label when it is marked (its value is bold).
    long double WriteSummary(const std::vector<TSummaryRow>& Rows, bool Stability, const std::vector<int>& Counted = {},
                             int WidthText = 82, const std::string& ValueWidthText = "     100.00 %",
                             int PlainLabelK = -1);
    // The code titles of parts A and B (form texts); empty for a writer without one.
    virtual std::string StrengthTitle() const { return {}; }
    virtual std::string StabilityTitle() const { return {}; }
    // Whether Norm is a check object this writer can read (the drivers write text 396 otherwise).
    virtual bool AcceptsNorm() const { return Norm != nullptr; }

    void SetRtfMode(bool On) { RtfMode = On; }
    void SetRtfFile(TRtfFile* File) { RtfFile = File; }
    int32_t NextLineY() const { return CursorY + 2 * LineHeight; }

    // Cursor and columns.
    void NewLine();
    void BlankLine();
    void GoToColumn(int32_t Offset);
    void GoToColumn1();
    void GoToColumn2();
    void GoToColumn3();
    // Writers.
    void WriteText(const std::string& Text);
    void WriteWrapped(const std::string& Text);
    void WriteBold(const std::string& Text);
    void WriteUnderlined(const std::string& Text);
    void WriteSubscript(const std::string& Text);
    void WriteSuperscript(const std::string& Text);
    void WriteGreek(const std::string& Text);
    void WriteGreekSubscript(const std::string& Text);
    void WriteGreekSuperscript(const std::string& Text);
    void WriteCentred(int32_t X, const std::string& Text);
    void WriteRightAligned(int32_t X, const std::string& Text);
    void WriteRightAlignedBold(int32_t X, const std::string& Text);
    void DrawResultIcon();
    void WriteFormula(bool NewLineBefore, const std::string& Text, bool NewLineAfter);
    // Code 999: a plain number with two more decimals; 2: two decimals; any other: the quantity's unit.
    std::string FormatQuantity(int32_t Code, bool WithUnit, double Value);
    void NewPage();
    void DrawPageDecoration();
    void PrintStrengthNote(int32_t BarNo, bool PrintAll);
    void PrintStabilityNote(int32_t BarNo, bool PrintAll);

    int32_t PageWidth = 0;
    int32_t PageHeight = 0;
    int32_t CursorX = 0;
    int32_t CursorY = 0;
    int32_t StartY = 0;
    int32_t ColumnWidth = 0;
    int32_t LineHeight = 0;
    bool InNote = false;
    int32_t LeftMargin = 0;
    bool RtfMode = false;
    bool SummaryRow = false;
    int32_t RtfTabColumn = 0;
    TRtfFile* RtfFile = nullptr;
    int32_t LineStartX = 0;
    int32_t VerticalMargin = 0;
    int32_t RightMargin = 0;
    TCheckNorm* Norm = nullptr;
    ICanvas* Canvas = nullptr;
    double Scale = 1.0;
    int32_t ValueColumn = 260;
    int32_t FontHeight = 0;

    // Width of Text in the canvas's current font (0 in RTF mode or without a canvas).
    int32_t TextExtentOf(const std::string& Text) { return TextWidth(Text); }

protected:
    // How a note line starts: on the same line, after a blank line, on a new line, or at column 1, 2 or 3.
    enum TSep { sNone, sBL, sNL, sC1, sC2, sC3 };
    void Separator(TSep Sep);
    int32_t Scaled(double V) const;
    // Width of Text in the canvas's current font (0 in RTF mode or without a canvas).
    int32_t TextWidth(const std::string& Text);
    int32_t TextHeight(const std::string& Text);
    void SetFontHeight(int32_t LayoutHeight);
    // The canvas draws texts without filling their cells.
    void SetTextCellsUnfilled();

private:
    void MoveToTab(int K);
    // The cursor to X on the line; never back over what the line holds already: a value wider than its
    // column pushes the next one on by a blank's width, so that a unit and the next symbol stay apart.
    void MoveToColumnX(int32_t X);
    void DrawAt(int32_t X, int32_t Y, const std::string& Text);
    // Text at the cursor, Dy below the line (above for a negative Dy), and the cursor behind it.
    void DrawShifted(const std::string& Text, int32_t Dy);
    // Text on the canvas in the font style Style, then back to the plain style.
    void WriteInStyle(const std::string& Text, unsigned Style);
    // What Write writes goes to the RTF file in its Greek font (font 2), then the text font is back.
    template <class Write> void WriteRtfGreek(Write&& W);
    // Canvas only: the note's font, line height and value column; true when its first two lines do not fit
    // on the page.
    bool BeginNote();
    // The summary table of the strength or the stability checks between the RTF tab stops of its rows and of
    // the notes below it (on the canvas a blank line after it); the governing ratio it gave.
    long double PrintSummaryTable(bool Stability);
    void EndNote();
    void PrintNoteHeading(int32_t BarNo, bool PartB);
    bool PrintBarData(int32_t BarNo, bool PartB);
    void PrintHeaderFields(const std::array<TNoteReportPage::TField, 3>& Fields, int32_t Y);
    void PrintLineParts(const TNoteReportPage::TLine& Parts, int32_t Y);
    std::string FieldText(const TNoteReportPage::TField& Field) const;
    std::string FFontName;
    // The right end of what the current line holds (the line's start when it holds nothing).
    int32_t FLineEnd = 0;
};

} // namespace veltrik
