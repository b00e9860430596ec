#include "exchange/DxfDrawing.h"

#include <charconv>

#include "base/BlockFile.h"

namespace veltrik::dxfread {

namespace {

constexpr size_t kMaxValueLength = 255;
constexpr std::string_view kBinarySentinel = "AutoCAD Binary DXF";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const TDxfGroup& EndGroup()
{
    static const TDxfGroup end;
    return end;
}

// The line that starts at At; At moves past its end (LF, CR LF or CR).
bool NextLine(std::string_view Text, size_t& At, std::string_view& Line)
{
    if (At >= Text.size())
        return false;
    const size_t end = Text.find_first_of("\r\n", At);
    if (end == std::string_view::npos) {
        Line = Text.substr(At);
        At = Text.size();
        return true;
    }
    Line = Text.substr(At, end - At);
    At = end + 1;
    if (Text[end] == '\r' && At < Text.size() && Text[At] == '\n')
        ++At;
    return true;
}

std::string_view Trimmed(std::string_view S)
{
    const size_t first = S.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return S.substr(first, S.find_last_not_of(" \t") - first + 1);
}

bool CodeOf(std::string_view Line, int32_t& Code)
{
    const std::string_view t = Trimmed(Line);
    if (t.empty())
        return false;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), Code);
    return ec == std::errc() && end == t.data() + t.size();
}

} // namespace

TDxfFileCheck TDxfDrawing::Load(const std::string& FileName)
{
    BlockFile F;
    F.OpenRead(FileName);
    std::string text(static_cast<size_t>(F.Size()), '\0');
    F.ReadExact(text.data(), static_cast<int64_t>(text.size()));
    F.Close();
    return LoadText(text);
}

TDxfFileCheck TDxfDrawing::LoadText(std::string_view Text)
{
    FGroups.clear();
    FPos = 0;
    if (Text.starts_with(kBinarySentinel))
        return TDxfFileCheck::Binary;
    if (Text.find('\0') != std::string_view::npos)
        return TDxfFileCheck::NotADrawing;
    if (Text.starts_with(kByteOrderMark))
        Text.remove_prefix(kByteOrderMark.size());

    bool sawSection = false, inSection = false, unclosed = false, sawEof = false;
    size_t at = 0;
    std::string_view codeLine, valueLine;
    while (NextLine(Text, at, codeLine)) {
        int32_t code = 0;
        if (!CodeOf(codeLine, code)) {
            // Blank lines after the last group end the text (a drawing cut off there has no "EOF").
            if (Trimmed(codeLine).empty() && Text.find_first_not_of(" \t\r\n", at) == std::string_view::npos)
                break;
            FGroups.clear();
            return TDxfFileCheck::NotADrawing;
        }
        if (!NextLine(Text, at, valueLine))
            break;
        FGroups.push_back({code, std::string(valueLine.substr(0, kMaxValueLength))});
        if (code != 0)
            continue;
        if (valueLine == "SECTION") {
            sawSection = true;
            unclosed = unclosed || inSection;
            inSection = true;
        } else if (valueLine == "ENDSEC") {
            inSection = false;
        } else if (valueLine == "EOF") {
            sawEof = true;
            break;
        }
    }
    if (!sawSection) {
        FGroups.clear();
        return TDxfFileCheck::NotADrawing;
    }
    if (!sawEof || inSection || unclosed) {
        FGroups.clear();
        return TDxfFileCheck::CutShort;
    }
    return TDxfFileCheck::Readable;
}

const TDxfGroup& TDxfDrawing::Read()
{
    if (AtEnd())
        return EndGroup();
    return FGroups[FPos++];
}

const TDxfGroup& TDxfDrawing::Peek() const
{
    return AtEnd() ? EndGroup() : FGroups[FPos];
}

} // namespace veltrik::dxfread
