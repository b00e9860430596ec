#pragma once
// What the dynamic runs leave behind: the modes of the modal analysis (frequency, scale 1/sqrt(modal
// mass) and mode series of each), the participation of each mode per seismic direction, the effective
// load vectors, the modal stiffness and the mode values of the core's auxiliary nodes; the effective modal
// masses, peak responses and multimodal series of the response-spectrum run; the time histories; and the
// response series of the harmonic analysis. Seismic directions: 1 along the core's x axis, 2 along z,
// 3 along y.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TMatrix.h"
#include "analysis/TResultatenLastenReeksen.h"

namespace veltrik {

struct TKnoop;

// The multimodal combination series of the spectrum run.
class TMultiModalResultatenReeksen : public TResultatenLastenReeksen {};
// The response series of the harmonic analysis.
class TDynamicResponseResults : public TResultatenLastenReeksen {};

class TResultatenDynamischeBerekening : public TResultatenLastenReeksen {
public:
    using TNodeList = std::vector<const TKnoop*>;
    using TTriple = std::array<double, 3>;

    TResultatenDynamischeBerekening();
    ~TResultatenDynamischeBerekening() override;

    // Modes, participation, spectrum tables, auxiliary-node values, time histories, multimodal series and
    // every series go; the response series, load vectors and modal stiffness stay.
    void Clear() override;
    // Everything, the response series too.
    void ClearAll();
    // The spectrum run's tables and series; the modes stay.
    void ClearSpectrumResults();
    // The series, mode count, frequencies, scales and time histories of Source.
    void AssignFrom(const TResultatenDynamischeBerekening& Source);
    // Everything of Source: AssignFrom, and the participation, the spectrum tables and multimodal series,
    // the harmonic response series, the effective load vectors, the modal stiffness and the auxiliary-node
    // values as well. For a copy that must stand for Source whole (the results an undo step gives back).
    void AssignWhole(const TResultatenDynamischeBerekening& Source);

    int32_t ModeCount() const { return FModeCount; }
    // A fingerprint of the stiffness and mass the modes were computed from (0: unknown, as for modes read
    // from a file): stored modes serve a later run only for the same structure state.
    uint64_t StructureStamp() const { return FStructureStamp; }
    void SetStructureStamp(uint64_t Stamp) { FStructureStamp = Stamp; }
    int32_t ModeSeriesCount() const { return Count() - 1; }
    // N + 1 empty series slots (every series freed); frequencies and scales start at 0 when N changes.
    void SetModeCount(int32_t N);
    // Slot Index for 1 <= Index <= ModeCount; otherwise nullptr / nothing, silently.
    TResultatenReeks* GetModeSeries(int32_t Index) const;
    void SetModeSeries(int32_t Index, std::unique_ptr<TResultatenReeks> Series);
    // -1 outside 1..count.
    double GetFrequency(int32_t Index) const;
    void SetFrequency(int32_t Index, double Value);
    // 0 outside 1..count.
    double GetModeScale(int32_t Index) const;
    void SetModeScale(int32_t Index, double Value);

    void SetParticipation(int32_t Direction, int32_t Mode, double Value);
    void SetEffectiveModalMass(int32_t Direction, int32_t Mode, double Value);
    void SetPeakResponse(int32_t Direction, int32_t Mode, double Value);
    // Outside the tables these raise std::runtime_error with the run's message.
    double GetParticipation(int32_t Direction, int32_t Mode) const;
    double GetEffectiveModalMass(int32_t Direction, int32_t Mode) const;
    double GetPeakResponse(int32_t Direction, int32_t Mode) const;
    int32_t ParticipationRowCount() const { return static_cast<int32_t>(FParticipation.size()); }
    // Rows of the spectrum tables.
    int32_t DirectionCount() const { return static_cast<int32_t>(FEffectiveModalMass.size()); }

    // Peak response of Mode times displacement component 'X', 'Y' or 'Z' (1, 2, 3) of Bar at Station.
    double ModalBarPeakDisplacement(int32_t Direction, int32_t Bar, char Axis, int32_t Mode, int32_t Station) const;
    // Square root of the sum of the squares over the modes.
    double TotalBarPeakDisplacement(int32_t Direction, int32_t Bar, char Axis, int32_t Station) const;
    // Peak response of Mode times the value Dof (1..6) of node Node (entry Node - 1 of Nodes); a node in
    // AuxNodes takes its value from the auxiliary-node tables.
    double ModalNodePeakValue(int32_t Direction, int32_t Node, const TNodeList& AuxNodes, const TNodeList& Nodes,
                              int32_t Mode, int32_t Dof) const;
    double TotalNodePeakValue(int32_t Direction, int32_t Node, const TNodeList& AuxNodes, const TNodeList& Nodes,
                              int32_t Dof) const;
    // 6 x (nodes) rows, one column per mode: the translations and rotations of every node that is not an
    // auxiliary node, at rows 6b + 1 .. 6b + 6 for its 0-based position b in Order.
    std::unique_ptr<TMatrix> ModeShapeMatrix(const TNodeList& Nodes, const TNodeList& AuxNodes,
                                             const TNodeList& Order) const;

    // The effective load vectors of the three directions (one value per equation of the core).
    void SetLoadVectorLength(int32_t N);
    int32_t LoadVectorLength() const { return static_cast<int32_t>(FLoadVectors[0].size()); }
    void SetLoadVectorValue(int32_t Direction, int32_t Equation, double Value);
    double GetLoadVectorValue(int32_t Direction, int32_t Equation) const;

    TDynamischeResultatenReeksen& TimeHistoryResults() const { return *FTimeHistories; }
    TMultiModalResultatenReeksen& MultimodalResults() const { return *FMultimodalSeries; }
    TDynamicResponseResults& ResponseResults() const { return *FResponseSeries; }
    TMatrix& ModalStiffness() const { return *FModalStiffness; }
    void SetModalStiffness(std::unique_ptr<TMatrix> Matrix) { FModalStiffness = std::move(Matrix); }
    // Per mode, per auxiliary node of the core: translations and rotations.
    std::vector<std::vector<TTriple>>& AuxNodeTranslations() { return FAuxNodeTranslations; }
    std::vector<std::vector<TTriple>>& AuxNodeRotations() { return FAuxNodeRotations; }

    // The modal part in the results block (version 107 layout); reading takes every version from 105.
    void LoadFromFile(BlockFile& F, int32_t Version) override;
    void SaveToFile(BlockFile& F) const override;

private:
    void EnsureDirectionRows(int32_t Direction, bool WithSpectrum);

    int32_t FModeCount = 0;
    uint64_t FStructureStamp = 0;
    std::vector<double> FFrequencies;
    std::vector<double> FModeScales;
    std::vector<std::vector<double>> FParticipation;
    std::vector<std::vector<double>> FEffectiveModalMass;
    std::vector<std::vector<double>> FPeakResponse;
    std::unique_ptr<TDynamischeResultatenReeksen> FTimeHistories;
    std::unique_ptr<TMultiModalResultatenReeksen> FMultimodalSeries;
    std::unique_ptr<TDynamicResponseResults> FResponseSeries;
    std::array<std::vector<double>, 3> FLoadVectors;
    std::unique_ptr<TMatrix> FModalStiffness;
    std::vector<std::vector<TTriple>> FAuxNodeTranslations;
    std::vector<std::vector<TTriple>> FAuxNodeRotations;
};

} // namespace veltrik
