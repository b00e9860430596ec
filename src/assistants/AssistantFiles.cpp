#include "assistants/AssistantFiles.h"

#include <algorithm>
#include <cmath>

#include "assistants/AssistantText.h"
#include "assistants/TSystem.h"
#include "platform/AtomicFile.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

const char* const kEol = "\r\n";

std::string Flag(bool B)
{
    return std::string(1, BoolToChar(B));
}

std::string PadLeft(std::string Text, size_t Width)
{
    if (Text.size() < Width)
        Text.insert(0, Width - Text.size(), ' ');
    return Text;
}

std::string Significant(float X)
{
    std::string s;
    FormatRealSignificant(2, s, X);
    return s;
}

void WriteProject(std::string& f, const TAssistantState& State)
{
    const TMaterialSettings& m = State.Material;
    f += std::string("[Projekt]") + kEol;
    f += std::string("Version=2.0") + kEol;
    f += "Projekt=" + State.ProjectName + kEol;
    f += "Position=" + State.Position + kEol;
    f += "Material=" + std::to_string(m.MaterialClass) + " " + std::to_string(m.Grade) + kEol;
    f += "EModul=" + FormatStandardReal(15, 2, m.EModul) + kEol;
    f += "AlphaT=" + FormatStandardReal(10, 3, m.AlphaT) + " " + std::to_string(m.AlphaTExp) + kEol;
    f += "Spannungen=";
    for (size_t i = 0; i < m.Spannungen.size(); ++i)
        f += (i ? " " : "") + FormatStandardReal(0, 2, m.Spannungen[i]);
    f += kEol;
    if (m.MaterialClass == 2)
        f += "Bewehrung=" + FormatStandardReal(10, 2, m.Bewehrung[0]) + FormatStandardReal(10, 2, m.Bewehrung[1]) +
             PadLeft(std::to_string(m.BewehrungInt), 10) + " " + Flag(m.BewehrungFlag) + kEol;
    f += "DIN18800=" + Flag(m.DIN18800) + kEol;
    f += kEol;
}

void WriteRemarks(std::string& f, const TAssistantState& State)
{
    if (State.RemarkText.empty())
        return;
    f += std::string("[Bemerkungen]") + kEol;
    // The length in the characters of the file's own encoding, line breaks included.
    f += "L\xC3\xA4nge=" + std::to_string(Utf8ToWindows1252(State.RemarkText).size()) + kEol;
    f += "Drucken=" + Flag(State.PrintRemarks) + kEol;
    f += State.RemarkText + kEol;
    f += kEol;
}

std::string CombinationLine(const TKvrLastfall& c)
{
    std::string line;
    for (bool b : c.Flags)
        line += Flag(b) + " ";
    for (bool b : c.FurtherFlags)
        line += Flag(b) + " ";
    line += std::to_string(c.Count) + " " + std::to_string(c.Option);
    for (float factor : c.Factors)
        line += FormatReal(8, 2, factor);
    return line;
}

void WriteOptions(std::string& f, const TAssistantState& State)
{
    const TStructureFileOptions& o = State.Options;
    if (o.UeberRechnen) {
        f += kEol;
        f += "[\xC3\x9C"
             "berlagerung]" +
             std::string(kEol);
        f += CombinationLine(CombinationCase()) + kEol;
    }
    f += kEol;
    f += std::string("[Optionen]") + kEol;
    f += "UeberRechnen=" + Flag(o.UeberRechnen) + kEol;
    f += "Masstab=" + std::to_string(o.Masstab) + " " + Flag(State.Graphic.MasstabAuto) + kEol;
    f += "Faktoren=";
    for (float factor : State.Graphic.Faktoren)
        f += FormatStandardReal(10, 2, factor);
    f += kEol;
    f += "StdTeilung=" + std::to_string(o.StdTeilung) + kEol;
    f += "MaxWerte=" + Flag(o.MaxWerte) + kEol;
    f += "MaxMomWerte=" + Flag(o.MaxMomWerte) + kEol;
    f += "MaxVWerte=" + Flag(o.MaxVWerte) + kEol;
    f += "Ausgabe=" + Flag(o.Ausgabe[0]) + " " + Flag(o.Ausgabe[1]) + kEol;
    f += "UeMaxM=" + Flag(o.UeMaxM) + kEol;
    f += "UeMaxN=" + Flag(o.UeMaxN) + kEol;
    f += "UeMaxQ=" + Flag(o.UeMaxQ) + kEol;
    f += "UeMaxAlle=" + Flag(o.UeMaxAlle) + kEol;
    f += "Th2Teilung=" + std::to_string(o.Th2Teilung) + kEol;
    f += "Th2Rechnen=" + Flag(o.Th2Rechnen) + kEol;
    f += "FaktKnoten=" + FormatReal(0, 2, o.FaktKnoten) + kEol;
}

std::string SectionLine(const TKvrQuer& q)
{
    std::string line = q.Id;
    if (!q.Suffix.empty())
        line += "|" + q.Suffix;
    line += ", " + Significant(q.Values[0]) + " " + Significant(q.Values[1]) + " ";
    for (int v : {4, 5, 6})
        line += Significant(q.Values[static_cast<size_t>(v - 1)]);
    for (int v : {7, 8, 9, 10, 11, 12, 13, 14, 3, 15, 16, 17})
        line += FormatReal(8, 2, q.Values[static_cast<size_t>(v - 1)]);
    line +=
        " " + Flag(q.Flag1) + " " + std::string(1, q.Code) + " " + Flag(q.Flag2) + " " + Flag(q.Flag3) + " " + q.Text;
    return line;
}

} // namespace

std::string StructureFileText(const TSystem& System, const TAssistantState& State)
{
    std::string f;
    WriteProject(f, State);
    WriteRemarks(f, State);
    f += std::string("[Knoten]") + kEol;
    for (const TKnoten& n : System.Nodes)
        f += std::to_string(n.Nr) + " " + FormatReal(16, 6, n.X) + FormatReal(16, 6, n.Y) + kEol;
    f += kEol;
    if (!System.Formulas.empty()) {
        f += std::string("[KnotenFormeln]") + kEol;
        for (const TFormel& e : System.Formulas)
            f += std::to_string(e.First) + " " + std::to_string(e.Second) + " " + e.Short + " " + e.Long + kEol;
        f += kEol;
    }
    f += "[St\xC3\xA4"
         "be]" +
         std::string(kEol);
    for (const TStab& b : System.Bars) {
        const auto nr = static_cast<size_t>(b.Nr);
        const int32_t group = nr < System.MemberGroups.size() ? System.MemberGroups[nr] : 0;
        f += std::to_string(b.Nr) + " " + std::to_string(group) + " " + std::to_string(b.StartNode) + " " +
             std::to_string(b.EndNode) + " " + std::to_string(b.StartHinge) + " " + std::to_string(b.EndHinge) + " " +
             std::to_string(b.Section) + " " + std::to_string(b.Code) + kEol;
        if (b.ValueCount > 0) {
            std::string values = "T" + std::to_string(b.Nr) + " ";
            for (int32_t i = 0; i < std::min<int32_t>(b.ValueCount, 20); ++i)
                values += FormatReal(10, 3, b.Values[static_cast<size_t>(i)]);
            f += values.substr(0, 255) + kEol;
        }
    }
    f += kEol;
    f += std::string("[Lager]") + kEol;
    for (const TLager& s : System.Supports)
        f += std::to_string(s.Node) + " " + std::to_string(s.FixY) + " " + std::to_string(s.FixX) + " " +
             std::to_string(s.FixRot) + FormatReal(10, 2, s.SpringX) + FormatReal(10, 2, s.SpringY) +
             FormatReal(10, 2, s.SpringRot) + kEol;
    f += kEol;
    f += std::string("[Querschnitte]") + kEol;
    for (const TKvrQuer* q : System.SectionList)
        f += SectionLine(*q) + kEol;
    f += kEol;
    // The assistants make no load cases, so no "[Lastfall n]" section follows.
    WriteOptions(f, State);
    return Utf8ToWindows1252(f);
}

std::string SectionFileText(const TAssistantState& State)
{
    std::string f;
    for (const TSectionSlot& slot : State.Slots) {
        f += slot.LibraryName + kEol;
        f += std::to_string(slot.SteelGrade) + kEol;
        f += std::to_string(static_cast<int32_t>(std::nearbyint(slot.FabricationKind))) + kEol;
    }
    return Utf8ToWindows1252(f);
}

void WriteAssistantFiles(const std::string& Folder, TSystem& System, const TAssistantState& State)
{
    const std::string sections = SectionFileText(State);
    const std::string structure = StructureFileText(System, State);
    TAtomicFileWriter bib(Folder + AssistantSectionFile);
    TAtomicFileWriter ass(Folder + AssistantStructureFile);
    bib.Write(sections.data(), sections.size());
    ass.Write(structure.data(), structure.size());
    bib.Commit();
    ass.Commit();
    System.MemberGroups.clear();
}

} // namespace veltrik
