#include "base/RtfDocument.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <new>
#include <filesystem>
#include <optional>
#include <cstdint>
#include <cstdio>

#include "base/MessageTexts.h"
#include "base/SaveFailureText.h"
#include "platform/AtomicFile.h"
#include "platform/BuiltInBitmaps.h"
#include "platform/Messages.h"
#include "platform/WmfWriter.h"

namespace veltrik {

namespace {
constexpr double kTwipsPerCm = 567.0;
// Twips per unit of a placeable metafile's extent, and the fitted picture's margin to the text width and
// height in cm.
constexpr double kPictureTwipsPerUnit = 5.67;
constexpr double kFitWidthMargin = 0.5;
constexpr double kFitHeightMargin = 3.0;
// No side of a fitted picture exceeds this (cm): larger pictures some readers refuse.
constexpr double kLargestPictureSide = 31.5;
// A placeable metafile's header, and the picture bytes per line of hexadecimal digits.
constexpr size_t kPlaceableHeaderSize = 22;
constexpr size_t kPictureBytesPerLine = 127;
const char* const kUnreadablePicture = "WMF-bestand kan niet worden ingelezen.";
// The screen the program's pictures are drawn for, and how much finer than it the result symbol of a
// note is laid out.
constexpr int kScreenPixelsPerInch = 96;
constexpr int kResultIconInchFactor = 4;

std::string Num(long long v) { return std::to_string(v); }
} // namespace

int RtfTwipsAway(double Cm) { return static_cast<int>(std::lround(Cm * kTwipsPerCm)); }

int RtfTwipsEven(double Cm) { return static_cast<int>(std::nearbyint(Cm * kTwipsPerCm)); }

TBorderRecord MakeRtfBorder(uint8_t Style, int32_t Colour, double Width, double Space)
{
    return TBorderRecord{Width, Colour, Space, Style};
}

TCellRecord MakeRtfCell(double RightEdge, const TBorderRecord& Top, const TBorderRecord& Bottom,
                        const TBorderRecord& Left, const TBorderRecord& Right, uint8_t VerticalAlignment, uint8_t Merge)
{
    TCellRecord c;
    c.RightEdge = RightEdge;
    c.TopBorder = Top;
    c.BottomBorder = Bottom;
    c.LeftBorder = Left;
    c.RightBorder = Right;
    c.VerticalAlignment = VerticalAlignment;
    c.Merge = Merge;
    return c;
}

TTableRecord MakeRtfTable(const TBorderRecord& Top, const TBorderRecord& Bottom, const TBorderRecord& Left,
                          const TBorderRecord& Right, const TBorderRecord& InsideHorizontal,
                          const TBorderRecord& InsideVertical, uint8_t Alignment, double Gap, double LeftOffset,
                          double RowHeight)
{
    TTableRecord t;
    t.TopBorder = Top;
    t.BottomBorder = Bottom;
    t.LeftBorder = Left;
    t.RightBorder = Right;
    t.InsideHorizontal = InsideHorizontal;
    t.InsideVertical = InsideVertical;
    t.Alignment = Alignment;
    t.Gap = Gap;
    t.LeftOffset = LeftOffset;
    t.RowHeight = RowHeight;
    return t;
}

TLineRecord MakeRtfLine(uint8_t XAnchor, uint8_t YAnchor, double X, double Y, double DX, double DY, double LineWidth,
                        int32_t Red, int32_t Green, int32_t Blue, double ZHeight)
{
    TLineRecord l;
    l.XAnchor = XAnchor;
    l.YAnchor = YAnchor;
    l.X = X;
    l.Y = Y;
    l.EndX = l.Width = DX;
    l.EndY = l.Height = DY;
    l.LineWidth = LineWidth;
    l.Red = Red;
    l.Green = Green;
    l.Blue = Blue;
    l.ZHeight = ZHeight;
    return l;
}

namespace {

// The code point of the UTF-8 sequence at Text[i] and its length; 0 when the bytes there are no valid
// sequence.
size_t DecodeUtf8(const std::string& Text, size_t i, uint32_t& Code)
{
    const auto b = [&](size_t k) { return static_cast<unsigned char>(Text[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        Code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        Code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        Code = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > Text.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        Code = (Code << 6) | (b(i + k) & 0x3Fu);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < least[n] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return 0;
    return n;
}

// \uN? takes a signed 16-bit N; characters beyond the first plane go as a surrogate pair.
void AppendUnicode(std::string& out, uint32_t code)
{
    const auto unit = [&](uint32_t u) {
        out += "\\u" + std::to_string(u > 32767 ? static_cast<int32_t>(u) - 65536 : static_cast<int32_t>(u)) + "?";
    };
    if (code < 0x10000) {
        unit(code);
        return;
    }
    code -= 0x10000;
    unit(0xD800 + (code >> 10));
    unit(0xDC00 + (code & 0x3FF));
}

} // namespace

std::string RtfEscape(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (size_t i = 0; i < Text.size(); ++i) {
        const char ch = Text[i];
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += ch;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c == '\r') {
            // dropped: \n carries the line end
        } else if (c > 127) {
            uint32_t code = 0;
            if (const size_t n = DecodeUtf8(Text, i, code)) {
                AppendUnicode(out, code);
                i += n - 1;
                continue;
            }
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            out += hex;
        } else if (c < 32 || c == 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

TRtfDocument::TRtfDocument(const std::string& FontName, int FontSize, double PageWidth, double PageHeight,
                           double MarginTop, double MarginBottom, double MarginLeft, double MarginRight)
    : FFontSize(FontSize > 0 ? FontSize : 10), FTextWidth(PageWidth - MarginLeft - MarginRight),
      FPaperWidth(PageWidth), FPaperHeight(PageHeight), FTextHeight(PageHeight - MarginTop - MarginBottom)
{
    // Font 1, the default, is the chosen font; font 2 the Symbol font for Greek letters and signs.
    FHead = "{\\rtf1\\ansi\\ansicpg1252\\deff1\n{\\fonttbl{\\f1\\fnil\\fprq2 " + RtfEscape(FontName) +
            ";}{\\f2\\ftech\\fprq2 Symbol;}}\n";
    FHead += "\\paperw" + Num(RtfTwipsAway(PageWidth)) + "\\paperh" + Num(RtfTwipsAway(PageHeight)) + "\\margt" +
             Num(RtfTwipsAway(MarginTop)) + "\\margb" + Num(RtfTwipsAway(MarginBottom)) + "\\margl" +
             Num(RtfTwipsAway(MarginLeft)) + "\\margr" + Num(RtfTwipsAway(MarginRight)) +
             (PageWidth > PageHeight ? "\\landscape" : "");
    FStart = "\n\\pard\\plain\\f1\\fs" + std::to_string(2 * FFontSize) + " ";
}

int RtfLanguageCode(int ProgramLanguage)
{
    switch (ProgramLanguage) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4; // German and English are numbered the other way round
    case 4: return 3;
    case 5: return 5;
    case 6: return 6;
    default: return 0;
    }
}

void TRtfDocument::SetLanguage(int Code)
{
    static const int kLanguageIds[] = {1043, 1036, 2057, 1031, 1034, 1045};
    FLanguage = Code >= 1 && Code <= 6 ? "\\deflang" + std::to_string(kLanguageIds[Code - 1]) : std::string();
}

int TRtfDocument::HalfPoints(double SizeFactor) const
{
    return 2 * static_cast<int>(std::nearbyint(FFontSize * (SizeFactor > 0 ? SizeFactor : 1.0)));
}

void TRtfDocument::WriteText(const std::string& Text) { FBody += RtfEscape(Text); }

std::string TRtfDocument::PlainParagraph() const
{
    return "\\pard\\plain\\f1\\fs" + std::to_string(2 * FFontSize) + (FKeepWithNext > 0 ? "\\keepn " : " ");
}

void TRtfDocument::NewParagraph()
{
    if (FKeepWithNext <= 0) {
        FBody += "\\par\n";
        return;
    }
    FBody += "{\\keepn\\par}\n";
    --FKeepWithNext;
}

void TRtfDocument::ResetParagraph() { FBody += "\\pard "; }

void TRtfDocument::EndPlainParagraph()
{
    NewParagraph();
    FBody += PlainParagraph();
}

void TRtfDocument::KeepWithNext(int Paragraphs)
{
    // Writes nothing itself: the paragraph marks that follow carry the mark.
    FKeepWithNext = Paragraphs > 0 ? Paragraphs : 0;
}

void TRtfDocument::WriteTableRow(const std::vector<TRtfCell>& Cells, double Gap, bool Bold)
{
    if (Cells.empty())
        return;
    const std::string border = "\\brdrs\\brdrw10";
    // A heading row repeats on every page (\\trhdr) and its paragraphs keep it with the row below it.
    const bool heading = FHeadingRows > 0;
    if (heading)
        --FHeadingRows;
    const bool keep = heading || FKeepRowWithNext;
    FKeepRowWithNext = false;
    std::string row = "\\trowd\\trgaph" + Num(RtfTwipsEven(Gap / 2)) + (heading ? "\\trhdr" : "");
    for (const TRtfCell& c : Cells) {
        row += c.Merge == 1 ? "\\clvmgf" : (c.Merge == 2 ? "\\clvmrg" : "");
        if (c.VerticalCentre)
            row += "\\clvertalc";
        row += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border +
               "\\cellx" + Num(RtfTwipsEven(c.RightEdge));
    }
    FBody += row + "\n";
    static const char* const kAlign[] = {"\\ql", "\\qr", "\\qc"};
    for (const TRtfCell& c : Cells)
        FBody += "\\pard\\intbl" + std::string(keep ? "\\keepn" : "") +
                 std::string(kAlign[c.Align >= 0 && c.Align <= 2 ? c.Align : 1]) + "\\plain\\f1\\fs" +
                 std::to_string(2 * FFontSize) + (Bold ? "\\b " : " ") + RtfEscape(c.Text) + "\\cell\n";
    FBody += "\\row\n";
}

void TRtfDocument::TableHeading(int Rows) { FHeadingRows = Rows > 0 ? Rows : 0; }

void TRtfDocument::KeepRowWithNext() { FKeepRowWithNext = true; }

void TRtfDocument::EndTable()
{
    FHeadingRows = 0;
    FKeepRowWithNext = false;
    if (!FRowOpen) {
        FBody += PlainParagraph();
        return;
    }
    FBody += "\\cell \\row}\n";
    FRowOpen = false;
    FHeaderRows = 0;
}

void TRtfDocument::WriteMetafile(const std::vector<uint8_t>& Bytes, int Width, int Height, int Inch)
{
    if (Bytes.empty() || Width <= 0 || Height <= 0 || Inch <= 0)
        return;
    // Sizes in 0.01 mm (picw, pich) and in twips (the size it is shown at).
    const auto hundredthsMm = [&](int v) { return std::to_string(std::lround(v * 2540.0 / Inch)); };
    const auto twips = [&](int v) { return std::to_string(std::lround(v * 1440.0 / Inch)); };
    std::string size;
    if (FFitPictures) {
        // Fitted to the page as the pictures the writer inserts from a file.
        double w = 0, h = 0;
        FitToPage(static_cast<double>(Width) / Height, w, h);
        size = FittedSizeWords(w, h);
    } else {
        size = "\\picw" + hundredthsMm(Width) + "\\pich" + hundredthsMm(Height) + "\\picwgoal" + twips(Width) +
               "\\pichgoal" + twips(Height);
    }
    FBody += "\\pard\\qc" + std::string(FKeepWithNext > 0 ? "\\keepn" : "") + "{\\pict\\wmetafile8" + size + "\n";
    AppendPictureData(Bytes, 0);
    EndPlainParagraph();
}

void TRtfDocument::SetTabs(const std::vector<TRtfTab>& Tabs)
{
    // Each position is the distance from the previous stop; a 0 ends the list, and a stop beyond the
    // text width is dropped with all after it.
    static const char* const kAlign[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
    static const char* const kLeader[] = {"", "\\tldot", "\\tlhyph", "\\tlul", "\\tlth", "\\tleq"};
    FBody += "\\pard";
    double at = 0;
    for (const TRtfTab& t : Tabs) {
        if (t.Position == 0 || at + t.Position > FTextWidth)
            break;
        at += std::abs(t.Position);
        FBody += t.Alignment >= 0 && t.Alignment <= 3 ? kAlign[t.Alignment] : "";
        FBody += t.Leader >= 0 && t.Leader <= 5 ? kLeader[t.Leader] : "";
        FBody += "\\tx" + Num(RtfTwipsAway(at));
    }
    FBody += ' ';
}

double TRtfDocument::TextWidth() const { return FTextWidth; }

double TRtfDocument::HalfTextWidth() const { return FTextWidth / 2; }

void TRtfDocument::SetFont(int Kind, int Size)
{
    // A size given becomes the document's base size, which the scaled writes return to.
    if (Size != 0)
        FFontSize = Size;
    const std::string size = "\\fs" + std::to_string(2 * FFontSize);
    if (Kind == 2) {
        // The Symbol font for a Greek letter: bold or other character formatting set before stays.
        FBody += "\\f2" + size + " ";
        return;
    }
    FBody += "\\plain" + size + (Kind == 1 ? "\\b " : " ");
}

void TRtfDocument::WriteFormatted(const char* Opening, const std::string& Text, double SizeFactor)
{
    const bool sized = std::abs(SizeFactor - 1) > 0.001;
    if (sized)
        FBody += "\\plain\\fs" + Num(HalfPoints(SizeFactor)) + " ";
    FBody += Opening + RtfEscape(Text) + "}";
    if (sized)
        FBody += "\\plain\\fs" + Num(2 * FFontSize) + " ";
}

void TRtfDocument::WriteBold(const std::string& Text, double SizeFactor) { WriteFormatted("{\\b ", Text, SizeFactor); }

void TRtfDocument::WriteUnderlined(const std::string& Text, double SizeFactor)
{
    WriteFormatted("{\\ul ", Text, SizeFactor);
}

void TRtfDocument::WriteSubscript(const std::string& Text) { WriteFormatted("{\\sub ", Text, 1); }

void TRtfDocument::WriteSuperscript(const std::string& Text, double SizeFactor)
{
    WriteFormatted("{\\super ", Text, SizeFactor);
}

void TRtfDocument::WritePicture(const TDeviceBitmap& Bitmap, int) { InsertBitmap(Bitmap, false, -1, kResultIconInchFactor); }

void TRtfDocument::InsertBitmap(const TDeviceBitmap& Bitmap, bool NewParagraphAfter, int Scale, int InchFactor)
{
    const std::optional<TDecodedBitmap> pixels = BuiltInBitmap(Bitmap.Number);
    if (!pixels || pixels->Width <= 0 || pixels->Height <= 0 || InchFactor <= 0)
        return;
    // The metafile covers the bitmap's pixels one to one; its units to the inch say how large it is meant
    // to be shown, the size words in the document how large it is shown.
    TWmfWriter wmf(pixels->Width, pixels->Height, kScreenPixelsPerInch * InchFactor);
    const TRect all{0, 0, pixels->Width, pixels->Height};
    wmf.StretchPixels(*pixels, all, all);
    InsertWmf(wmf.PlaceableBytes(), Scale, NewParagraphAfter);
}

// Style 2 is a centred paragraph in a single box, 113 twips of space above and below the text and none at
// the sides, followed by one empty paragraph; the other styles are a plain paragraph.
void TRtfDocument::WriteHeading(const std::string& Text, int Style, int BlankParagraphs)
{
    // A heading never stands alone at the foot of a page: its paragraph marks (the heading's and, in
    // style 2, the empty paragraph under it) keep it with what follows. A longer keep asked for before
    // stays.
    FKeepWithNext = std::max(FKeepWithNext, Style == 2 ? 2 : 1);
    const std::string Size = std::to_string(2 * FFontSize);
    const std::string Keep = FKeepWithNext > 0 ? "\\keepn" : "";
    FBody += "\\plain\\f1\\fs" + Size + " ";
    if (Style != 2)
        FBody += "\\pard ";
    for (int i = 0; i < BlankParagraphs; ++i)
        FBody += "\\par\n";
    if (Style == 2) {
        FBody += "\\pard\\qc" + Keep + "\\brdrt\\brdrs\\brdrw10\\brsp113\\brdrb\\brdrs\\brdrw10\\brsp113"
                 "\\brdrl\\brdrs\\brdrw10\\brsp0\\brdrr\\brdrs\\brdrw10\\brsp0 ";
        WriteText(Text);
        // Both marks count against keep-with-next: a caption stays on the page of what follows it.
        NewParagraph();
        FBody += "\\pard ";
        NewParagraph();
        return;
    }
    FBody += "\\pard\\plain\\f1\\fs" + Size + Keep + ' ';
    if (Style == 1)
        WriteUnderlined(Text, 1.0);
    else if (Style == 3)
        WriteBold(Text, 1.0);
    else
        WriteText(Text);
    EndPlainParagraph();
}

void TRtfDocument::WriteLine(const std::string& Text)
{
    WriteText(Text);
    NewParagraph();
}

void TRtfDocument::WriteRaw(const std::string& Rtf) { FBody += Rtf; }

void TRtfDocument::BeginHeader() { FBody += "{\\header\\fs" + std::to_string(2 * FFontSize) + " "; }

void TRtfDocument::EndHeader() { FBody += "}\n"; }

void TRtfDocument::BeginFooter() { FBody += "{\\footer\\fs" + std::to_string(2 * FFontSize) + " "; }

void TRtfDocument::EndFooter() { FBody += "}\n"; }

void TRtfDocument::AlignCentre() { FBody += "\\qc \n"; }

void TRtfDocument::AlignRight() { FBody += "\\qr \n"; }

void TRtfDocument::WriteScaled(const std::string& Text, double SizeFactor)
{
    FBody += "\\plain\\fs" + Num(HalfPoints(SizeFactor)) + " " + RtfEscape(Text) + "\\plain\\fs" + Num(2 * FFontSize) +
             " ";
}

void TRtfDocument::DrawHorizontalRule(double LineWidth)
{
    DrawLine(MakeRtfLine(1, 1, 0, 0, FTextWidth, 0, LineWidth, 0, 0, 0, 10 / kTwipsPerCm));
}

void TRtfDocument::SetStartPage(int StartPage) { FStartPage = StartPage; }

void TRtfDocument::SetParagraphBorders(double Top, double Bottom, double Left, double Right)
{
    const auto side = [](const char* word, double cm) {
        return std::string(word) + "\\brdrs\\brdrw10\\brsp" + Num(RtfTwipsEven(cm));
    };
    // The closing blank keeps a text that begins with a digit out of the last spacing's number.
    FBody += side("\\brdrt", Top) + " " + side("\\brdrl", Left) + " " + side("\\brdrb", Bottom) + " " +
             side("\\brdrr", Right) + " ";
}

void TRtfDocument::WriteBorder(const TBorderRecord& Border)
{
    static const char* const kStyle[] = {"", "\\brdrs", "\\brdrth", "\\brdrsh", "\\brdrdb", "\\brdrdot", "\\brdrdash", "\\brdrhair"};
    FBody += Border.Style <= 7 ? kStyle[Border.Style] : "";
    FBody += "\\brdrw" + Num(RtfTwipsEven(Border.Width / 10));
    if (Border.Colour != -1)
        FBody += "\\brdrcf" + Num(Border.Colour);
    if (Border.Space != 0)
        FBody += "\\brsp" + Num(RtfTwipsEven(Border.Space / 10));
}

void TRtfDocument::WriteRowDefinition(const TTableRecord& Table)
{
    static const char* const kRowAlign[] = {" \\trql", " \\trqr", " \\trqc"};
    FBody += Table.Alignment <= 2 ? kRowAlign[Table.Alignment] : "";
    FBody += "\\trgaph" + Num(RtfTwipsEven(Table.Gap)) + "\\trleft" + Num(RtfTwipsEven(Table.LeftOffset));
    if (FHeaderRows != 0)
        FBody += "\\trhdr";
    if (Table.RowHeight != 0)
        FBody += "\\trrh" + Num(RtfTwipsEven(Table.RowHeight));
    const std::pair<const char*, const TBorderRecord*> rowBorders[] = {
        {" \\trbrdrt", &Table.TopBorder},         {" \\trbrdrb", &Table.BottomBorder},
        {" \\trbrdrl", &Table.LeftBorder},        {" \\trbrdrr", &Table.RightBorder},
        {" \\trbrdrh", &Table.InsideHorizontal}, {" \\trbrdrv", &Table.InsideVertical}};
    for (const auto& [word, border] : rowBorders) {
        if (border->Style == 0)
            continue;
        FBody += word;
        WriteBorder(*border);
    }
    static const char* const kMerge[] = {"", " \\clvmgf", " \\clvmrg"};
    static const char* const kVertical[] = {" \\clvertalt", " \\clvertalc", " \\clvertalb"};
    for (const TCellRecord& c : Table.Cells) {
        FBody += c.Merge <= 2 ? kMerge[c.Merge] : "";
        FBody += c.VerticalAlignment <= 2 ? kVertical[c.VerticalAlignment] : "";
        const std::pair<const char*, const TBorderRecord*> cellBorders[] = {
            {" \\clbrdrt", &c.TopBorder}, {" \\clbrdrb", &c.BottomBorder},
            {" \\clbrdrl", &c.LeftBorder}, {" \\clbrdrr", &c.RightBorder}};
        for (const auto& [word, border] : cellBorders) {
            if (border->Style == 0)
                continue;
            FBody += word;
            WriteBorder(*border);
        }
        FBody += " \\cellx" + Num(RtfTwipsEven(c.RightEdge));
    }
    FBody += " \\pard\\intbl ";
}

void TRtfDocument::BeginTableRow(const TTableRecord& Table, int HeaderRows)
{
    FBody += "{\\trowd";
    FHeaderRows = HeaderRows;
    FRowCounter = 1;
    if (HeaderRows != 0 && &Table != &FSavedRow)
        FSavedRow = Table;
    WriteRowDefinition(Table);
    FRowOpen = true;
}

void TRtfDocument::NextCell() { FBody += "\\cell \\pard\\intbl "; }

void TRtfDocument::NextRow()
{
    if (FHeaderRows != 0 && FRowCounter == FHeaderRows) {
        // The last header row is complete: the body rows get the same definition without the mark.
        FBody += "\\cell \\row}\n";
        BeginTableRow(FSavedRow, 0);
        return;
    }
    FBody += "\\cell \\row \\pard\\intbl ";
    if (FHeaderRows != 0)
        ++FRowCounter;
}

void TRtfDocument::DrawLine(const TLineRecord& Line)
{
    static const char* const kX[] = {"\\dobxpage", "\\dobxcolumn", "\\dobxmargin"};
    static const char* const kY[] = {"\\dobypage", "\\dobypara", "\\dobymargin"};
    const auto t = [](double cm) { return Num(RtfTwipsAway(cm)); };
    FBody += "{\\*\\do";
    FBody += Line.XAnchor <= 2 ? kX[Line.XAnchor] : "";
    FBody += Line.YAnchor <= 2 ? kY[Line.YAnchor] : "";
    FBody += "\\dodhgt" + t(Line.ZHeight) + "\\dpline\\dpptx0\\dppty0\\dpptx" + t(Line.EndX) + "\\dppty" + t(Line.EndY) +
             "\\dpx" + t(Line.X) + "\\dpy" + t(Line.Y) + "\\dpxsize" + t(Line.Width) + "\\dpysize" + t(Line.Height) +
             "\\dplinew" + t(Line.LineWidth) + "\\dplinecor" + Num(Line.Red) + "\\dplinecog" + Num(Line.Green) +
             "\\dplinecob" + Num(Line.Blue) + "}";
}

void TRtfDocument::AppendPictureData(const std::vector<uint8_t>& Bytes, size_t From)
{
    static const char* const kHex = "0123456789abcdef";
    for (size_t at = From; at < Bytes.size(); at += kPictureBytesPerLine) {
        const size_t end = std::min(Bytes.size(), at + kPictureBytesPerLine);
        for (size_t i = at; i < end; ++i) {
            FBody += kHex[Bytes[i] >> 4];
            FBody += kHex[Bytes[i] & 15];
        }
        FBody += '\n';
    }
    FBody += "}\n";
}

void TRtfDocument::FitToPage(double Ratio, double& W, double& H) const
{
    W = FTextWidth - kFitWidthMargin;
    H = W / Ratio;
    if (H > FTextHeight - kFitHeightMargin) {
        H = FTextHeight - kFitHeightMargin;
        W = H * Ratio;
    }
}

std::string TRtfDocument::FittedSizeWords(double W, double H)
{
    if (W > kLargestPictureSide && H > 0) {
        const double ratio = W / H;
        W = kLargestPictureSide;
        H = kLargestPictureSide / ratio;
    }
    if (H > kLargestPictureSide) {
        const double ratio = W / H;
        W = kLargestPictureSide * ratio;
        H = kLargestPictureSide;
    }
    // Hundredths of a millimetre.
    return "\\picw" + Num(static_cast<long long>(std::nearbyint(W * 1000))) + "\\pich" +
           Num(static_cast<long long>(std::nearbyint(H * 1000)));
}

bool TRtfDocument::InsertWmf(const std::vector<uint8_t>& PlaceableBytes, double Scale, bool NewParagraphAfter)
{
    // Everything that can fail is settled before the picture's group opens, so a failure leaves none.
    const auto unreadable = [] {
        ShowMessageBox(kUnreadablePicture, "Veltrik", TMsgDlgType::mtError);
        return false;
    };
    if (PlaceableBytes.size() < kPlaceableHeaderSize)
        return unreadable();
    const auto u16 = [&](size_t at) { return static_cast<double>(PlaceableBytes[at] | (PlaceableBytes[at + 1] << 8)); };
    const double right = u16(10), bottom = u16(12);
    const double scale = std::abs(Scale);
    std::string size;
    if (!FFitPictures) {
        size = "\\picwgoal" + Num(static_cast<long long>(std::nearbyint(scale * right * kPictureTwipsPerUnit))) +
               "\\pichgoal" + Num(static_cast<long long>(std::nearbyint(scale * bottom * kPictureTwipsPerUnit)));
    } else {
        double w = 0, h = 0;
        if (Scale < 0) {
            w = scale * right * kPictureTwipsPerUnit / 300;
            h = scale * bottom * kPictureTwipsPerUnit / 300;
        } else {
            if (bottom == 0 || right == 0)
                return unreadable();
            FitToPage(right / bottom, w, h);
        }
        size = FittedSizeWords(w, h);
    }
    FBody += "{\\pict\\wmetafile8" + size + "\n";
    AppendPictureData(PlaceableBytes, kPlaceableHeaderSize);
    if (NewParagraphAfter)
        NewParagraph();
    return true;
}

std::string RtfTargetFileName(const std::string& ChosenName)
{
    const std::filesystem::path p(ChosenName);
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".rtf")
        return ChosenName;
    if (p.has_extension())
        return std::filesystem::path(p).replace_extension(".rtf").string();
    return ChosenName + ".rtf";
}

TRtfSave SaveRtfFile(const std::string& ChosenName, const std::function<std::string()>& MakeBytes)
{
    const std::string target = RtfTargetFileName(ChosenName);
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        const int answer = ShowMessageBox(MessageText(mtxFileExistsReplace, {target}), "Veltrik",
                                          TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
        if (answer != mrYes)
            return TRtfSave::Kept;
    }
    try {
        AtomicWriteFile(target, MakeBytes());
    } catch (const std::bad_alloc&) {
        // The library's own word for it means nothing to an engineer.
        ShowMessageBox(MessageText(mtxFileNotSaved, {target}) + "\n" + MessageText(mtxReportOutOfMemory),
                       "Veltrik", TMsgDlgType::mtError);
        return TRtfSave::Failed;
    } catch (const std::exception& e) {
        ShowMessageBox(MessageText(mtxFileNotSaved, {target}) + "\n" + SaveFailureReason(target, e), "Veltrik",
                       TMsgDlgType::mtError);
        return TRtfSave::Failed;
    }
    return TRtfSave::Saved;
}

std::string TRtfDocument::Bytes() const
{
    const std::string start = FStartPage != 1 ? " \\pgnstart" + Num(FStartPage) : std::string();
    return FHead + start + FLanguage + FStart + FBody + "\\par\n}\n";
}

} // namespace veltrik
