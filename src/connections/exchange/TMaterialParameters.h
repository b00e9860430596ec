#pragma once
// The design values of a connection-program material per design code ("Norm", counted from 1) and national
// annex ("NAD", 0 for the code's own values): steel strength bands by plate thickness with eight partial
// factors, the concrete set, and the timber record. Each set writes itself into and reads itself from
// an exchange XML element; a missing or unreadable value reads as its documented default.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace veltrik {

// "fy" for 0, "fu" for 1; any other kind throws std::invalid_argument "Strength type '<n>' not found".
std::string StrengthName(int32_t Kind);
// The partial factor GM<GMIndex> (0..7) a set of code Norm takes when its element is missing.
double DefaultPartialFactor(int32_t GMIndex, int32_t Norm);

// A strength band: up to UpperLimit (mm) the yield strength fy and the tensile strength fu (N/mm2).
class TStrengthItem {
public:
    virtual ~TStrengthItem() = default;
    virtual void Assign(const TStrengthItem& Source) = 0;
    virtual bool IsEqual(const TStrengthItem& Other) const = 0;
    virtual void ReadFromXMLDoc(pugi::xml_node Node) = 0;
    virtual void WriteToXMLDoc(pugi::xml_node Node) const = 0;

    double UpperLimit = 0;
    double fy = 0;
    double fu = 0;
};

// A band of the code's own values: it starts where the band before it ends (0 for the first).
class TNormItem : public TStrengthItem {
public:
    TNormItem() = default;
    TNormItem(double Fy, double Fu, double Upper);
    void Assign(const TStrengthItem& Source) override;
    bool IsEqual(const TStrengthItem& Other) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;
};

// A band of a national annex, with both limits.
class TNADItem : public TStrengthItem {
public:
    void Assign(const TStrengthItem& Source) override;
    bool IsEqual(const TStrengthItem& Other) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;

    double LowerLimit = 0;
};

// Bands never change once made: copies of a set share them.
using TStrengthItemRef = std::shared_ptr<const TStrengthItem>;

// A steel set of one code: bands (thinnest first) and the partial factors GM0..GM7.
class TSteelParameters {
public:
    virtual ~TSteelParameters() = default;
    virtual const char* ClassName() const = 0;
    // A new empty set of the same class.
    virtual std::unique_ptr<TSteelParameters> NewOfSameClass() const = 0;
    virtual void Assign(const TSteelParameters& Source);
    virtual bool IsEqual(const TSteelParameters& Other) const;
    virtual void WriteToXMLDoc(pugi::xml_node Node) const;
    virtual void ReadFromXMLDoc(pugi::xml_node Node);

    int32_t Norm = 0;
    std::vector<TStrengthItemRef> Items;
    std::array<double, 8> GM{};

protected:
    TSteelParameters() = default;
    void WriteRanges(pugi::xml_node Node) const;
    // Appends a band per child named exactly "RANGE" (a name in another case is no band).
    template <class Item>
    void ReadRanges(pugi::xml_node Node);
};

class TNormParameters : public TSteelParameters {
public:
    const char* ClassName() const override { return "TNormParameters"; }
    std::unique_ptr<TSteelParameters> NewOfSameClass() const override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;
};

class TNADParameters : public TSteelParameters {
public:
    const char* ClassName() const override { return "TNADParameters"; }
    std::unique_ptr<TSteelParameters> NewOfSameClass() const override;
    // From a code set the bands become annex bands, each starting where the one before it ends.
    void Assign(const TSteelParameters& Source) override;
    bool IsEqual(const TSteelParameters& Other) const override;
    void WriteToXMLDoc(pugi::xml_node Node) const override;
    void ReadFromXMLDoc(pugi::xml_node Node) override;

    int32_t NAD = 0;
};

// The concrete set of one code and annex; the initial values are those a missing element reads as.
class TConcreteParameters {
public:
    virtual ~TConcreteParameters() = default;
    virtual void Assign(const TConcreteParameters& Source);
    virtual bool IsEqual(const TConcreteParameters& Other) const;
    virtual void WriteToXMLDoc(pugi::xml_node Node) const;
    virtual void ReadFromXMLDoc(pugi::xml_node Node);
    // The values of the older layouts, which have no Norm and NAD; Prefixed: the flat layout's names
    // ("Concrete_fck", ...) instead of the set's own.
    void ReadValuesFromXMLDoc(pugi::xml_node Node, bool Prefixed);

    int32_t Norm = 0;
    int32_t NAD = 0;
    double LongReinforcement_fyk = 500;
    double TransReinforcement_fywk = 500;
    double fck = 25;
    double fct = 2.56;
    double Gammac = 1.5;
    double Reinforcement_Gammas = 1.15;
    double CreepFactor = 1.2854;
    double CreepFactorForDeformation = 2;
    double Reinforcement_MinimumRatio = 0.0015;
    double Reinforcement_MaximumRatio = 0.04;
    double Reinforcement_LimitStressFor_SLS_RC = 0.8;
    bool WithLimitationForCompressiveStressInRareCombination = true;
    double LimitationForCompressiveStressInConCreteInRareCombination = 12.5;
    bool LimitationForCompressiveStressInRareCombinationAfterCreep = true;
    bool WithLimitationForCompressiveStressInQuasi_PermanentCombination = true;
    double LimitationForCompressiveStressInQuasi_PermanentCombination = 11.25;
    bool LimitationForCompressiveStressInQuasi_PermanentCombinationAfterCreep = true;
    double ShearResistanceTakenIntoAccount = 0;
    bool WithVerificationOfBucklingForAdditionalExcentricity = true;
    double AdditionalExcentricityForBucklingVerification = 20;
    int32_t Prejudicial = 0;
};

// Load durations of kmod, permanent to instantaneous.
constexpr int kLoadDurations = 5;
constexpr int kServiceClasses = 3;

// The timber record: strength class, strengths (N/mm2), kmod by service class and load duration, and
// the partial factor. A new record holds zeros.
struct TTimberParameters {
    int32_t TimberClass = 0;
    double Tension = 0;
    double Compression = 0;
    double TensionPerpendicular = 0;
    double CompressionPerpendicular = 0;
    double Bending = 0;
    double Shear = 0;
    std::array<std::array<double, kLoadDurations>, kServiceClasses> kmod{}; // [service class - 1][duration]
    double GammaM = 0;
};

// The record's elements in their order ("class", "fy_tension", ..., "kMod_Permanent", ...,
// "kMod_Instantaneous3", "GammaM"); on reading each name is preceded by Prefix ("Timber_" in the flat
// layout of older libraries).
void WriteTimberParameters(pugi::xml_node Node, const TTimberParameters& Timber);
void ReadTimberParameters(pugi::xml_node Node, TTimberParameters& Timber, const std::string& Prefix);
// The built-in C24 record, also the values a missing element reads as.
TTimberParameters DefaultTimberParameters();
// The six strengths, the fifteen kmod and GammaM within 0.01, and the same class.
bool SameTimberParameters(const TTimberParameters& A, const TTimberParameters& B);

} // namespace veltrik
