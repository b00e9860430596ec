#include "base/RtfDocument.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <new>
#include <filesystem>
#include <cstdint>
#include <cstdio>

#include "platform/AtomicFile.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
constexpr double kTwipsPerCm = 1440.0 / 2.54;

int Twips(double cm)
{
    return static_cast<int>(std::lround(cm * kTwipsPerCm));
}
} // namespace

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
    : FFontSize(FontSize > 0 ? FontSize : 10), FTextWidth(PageWidth - MarginLeft - MarginRight)
{
    FHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss " + RtfEscape(FontName) +
            ";}{\\f1\\fswiss " + RtfEscape(FontName) + ";}{\\f2\\ftech Symbol;}}\n";
    FHead += "\\paperw" + std::to_string(Twips(PageWidth)) + "\\paperh" + std::to_string(Twips(PageHeight)) +
             "\\margt" + std::to_string(Twips(MarginTop)) + "\\margb" + std::to_string(Twips(MarginBottom)) +
             "\\margl" + std::to_string(Twips(MarginLeft)) + "\\margr" + std::to_string(Twips(MarginRight)) +
             (PageWidth > PageHeight ? "\\landscape" : "") + "\\pgnstart1";
    FStart = "\n\\pard\\plain\\f0\\fs" + std::to_string(2 * FFontSize) + " ";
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

// Style 2 is a centred paragraph in a single box, 113 twips of space above and below the text and none at
// the sides, followed by one empty paragraph; the other styles are a plain paragraph.
void TRtfDocument::WriteHeading(const std::string& Text, int Style, int BlankParagraphs)
{
    const std::string Size = std::to_string(2 * FFontSize);
    const std::string Keep = FKeepWithNext > 0 ? "\\keepn" : "";
    FBody += "\\plain\\f0\\fs" + Size + " ";
    if (Style != 2)
        FBody += "\\pard ";
    for (int i = 0; i < BlankParagraphs; ++i)
        FBody += "\\par\n";
    if (Style == 2) {
        FBody += "\\pard\\qc" + Keep + "\\brdrt\\brdrs\\brdrw10\\brsp113\\brdrb\\brdrs\\brdrw10\\brsp113"
                 "\\brdrl\\brdrs\\brdrw10\\brsp0\\brdrr\\brdrs\\brdrw10\\brsp0 ";
        WriteText(Text);
        FBody += "\\par\n\\pard \\par\n";
        return;
    }
    FBody += "\\pard\\plain\\f0\\fs" + Size + Keep + ' ';
    if (Style == 1)
        WriteUnderlined(Text, 1.0);
    else if (Style == 3)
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

void TRtfDocument::WriteRaw(const std::string& Rtf) { FBody += Rtf; }

void TRtfDocument::BeginHeader() { FBody += "{\\header\\fs" + std::to_string(2 * FFontSize) + " "; }

void TRtfDocument::EndHeader() { FBody += "}\n"; }

void TRtfDocument::BeginFooter() { FBody += "{\\footer\\fs" + std::to_string(2 * FFontSize) + " "; }

void TRtfDocument::EndFooter() { FBody += "}\n"; }

void TRtfDocument::AlignCentre() { FBody += "\\qc "; }

void TRtfDocument::WriteSized(const std::string& Text, double SizeFactor)
{
    FBody += "\\plain\\fs" + std::to_string(HalfPoints(SizeFactor)) + " " + RtfEscape(Text) + "\\plain\\fs" +
             std::to_string(2 * FFontSize) + " ";
}

void TRtfDocument::DrawHorizontalRule(double LineWidth)
{
    const std::string w = std::to_string(Twips(FTextWidth));
    FBody += "{\\*\\do\\dobxcolumn\\dobypara\\dodhgt10\\dpline\\dpptx0\\dppty0\\dpptx" + w +
             "\\dppty0\\dpx0\\dpy0\\dpxsize" + w + "\\dpysize0\\dplinew" + std::to_string(Twips(LineWidth)) +
             "\\dplinecor0\\dplinecog0\\dplinecob0\\dplinesolid}";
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
        const int answer = ShowMessageBox("Het bestand \"" + target + "\" bestaat al. Vervangen?", "Veltrik",
                                          TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo});
        if (answer != mrYes)
            return TRtfSave::Kept;
    }
    try {
        AtomicWriteFile(target, MakeBytes());
    } catch (const std::bad_alloc&) {
        // The library's own word for it means nothing to an engineer.
        ShowMessageBox("Het bestand \"" + target + "\" kon niet worden opgeslagen.\n"
                       "Er was niet genoeg geheugen om het rapport te maken.",
                       "Veltrik", TMsgDlgType::mtError);
        return TRtfSave::Failed;
    } catch (const std::exception& e) {
        ShowMessageBox("Het bestand \"" + target + "\" kon niet worden opgeslagen.\n" + e.what(), "Veltrik",
                       TMsgDlgType::mtError);
        return TRtfSave::Failed;
    }
    return TRtfSave::Saved;
}

std::string TRtfDocument::Bytes() const { return FHead + FLanguage + FStart + FBody + "\\par\n}\n"; }

} // namespace veltrik
