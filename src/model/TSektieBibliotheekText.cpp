// The tab-separated text form of a section library.

#include <array>
#include <cmath>
#include <fstream>

#include "base/FormatText.h"
#include "base/Real48.h"
#include "model/LibraryTextForm.h"
#include "model/TMateriaal.h"
#include "model/TSektieBibliotheek.h"
#include "platform/AtomicFile.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

constexpr char kLineEnd[] = "\r\n";
// Reported texts are joined by this separator.
constexpr char kJoin[] = " && ";

std::string HeaderLine()
{
    std::string line = "Groepsnaam\tSectieNaam\tVorm";
    for (int k = 1; k <= 10; ++k)
        line += "\tAfm " + std::to_string(k);
    static const std::array<const char*, 59> kNames = {
        "Bereken", "iU", "iiU", "iV", "iiV", "G", "A", "StaalKwaliteit", "Iy", "Wy", "WplY", "iiY", "AVZ", "Iz",
        "Wz", "WplZ", "iiZ", "AVY", "SS", "IT", "IW", "MateriaalNaam", "Polygoon", "Gespiegeld", "Ys", "Zs",
        "Alpha", "Iksi", "IEta", "SZ", "SY", "Iyz", "Wyb", "Wyo", "Wzl", "Wzr", "Ysa", "Zsa", "WEtaB", "WEtaO",
        "WKsiB", "WKsiO", "EtaSA", "KsiSA", "WPlEta", "WPlKsi", "BibliotheekNaam", "verplKlY", "verplKlz",
        "AceffC", "WeffY", "eMy", "alphaY", "TWM", "WeffZ", "eMz", "alphaZ", "sc,y", "sc,z"};
    for (const char* name : kNames)
        line += std::string("\t") + name;
    return line + "\tDikteVoorFy";
}

const char* BoolText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::string SectionLine(const TSectie& s)
{
    std::string line = s.GetGroupName() + "\t" + s.GetName() + "\t" + std::to_string(s.GetShape());
    const auto number = [&line](double v) { line += "\t" + GeneralFloatText(v); };
    for (int k = 1; k <= 10; ++k)
        number(s.GetDimension(k));
    line += std::string("\t") + BoolText(s.GetCompute());
    for (double v : {s.GetIU(), s.GetIiU(), s.GetIV(), s.GetIiV(), s.GetG(), s.GetArea()})
        number(v);
    line += "\t" + std::to_string(s.GetSteelGrade());
    for (double v : {s.GetIy(), s.GetWy(), s.GetWplY(), s.GetIiY(), s.GetAVZ(), s.GetIz(), s.GetWz(), s.GetWplZ(),
                     s.GetIiZ(), s.GetAVY(), s.GetSS(), s.GetIT(), s.GetIW()})
        number(v);
    line += "\t" + s.GetMaterial().GetName();
    line += std::string("\t") + BoolText(s.GetOutlinePointCount() > 0);
    line += std::string("\t") + BoolText(s.GetMirrored());
    for (double v : {s.GetYs(), s.GetZs(), s.GetAlpha(), s.GetIKsi(), s.GetIEta(), s.GetSZ(), s.GetSY(), s.GetIyz(),
                     s.GetWyb(), s.GetWyo(), s.GetWzl(), s.GetWzr(), s.GetYsa(), s.GetZsa(), s.GetWEtaB(),
                     s.GetWEtaO(), s.GetWKsiB(), s.GetWKsiO(), s.GetEtaSA(), s.GetKsiSA(), s.GetWPlEta(),
                     s.GetWPlKsi()})
        number(v);
    line += "\t" + s.GetLibraryName();
    line += "\t" + std::to_string(s.GetImposedClassY()) + "\t" + std::to_string(s.GetImposedClassZ());
    for (double v : {s.GetAceffC(), s.GetWeffY(), s.GetEMy(), s.GetAlphaY(), s.GetTWM(), s.GetWeffZ(), s.GetEMz(),
                     s.GetAlphaZ(), s.GetShearCentreY(), s.GetShearCentreZ(), s.GetThicknessForFy()})
        number(v);
    return line;
}

// The lines after the header; a line ends at LF, a CR before it dropped.
std::vector<std::string> ReadBodyLines(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EInOutError(2);
    std::vector<std::string> lines;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (header) {
            header = false;
            continue;
        }
        lines.push_back(line);
    }
    if (in.bad())
        throw EInOutError(kReadBeyondEndOfFile);
    return lines;
}

void FirstTwoFields(const std::string& line, std::string& first, std::string& second)
{
    std::string rest = line;
    CutTabField(rest, first);
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        second.clear();
        return;
    }
    rest = line.substr(tab + 1);
    CutTabField(rest, second);
}

// The value of a line that a section record cannot hold: the first number beyond the six-byte real, else
// (a property computed from the line went beyond it) the number of largest magnitude.
std::string OverflowingValue(const std::string& line)
{
    std::string rest = line;
    std::string field;
    std::string largest;
    double largestMagnitude = -1.0;
    do {
        CutTabField(rest, field);
        double value = 0.0;
        try {
            value = TextToFloat(field);
        } catch (const std::exception&) {
            continue;
        }
        if (!FitsReal48(value))
            return field;
        if (std::fabs(value) > largestMagnitude) {
            largestMagnitude = std::fabs(value);
            largest = field;
        }
    } while (!rest.empty());
    return largest;
}

} // namespace

void TSektieBibliotheek::ExportText(const std::string& fileName) const
{
    std::string text = HeaderLine() + kLineEnd;
    for (const auto& group : FGroups) {
        text += group.Name + kLineEnd;
        for (const auto& section : group.Sections)
            text += SectionLine(*section) + kLineEnd;
    }
    AtomicWriteFile(fileName, text);
}

void TSektieBibliotheek::ImportText(const std::string& fileName, const TRowReader& rowReader,
                                    const std::string& messageFormat)
{
    const std::vector<std::string> lines = ReadBodyLines(fileName);
    std::string first;
    std::string second;

    // Whatever ends the import part way leaves the library as it was: every change below appends a group
    // or a section, so cutting back to these counts undoes them.
    const size_t groupCount = FGroups.size();
    std::vector<size_t> sectionCounts;
    for (const auto& group : FGroups)
        sectionCounts.push_back(group.Sections.size());
    size_t at = 0; // the body line being read
    try {
        // Checking pass: each reported text once, in order of first appearance.
        std::string report = kJoin;
        for (at = 0; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            FirstTwoFields(line, first, second);
            if (second.empty())
                continue;
            TSectie section;
            if (!rowReader(line, section, true))
                continue;
            const std::string& reported = section.GetGroupName();
            if (!reported.empty() && report.find(kJoin + reported + kJoin) == std::string::npos)
                report += reported + kJoin;
        }
        if (report.size() >= 9) {
            ShowMessage(FormatOneString(messageFormat, report.substr(4, report.size() - 8)));
            return;
        }

        for (at = 0; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            FirstTwoFields(line, first, second);
            if (second.empty()) {
                AddGroup(first, -1, true);
                continue;
            }
            TSectie section;
            if (rowReader(line, section, false))
                MergeSection(FindGroup(first), section, -1, true);
        }
    } catch (const EOverflow&) {
        RollBack(groupCount, sectionCounts);
        // The header is line 1 of the file.
        ShowMessageBox(MessageTextOr(mtxSectionValueTooLarge,
                                     "Line %s of the file holds the value %s, which is too large for a section of "
                                     "the library. Nothing was imported.",
                                     {std::to_string(at + 2), OverflowingValue(lines[at])}),
                       "Veltrik", TMsgDlgType::mtError);
    } catch (...) {
        RollBack(groupCount, sectionCounts);
        throw;
    }
}

} // namespace veltrik
