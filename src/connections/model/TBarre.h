#pragma once
// One member meeting at a joint inside one connection: a beam or column of one or two bars of the
// structure model, with its own section copy, its place at the joint, the copes of its end, its welds,
// its design forces per load combination and the connection elements fitted to it.

#include <memory>
#include <string>
#include <vector>

#include "connections/model/JointSketch.h"
#include "connections/model/TConnectionElement.h"
#include "connections/model/TMemberLoads.h"

namespace veltrik {

class BlockFile;
class TNoeud;
class TSectie;

class TBarre : public TJointSketch {
public:
    static constexpr int32_t kVersion = 107;

    TBarre();
    ~TBarre();
    TBarre(const TBarre&) = delete;
    TBarre& operator=(const TBarre&) = delete;

    void Assign(const TBarre& source);
    void WriteToStream(BlockFile& F) const;
    void ReadFromStream(bool& OK, BlockFile& F);
    // Whether a member rebuilt from the model is the same as a stored one. Mode also compares the
    // directions of a column.
    bool Matches(const TBarre& other, bool mode) const;
    // Index of the first element of the class (and, for classes placed by a code, of that position);
    // -1 when there is none.
    int FindElement(const std::string& className, int32_t position) const;

    // Fills the four sketch lists in joint coordinates (mm) from the section, the angle and the joint's
    // other members.
    void BuildSketch(const TNoeud& joint, int connectionIndex, int memberIndex);

    TSectie* GetSection() const { return FSection.get(); }
    std::vector<std::unique_ptr<TChargeBarre>>& GetLoads() { return FLoads; }
    const std::vector<std::unique_ptr<TChargeBarre>>& GetLoads() const { return FLoads; }
    std::vector<std::unique_ptr<TConnectionElement>>& GetElements() { return FElements; }
    const std::vector<std::unique_ptr<TConnectionElement>>& GetElements() const { return FElements; }
    void AddElement(std::unique_ptr<TConnectionElement> element) { FElements.push_back(std::move(element)); }
    TGroupeSoudure* GetWeldGroup() const { return FWeldGroup.get(); }
    // One zero set of forces / none.
    void ResetLoads();
    void ClearLoads() { FLoads.clear(); }

    void SetConnectionIndex(int32_t v) { FConnectionIndex = v; }
    int32_t GetFirstBar() const { return FFirstBar; }
    void SetFirstBar(int32_t v) { FFirstBar = v; }
    int32_t GetSecondBar() const { return FSecondBar; }
    void SetSecondBar(int32_t v) { FSecondBar = v; }
    bool GetIsTransverse() const { return FTransverse; }
    void SetIsTransverse(bool v) { FTransverse = v; }
    bool GetIsColumn() const { return FColumn; }
    void SetIsColumn(bool v) { FColumn = v; }
    double GetAngle() const { return FAngle; }
    void SetAngle(double v) { FAngle = v; }
    double GetAngle2() const { return FAngle2; }
    void SetAngle2(double v) { FAngle2 = v; }
    double GetLength() const { return FLength; }
    void SetLength(double v) { FLength = v; }
    double GetUpperLength() const { return FUpperLength; }
    void SetUpperLength(double v) { FUpperLength = v; }
    int32_t GetWeldThroat1() const { return FWeldThroat1; }
    void SetWeldThroat1(int32_t v) { FWeldThroat1 = v; }
    int32_t GetWeldThroat2() const { return FWeldThroat2; }
    void SetWeldThroat2(int32_t v) { FWeldThroat2 = v; }
    double GetEccentricity() const { return FEccentricity; }
    void SetEccentricity(double v) { FEccentricity = v; }
    double GetGap() const { return FGap; }
    void SetGap(double v) { FGap = v; }
    bool GetWithUpperCope() const { return FWithUpperCope; }
    void SetWithUpperCope(bool v) { FWithUpperCope = v; }
    double GetLengthUpperCope() const { return FUpperCope[0]; }
    void SetLengthUpperCope(double v) { FUpperCope[0] = v; }
    double GetHeightUpperCope() const { return FUpperCope[1]; }
    void SetHeightUpperCope(double v) { FUpperCope[1] = v; }
    double GetRadiusUpperCope() const { return FUpperCope[2]; }
    void SetRadiusUpperCope(double v) { FUpperCope[2] = v; }
    bool GetWithLowerCope() const { return FWithLowerCope; }
    void SetWithLowerCope(bool v) { FWithLowerCope = v; }
    double GetLengthLowerCope() const { return FLowerCope[0]; }
    void SetLengthLowerCope(double v) { FLowerCope[0] = v; }
    double GetHeightLowerCope() const { return FLowerCope[1]; }
    void SetHeightLowerCope(double v) { FLowerCope[1] = v; }
    double GetRadiusLowerCope() const { return FLowerCope[2]; }
    void SetRadiusLowerCope(double v) { FLowerCope[2] = v; }
    bool GetPinnedBeam() const { return FPinnedBeam; }
    void SetPinnedBeam(bool v) { FPinnedBeam = v; }
    double GetFrictionCoefficient() const { return FFriction; }
    void SetFrictionCoefficient(double v) { FFriction = v; }
    // Unit vector from the node along the member; a component of -50 or less means unset.
    double GetDirectionX() const { return FDirection[0]; }
    void SetDirectionX(double v) { FDirection[0] = v; }
    double GetDirectionY() const { return FDirection[1]; }
    void SetDirectionY(double v) { FDirection[1] = v; }
    double GetDirectionZ() const { return FDirection[2]; }
    void SetDirectionZ(double v) { FDirection[2] = v; }

private:
    int32_t FConnectionIndex = 0;
    int32_t FFirstBar = 0;
    int32_t FSecondBar = -1;
    bool FTransverse = false;
    bool FColumn = false;
    std::unique_ptr<TSectie> FSection;
    double FAngle = 0;
    double FAngle2 = 0;
    double FLength = 0;      // m
    double FUpperLength = 0; // m, 0: no second bar
    int32_t FWeldThroat1 = 0;
    int32_t FWeldThroat2 = 0;
    double FEccentricity = 0;
    double FGap = 0;
    bool FWithUpperCope = false;
    double FUpperCope[3] = {0, 0, 0}; // length, height, radius
    bool FWithLowerCope = false;
    double FLowerCope[3] = {0, 0, 0};
    bool FPinnedBeam = false;
    double FFriction = 0.5;
    std::unique_ptr<TGroupeSoudure> FWeldGroup;
    std::vector<std::unique_ptr<TChargeBarre>> FLoads;
    std::vector<std::unique_ptr<TConnectionElement>> FElements;
    double FDirection[3] = {-99, -99, -99};
};

// Lists of loads shared by members and tube members.
void WriteLoadList(BlockFile& F, const std::vector<std::unique_ptr<TChargeBarre>>& loads);
// Appends the loads read; leaves the enclosing reader silently when one fails.
void ReadLoadList(bool& OK, BlockFile& F, std::vector<std::unique_ptr<TChargeBarre>>& loads);
void CopyLoadList(const std::vector<std::unique_ptr<TChargeBarre>>& from,
                  std::vector<std::unique_ptr<TChargeBarre>>& to);

} // namespace veltrik
