#include "mainwindow/RtfPageFrame.h"

#include <ctime>

#include "base/RtfDocument.h"
#include "files/ReportSettings.h"
#include "mainwindow/ReportPage.h"
#include "mainwindow/VersionCheck.h"
#include "model/FileState.h"

namespace veltrik {

namespace {

const std::string kPartSeparator = "&[->]";
constexpr const char* kPageNumberField = " \\chpgn ";
constexpr double kRuleWidth = 0.025; // cm

std::string DateText()
{
    return RtfEscape(ShortDateText(std::time(nullptr)));
}

std::string FileNameOnly()
{
    const size_t slash = CurrentFileName.find_last_of("/\\");
    return slash == std::string::npos ? CurrentFileName : CurrentFileName.substr(slash + 1);
}

// The text of one part with its codes replaced. The part is scanned once from left to right, so a code
// inside a replaced text (a file named "&[Date]") stays text.
std::string ExpandPart(const std::string& part)
{
    std::string out, plain;
    const auto flush = [&] {
        out += RtfEscape(plain);
        plain.clear();
    };
    for (size_t i = 0; i < part.size();) {
        const auto at = [&](const char* code) { return part.compare(i, std::char_traits<char>::length(code), code) == 0; };
        if (at("&[Date]")) {
            flush();
            out += DateText();
            i += 7;
        } else if (at("&[Page") && i + 11 <= part.size() && part[i + 10] == ']') {
            flush();
            out += kPageNumberField; // the word processor's page number; the offset is not used
            i += 11;
        } else if (at("&[FileN]")) {
            flush();
            out += RtfEscape(FileNameOnly());
            i += 8;
        } else if (at("&[File]")) {
            flush();
            out += RtfFileNameText();
            i += 7;
        } else {
            plain += part[i++];
        }
    }
    flush();
    return out;
}

std::string FieldText(const THeaderField& f)
{
    if (!f.Used)
        return {};
    switch (f.Kind) {
    case 1:
        return DateText();
    case 2:
        return RtfFileNameText();
    case 3:
        return kPageNumberField;
    case 4:
        return RtfEscape(std::string(reinterpret_cast<const char*>(f.Text + 1), f.Text[0]));
    default:
        return {};
    }
}

void FrameTabs(TRtfDocument& w)
{
    const double half = w.TextWidth() / 2;
    w.SetTabs({MakeRtfTab(2, 0, half), MakeRtfTab(1, 0, half)});
    w.SetFont(0, w.FontSize());
}

void FrameLines(TRtfDocument& w, const TPageHeaderLayout& fields, bool advanced, const std::vector<std::string>& lines)
{
    if (!advanced) {
        w.WriteRaw(FieldText(fields.Fields[0]) + "\\tab " + FieldText(fields.Fields[1]) + "\\tab " +
                   FieldText(fields.Fields[2]));
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            w.NewParagraph();
        w.WriteRaw(ExpandRtfPageFieldLine(lines[i], 1) + "\\tab " + ExpandRtfPageFieldLine(lines[i], 2) + "\\tab " +
                   ExpandRtfPageFieldLine(lines[i], 3));
    }
}

void VersionLine(TRtfDocument& w)
{
    w.WriteRaw("\\pard ");
    w.AlignCentre();
    w.WriteScaled(ReportVersionLine(), 0.75);
    w.NewParagraph();
}

} // namespace

std::string RtfFileNameText()
{
    return RtfEscape(CurrentFileName);
}

std::string ExpandRtfPageFieldLine(const std::string& Line, int Part)
{
    if (Part < 1 || Part > 3)
        return {};
    std::string parts[3];
    const size_t first = Line.find(kPartSeparator);
    if (first == std::string::npos) {
        parts[0] = Line;
    } else {
        parts[0] = Line.substr(0, first);
        const std::string rest = Line.substr(first + kPartSeparator.size());
        const size_t second = rest.find(kPartSeparator);
        parts[1] = rest.substr(0, second);
        if (second != std::string::npos)
            parts[2] = rest.substr(second + kPartSeparator.size());
    }
    return ExpandPart(parts[Part - 1]);
}

void WriteRtfPageFrame(TRtfDocument& Writer)
{
    if (HasPageHeader()) {
        Writer.BeginHeader();
        FrameTabs(Writer);
        FrameLines(Writer, PageHeader, UseAdvancedHeader, AdvancedHeaderLines);
        Writer.NewParagraph();
        Writer.DrawHorizontalRule(kRuleWidth);
        Writer.EndHeader();
    }
    Writer.BeginFooter();
    if (HasPageFooter()) {
        Writer.DrawHorizontalRule(kRuleWidth);
        FrameTabs(Writer);
        FrameLines(Writer, PageFooter, UseAdvancedFooter, AdvancedFooterLines);
        Writer.NewParagraph();
    }
    VersionLine(Writer);
    Writer.EndFooter();
}

} // namespace veltrik
