#pragma once
// The ledger of a structure: what an engineer must find again after a save and a reopen, or after an undo
// and a redo, one fact a line so that two states compare with diff (see Ledger.cpp). Per structure: every
// node with its coordinates and supports, every bar with its nodes, section, hinges, member, material and
// buckling lengths, the loads of every load group (count and values), the load groups with their names,
// factors, kinds, masses and signals, the combinations with their factors (and the time functions of the
// dynamic ones, the parameters of the spectrum ones), and whether results and check results stand (with
// the largest check of every bar).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/ResultsState.h"
#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/Real48.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "views/SectionSketches.h"

namespace veltrik::ledger {


// A value as an engineer reads it: six significant digits, -0 as 0.
inline std::string Num(double v)
{
    if (std::fabs(v) < 1e-12)
        v = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

inline std::string ShortString(const uint8_t* bytes, size_t capacity)
{
    const size_t length = std::min<size_t>(bytes[0], capacity);
    return std::string(reinterpret_cast<const char*>(bytes + 1), length);
}

inline std::string SectionName(const TBarData& bar)
{
    return ShortString(bar.Section.Bytes.data() + TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength);
}

inline double SixByteReal(const uint8_t* bytes)
{
    Real48 r;
    std::copy(bytes, bytes + r.Bytes.size(), r.Bytes.begin());
    return Real48ToDouble(r);
}

// The section's catalogue group and grade, and its material with the four values the file holds.
inline std::string SectionAndMaterial(const TBarData& bar)
{
    const uint8_t* section = bar.Section.Bytes.data();
    const uint8_t* material = section + TFixedSectionRecord::kMaterial;
    std::ostringstream os;
    os << "group \"" << ShortString(section + TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength)
       << "\" grade " << int(int16_t(section[TFixedSectionRecord::kSteelGrade] | section[TFixedSectionRecord::kSteelGrade + 1] << 8))
       << " material \"" << ShortString(material + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength)
       << "\" kind " << int(int16_t(material[TFixedMaterialRecord::kKind] | material[TFixedMaterialRecord::kKind + 1] << 8));
    for (int k = 0; k < 4; ++k)
        os << " " << Num(SixByteReal(material + TFixedMaterialRecord::kValues + 6 * k));
    return os.str();
}

// A long series as its count, ends and a digest, so that any change of it shows in a diff; a short one whole.
inline std::string Series(const std::vector<double>& values)
{
    constexpr size_t kShownWhole = 12;
    std::ostringstream os;
    os << values.size();
    if (values.size() <= kShownWhole) {
        for (double v : values)
            os << " " << Num(v);
        return os.str();
    }
    uint64_t digest = 1469598103934665603ULL; // FNV-1a over the values as an engineer reads them
    for (double v : values)
        for (char c : Num(v) + ";")
            digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    os << " from " << Num(values.front()) << " to " << Num(values.back()) << " digest " << hex;
    return os.str();
}

inline std::string TimeFunction(const TDynamischeLastenCoefficient& f)
{
    std::vector<double> pieces;
    for (const TDynamischeFactor& piece : f.Intervals) {
        pieces.push_back(piece.Start);
        pieces.push_back(piece.Duration);
        pieces.push_back(piece.Factor);
    }
    std::ostringstream os;
    os << f.Intervals.size() << " pieces to " << Num(f.EndTime()) << " s, largest factor " << Num(f.MaxAbsFactor())
       << ", values " << Series(pieces);
    return os.str();
}

inline std::string Support(const TNodeData& node)
{
    std::string s;
    for (double v : node.Support)
        s += (s.empty() ? "" : ",") + (v == SupportRestrained ? std::string("R") : Num(v));
    return s;
}

inline std::string Releases(const TBarData& bar)
{
    std::ostringstream os;
    for (int end = 0; end < 2; ++end)
        os << (end ? " | " : "") << Num(bar.AxialRelease[end]) << "," << Num(bar.TorsionRelease[end]) << ","
           << Num(bar.BendingReleaseY[end]) << "," << Num(bar.BendingReleaseZ[end]);
    return os.str();
}

// The ledger lines of the live structure. NewProjectInput: the load-group kinds, masses and links of a new
// project, against which the structure's are told.
inline void PrintStructureLedger(std::ostream& os, const TLoadGroupUserInput& NewProjectInput)
{
    os << "  nodes " << NodeCount << "\n";
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord& node = *NodeTable[n];
        os << "    node " << n << " " << Num(node.X) << " " << Num(node.Y) << " " << Num(node.Z) << " type "
           << int(node.NodeType) << " support " << Support(node) << " mass " << Num(node.Mass) << "\n";
    }
    os << "  bars " << BarCount << "\n";
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        os << "    bar " << b << " " << bar.StartNode << "-" << bar.EndNode << " section \"" << SectionName(bar)
           << "\" member " << bar.MemberNumber << " design " << bar.DesignType << " angle "
           << Num(bar.RotationAngle) << " ends " << Releases(bar) << "\n";
        os << "      " << SectionAndMaterial(bar) << "\n";
        os << "      lengths y " << Num(bar.BucklingLengthY) << " z " << Num(bar.BucklingLengthZ) << " lateral "
           << Num(bar.LateralLength) << " top " << Num(bar.LateralLengthPositive) << " bottom "
           << Num(bar.LateralLengthNegative) << " basis " << bar.LengthBasis << " k " << Num(bar.LateralFactorK)
           << "/" << Num(bar.LateralFactorKw) << "\n";
    }
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
        std::ostringstream items;
        int32_t count = 0;
        for (int32_t n = 1; n <= NodeCount; ++n)
            for (const TNodeLoadItem* item = NodeTable[n]->LoadChain[g - 1]; item; item = item->Next, ++count)
                items << "      node " << n << " " << item->Kind << int(item->SubKind) << " "
                      << Num(Real48ToDouble(item->ValueX)) << " " << Num(Real48ToDouble(item->ValueY)) << " "
                      << Num(Real48ToDouble(item->ValueZ)) << "\n";
        for (int32_t b = 1; b <= BarCount; ++b)
            for (const TBarLoadItem* item = BarTable[b]->LoadChain[g - 1]; item; item = item->Next, ++count)
                items << "      bar " << b << " " << item->Kind << int(item->SubKind) << " "
                      << Num(Real48ToDouble(item->Value1)) << " " << Num(Real48ToDouble(item->Value2)) << " "
                      << Num(Real48ToDouble(item->Value3)) << " " << Num(Real48ToDouble(item->Value4)) << " "
                      << Num(Real48ToDouble(item->Value5)) << "\n";
        if (count > 0)
            os << "    loads of group " << g << ": " << count << "\n" << items.str();
    }
    const TLoadGroupUserInput input = TakeLoadGroupUserInput();
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        const TLoadGroupSignal& signal = input.Signals[g];
        const bool hasSignal = !signal.PathData1.empty() || !signal.PathData2.empty() || !signal.PathData3.empty();
        // A group as a new project has it: nothing to find again.
        const bool asNew = input.Kinds[g] == NewProjectInput.Kinds[g] &&
                           input.SwitchedOff[g] == NewProjectInput.SwitchedOff[g] &&
                           input.Links[g] == NewProjectInput.Links[g] &&
                           input.MassFactors[g] == NewProjectInput.MassFactors[g] &&
                           input.MassExcluded[g] == NewProjectInput.MassExcluded[g] && !hasSignal &&
                           signal.MovingLoadCount == 0;
        if (asNew)
            continue;
        os << "  group " << g << " kind " << input.Kinds[g] << " off " << int(input.SwitchedOff[g]) << " link "
           << int(input.Links[g]) << " mass " << Num(input.MassFactors[g]) << (input.MassExcluded[g] ? " excluded" : "")
           << "\n";
        if (hasSignal)
            os << "    signal " << Series(signal.PathData1) << " | " << Series(signal.PathData2) << " | "
               << Series(signal.PathData3) << "\n";
        if (signal.MovingLoadCount != 0)
            os << "    moving load " << signal.MovingLoadCount << " " << Num(signal.MovingLoadValue1) << " "
               << Num(signal.MovingLoadValue2) << "\n";
    }
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        const LastCC& group = LoadGroupTable[g];
        // A group as every unused group stands: nothing to find again.
        const bool plain = group.GetName() == "Load group " + std::to_string(g) && group.Flag == 0 &&
                           group.Option == 2 && group.GammaUnfavourable == 1.5 && group.GammaFavourable == 0 &&
                           group.Psi0 == 0.7 && group.Psi1 == 0.5 && group.Psi2 == 0.3;
        if (plain)
            continue;
        os << "  group " << g << " \"" << group.GetName() << "\" flag " << int(group.Flag) << " option "
           << int(group.Option) << " gamma " << Num(group.GammaUnfavourable) << "/" << Num(group.GammaFavourable)
           << " psi " << Num(group.Psi0) << "/" << Num(group.Psi1) << "/" << Num(group.Psi2) << "\n";
    }
    const auto factors = [](const TCombinatie& c) {
        std::ostringstream f;
        for (size_t g = 0; g < c.MaxFactor.size(); ++g)
            if (c.MaxFactor[g] != 0 || c.MinFactor[g] != 0)
                f << " " << g << ":" << Num(c.MaxFactor[g]) << "/" << Num(c.MinFactor[g]) << "/"
                  << Num(c.PsiFactor[g]);
        return f.str();
    };
    if (CurrentCombinaties) {
        os << "  static combinations " << CurrentCombinaties->Count() << "\n";
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i) {
            const TCombinatie& c = *CurrentCombinaties->GetCombination(i);
            os << "    \"" << c.Name << "\" kind " << int(c.Kind) << factors(c) << "\n";
        }
        os << "  dynamic combinations " << CurrentCombinaties->DynamicCount() << "\n";
        for (int32_t i = 1; i <= CurrentCombinaties->DynamicCount(); ++i) {
            const TCombinatie& c = *CurrentCombinaties->GetDynamic(i);
            os << "    \"" << c.Name << "\"" << factors(c) << "\n";
            for (int32_t g = 0; g < CombinationGroupCount; ++g)
                if (!c.DynamicCoefficients[g].Intervals.empty())
                    os << "      group " << g << " time function " << TimeFunction(c.DynamicCoefficients[g]) << "\n";
        }
        os << "  spectrum combinations " << CurrentCombinaties->MultimodalListCount() << "\n";
        for (int32_t i = 1; i <= CurrentCombinaties->MultimodalListCount(); ++i) {
            const TCombinatie& c = *CurrentCombinaties->GetMultimodal(i);
            os << "    \"" << c.Name << "\"" << factors(c) << " direction " << Num(c.MultimodalDirection) << " ground "
               << c.GroundClass << " ag " << Num(c.GroundAcceleration) << " q " << Num(c.BehaviourFactor)
               << " damping " << c.DampingPercent << " spectrum " << c.SpectrumType << "\n";
        }
    }
    // A file that opens with its member checks ("checked already") counts as checked, as the program shows it.
    const bool checked = CheckResultsAvailable || MemberChecksDone;
    os << "  results " << (ResultsAvailable ? "yes" : "no") << ", checks " << (checked ? "yes" : "no") << "\n";
    if (checked)
        for (int32_t b = 1; b <= BarCount; ++b)
            os << "    bar " << b << " largest check " << Num(100 * LargestBarCheckRatio(b)) << " %\n";
}

// A series of results: its name, its slots and every value an engineer reads from it, as a digest.
inline std::string ResultSeries(const TResultatenReeks* S)
{
    if (!S)
        return "none";
    std::vector<double> values;
    const auto bar = [&values](const TResultatenStaaf* b) {
        if (b)
            for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
                for (int32_t st = 1; st <= TResultatenStaaf::StationCount; ++st)
                    values.push_back(b->Get(static_cast<TBarResultQuantity>(q), st));
    };
    const auto node = [&values](const TResultatenKnoop* n) {
        if (n)
            for (int p = 0; p < TResultatenKnoop::ValueCount; ++p)
                values.push_back(n->At(p));
    };
    for (int32_t i = 1; i <= S->BarCount(); ++i)
        bar(S->GetBar(i));
    for (int32_t i = 1; i <= S->MaxBarCount(); ++i)
        bar(S->GetBarMax(i));
    for (int32_t i = 1; i <= S->NodeCount(); ++i)
        node(S->GetNode(i));
    for (int32_t i = 1; i <= S->MaxNodeCount(); ++i)
        node(S->GetNodeMax(i));
    std::ostringstream os;
    os << "\"" << S->GetName() << "\"" << (S->IsEnvelope() ? " envelope" : "") << " bars " << S->BarCount() << "/"
       << S->MaxBarCount() << " nodes " << S->NodeCount() << "/" << S->MaxNodeCount() << " values " << Series(values);
    return os.str();
}

inline void PrintCollection(std::ostream& os, const char* What, const TResultatenLastenReeksen& C, int32_t From = 1)
{
    if (C.Count() < From)
        return;
    os << "  " << What << " " << C.Count() - From + 1 << "\n";
    for (int32_t i = From; i <= C.Count(); ++i)
        os << "    " << i << " " << ResultSeries(C.GetSeries(i, false)) << "\n";
}

// The dynamic results of the live structure, every table of every run: the modes (frequency, scale,
// series), the participation, the effective load vectors, the modal stiffness and the auxiliary-node
// values of the modal run; the effective modal masses, peak responses and series of the spectrum run; the
// time histories; the response series of the harmonic run. Nothing when there are none.
inline void PrintDynamicResults(std::ostream& os)
{
    if (!ModelResults)
        return;
    TResultatenDynamischeBerekening& d = ModelResults->DynamicResults();
    const int32_t modes = d.ModeCount();
    const auto table = [modes](double (TResultatenDynamischeBerekening::*Get)(int32_t, int32_t) const,
                               const TResultatenDynamischeBerekening& D, int32_t Direction) {
        std::vector<double> row;
        for (int32_t m = 1; m <= modes; ++m) {
            try {
                row.push_back((D.*Get)(Direction, m));
            } catch (const std::exception&) {
                row.push_back(-1e300); // outside the table
            }
        }
        return Series(row);
    };
    if (modes == 0 && d.Count() == 0 && d.TimeHistoryResults().Count() == 0 && d.ResponseResults().Count() == 0 &&
        d.MultimodalResults().Count() == 0 && d.ParticipationRowCount() == 0 && d.LoadVectorLength() == 0)
        return;
    os << "  dynamic results " << (ModelResults->HasDynamicResults() ? "yes" : "no") << ", modes " << modes << "\n";
    for (int32_t m = 1; m <= modes; ++m)
        os << "    mode " << m << " " << Num(d.GetFrequency(m)) << " Hz scale " << Num(d.GetModeScale(m)) << " "
           << ResultSeries(d.GetModeSeries(m)) << "\n";
    for (int32_t r = 1; r <= d.ParticipationRowCount(); ++r)
        os << "    participation " << r << ": " << table(&TResultatenDynamischeBerekening::GetParticipation, d, r) << "\n";
    for (int32_t r = 1; r <= d.DirectionCount(); ++r) {
        os << "    effective modal mass " << r << ": "
           << table(&TResultatenDynamischeBerekening::GetEffectiveModalMass, d, r) << "\n";
        os << "    peak response " << r << ": " << table(&TResultatenDynamischeBerekening::GetPeakResponse, d, r)
           << "\n";
    }
    if (d.LoadVectorLength() > 0)
        for (int32_t r = 1; r <= 3; ++r) {
            std::vector<double> vector;
            for (int32_t e = 1; e <= d.LoadVectorLength(); ++e)
                vector.push_back(d.GetLoadVectorValue(r, e));
            os << "    load vector " << r << ": " << Series(vector) << "\n";
        }
    const TMatrix& k = d.ModalStiffness();
    std::vector<double> stiffness;
    for (int32_t i = 1; i <= k.RowCount(); ++i)
        for (int32_t j = 1; j <= k.ColCount(); ++j)
            stiffness.push_back(k.GetValue(i, j));
    os << "    modal stiffness " << k.RowCount() << " x " << k.ColCount() << ": " << Series(stiffness) << "\n";
    std::vector<double> aux;
    for (const auto* table : {&d.AuxNodeTranslations(), &d.AuxNodeRotations()})
        for (const auto& mode : *table)
            for (const auto& triple : mode)
                aux.insert(aux.end(), triple.begin(), triple.end());
    os << "    auxiliary nodes " << d.AuxNodeTranslations().size() << "/" << d.AuxNodeRotations().size() << ": "
       << Series(aux) << "\n";
    PrintCollection(os, "spectrum series", d, modes + 1);
    PrintCollection(os, "multimodal series", d.MultimodalResults());
    PrintCollection(os, "harmonic responses", d.ResponseResults());
    const TDynamischeResultatenReeksen& histories = d.TimeHistoryResults();
    PrintCollection(os, "time-history envelopes", histories);
    for (int32_t i = 1; i <= histories.HistoryCount(); ++i) {
        const TDynamischeResultatenReeks* h = histories.GetHistory(i);
        if (!h) {
            os << "    history " << i << " none\n";
            continue;
        }
        std::vector<double> coordinates, peaks;
        for (int32_t step = 0; step <= h->StepCount(); ++step) {
            peaks.push_back(h->StepPeak(step));
            for (int32_t m = 1; m <= modes; ++m)
                coordinates.push_back(h->GetCoordinate(m, step));
        }
        os << "    history " << i << " steps " << h->StepCount() << " of " << Num(h->TimeStep()) << " s, coordinates "
           << Series(coordinates) << ", peaks " << Series(peaks) << ", last step "
           << ResultSeries(h->StepSeries(h->StepCount())) << "\n";
    }
}

} // namespace veltrik::ledger
