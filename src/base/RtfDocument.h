#pragma once
// The least RTF document writer: text, bold, underline, sub- and superscript, tabs and headings into one
// string, which the caller saves as a whole. Every text passes through RtfEscape, so that a name from a
// model file ("{", "}", "\" or characters beyond ASCII) shows literally and can never close a group or
// start a control word or field; only the writer's own control words go in raw.

#include <string>
#include <vector>

#include "base/RtfFile.h"

namespace veltrik {

// Text as RTF: "\", "{" and "}" escaped, tabs as \tab, line ends as \line, bytes above 127 as \'hh.
std::string RtfEscape(const std::string& Text);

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

    // Text and paragraph end.
    void WriteLine(const std::string& Text);
    // The whole document, closed.
    std::string Bytes() const;

private:
    int HalfPoints(double SizeFactor) const;
    // The plain paragraph settings, with \keepn while paragraphs are to be kept with the next.
    std::string PlainParagraph() const;

    std::string FHead;
    std::string FBody;
    int FFontSize;
    double FTextWidth;
    int FKeepWithNext = 0;
};

} // namespace veltrik
