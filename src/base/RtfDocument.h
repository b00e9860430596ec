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
    // Pictures are not embedded by this writer.
    void WritePicture(const TDeviceBitmap& Bitmap, int Flags) override;
    void WriteHeading(const std::string& Text, int Style, int BlankParagraphs) override;
    void WriteTableRow(const std::vector<TRtfCell>& Cells, double Gap, bool Bold) override;
    void EndTable() override;
    void KeepWithNext(int Paragraphs) override;
    void WriteMetafile(const std::vector<uint8_t>& Bytes, int Width, int Height, int Inch) override;

    // The document's default language by the writer's language code (RtfLanguageCode): \deflang 1043
    // Dutch, 1036 French, 2057 English, 1031 German, 1034 Spanish, 1045 Polish; 0 (or another code): none.
    void SetLanguage(int Code);
    // Text and paragraph end.
    void WriteLine(const std::string& Text);
    // RTF written as it stands: only for control words and fields the caller builds (a page-number
    // field); every text goes through WriteText or RtfEscape.
    void WriteRaw(const std::string& Rtf);
    // The page header and footer groups, at the document's font size.
    void BeginHeader();
    void EndHeader();
    void BeginFooter();
    void EndFooter();
    void AlignCentre();
    // Text at SizeFactor times the document size, then back to the document size.
    void WriteSized(const std::string& Text, double SizeFactor);
    // A horizontal drawing-object line across the text width, anchored to the column and the paragraph:
    // LineWidth in cm, black.
    void DrawHorizontalRule(double LineWidth);
    int FontSize() const { return FFontSize; }
    // The whole document, closed.
    std::string Bytes() const;

private:
    int HalfPoints(double SizeFactor) const;
    // The plain paragraph settings, with \keepn while paragraphs are to be kept with the next.
    std::string PlainParagraph() const;

    std::string FHead;  // up to the page set-up
    std::string FStart; // the plain paragraph the body starts in
    std::string FLanguage;
    std::string FBody;
    int FFontSize;
    double FTextWidth;
    int FKeepWithNext = 0;
};

} // namespace veltrik
