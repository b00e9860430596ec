#pragma once
// The least RTF document writer: text, bold, underline, sub- and superscript, tabs and headings into one
// string, which the caller saves as a whole. Every text passes through RtfEscape, so that a name from a
// model file ("{", "}", "\" or characters beyond ASCII) shows literally and can never close a group or
// start a control word or field; only the writer's own control words go in raw.

#include <functional>
#include <string>
#include <vector>

#include "base/RtfFile.h"

namespace veltrik {

// Text as RTF: "\", "{" and "}" escaped, tabs as \tab, line ends as \line, characters beyond ASCII as
// \uN? (UTF-8 decoded; a byte that is no valid UTF-8 is taken as Windows-1252 and written \'hh).
std::string RtfEscape(const std::string& Text);

// The file an RTF document chosen as ChosenName is saved under: the name with the extension ".rtf" (an
// extension ".rtf" in any letter case is kept; another one is replaced).
std::string RtfTargetFileName(const std::string& ChosenName);

// The writer's language code of the program's language (1 Dutch, 2 French, 3 German, 4 English, 5 Spanish,
// 6 Polish): 1 Dutch, 2 French, 3 English, 4 German, 5 Spanish, 6 Polish; 0 for any other.
int RtfLanguageCode(int ProgramLanguage);

enum class TRtfSave { Saved, Kept, Failed };
// The one save of every RTF document: under RtfTargetFileName(ChosenName); an existing file of that name
// is replaced only when the user agrees (the question names that file). The bytes are made and written
// in one step through a temporary file, so a failure while making or writing them shows a message and
// leaves the old file as it was.
TRtfSave SaveRtfFile(const std::string& ChosenName, const std::function<std::string()>& MakeBytes);

// A border of a paragraph, table row or cell: Width and Space in mm (Space 0: no spacing word), Colour
// an index into a colour table (-1: no colour word), Style 0 none, 1 single, 2 thick, 3 shadowed,
// 4 double, 5 dotted, 6 dashed, 7 hairline.
struct TBorderRecord {
    double Width = 0;
    int32_t Colour = -1;
    double Space = 0;
    uint8_t Style = 0;
};
// One cell of a row definition: vertical alignment 0 top, 1 centre, 2 bottom; Merge 0 none, 1 the first
// cell of a vertically merged range, 2 a cell merged with the one above; RightEdge in cm.
struct TCellRecord {
    uint8_t VerticalAlignment = 0;
    uint8_t Merge = 0;
    TBorderRecord TopBorder, BottomBorder, LeftBorder, RightBorder;
    double RightEdge = 0;
};
// A row definition: alignment 0 left, 1 right, 2 centre; Gap (half the space between neighbouring cells'
// contents), LeftOffset and RowHeight (0 automatic) in cm; the six borders; the cells.
struct TTableRecord {
    uint8_t Alignment = 0;
    double Gap = 0;
    double LeftOffset = 0;
    double RowHeight = 0;
    TBorderRecord TopBorder, BottomBorder, LeftBorder, RightBorder, InsideHorizontal, InsideVertical;
    std::vector<TCellRecord> Cells;
};
// A straight line drawn as a drawing object: anchors x 0 page, 1 column, 2 margin and y 0 page,
// 1 paragraph, 2 margin; the end point relative to the start, the position, size and line width in cm;
// colour 0..255 per channel.
struct TLineRecord {
    uint8_t XAnchor = 0;
    uint8_t YAnchor = 0;
    double ZHeight = 0;
    double EndX = 0, EndY = 0;
    double X = 0, Y = 0;
    double Width = 0, Height = 0;
    double LineWidth = 0;
    int32_t Red = 0, Green = 0, Blue = 0;
};

TBorderRecord MakeRtfBorder(uint8_t Style, int32_t Colour, double Width, double Space);
TCellRecord MakeRtfCell(double RightEdge, const TBorderRecord& Top, const TBorderRecord& Bottom,
                        const TBorderRecord& Left, const TBorderRecord& Right, uint8_t VerticalAlignment,
                        uint8_t Merge);
TTableRecord MakeRtfTable(const TBorderRecord& Top, const TBorderRecord& Bottom, const TBorderRecord& Left,
                          const TBorderRecord& Right, const TBorderRecord& InsideHorizontal,
                          const TBorderRecord& InsideVertical, uint8_t Alignment, double Gap, double LeftOffset,
                          double RowHeight);
// DX and DY are both the end point and the size of the object.
TLineRecord MakeRtfLine(uint8_t XAnchor, uint8_t YAnchor, double X, double Y, double DX, double DY, double LineWidth,
                        int32_t Red, int32_t Green, int32_t Blue, double ZHeight);

// Twips of a length in cm, 567 to the cm. Page set-up, tab stops and drawing objects round halves away
// from zero; table and cell dimensions, borders and pictures round halves to the even neighbour (1.5 cm
// is 851 in a margin and 850 at a cell edge): the two roundings of the documents this writer has always
// made, which other programs' templates were measured against.
int RtfTwipsAway(double Cm);
int RtfTwipsEven(double Cm);

class TRtfDocument : public TRtfFile {
public:
    // Paper and margins in cm, font name and size in points.
    TRtfDocument(const std::string& FontName = "Arial", int FontSize = 10, double PageWidth = 21.0,
                 double PageHeight = 29.7, double MarginTop = 1.0, double MarginBottom = 1.0,
                 double MarginLeft = 1.0, double MarginRight = 1.0);

    void WriteText(const std::string& Text) override;
    void NewParagraph() override;
    void ResetParagraph() override;
    void SetTabs(const std::vector<TRtfTab>& Tabs) override;
    double TextWidth() const override;
    void SetFont(int Kind, int Size) override;
    void WriteBold(const std::string& Text, double SizeFactor) override;
    void WriteUnderlined(const std::string& Text, double SizeFactor) override;
    void WriteSubscript(const std::string& Text) override;
    void WriteSuperscript(const std::string& Text, double SizeFactor) override;
    void WritePicture(const TDeviceBitmap& Bitmap, int Flags) override;
    // The program's own pictures (those it carries in its code); one it does not know is left out.
    void InsertBitmap(const TDeviceBitmap& Bitmap, bool NewParagraphAfter, int Scale, int InchFactor) override;
    void WriteHeading(const std::string& Text, int Style, int BlankParagraphs) override;
    void WriteTableRow(const std::vector<TRtfCell>& Cells, double Gap, bool Bold) override;
    void TableHeading(int Rows) override;
    void EndTable() override;
    void KeepWithNext(int Paragraphs) override;
    void KeepRowWithNext() override;
    void WriteMetafile(const std::vector<uint8_t>& Bytes, int Width, int Height, int Inch) override;

    // The document's default language by the writer's language code (RtfLanguageCode): \deflang 1043
    // Dutch, 1036 French, 2057 English, 1031 German, 1034 Spanish, 1045 Polish; 0 (or another code): none.
    void SetLanguage(int Code);
    // Text and paragraph end.
    void WriteLine(const std::string& Text);
    // RTF written as it stands: only for control words and fields the caller builds (a page-number
    // field); every text goes through WriteText or RtfEscape.
    void WriteRaw(const std::string& Rtf);
    // Pages numbered from StartPage (1 writes nothing).
    void SetStartPage(int StartPage);
    // Pictures fitted to the text area (InsertWmf with Scale >= 0, and every WriteMetafile) or sized by
    // Scale (< 0), in 0.01 mm; without, sized by Scale in twips (WriteMetafile: at their own size).
    void SetFitPictures(bool Value) { FFitPictures = Value; }
    // A border around the paragraph: single, 10 twips wide, the spacings in cm.
    void SetParagraphBorders(double Top, double Bottom, double Left, double Right);
    void WriteBorder(const TBorderRecord& Border);
    // A table row by row: BeginTableRow, the first cell's content, NextCell before each further cell,
    // NextRow before each further row and EndTable after the last cell. The first HeaderRows rows repeat
    // at the top of every page; the rows after them take the same definition without the mark.
    void BeginTableRow(const TTableRecord& Table, int HeaderRows);
    void NextCell();
    void NextRow();
    void DrawLine(const TLineRecord& Line);
    // A placeable Windows metafile (22-byte header, then the records) as a picture: Scale × the
    // picture's extent × 5.67 twips, or fitted (see SetFitPictures). A picture that cannot be read shows
    // "WMF-bestand kan niet worden ingelezen." and leaves no open group; the document goes on.
    // Returns false then.
    bool InsertWmf(const std::vector<uint8_t>& PlaceableBytes, double Scale, bool NewParagraphAfter);
    // The page header and footer groups, at the document's font size.
    void BeginHeader();
    void EndHeader();
    void BeginFooter();
    void EndFooter();
    // Alignment of the current paragraph, each on a line of its own.
    void AlignCentre();
    void AlignRight();
    double HalfTextWidth() const;
    // Text at SizeFactor times the document size (a whole number of points), then back to the document
    // size; the size words are "\plain", so formatting set before ends there.
    void WriteScaled(const std::string& Text, double SizeFactor);
    // A horizontal drawing-object line across the text width, anchored to the column and the paragraph:
    // LineWidth in cm, black.
    void DrawHorizontalRule(double LineWidth);
    int FontSize() const { return FFontSize; }
    // The whole document, closed.
    std::string Bytes() const;

private:
    // Half-points of the font size times SizeFactor, rounded to a whole point first.
    int HalfPoints(double SizeFactor) const;
    // Text in Opening ("{\\b ") and its brace, with the size words around it when SizeFactor is not 1.
    void WriteFormatted(const char* Opening, const std::string& Text, double SizeFactor);
    void WriteRowDefinition(const TTableRecord& Table);
    // The plain paragraph settings, with \keepn while paragraphs are to be kept with the next.
    std::string PlainParagraph() const;
    // Ends the paragraph and starts a plain one (default font, size and paragraph settings).
    void EndPlainParagraph();
    // The size in cm of a picture of width-to-height Ratio fitted to the text width less 0.5 cm, and to
    // the text height less 3 cm where it would be taller.
    // The picture's bytes from From on as lines of hexadecimal digits, 127 bytes to the line, and the
    // brace that closes the picture's group on a line of its own.
    void AppendPictureData(const std::vector<uint8_t>& Bytes, size_t From);
    void FitToPage(double Ratio, double& W, double& H) const;
    // "\picw" and "\pich" of a fitted picture, no side above 31.5 cm.
    static std::string FittedSizeWords(double W, double H);

    std::string FHead;  // up to the page set-up
    std::string FStart; // the plain paragraph the body starts in
    std::string FLanguage;
    std::string FBody;
    int FFontSize;
    double FTextWidth;
    int FKeepWithNext = 0;
    bool FKeepRowWithNext = false; // the next table row is kept with the one after it
    int FStartPage = 1;
    bool FFitPictures = false;
    double FPaperWidth = 21.0;
    double FPaperHeight = 29.7;
    double FTextHeight = 27.7;
    // The row table being written: open from BeginTableRow to EndTable; the header rows still to end
    // and the rows begun, with the definition the body rows repeat.
    bool FRowOpen = false;
    int FHeaderRows = 0;
    int FRowCounter = 0;
    TTableRecord FSavedRow;
    // Rows of WriteTableRow still to be written as the heading of their table.
    int FHeadingRows = 0;
};

} // namespace veltrik
