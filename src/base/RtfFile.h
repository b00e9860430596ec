#pragma once
// What the calculation notes and the detail dialogs use of the report's RTF writer. The writer itself
// belongs to the report; the notes only need these operations, so that they can write into any RTF
// target (and tests into a recording one).

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

// One tab stop: alignment 0 left, 1 right, 2 centre, 3 decimal; Position in cm from the previous stop.
struct TRtfTab {
    int Alignment = 0;
    int Leader = 0;
    double Position = 0;
};
inline TRtfTab MakeRtfTab(int Alignment, int Leader, double Position)
{
    return TRtfTab{Alignment, Leader, Position};
}

class TRtfFile {
public:
    virtual ~TRtfFile() = default;
    // Text into the current paragraph; tab characters become RTF tabs.
    virtual void WriteText(const std::string& Text) = 0;
    virtual void NewParagraph() = 0;
    // Ends the paragraph and returns to the plain paragraph settings.
    virtual void ResetParagraph() = 0;
    // Stops beyond the text width are dropped.
    virtual void SetTabs(const std::vector<TRtfTab>& Tabs) = 0;
    // The usable text width in cm.
    virtual double TextWidth() const = 0;
    // Kind 0 plain, 1 bold, 2 symbol font.
    virtual void SetFont(int Kind, int Size) = 0;
    virtual void WriteBold(const std::string& Text, double SizeFactor) = 0;
    virtual void WriteUnderlined(const std::string& Text, double SizeFactor) = 0;
    virtual void WriteSubscript(const std::string& Text) = 0;
    virtual void WriteSuperscript(const std::string& Text, double SizeFactor) = 0;
    virtual void WritePicture(const TDeviceBitmap& Bitmap, int Flags) = 0;
    // A heading of style 0 plain, 1 underlined, 2 boxed, 3 bold, after BlankParagraphs empty paragraphs.
    virtual void WriteHeading(const std::string& Text, int Style, int BlankParagraphs) = 0;
};

} // namespace veltrik
