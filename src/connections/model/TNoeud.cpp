#include "connections/model/TNoeud.h"

#include <cmath>

#include "base/BlockFile.h"
#include "base/MathHelpers.h"
#include "connections/model/ConnectionStream.h"

namespace veltrik {

namespace {

// Smallest member and tube member records (version and the plain fields before the section).
constexpr int64_t kMinBarRecord = 3 * 4;
constexpr int64_t kMinTubeRecord = 5 * 4;
// Smallest connection record: version, two stiffnesses, an empty member list.
constexpr int64_t kMinConnectionRecord = 4 + 2 * 8 + 4;

} // namespace

TConnexion::TConnexion() = default;
TConnexion::~TConnexion() = default;

int32_t TConnexion::GetTubeResistanceKey(int row) const {
    if (row < 0 || row >= TubeResistanceRowCount())
        return -1;
    return FTubeResistances[row].Key;
}

double TConnexion::GetTubeResistance(int row, int col) const {
    if (row < 0 || row >= TubeResistanceRowCount())
        return 0;
    const auto& values = FTubeResistances[row].Values;
    if (col < 0 || col >= static_cast<int>(values.size()))
        return 0;
    return values[col];
}

void TConnexion::SetTubeResistanceKey(int row, int32_t key) {
    if (row < 0)
        return;
    if (row >= TubeResistanceRowCount())
        FTubeResistances.resize(row + 1);
    FTubeResistances[row].Key = key;
}

void TConnexion::SetTubeResistance(int row, int col, double value) {
    if (row < 0 || col < 0)
        return;
    if (row >= TubeResistanceRowCount())
        FTubeResistances.resize(row + 1);
    auto& values = FTubeResistances[row].Values;
    if (col >= static_cast<int>(values.size()))
        values.resize(col + 1, 0.0);
    values[col] = value;
}

void TConnexion::SetInteractionPointCount(int count) {
    FInteraction.resize(count < 0 ? 0 : count);
}

void TConnexion::SetInteractionPointN(int index, double n) {
    if (index >= 0 && index < InteractionPointCount())
        FInteraction[index].N = n;
}

void TConnexion::SetInteractionPointM(int index, double m) {
    if (index >= 0 && index < InteractionPointCount())
        FInteraction[index].M = m;
}

void TConnexion::Assign(const TConnexion& source) {
    bool whole = false;
    GuardedJointAssign("TConnexion", [&] {
        CopyObjectList(source.FBars, FBars, [] { return std::make_unique<TBarre>(); });
        CopyObjectList(source.FTubes, FTubes, [] { return std::make_unique<TTubeFC>(); });
        FStiffnessPositive = source.FStiffnessPositive;
        FStiffnessNegative = source.FStiffnessNegative;
        FStiffnessClassPositive = source.FStiffnessClassPositive;
        FStiffnessClassNegative = source.FStiffnessClassNegative;
        FDesignStiffness = source.FDesignStiffness;
        FDesignStiffnessClass = source.FDesignStiffnessClass;
        FWeakAxis = source.FWeakAxis;
        FConnectionType = source.FConnectionType;
        for (int i = 0; i < 6; ++i)
            FResistances[i] = source.FResistances[i];
        FTubeResistances = source.FTubeResistances;
        FInteraction = source.FInteraction;
        whole = true;
    });
    if (!whole)
        return;
    FWithVariableSection = source.FWithVariableSection;
    for (int i = 0; i < 4; ++i)
        FHaunch[i] = source.FHaunch[i];
    FReadFromOldStream = source.FReadFromOldStream;
}

void TConnexion::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TConnexion", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteDoubleToFile(F, FStiffnessPositive);
        WriteDoubleToFile(F, FStiffnessNegative);
        WriteObjectList(F, FBars);
        WriteObjectList(F, FTubes);
        WriteBooleanToFile(F, FWeakAxis);
        WriteIntegerToFile(F, FConnectionType);
        WriteIntegerToFile(F, FStiffnessClassPositive);
        WriteIntegerToFile(F, FStiffnessClassNegative);
        for (double r : FResistances)
            WriteDoubleToFile(F, r);
        WriteDoubleToFile(F, FDesignStiffness);
        WriteIntegerToFile(F, FDesignStiffnessClass);
        WriteBooleanToFile(F, FWithVariableSection);
        for (double h : FHaunch)
            WriteDoubleToFile(F, h);
        WriteIntegerToFile(F, static_cast<int32_t>(FTubeResistances.size()));
        for (const auto& row : FTubeResistances) {
            WriteIntegerToFile(F, row.Key);
            WriteIntegerToFile(F, static_cast<int32_t>(row.Values.size()));
            for (double v : row.Values)
                WriteDoubleToFile(F, v);
        }
        WriteIntegerToFile(F, static_cast<int32_t>(FInteraction.size()));
        for (const auto& p : FInteraction) {
            WriteDoubleToFile(F, p.N);
            WriteDoubleToFile(F, p.M);
        }
    });
}

void TConnexion::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TConnexion", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        ReadDoubleFromFile(F, FStiffnessPositive);
        ReadDoubleFromFile(F, FStiffnessNegative);
        ReadObjectList(OK, F, FBars, kMinBarRecord, [] { return std::make_unique<TBarre>(); });
        if (v >= 107)
            ReadObjectList(OK, F, FTubes, kMinTubeRecord, [] { return std::make_unique<TTubeFC>(); });
        if (v >= 101)
            ReadBooleanFromFile(F, FWeakAxis);
        if (v >= 102)
            ReadIntegerFromFile(F, FConnectionType);
        if (v >= 103) {
            ReadIntegerFromFile(F, FStiffnessClassPositive);
            ReadIntegerFromFile(F, FStiffnessClassNegative);
        }
        if (v >= 104)
            for (double& r : FResistances)
                ReadDoubleFromFile(F, r);
        if (v >= 105) {
            ReadDoubleFromFile(F, FDesignStiffness);
            ReadIntegerFromFile(F, FDesignStiffnessClass);
        }
        if (v >= 106) {
            ReadBooleanFromFile(F, FWithVariableSection);
            for (double& h : FHaunch)
                ReadDoubleFromFile(F, h);
        }
        if (v >= 108) {
            const int32_t rows = ReadJointCount(F, 8);
            std::vector<NMaxWithTube> table;
            for (int32_t r = 0; r < rows; ++r) {
                NMaxWithTube row;
                ReadIntegerFromFile(F, row.Key);
                const int32_t k = ReadJointCount(F, 8);
                row.Values.resize(static_cast<size_t>(k));
                for (double& x : row.Values)
                    ReadDoubleFromFile(F, x);
                table.push_back(std::move(row));
            }
            FTubeResistances = std::move(table);
        }
        if (v >= 109) {
            const int32_t p = ReadJointCount(F, 16);
            std::vector<MNPoint> points(static_cast<size_t>(p));
            for (auto& pt : points) {
                ReadDoubleFromFile(F, pt.N);
                ReadDoubleFromFile(F, pt.M);
            }
            FInteraction = std::move(points);
        } else {
            // Older records kept only the resistances: the polygon is the diamond through them.
            FInteraction = {{GetNRdPositive(), 0},
                            {0, GetMRdPositive()},
                            {-std::fabs(GetNRdNegative()), 0},
                            {0, -std::fabs(GetMRdNegative())}};
        }
        if (v < 110)
            FReadFromOldStream = true;
    });
}

bool TConnexion::Matches(const TConnexion& other, bool mode) const {
    if (BarCount() != other.BarCount())
        return false;
    for (int i = 0; i < BarCount(); ++i)
        if (!FBars[i]->Matches(*other.FBars[i], mode))
            return false;
    if (TubeCount() != other.TubeCount())
        return false;
    for (int i = 0; i < TubeCount(); ++i)
        if (!FTubes[i]->Matches(*other.FTubes[i]))
            return false;
    if (FWeakAxis != other.FWeakAxis || FWithVariableSection != other.FWithVariableSection)
        return false;
    for (int i = 0; i < 4; ++i) {
        // A haunch value of (nearly) zero on either side stands for "none" and is not compared.
        if (FHaunch[i] > 0.0001 && other.FHaunch[i] > 0.0001 && !SameWithin(FHaunch[i], other.FHaunch[i], 0.1))
            return false;
    }
    return true;
}

TNoeud::TNoeud() = default;
TNoeud::~TNoeud() = default;

void TNoeud::Assign(const TNoeud& source) {
    GuardedJointAssign("TNoeud", [&] {
        CopyObjectList(source.FConnections, FConnections, [] { return std::make_unique<TConnexion>(); });
        FNodeNumber = source.FNodeNumber;
        FCompletelyDefined = source.FCompletelyDefined;
        FWithResults = source.FWithResults;
        FColumnBase = source.FColumnBase;
        FTubular = source.FTubular;
        FNodeType = source.FNodeType;
        FText = source.FText;
    });
}

void TNoeud::WriteToStream(BlockFile& F) const {
    GuardedJointWrite("TNoeud", [&] {
        WriteIntegerToFile(F, kVersion);
        WriteIntegerToFile(F, FNodeNumber);
        WriteBooleanToFile(F, FColumnBase);
        WriteObjectList(F, FConnections);
        WriteBooleanToFile(F, FCompletelyDefined);
        WriteIntegerToFile(F, FNodeType);
        WriteBooleanToFile(F, FTubular);
        WriteBooleanToFile(F, FWithResults);
    });
}

void TNoeud::ReadFromStream(bool& OK, BlockFile& F) {
    GuardedJointRead(OK, "TNoeud", [&] {
        const int32_t v = ReadJointVersion(F, kVersion);
        ReadIntegerFromFile(F, FNodeNumber);
        ReadBooleanFromFile(F, FColumnBase);
        ReadObjectList(OK, F, FConnections, kMinConnectionRecord, [] { return std::make_unique<TConnexion>(); });
        if (v >= 101)
            ReadBooleanFromFile(F, FCompletelyDefined);
        if (v >= 102)
            ReadIntegerFromFile(F, FNodeType);
        if (v >= 103)
            ReadBooleanFromFile(F, FTubular);
        if (v >= 104)
            ReadBooleanFromFile(F, FWithResults);
    });
}

bool TNoeud::Matches(const TNoeud& other, bool mode, bool& reversed) const {
    reversed = false;
    if (ConnectionCount() != other.ConnectionCount())
        return false;
    // A joint of a single member is matched without its direction.
    if (ConnectionCount() == 1 && FConnections[0]->BarCount() == 1)
        mode = false;
    bool connections = true;
    if (ConnectionCount() == 2) {
        const auto& a = FConnections;
        const auto& b = other.FConnections;
        const bool forward = a[0]->Matches(*b[0], mode) && a[1]->Matches(*b[1], mode);
        const bool backward = a[0]->Matches(*b[1], mode) && a[1]->Matches(*b[0], mode);
        connections = forward || backward;
        reversed = backward && !forward;
    } else {
        for (int i = 0; i < ConnectionCount() && connections; ++i)
            connections = FConnections[i]->Matches(*other.FConnections[i], mode);
    }
    return connections && FColumnBase == other.FColumnBase && FTubular == other.FTubular;
}

} // namespace veltrik
