#pragma once
// The steel joint at one node of the structure model: the connections meeting there, and in each the
// connected members and tube members. Built by the connection recognisers, kept in the connection library
// and the model file through the connection stream.

#include <memory>
#include <string>
#include <vector>

#include "connections/model/TBarre.h"
#include "connections/model/TTubeFC.h"

namespace veltrik {

class BlockFile;

// One point of a connection's M-N interaction polygon.
struct MNPoint {
    double N = 0; // kN
    double M = 0; // kNm
};

// The axial resistance of each brace of a tube joint under one load configuration.
struct NMaxWithTube {
    int32_t Key = 0;
    std::vector<double> Values; // kN
};

class TConnexion {
public:
    static constexpr int32_t kVersion = 110;
    static constexpr double kNoResistance = 1e99;

    TConnexion();
    ~TConnexion();
    TConnexion(const TConnexion&) = delete;
    TConnexion& operator=(const TConnexion&) = delete;

    void Assign(const TConnexion& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);
    bool Matches(const TConnexion& other, bool mode) const;
    void BuildSketches(const TNoeud& joint, int connectionIndex);

    int BarCount() const { return static_cast<int>(FBars.size()); }
    void AddBar(std::unique_ptr<TBarre> bar) { FBars.push_back(std::move(bar)); }
    TBarre* GetBar(int index) const { return FBars[index].get(); }
    int TubeCount() const { return static_cast<int>(FTubes.size()); }
    void AddTube(std::unique_ptr<TTubeFC> tube) { FTubes.push_back(std::move(tube)); }
    TTubeFC* GetTube(int index) const { return FTubes[index].get(); }

    double GetStiffnessPositive() const { return FStiffnessPositive; }
    void SetStiffnessPositive(double v) { FStiffnessPositive = v; }
    double GetStiffnessNegative() const { return FStiffnessNegative; }
    void SetStiffnessNegative(double v) { FStiffnessNegative = v; }
    int32_t GetStiffnessClassPositive() const { return FStiffnessClassPositive; }
    void SetStiffnessClassPositive(int32_t v) { FStiffnessClassPositive = v; }
    int32_t GetStiffnessClassNegative() const { return FStiffnessClassNegative; }
    void SetStiffnessClassNegative(int32_t v) { FStiffnessClassNegative = v; }
    // kNm/rad; below 0: not chosen yet.
    double GetDesignStiffness() const { return FDesignStiffness; }
    void SetDesignStiffness(double v) { FDesignStiffness = v; }
    int32_t GetDesignStiffnessClass() const { return FDesignStiffnessClass; }
    void SetDesignStiffnessClass(int32_t v) { FDesignStiffnessClass = v; }
    bool GetWeakAxis() const { return FWeakAxis; }
    void SetWeakAxis(bool v) { FWeakAxis = v; }
    int32_t GetConnectionType() const { return FConnectionType; }
    void SetConnectionType(int32_t v) { FConnectionType = v; }
    // Resistances, kNm and kN; 1e99 means no value.
    double GetMRdPositive() const { return FResistances[0]; }
    double GetMRdNegative() const { return FResistances[1]; }
    double GetNRdPositive() const { return FResistances[2]; }
    double GetNRdNegative() const { return FResistances[3]; }
    double GetVRdPositive() const { return FResistances[4]; }
    double GetVRdNegative() const { return FResistances[5]; }
    void SetMRdPositive(double v) { FResistances[0] = v; }
    void SetMRdNegative(double v) { FResistances[1] = v; }
    void SetNRdPositive(double v) { FResistances[2] = v; }
    void SetNRdNegative(double v) { FResistances[3] = v; }
    void SetVRdPositive(double v) { FResistances[4] = v; }
    void SetVRdNegative(double v) { FResistances[5] = v; }

    int TubeResistanceRowCount() const { return static_cast<int>(FTubeResistances.size()); }
    // -1 / 0 outside the table.
    int32_t GetTubeResistanceKey(int row) const;
    double GetTubeResistance(int row, int col) const;
    // Grow the table as needed (new rows key 0 without values, new values 0).
    void SetTubeResistanceKey(int row, int32_t key);
    void SetTubeResistance(int row, int col, double value);

    int InteractionPointCount() const { return static_cast<int>(FInteraction.size()); }
    const MNPoint& GetInteractionPoint(int index) const { return FInteraction[index]; }
    void SetInteractionPointCount(int count);
    void SetInteractionPointN(int index, double n);
    void SetInteractionPointM(int index, double m);

    bool GetWithVariableSection() const { return FWithVariableSection; }
    void SetWithVariableSection(bool v) { FWithVariableSection = v; }
    double GetAddedHeightVariableSection() const { return FHaunch[0]; }
    void SetAddedHeightVariableSection(double v) { FHaunch[0] = v; }
    double GetAddedLowerHeightVariableSection() const { return FHaunch[1]; }
    void SetAddedLowerHeightVariableSection(double v) { FHaunch[1] = v; }
    double GetLengthVariableSection() const { return FHaunch[2]; }
    void SetLengthVariableSection(double v) { FHaunch[2] = v; }
    void SetLowerLengthVariableSection(double v) { FHaunch[3] = v; }
    bool GetReadFromOldStream() const { return FReadFromOldStream; }

private:
    std::vector<std::unique_ptr<TBarre>> FBars;
    std::vector<std::unique_ptr<TTubeFC>> FTubes;
    double FStiffnessPositive = 0;
    double FStiffnessNegative = 0;
    int32_t FStiffnessClassPositive = 0;
    int32_t FStiffnessClassNegative = 0;
    double FDesignStiffness = -99;
    int32_t FDesignStiffnessClass = 0;
    bool FWeakAxis = false;
    int32_t FConnectionType = -1;
    double FResistances[6] = {kNoResistance, kNoResistance, kNoResistance,
                              kNoResistance, kNoResistance, kNoResistance};
    std::vector<NMaxWithTube> FTubeResistances;
    std::vector<MNPoint> FInteraction;
    bool FWithVariableSection = false;
    double FHaunch[4] = {-99, -99, -99, -99}; // added height, added lower height, length, lower length (mm)
    bool FReadFromOldStream = false;
};

class TNoeud {
public:
    static constexpr int32_t kVersion = 104;

    TNoeud();
    ~TNoeud();
    TNoeud(const TNoeud&) = delete;
    TNoeud& operator=(const TNoeud&) = delete;

    void Assign(const TNoeud& source);
    // Raises EJointWriteFailed (after its text) when the record could not be written whole.
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);
    // Whether a joint rebuilt from the model is a stored one; Reversed tells that the two connections of
    // the stored joint apply in the other order.
    bool Matches(const TNoeud& other, bool mode, bool& reversed) const;
    // Rebuilds the sketches of every member and tube member; done before each drawing.
    void BuildSketches();

    int ConnectionCount() const { return static_cast<int>(FConnections.size()); }
    void AddConnection(std::unique_ptr<TConnexion> c) { FConnections.push_back(std::move(c)); }
    TConnexion* GetConnection(int index) const { return FConnections[index].get(); }
    int32_t GetNodeNumber() const { return FNodeNumber; }
    void SetNodeNumber(int32_t v) { FNodeNumber = v; }
    bool GetCompletelyDefined() const { return FCompletelyDefined; }
    void SetCompletelyDefined(bool v) { FCompletelyDefined = v; }
    bool GetWithResults() const { return FWithResults; }
    void SetWithResults(bool v) { FWithResults = v; }
    bool GetColumnBase() const { return FColumnBase; }
    void SetColumnBase(bool v) { FColumnBase = v; }
    bool GetTubular() const { return FTubular; }
    void SetTubular(bool v) { FTubular = v; }
    int32_t GetNodeType() const { return FNodeType; }
    void SetNodeType(int32_t v) { FNodeType = v; }
    const std::string& GetText() const { return FText; }
    void SetText(const std::string& v) { FText = v; }

private:
    std::vector<std::unique_ptr<TConnexion>> FConnections;
    int32_t FNodeNumber = -1;
    bool FCompletelyDefined = false;
    bool FWithResults = false;
    bool FColumnBase = false;
    bool FTubular = false;
    int32_t FNodeType = -1;
    std::string FText; // handed to the connection program with a copy; never stored
};

} // namespace veltrik
