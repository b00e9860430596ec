#pragma once
// What the calculation notes and the detail dialogs use of the report's RTF writer. The writer itself
// belongs to the report; the notes only need these operations, so that they can write into any RTF
// target (and tests into a recording one).

#include <cstdint>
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

// One cell of a table row: its text, the right edge in cm from the left margin, the alignment (0 left,
// 1 right, 2 centred), a vertical merge (0 none, 1 the first cell, 2 a cell merged into the one above) and
// vertical centring.
struct TRtfCell {
    std::string Text;
    double RightEdge = 0;
    int Align = 1;
    int Merge = 0;
    bool VerticalCentre = false;
};

class TRtfFile {
public:
    virtual ~TRtfFile() = default;
    // Text into the current paragraph; tab characters become RTF tabs.
    virtual void WriteText(const std::string& Text) = 0;
    virtual void NewParagraph() = 0;
    // Returns the current paragraph to the default alignment and tab stops; the paragraph goes on.
    virtual void ResetParagraph() = 0;
    // Resets the paragraph settings as ResetParagraph and sets the stops. Stops beyond the text width are
    // dropped.
    virtual void SetTabs(const std::vector<TRtfTab>& Tabs) = 0;
    // The usable text width in cm.
    virtual double TextWidth() const = 0;
    // Kind 0 plain, 1 bold, 2 symbol font (keeps bold and the other character formatting). A Size other
    // than 0 becomes the base size.
    virtual void SetFont(int Kind, int Size) = 0;
    virtual void WriteBold(const std::string& Text, double SizeFactor) = 0;
    virtual void WriteUnderlined(const std::string& Text, double SizeFactor) = 0;
    virtual void WriteSubscript(const std::string& Text) = 0;
    virtual void WriteSuperscript(const std::string& Text, double SizeFactor) = 0;
    // The result symbol of a note in the running text (InsertBitmap at Scale -1, InchFactor 4).
    virtual void WritePicture(const TDeviceBitmap& Bitmap, int Flags) = 0;
    // A small picture of the program in the running text, as a metafile of its pixels with InchFactor
    // times the screen's units to the inch, sized by Scale as the writer sizes its pictures (-1: the
    // picture's own extent). A writer without pictures leaves it out.
    virtual void InsertBitmap(const TDeviceBitmap& Bitmap, bool NewParagraphAfter, int Scale, int InchFactor)
    {
        (void)Bitmap;
        (void)NewParagraphAfter;
        (void)Scale;
        (void)InchFactor;
    }
    // A heading of style 0 plain, 1 underlined, 2 boxed, 3 bold, after BlankParagraphs empty paragraphs.
    virtual void WriteHeading(const std::string& Text, int Style, int BlankParagraphs) = 0;
    // A table with thin borders, every cell right-aligned: column c ends RightEdges[c] cm from the left
    // margin, Gap cm between the cells' texts; rows from BoldFromRow on (0: none) in bold; the first
    // HeaderRows rows are the table's heading (TableHeading).
    void WriteTable(const std::vector<std::vector<std::string>>& Rows, const std::vector<double>& RightEdges,
                    double Gap, size_t BoldFromRow, int HeaderRows)
    {
        TableHeading(HeaderRows);
        const size_t headerRows = HeaderRows > 0 ? static_cast<size_t>(HeaderRows) : 0;
        for (size_t r = 0; r < Rows.size(); ++r) {
            std::vector<TRtfCell> cells;
            for (size_t c = 0; c < RightEdges.size(); ++c)
                cells.push_back({c < Rows[r].size() ? Rows[r][c] : std::string(), RightEdges[c]});
            // The last row never starts a page on its own: the body row above it goes with it.
            if (r + 2 == Rows.size() && r >= headerRows)
                KeepRowWithNext();
            WriteTableRow(cells, Gap, BoldFromRow > 0 && r >= BoldFromRow);
        }
        EndTable();
    }
    // One row of a table; the paragraph before the table has ended. A writer without tables writes the
    // cells as one line of tab-separated texts.
    virtual void WriteTableRow(const std::vector<TRtfCell>& Cells, double Gap, bool Bold)
    {
        (void)Gap;
        std::string line;
        for (size_t c = 0; c < Cells.size(); ++c)
            line += (c ? "\t" : "") + Cells[c].Text;
        if (Bold)
            WriteBold(line, 1);
        else
            WriteText(line);
        NewParagraph();
    }
    // The next Rows rows are the heading of the table they begin: they stay on the page of the row after
    // them and repeat at the top of every further page the table runs onto, so that no column is left
    // without its caption. A writer without tables ignores it.
    virtual void TableHeading(int Rows) { (void)Rows; }
    // After the last row: back to plain paragraphs.
    virtual void EndTable() {}
    // The next Paragraphs paragraphs stay on one page with the one after them.
    virtual void KeepWithNext(int Paragraphs) { (void)Paragraphs; }
    // The next table row stays on one page with the row after it. A writer without tables ignores it.
    virtual void KeepRowWithNext() {}
    // A metafile picture (the bytes without the placeable header) of Width × Height units, Inch units to
    // the inch, in a centred paragraph of its own.
    virtual void WriteMetafile(const std::vector<uint8_t>& Bytes, int Width, int Height, int Inch)
    {
        (void)Bytes;
        (void)Width;
        (void)Height;
        (void)Inch;
    }
};

} // namespace veltrik
