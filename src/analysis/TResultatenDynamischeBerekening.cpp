#include "analysis/TResultatenDynamischeBerekening.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "analysis/TKnoop.h"
#include "base/BlockFile.h"

namespace veltrik {

namespace {

constexpr int32_t kSpectrumTablesFrom = 105;
constexpr int32_t kLoadVectorsFrom = 106;
constexpr int kDirections = 3;

bool Within(const std::vector<std::vector<double>>& table, int32_t Direction, int32_t Mode)
{
    return Direction >= 1 && Direction <= static_cast<int32_t>(table.size()) && Mode >= 1 &&
           Mode <= static_cast<int32_t>(table[Direction - 1].size());
}

double TableValue(const std::vector<std::vector<double>>& table, int32_t Direction, int32_t Mode, const char* failure)
{
    if (!Within(table, Direction, Mode))
        throw std::runtime_error(failure);
    return table[Direction - 1][Mode - 1];
}

void StoreTableValue(std::vector<std::vector<double>>& table, int32_t Direction, int32_t Mode, double Value)
{
    if (Within(table, Direction, Mode))
        table[Direction - 1][Mode - 1] = Value;
}

// Value k (1-based) of a row, or 0 when the row is shorter (a row made before the mode count changed).
double RowValue(const std::vector<double>& row, int32_t k)
{
    return k <= static_cast<int32_t>(row.size()) ? row[k - 1] : 0.0;
}

int AxisComponent(char Axis)
{
    switch (Axis) {
    case 'X': return brqDisplacement1;
    case 'Y': return brqDisplacement2;
    case 'Z': return brqDisplacement3;
    default: return -1;
    }
}

int32_t PositionIn(const TResultatenDynamischeBerekening::TNodeList& list, const TKnoop* node)
{
    const auto it = std::find(list.begin(), list.end(), node);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// Every node of a list with its first position, for look-ups by node.
std::unordered_map<const TKnoop*, int32_t> Positions(const TResultatenDynamischeBerekening::TNodeList& list)
{
    std::unordered_map<const TKnoop*, int32_t> positions;
    positions.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        positions.emplace(list[i], static_cast<int32_t>(i));
    return positions;
}

} // namespace

TResultatenDynamischeBerekening::TResultatenDynamischeBerekening()
    : FTimeHistories(std::make_unique<TDynamischeResultatenReeksen>()),
      FMultimodalSeries(std::make_unique<TMultiModalResultatenReeksen>()),
      FResponseSeries(std::make_unique<TDynamicResponseResults>()), FModalStiffness(std::make_unique<TMatrix>(1, 1))
{
}

TResultatenDynamischeBerekening::~TResultatenDynamischeBerekening() = default;

void TResultatenDynamischeBerekening::Clear()
{
    FModeCount = 0;
    FStructureStamp = 0;
    FFrequencies.clear();
    FModeScales.clear();
    FParticipation.clear();
    FPeakResponse.clear();
    FAuxNodeTranslations.clear();
    FAuxNodeRotations.clear();
    FEffectiveModalMass.clear();
    FTimeHistories->Clear();
    FMultimodalSeries->Clear();
    TResultatenLastenReeksen::Clear();
}

void TResultatenDynamischeBerekening::ClearAll()
{
    FFrequencies.clear();
    FModeScales.clear();
    FParticipation.clear();
    FEffectiveModalMass.clear();
    FPeakResponse.clear();
    FTimeHistories->Clear();
    FMultimodalSeries->Clear();
    FResponseSeries->Clear();
    Clear();
}

void TResultatenDynamischeBerekening::ClearSpectrumResults()
{
    FPeakResponse.clear();
    FEffectiveModalMass.clear();
    FMultimodalSeries->Clear();
}

void TResultatenDynamischeBerekening::AssignFrom(const TResultatenDynamischeBerekening& Source)
{
    if (&Source == this)
        return;
    Assign(Source);
    FModeCount = Source.FModeCount;
    FStructureStamp = Source.FStructureStamp;
    FFrequencies = Source.FFrequencies;
    FModeScales = Source.FModeScales;
    FTimeHistories->AssignFrom(*Source.FTimeHistories);
}

void TResultatenDynamischeBerekening::AssignWhole(const TResultatenDynamischeBerekening& Source)
{
    if (&Source == this)
        return;
    AssignFrom(Source);
    // A history slot the source leaves empty stays empty: the copy offers no time history it lacks.
    for (int32_t i = 1; i <= Source.FTimeHistories->HistoryCount(); ++i)
        if (!Source.FTimeHistories->GetHistory(i))
            FTimeHistories->SetHistory(i, nullptr);
    FParticipation = Source.FParticipation;
    FEffectiveModalMass = Source.FEffectiveModalMass;
    FPeakResponse = Source.FPeakResponse;
    FMultimodalSeries->Assign(*Source.FMultimodalSeries);
    FResponseSeries->Assign(*Source.FResponseSeries);
    FLoadVectors = Source.FLoadVectors;
    if (std::unique_ptr<TMatrix> stiffness = Source.FModalStiffness->Copy())
        FModalStiffness = std::move(stiffness);
    FAuxNodeTranslations = Source.FAuxNodeTranslations;
    FAuxNodeRotations = Source.FAuxNodeRotations;
}

void TResultatenDynamischeBerekening::SetModeCount(int32_t N)
{
    N = std::max(N, 0);
    SetCount(N + 1, true);
    if (static_cast<int32_t>(FFrequencies.size()) != N)
        FFrequencies.assign(N, 0.0);
    if (static_cast<int32_t>(FModeScales.size()) != N)
        FModeScales.assign(N, 0.0);
    FModeCount = N;
}

TResultatenReeks* TResultatenDynamischeBerekening::GetModeSeries(int32_t Index) const
{
    if (Index < 1 || Index > FModeCount || Index > Count())
        return nullptr;
    return FSeries[Index - 1].get();
}

void TResultatenDynamischeBerekening::SetModeSeries(int32_t Index, std::unique_ptr<TResultatenReeks> Series)
{
    if (Index < 1 || Index > FModeCount || Index > Count())
        return;
    FSeries[Index - 1] = std::move(Series);
}

double TResultatenDynamischeBerekening::GetFrequency(int32_t Index) const
{
    if (Index < 1 || Index > static_cast<int32_t>(FFrequencies.size()))
        return -1.0;
    return FFrequencies[Index - 1];
}

void TResultatenDynamischeBerekening::SetFrequency(int32_t Index, double Value)
{
    if (Index >= 1 && Index <= static_cast<int32_t>(FFrequencies.size()))
        FFrequencies[Index - 1] = Value;
}

double TResultatenDynamischeBerekening::GetModeScale(int32_t Index) const
{
    if (Index < 1 || Index > static_cast<int32_t>(FModeScales.size()))
        return 0.0;
    return FModeScales[Index - 1];
}

void TResultatenDynamischeBerekening::SetModeScale(int32_t Index, double Value)
{
    if (Index >= 1 && Index <= static_cast<int32_t>(FModeScales.size()))
        FModeScales[Index - 1] = Value;
}

void TResultatenDynamischeBerekening::EnsureDirectionRows(int32_t Direction, bool WithSpectrum)
{
    if (Direction < 1)
        return;
    if (static_cast<int32_t>(FParticipation.size()) < Direction)
        FParticipation.resize(Direction, std::vector<double>(FModeCount, 0.0));
    if (WithSpectrum && static_cast<int32_t>(FEffectiveModalMass.size()) < Direction) {
        FPeakResponse.resize(Direction, std::vector<double>(FModeCount, 0.0));
        FEffectiveModalMass.resize(Direction, std::vector<double>(FModeCount, 0.0));
    }
    auto& row = FParticipation[Direction - 1];
    if (static_cast<int32_t>(row.size()) < FModeCount)
        row.resize(FModeCount, 0.0);
}

void TResultatenDynamischeBerekening::SetParticipation(int32_t Direction, int32_t Mode, double Value)
{
    EnsureDirectionRows(Direction, false);
    StoreTableValue(FParticipation, Direction, Mode, Value);
}

void TResultatenDynamischeBerekening::SetEffectiveModalMass(int32_t Direction, int32_t Mode, double Value)
{
    EnsureDirectionRows(Direction, true);
    StoreTableValue(FEffectiveModalMass, Direction, Mode, Value);
}

void TResultatenDynamischeBerekening::SetPeakResponse(int32_t Direction, int32_t Mode, double Value)
{
    EnsureDirectionRows(Direction, true);
    StoreTableValue(FPeakResponse, Direction, Mode, Value);
}

double TResultatenDynamischeBerekening::GetParticipation(int32_t Direction, int32_t Mode) const
{
    return TableValue(FParticipation, Direction, Mode, "Invalid eigenvector while asking modal mass.");
}

double TResultatenDynamischeBerekening::GetEffectiveModalMass(int32_t Direction, int32_t Mode) const
{
    return TableValue(FEffectiveModalMass, Direction, Mode, "Invalid eigenvector while asking effective modal mass.");
}

double TResultatenDynamischeBerekening::GetPeakResponse(int32_t Direction, int32_t Mode) const
{
    return TableValue(FPeakResponse, Direction, Mode, "Invalid direction while asking peak respons.");
}

double TResultatenDynamischeBerekening::ModalBarPeakDisplacement(int32_t Direction, int32_t Bar, char Axis, int32_t Mode,
                                                                 int32_t Station) const
{
    const int component = AxisComponent(Axis);
    if (component < 0)
        return 0.0;
    const double peak = GetPeakResponse(Direction, Mode);
    const TResultatenReeks* series = GetModeSeries(Mode);
    if (!series || Bar < 1 || Bar > series->BarCount() || Station < 1 || Station > TResultatenStaaf::StationCount)
        return 0.0;
    const TResultatenStaaf* record = series->GetBar(Bar);
    return record ? peak * record->At(component, Station) : 0.0;
}

double TResultatenDynamischeBerekening::TotalBarPeakDisplacement(int32_t Direction, int32_t Bar, char Axis,
                                                                 int32_t Station) const
{
    double sum = 0.0;
    for (int32_t k = 1; k <= FModeCount; ++k) {
        const double v = ModalBarPeakDisplacement(Direction, Bar, Axis, k, Station);
        sum += v * v;
    }
    return std::sqrt(sum);
}

double TResultatenDynamischeBerekening::ModalNodePeakValue(int32_t Direction, int32_t Node, const TNodeList& AuxNodes,
                                                           const TNodeList& Nodes, int32_t Mode, int32_t Dof) const
{
    const double peak = GetPeakResponse(Direction, Mode);
    const TKnoop* P = Node >= 1 && Node <= static_cast<int32_t>(Nodes.size()) ? Nodes[Node - 1] : nullptr;
    const int32_t c = P ? PositionIn(AuxNodes, P) : -1;
    if (c < 0) {
        const TResultatenReeks* series = GetModeSeries(Mode);
        if (!series || Node < 1 || Node > series->NodeCount())
            return 0.0;
        const TResultatenKnoop* record = series->GetNode(Node);
        // A node left out of the mode series (all its values zero) contributes 0.
        return record ? peak * record->GetDofValue(Dof) : 0.0;
    }
    const auto& table = Dof <= 3 ? FAuxNodeTranslations : FAuxNodeRotations;
    if (Dof < 1 || Dof > 6 || Mode > static_cast<int32_t>(table.size()) ||
        c >= static_cast<int32_t>(table[Mode - 1].size()))
        return 0.0;
    return table[Mode - 1][c][(Dof - 1) % 3] * peak;
}

double TResultatenDynamischeBerekening::TotalNodePeakValue(int32_t Direction, int32_t Node, const TNodeList& AuxNodes,
                                                           const TNodeList& Nodes, int32_t Dof) const
{
    if (Dof < 1 || Dof > 6)
        throw std::runtime_error("Invalid deformation index in \"GeefTotalePiekRespons\"");
    double sum = 0.0;
    for (int32_t k = 1; k <= FModeCount; ++k) {
        const double v = ModalNodePeakValue(Direction, Node, AuxNodes, Nodes, k, Dof);
        sum += v * v;
    }
    return std::sqrt(sum);
}

std::unique_ptr<TMatrix> TResultatenDynamischeBerekening::ModeShapeMatrix(const TNodeList& Nodes,
                                                                          const TNodeList& AuxNodes,
                                                                          const TNodeList& Order) const
{
    auto matrix = std::make_unique<TMatrix>(6 * static_cast<int32_t>(Nodes.size()), FModeCount);
    // The block of rows of every node (-1: one outside the order), found once.
    const auto aux = Positions(AuxNodes);
    const auto order = Positions(Order);
    std::vector<int32_t> blocks(Nodes.size(), -1);
    for (size_t j = 0; j < Nodes.size(); ++j)
        if (const auto it = order.find(Nodes[j]); it != order.end())
            blocks[j] = it->second;
    for (int32_t i = 1; i <= FModeCount; ++i) {
        const TResultatenReeks* series = GetModeSeries(i);
        if (!series)
            continue;
        // The inner nodes of split bars are not in the mode series: their values come from the auxiliary
        // tables, so that a load on such a node reaches the modes as it would on a model node.
        for (const auto& [node, c] : aux) {
            const auto it = order.find(node);
            if (it == order.end() || i > static_cast<int32_t>(FAuxNodeTranslations.size()) ||
                i > static_cast<int32_t>(FAuxNodeRotations.size()) ||
                c >= static_cast<int32_t>(FAuxNodeTranslations[i - 1].size()) ||
                c >= static_cast<int32_t>(FAuxNodeRotations[i - 1].size()))
                continue;
            for (int32_t d = 1; d <= 3; ++d) {
                matrix->SetValue(6 * it->second + d, i, FAuxNodeTranslations[i - 1][c][d - 1]);
                matrix->SetValue(6 * it->second + 3 + d, i, FAuxNodeRotations[i - 1][c][d - 1]);
            }
        }
        for (int32_t j = 1; j <= static_cast<int32_t>(Nodes.size()); ++j) {
            const int32_t b = blocks[static_cast<size_t>(j - 1)];
            if (b < 0 || aux.contains(Nodes[static_cast<size_t>(j - 1)]) || j > series->NodeCount())
                continue;
            const TResultatenKnoop* record = series->GetNode(j);
            if (!record)
                continue;
            for (int32_t d = 1; d <= 6; ++d)
                matrix->SetValue(6 * b + d, i, record->GetDofValue(d));
        }
    }
    return matrix;
}

void TResultatenDynamischeBerekening::SetLoadVectorLength(int32_t N)
{
    for (auto& vector : FLoadVectors)
        vector.assign(std::max(N, 0), 0.0);
}

void TResultatenDynamischeBerekening::SetLoadVectorValue(int32_t Direction, int32_t Equation, double Value)
{
    if (Direction < 1 || Direction > kDirections || Equation < 1 || Equation > LoadVectorLength())
        return;
    FLoadVectors[Direction - 1][Equation - 1] = Value;
}

double TResultatenDynamischeBerekening::GetLoadVectorValue(int32_t Direction, int32_t Equation) const
{
    if (Direction < 1 || Direction > kDirections || Equation < 1 || Equation > LoadVectorLength())
        return 0.0;
    return FLoadVectors[Direction - 1][Equation - 1];
}

void TResultatenDynamischeBerekening::SaveToFile(BlockFile& F) const
{
    WriteIntegerToFile(F, FModeCount);
    static const TResultatenReeks empty;
    for (int32_t k = 1; k <= FModeCount; ++k) {
        const TResultatenReeks* series = GetModeSeries(k);
        (series ? *series : empty).SaveToFile(F);
    }
    for (int32_t k = 1; k <= FModeCount; ++k) {
        WriteDoubleToFile(F, RowValue(FFrequencies, k));
        WriteDoubleToFile(F, RowValue(FModeScales, k));
    }
    const int32_t R1 = static_cast<int32_t>(FParticipation.size());
    const int32_t R2 = static_cast<int32_t>(FEffectiveModalMass.size());
    WriteIntegerToFile(F, R1);
    WriteIntegerToFile(F, R2);
    for (int32_t d = 1; d <= R1; ++d)
        for (int32_t k = 1; k <= FModeCount; ++k) {
            WriteDoubleToFile(F, RowValue(FParticipation[d - 1], k));
            if (d <= R2) {
                WriteDoubleToFile(F, RowValue(FEffectiveModalMass[d - 1], k));
                WriteDoubleToFile(F, d <= static_cast<int32_t>(FPeakResponse.size()) ? RowValue(FPeakResponse[d - 1], k) : 0.0);
            }
        }
    const int32_t L = LoadVectorLength();
    WriteIntegerToFile(F, L);
    for (const auto& vector : FLoadVectors)
        for (int32_t e = 0; e < L; ++e)
            WriteDoubleToFile(F, e < static_cast<int32_t>(vector.size()) ? vector[e] : 0.0);
}

void TResultatenDynamischeBerekening::LoadFromFile(BlockFile& F, int32_t Version)
{
    // The file does not say what structure its modes belong to.
    FStructureStamp = 0;
    int32_t modes = 0;
    ReadIntegerFromFile(F, modes);
    // Each mode takes a series and its frequency and scale.
    CheckReadCount(F, modes, TResultatenReeks::SmallestStoredSize + 16);
    SetModeCount(modes);
    for (int32_t k = 1; k <= modes; ++k) {
        auto series = std::make_unique<TResultatenReeks>();
        series->LoadFromFile(F, Version);
        SetModeSeries(k, std::move(series));
    }
    for (int32_t k = 1; k <= modes; ++k) {
        ReadDoubleFromFile(F, FFrequencies[k - 1]);
        ReadDoubleFromFile(F, FModeScales[k - 1]);
    }
    const int64_t rowBytes = 8 * static_cast<int64_t>(modes);
    int32_t R1 = 0;
    ReadIntegerFromFile(F, R1);
    CheckReadCount(F, R1, rowBytes);
    int32_t R2 = 0;
    if (Version >= kSpectrumTablesFrom) {
        ReadIntegerFromFile(F, R2);
        CheckReadCount(F, R2, rowBytes);
    }
    FParticipation.assign(R1, std::vector<double>(modes, 0.0));
    FEffectiveModalMass.assign(R2, std::vector<double>(modes, 0.0));
    FPeakResponse.assign(R2, std::vector<double>(modes, 0.0));
    for (int32_t d = 1; d <= R1; ++d)
        for (int32_t k = 1; k <= modes; ++k) {
            ReadDoubleFromFile(F, FParticipation[d - 1][k - 1]);
            if (d <= R2) {
                ReadDoubleFromFile(F, FEffectiveModalMass[d - 1][k - 1]);
                ReadDoubleFromFile(F, FPeakResponse[d - 1][k - 1]);
            }
        }
    if (Version < kLoadVectorsFrom)
        return;
    int32_t L = 0;
    ReadIntegerFromFile(F, L);
    CheckReadCount(F, L, 8 * kDirections);
    SetLoadVectorLength(L);
    for (auto& vector : FLoadVectors)
        for (double& value : vector)
            ReadDoubleFromFile(F, value);
}

} // namespace veltrik
