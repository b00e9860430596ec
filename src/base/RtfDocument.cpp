#include "base/RtfDocument.h"

#include <cmath>
#include <cstdio>

namespace veltrik {

namespace {
constexpr double kTwipsPerCm = 1440.0 / 2.54;

int Twips(double cm)
{
    return static_cast<int>(std::lround(cm * kTwipsPerCm));
}
} // namespace

std::string RtfEscape(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const char ch : Text) {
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
        } else if (c < 32 || c > 126) {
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
    : FFontSize(FontSize > 0 ? FontSize : 10), FTextWidth(PageWidth - MarginLeft - MarginRight)
{
    FHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss " + RtfEscape(FontName) +
            ";}{\\f1\\fswiss " + RtfEscape(FontName) + ";}{\\f2\\ftech Symbol;}}\n";
    FHead += "\\paperw" + std::to_string(Twips(PageWidth)) + "\\paperh" + std::to_string(Twips(PageHeight)) +
             "\\margt" + std::to_string(Twips(MarginTop)) + "\\margb" + std::to_string(Twips(MarginBottom)) +
             "\\margl" + std::to_string(Twips(MarginLeft)) + "\\margr" + std::to_string(Twips(MarginRight)) +
             "\\pgnstart1\n\\pard\\plain\\f0\\fs" + std::to_string(2 * FFontSize) + " ";
}

int TRtfDocument::HalfPoints(double SizeFactor) const
{
    return static_cast<int>(std::lround(2 * FFontSize * (SizeFactor > 0 ? SizeFactor : 1.0)));
}

void TRtfDocument::WriteText(const std::string& Text) { FBody += RtfEscape(Text); }

std::string TRtfDocument::PlainParagraph() const
{
    return "\\pard\\plain\\f0\\fs" + std::to_string(2 * FFontSize) + (FKeepWithNext > 0 ? "\\keepn " : " ");
}

void TRtfDocument::NewParagraph()
{
    FBody += "\\par\n";
    if (FKeepWithNext > 0)
        --FKeepWithNext;
}

void TRtfDocument::ResetParagraph()
{
    NewParagraph();
    FBody += PlainParagraph();
}

void TRtfDocument::KeepWithNext(int Paragraphs)
{
    FKeepWithNext = Paragraphs > 0 ? Paragraphs : 0;
    if (FKeepWithNext > 0)
        FBody += "\\keepn ";
}

void TRtfDocument::WriteTableRow(const std::vector<TRtfCell>& Cells, double Gap, bool Bold)
{
    if (Cells.empty())
        return;
    const std::string border = "\\brdrs\\brdrw10";
    std::string row = "\\trowd\\trgaph" + std::to_string(Twips(Gap / 2));
    for (const TRtfCell& c : Cells) {
        row += c.Merge == 1 ? "\\clvmgf" : (c.Merge == 2 ? "\\clvmrg" : "");
        if (c.VerticalCentre)
            row += "\\clvertalc";
        row += "\\clbrdrt" + border + "\\clbrdrl" + border + "\\clbrdrb" + border + "\\clbrdrr" + border +
               "\\cellx" + std::to_string(Twips(c.RightEdge));
    }
    FBody += row + "\n";
    static const char* const kAlign[] = {"\\ql", "\\qr", "\\qc"};
    for (const TRtfCell& c : Cells)
        FBody += "\\pard\\intbl" + std::string(kAlign[c.Align >= 0 && c.Align <= 2 ? c.Align : 1]) + "\\plain\\f0\\fs" +
                 std::to_string(2 * FFontSize) + (Bold ? "\\b " : " ") + RtfEscape(c.Text) + "\\cell\n";
    FBody += "\\row\n";
}

void TRtfDocument::EndTable()
{
    FBody += PlainParagraph();
}

void TRtfDocument::WriteMetafile(const std::vector<uint8_t>& Bytes, int Width, int Height, int Inch)
{
    if (Bytes.empty() || Width <= 0 || Height <= 0 || Inch <= 0)
        return;
    // Sizes in 0.01 mm (picw, pich) and in twips (the size it is shown at).
    const auto hundredthsMm = [&](int v) { return std::to_string(std::lround(v * 2540.0 / Inch)); };
    const auto twips = [&](int v) { return std::to_string(std::lround(v * 1440.0 / Inch)); };
    FBody += "\\pard\\qc" + std::string(FKeepWithNext > 0 ? "\\keepn" : "") + "{\\pict\\wmetafile8\\picw" + hundredthsMm(Width) + "\\pich" + hundredthsMm(Height) +
             "\\picwgoal" + twips(Width) + "\\pichgoal" + twips(Height) + "\n";
    static const char* const kHex = "0123456789abcdef";
    for (size_t i = 0; i < Bytes.size(); ++i) {
        FBody += kHex[Bytes[i] >> 4];
        FBody += kHex[Bytes[i] & 15];
        if (i % 64 == 63)
            FBody += '\n';
    }
    FBody += "}";
    ResetParagraph();
}

void TRtfDocument::SetTabs(const std::vector<TRtfTab>& Tabs)
{
    double at = 0;
    for (const TRtfTab& t : Tabs) {
        at += t.Position;
        if (at > FTextWidth)
            break;
        static const char* const kAlign[] = {"", "\\tqr", "\\tqc", "\\tqdec"};
        FBody += (t.Alignment >= 0 && t.Alignment <= 3 ? kAlign[t.Alignment] : "");
        if (t.Leader == 1)
            FBody += "\\tldot";
        FBody += "\\tx" + std::to_string(Twips(at));
    }
    FBody += ' ';
}

double TRtfDocument::TextWidth() const { return FTextWidth; }

void TRtfDocument::SetFont(int Kind, int Size)
{
    const int font = Kind == 2 ? 2 : (Kind == 1 ? 1 : 0);
    FBody += "\\f" + std::to_string(font) + (Kind == 1 ? "\\b" : "\\b0") + "\\fs" +
             std::to_string(2 * (Size > 0 ? Size : FFontSize)) + " ";
}

void TRtfDocument::WriteBold(const std::string& Text, double SizeFactor)
{
    FBody += "{\\b\\fs" + std::to_string(HalfPoints(SizeFactor)) + " " + RtfEscape(Text) + "}";
}

void TRtfDocument::WriteUnderlined(const std::string& Text, double SizeFactor)
{
    FBody += "{\\ul\\fs" + std::to_string(HalfPoints(SizeFactor)) + " " + RtfEscape(Text) + "}";
}

void TRtfDocument::WriteSubscript(const std::string& Text) { FBody += "{\\sub " + RtfEscape(Text) + "}"; }

void TRtfDocument::WriteSuperscript(const std::string& Text, double SizeFactor)
{
    FBody += "{\\super\\fs" + std::to_string(HalfPoints(SizeFactor)) + " " + RtfEscape(Text) + "}";
}

void TRtfDocument::WritePicture(const TDeviceBitmap&, int) {}

void TRtfDocument::WriteHeading(const std::string& Text, int Style, int BlankParagraphs)
{
    for (int i = 0; i < BlankParagraphs; ++i)
        FBody += "\\par\n";
    FBody += "\\pard\\plain\\f0\\fs" + std::to_string(2 * FFontSize) + (FKeepWithNext > 0 ? "\\keepn" : "");
    if (Style == 2)
        FBody += "\\qc\\box\\brdrs\\brdrw10\\brsp40";
    FBody += ' ';
    if (Style == 1)
        WriteUnderlined(Text, 1.0);
    else if (Style == 2 || Style == 3)
        WriteBold(Text, 1.0);
    else
        WriteText(Text);
    ResetParagraph();
}

void TRtfDocument::WriteLine(const std::string& Text)
{
    WriteText(Text);
    NewParagraph();
}

std::string TRtfDocument::Bytes() const { return FHead + FBody + "\\par\n}\n"; }

} // namespace veltrik
