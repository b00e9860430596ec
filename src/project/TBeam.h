#pragma once
// A bar of a structure that is not live: the bar record's fields as an object, with its section, hinge
// and concrete setting as owned parts and its loads per load group as lists. A restored record refers to
// no section object; the structure's analysis model points it at its section again.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

class TSectie;

struct TBeamLoad {
    static constexpr uint8_t ResetKind = ' ';
    uint8_t Kind = ResetKind; // the record's kind character, copied as it is
    std::array<double, 5> Values{};
};

// The section of a bar: the mirror flag, the taper fields and the section object made from the fixed
// record. Bars whose records hold the same section share one section object (and the record it gives
// back) until one of them is changed through Sectie(): a structure of many bars is stored without making
// a section object per bar.
class TCrossSection {
public:
    TCrossSection();
    ~TCrossSection();
    TCrossSection(const TCrossSection&) = delete;
    TCrossSection& operator=(const TCrossSection&) = delete;

    // The section object is kept; only the other fields are cleared.
    void Clear();
    void Assign(const TCrossSection& Source);
    void LoadFromRecord(const TBarRecord& Record);
    void SaveToRecord(TBarRecord& Record) const;
    const TSectie& Sectie() const { return *FSectie; }
    // The bar's own section object (a shared one is copied first).
    TSectie& Sectie();
    // The section object holds a bar's section (it was loaded or copied since the last reset).
    bool HasSection() const { return FHasSection; }

    uint8_t Mirror = 0;
    uint8_t Tapered = 0;     // byte 72
    double TaperStart = 0.0; // double 76
    double TaperEnd = 0.0;   // double 84

private:
    std::shared_ptr<TSectie> FSectie;
    // The fixed record the section object gives, while the object is unchanged.
    std::shared_ptr<const TFixedSectionRecord> FRecord;
    bool FHasSection = false;
};

// The steel settings of a bar; the bar record holds none of its own, so there is nothing to carry.
class TSteelSettings {
public:
    void Clear() {}
    void Assign(const TSteelSettings&) {}
    void LoadFromRecord(const TBarRecord&) {}
    void SaveToRecord(TBarRecord&) const {}
};

class TConcreteSettings {
public:
    static constexpr uint8_t NoSetting = 255;
    void Clear() { Value = NoSetting; }
    void Assign(const TConcreteSettings& Source) { Value = Source.Value; }
    void LoadFromRecord(const TBarRecord& Record) { Value = Record.RebarState; }
    void SaveToRecord(TBarRecord& Record) const { Record.RebarState = Value; }
    uint8_t Value = NoSetting; // byte 15
};

// The end springs and hinges of a bar. The record interleaves the ends per axis; here each end's group
// is kept together. A spring of RigidEndSpring is rigid.
class TBarHinge {
public:
    TBarHinge() { Clear(); }
    void Clear();
    void Assign(const TBarHinge& Source) { *this = Source; }
    void LoadFromRecord(const TBarRecord& Record);
    // A tie rod gets rigid axial and shear end springs at both ends.
    void SaveToRecord(TBarRecord& Record) const;

    uint8_t TieRod = 0;
    // Torsion, bending about y, bending about z at the start (A) and the end (B).
    std::array<double, 3> RotSpringsA{}, RotSpringsB{};
    // Axial, shear in y, shear in z at the start (A) and the end (B).
    std::array<double, 3> AxialSpringsA{}, AxialSpringsB{};
    uint8_t KindA = 0, KindB = 0; // connection kinds 0..3
};

class TBeam {
public:
    TBeam() { Clear(); }
    TBeam(const TBeam&) = delete;
    TBeam& operator=(const TBeam&) = delete;

    void Clear();
    void Assign(const TBeam& Source);
    // StartRecord and EndRecord (may be null) give the end coordinates for a missing orientation point.
    void LoadFromRecord(const TBarRecord& Record, const TNodeRecord* StartRecord, const TNodeRecord* EndRecord);
    // Record is a fresh record (InitBarRecord).
    void SaveToRecord(TBarRecord& Record, double X1, double Y1, double Z1, double X2, double Y2, double Z2) const;

    int32_t StartNode() const { return FStartNode; }
    int32_t EndNode() const { return FEndNode; }
    // 1 steel, 2 concrete, 3 timber; 0 without a material kind.
    int32_t MaterialKind() const;

    int32_t FStartNode = 0;
    int32_t FEndNode = 0;
    uint8_t Visible = 1;
    uint8_t Selected = 0;
    std::array<uint8_t, 3> FlagBytes{}; // bytes 11, 12, 13
    int32_t MemberGroup = 0;
    int32_t DesignType = 0;
    int32_t InsertionPoint = 0; // the int32 at 100
    double Buckling1 = 0.0, Buckling2 = 0.0;
    double LateralPositive = 1.0, LateralNegative = 1.0; // doubles 140, 148
    double LateralFactorK = 1.0, LateralFactorKw = 1.0;  // doubles 526, 534
    std::array<double, 3> OrientationPoint{};
    double Rotation = 0.0;
    double EccentricityY = 0.0, EccentricityZ = 0.0; // doubles 156, 164
    // Further record fields the bar keeps so that a store and restore lose nothing of the bar: the tie-rod
    // state (68), the taper kind (73), the length basis bits of negative lengths (124) and the lateral
    // length (518).
    int32_t TieRodState = 0;
    uint8_t TaperKind = 0;
    int32_t LengthBasis = 0;
    double LateralLength = 0.0;
    // The connection library entries the bar's ends refer to (handles of entry ids: plain values that name
    // the entry, kept as they are).
    uint32_t StartConnection = 0, EndConnection = 0, ConnectionLink = 0;

    TCrossSection Section;
    TSteelSettings Steel;
    TConcreteSettings Concrete;
    TBarHinge Hinge;
    std::array<std::vector<TBeamLoad>, LoadGroupChainCount> Loads;
};

// A fresh bar record for table entry Index, with the values a restored bar starts from.
void InitBarRecord(TBarRecord** Table, int32_t Index);

} // namespace veltrik
