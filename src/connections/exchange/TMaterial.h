#pragma once
// The material of the connection program's library: a named steel, concrete or timber material with its
// elastic constants and its design values per code and national annex. Every exchange bar and element owns
// one. The library file is only read; its materials are cached until the cache is cleared.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "connections/exchange/TMaterialParameters.h"

namespace veltrik {

constexpr int32_t kExchangeSteel = 1;
constexpr int32_t kExchangeConcrete = 2;
constexpr int32_t kExchangeTimber = 3;
// The element layout a material is written in.
constexpr int32_t kMaterialLayoutVersion = 3;

class TMaterial {
public:
    // Empty name, type 0, zero constants, StandardID -1, thirteen concrete sets, eight empty steel code
    // sets and one timber record of zeros.
    TMaterial();
    TMaterial(const TMaterial&) = delete;
    TMaterial& operator=(const TMaterial&) = delete;

    // Name "new material", type 0, constants 0, StandardID -1, no parameters, DoNotKeepInLib false;
    // DefaultMaterial and MaterialVersion stay.
    void Clear();
    // The built-in material of the type (S235, C25/30, C24); any other type an empty material.
    void SetDefaults(int32_t Type);
    // The library's default material of the type, else the built-in one.
    void SetFromLibraryOrDefault(int32_t Type, const std::string& LibraryFile, bool KeepID);
    // A deep copy; the StandardID only with KeepID (else -1). Strength bands are shared.
    void Assign(const TMaterial& Source, bool KeepID);
    bool IsEqual(const TMaterial& Other, bool CompareName) const;

    void WriteToXMLDoc(pugi::xml_node Node) const;
    void ReadFromXMLDoc(pugi::xml_node Node);

    // The set of code Norm and annex NAD (steel: NAD 0 the code set, NAD 7 looked up as 6), -1 for none.
    int32_t FindParameterIndex(int32_t Norm, int32_t NAD) const;
    // The code's own set (concrete: with NAD 0), -1 for none.
    int32_t FindNormIndex(int32_t Norm) const;
    // fy (Kind 0) or fu (Kind 1) of steel for a plate of Thickness mm: the annex band when there is one,
    // else the code's band, the last band for thicker plates; 0 without a set or bands.
    double GetStrength(int32_t Kind, int32_t Norm, int32_t NAD, double Thickness) const;
    double GetFy(int32_t Norm, int32_t NAD) const { return GetStrength(0, Norm, NAD, 16); }
    double GetFu(int32_t Norm, int32_t NAD) const { return GetStrength(1, Norm, NAD, 16); }
    double GetConcreteFck(int32_t Norm, int32_t NAD) const;
    double GetConcreteGammac(int32_t Norm, int32_t NAD) const;

    // GM<GMIndex> of the set of Norm and NAD (else of the code's own set); throws std::runtime_error
    // "Can not set gammaM<i> for norm <n>" without a set.
    void SetGammaM(int32_t GMIndex, int32_t Norm, int32_t NAD, double Value);
    void SetGM(int32_t GMIndex, int32_t Norm, double Value) { SetGammaM(GMIndex, Norm, 0, Value); }
    // One value of the concrete set of Norm and NAD (else of the code's own set); nothing without a set.
    template <class T>
    void SetConcreteValue(T TConcreteParameters::*Field, int32_t Norm, int32_t NAD, T Value)
    {
        if (TConcreteParameters* set = ConcreteSetFor(Norm, NAD))
            set->*Field = Value;
    }
    // The timber record (only record 1); nothing for another record number.
    TTimberParameters* TimberRecord(int32_t Record);
    void SetConcreteParameterCount(size_t Count);
    void SetSteelParameterCount(size_t Count); // new sets are empty code sets
    void SetTimberParameterCount(size_t Count);

    const std::string& GetName() const { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int32_t GetMaterialType() const { return FMaterialType; }
    double GetYoungModulus() const { return FYoungModulus; }
    void SetYoungModulus(double Value) { FYoungModulus = Value; }
    double GetTransversalYoungModulus_G() const { return FTransversalYoungModulus_G; }
    void SetTransversalYoungModulus_G(double Value) { FTransversalYoungModulus_G = Value; }
    double GetPoissonRatio() const { return FPoissonRatio; }
    void SetPoissonRatio(double Value) { FPoissonRatio = Value; }
    double GetThermDilatationCoeff() const { return FThermDilatationCoeff; }
    void SetThermDilatationCoeff(double Value) { FThermDilatationCoeff = Value; }
    double GetDensity() const { return FDensity; }
    void SetDensity(double Value) { FDensity = Value; }
    bool GetDefaultMaterial() const { return FDefaultMaterial; }
    void SetDefaultMaterial(bool Value) { FDefaultMaterial = Value; }
    int32_t GetMaterialVersion() const { return FMaterialVersion; }
    int32_t GetStandardID() const { return FStandardID; }
    void SetStandardID(int32_t Value) { FStandardID = Value; }

    const std::vector<std::unique_ptr<TConcreteParameters>>& ConcreteParameters() const { return FConcrete; }
    const std::vector<std::unique_ptr<TSteelParameters>>& SteelParameters() const { return FSteel; }
    const std::vector<TTimberParameters>& TimberParameters() const { return FTimber; }

private:
    // The concrete set of Norm and NAD, else the code's own; -1 (nullptr) for none.
    int32_t ConcreteSetIndex(int32_t Norm, int32_t NAD) const;
    TConcreteParameters* ConcreteSetFor(int32_t Norm, int32_t NAD);
    void ReadSteel(pugi::xml_node Node);
    void ReadConcrete(pugi::xml_node Node);
    void ReadTimber(pugi::xml_node Node);
    bool SameSteelSets(const TMaterial& Other) const;
    bool SameConcreteSets(const TMaterial& Other) const;

    std::string FName;
    int32_t FMaterialType = 0;
    double FYoungModulus = 0;
    double FTransversalYoungModulus_G = 0;
    double FPoissonRatio = 0;
    double FThermDilatationCoeff = 0;
    double FDensity = 0;
    bool FDefaultMaterial = false;
    int32_t FMaterialVersion = 0;
    int32_t FStandardID = -1;
    std::vector<std::unique_ptr<TConcreteParameters>> FConcrete;
    std::vector<std::unique_ptr<TSteelParameters>> FSteel;
    std::vector<TTimberParameters> FTimber;
    bool FDoNotKeepInLib = false;
};

using TMaterialList = std::vector<std::unique_ptr<TMaterial>>;

// Appends a copy of every material of the library file to List, in library order: from the cache once it
// holds the library, else from the file (filling the cache). A missing file shows "No material library
// file found!" and leaves List as it was.
void GiveAllMaterialsFromLibrary(const std::string& LibraryFile, TMaterialList& List);

// The cached library materials (copies, never the ones handed out); empty until the library is read.
TMaterialList& GetMaterialCache();
// Frees the cached materials, so that the next request reads the file again.
void ClearMaterialCache();

} // namespace veltrik
