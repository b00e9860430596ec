#pragma once
// A member of a tube joint: the chord (index 0, standing for the bars on both sides of the node) or a
// brace welded onto it, with its section copy, its geometry in the joint plane, its design forces and
// its circular end plates.

#include <memory>
#include <vector>

#include "connections/model/JointSketch.h"
#include "connections/model/TConnectionElement.h"
#include "connections/model/TMemberLoads.h"

namespace veltrik {

class BlockFile;
class TNoeud;
class TSectie;

class TTubeFC : public TJointSketch {
public:
    static constexpr int32_t kVersion = 100;

    TTubeFC();
    ~TTubeFC();
    TTubeFC(const TTubeFC&) = delete;
    TTubeFC& operator=(const TTubeFC&) = delete;

    void Assign(const TTubeFC& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);
    // Same section (within 0.2 per dimension), same angles (within 0.02) and the same turn.
    bool Matches(const TTubeFC& other) const;
    void ResetLoads();
    void ClearLoads() { FLoads.clear(); }

    // Fills the four sketch lists: the chord along x with the node on its axis, a brace on its face.
    void BuildSketch(const TNoeud& joint, int connectionIndex, int memberIndex);

    TSectie* GetSection() const { return FSection.get(); }
    std::vector<std::unique_ptr<TChargeBarre>>& GetLoads() { return FLoads; }
    const std::vector<std::unique_ptr<TChargeBarre>>& GetLoads() const { return FLoads; }
    std::vector<std::unique_ptr<TConnectionElement>>& GetElements() { return FElements; }
    const std::vector<std::unique_ptr<TConnectionElement>>& GetElements() const { return FElements; }
    void AddElement(std::unique_ptr<TConnectionElement> element) { FElements.push_back(std::move(element)); }

    void SetConnectionIndex(int32_t v) { FConnectionIndex = v; }
    int32_t GetIndexInConnection() const { return FIndexInConnection; }
    void SetIndexInConnection(int32_t v) { FIndexInConnection = v; }
    int32_t GetFirstBar() const { return FFirstBar; }
    void SetFirstBar(int32_t v) { FFirstBar = v; }
    int32_t GetSecondBar() const { return FSecondBar; }
    void SetSecondBar(int32_t v) { FSecondBar = v; }
    bool GetRotated() const { return FRotated; }
    bool SetRotated(bool v) { return FRotated = v; }
    int32_t GetWeldThroat() const { return FWeldThroat; }
    void SetWeldThroat(int32_t v) { FWeldThroat = v; }
    // Radians from the chord axis: braces above the chord in (0, pi), below in (-pi, 0).
    double GetAngle1() const { return FAngle1; }
    void SetAngle1(double v) { FAngle1 = v; }
    double GetAngle2() const { return FAngle2; }
    void SetAngle2(double v) { FAngle2 = v; }
    double GetLength() const { return FLength; }
    void SetLength(double v) { FLength = v; }
    double GetEccentricity() const { return FEccentricity; }
    void SetEccentricity(double v) { FEccentricity = v; }
    // 1 chord, 2 brace.
    int32_t GetTubeRole() const { return FTubeRole; }
    void SetTubeRole(int32_t v) { FTubeRole = v; }
    // 1 chord; 2/3 perpendicular above/below; 4/5 inclined above towards +x/-x; 6/7 inclined below.
    int32_t GetTubeOrientation() const { return FTubeOrientation; }
    void SetTubeOrientation(int32_t v) { FTubeOrientation = v; }
    void SetTubeConnectionType(int32_t v) { FTubeConnectionType = v; }
    int32_t GetTubeConnectionType() const { return FTubeConnectionType; }

private:
    int32_t FConnectionIndex = 0;
    int32_t FIndexInConnection = 0;
    int32_t FFirstBar = 0;
    int32_t FSecondBar = 0;
    std::unique_ptr<TSectie> FSection;
    bool FRotated = false;
    int32_t FWeldThroat = 0;
    double FAngle1 = 0;
    double FAngle2 = 0;
    double FLength = 0; // mm
    double FEccentricity = 0;
    int32_t FTubeRole = 0;
    int32_t FTubeOrientation = 0;
    int32_t FTubeConnectionType = 0;
    std::vector<std::unique_ptr<TChargeBarre>> FLoads;
    std::vector<std::unique_ptr<TConnectionElement>> FElements;
};

// The tube member's own element codes: 11 for a circular plate, -1 for anything else.
constexpr int32_t kCircularPlateCode = 11;

} // namespace veltrik
