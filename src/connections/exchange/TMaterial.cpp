#include "connections/exchange/TMaterial.h"

#include <filesystem>
#include <stdexcept>

#include "base/MathHelpers.h"
#include "connections/exchange/ExchangeProblems.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr size_t kConcreteCodes = 13;
constexpr size_t kSteelCodes = 8;
// Thicknesses within this margin of a band limit (mm) count as inside the band.
constexpr double kThicknessMargin = 1e-6;

// Comparison bands of the elastic constants.
constexpr double kYoungModulusBand = 0.999999;
constexpr double kPoissonBand = 0.0999;
constexpr double kThermalBand = 1e-8;
constexpr double kDensityBand = 0.99999;
constexpr double kShearModulusBand = 0.9999999;

// The bands of the older per-code steel layout, thinnest first: element suffix and upper limit (mm), with
// the fy and fu a missing element reads as.
struct TOldSteelBand {
    const char* Suffix;
    double UpperLimit;
    double fy;
    double fu;
};
constexpr std::array<TOldSteelBand, 6> kOldSteelBands{{
    {"16", 16, 235, 360},
    {"16_40", 40, 225, 360},
    {"40_63", 63, 215, 340},
    {"63_80", 80, 215, 340},
    {"80_100", 100, 215, 340},
    {"100_150", 150, 195, 340},
}};

// A code set of the older layouts: the six bands and the factors read from Node, band names with Prefix.
std::unique_ptr<TNormParameters> ReadOldSteelSet(pugi::xml_node Node, const std::string& Prefix, int32_t Norm)
{
    auto set = std::make_unique<TNormParameters>();
    set->Norm = Norm;
    for (int k = 0; k < 8; ++k)
        set->GM[static_cast<size_t>(k)] = ReadXmlReal(Node, "GM" + std::to_string(k), DefaultPartialFactor(k, Norm));
    for (const TOldSteelBand& band : kOldSteelBands) {
        const double fy = ReadXmlReal(Node, Prefix + "fy_" + band.Suffix, band.fy);
        const double fu = ReadXmlReal(Node, Prefix + "fu_" + band.Suffix, band.fu);
        set->Items.push_back(std::make_shared<TNormItem>(fy, fu, band.UpperLimit));
    }
    return set;
}

// Every set of Other equals some set of Mine.
template <class Set>
bool EachHasAnEqual(const std::vector<std::unique_ptr<Set>>& Other, const std::vector<std::unique_ptr<Set>>& Mine)
{
    for (const auto& o : Other) {
        bool found = false;
        for (const auto& m : Mine)
            if (m->IsEqual(*o)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

template <class Set>
bool EqualByPosition(const std::vector<std::unique_ptr<Set>>& A, const std::vector<std::unique_ptr<Set>>& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (!A[i]->IsEqual(*B[i]))
            return false;
    return true;
}

size_t CodeSetCount(const std::vector<std::unique_ptr<TSteelParameters>>& Sets)
{
    size_t n = 0;
    for (const auto& s : Sets)
        if (dynamic_cast<const TNormParameters*>(s.get()))
            ++n;
    return n;
}

} // namespace

TMaterial::TMaterial()
{
    SetConcreteParameterCount(kConcreteCodes);
    SetSteelParameterCount(kSteelCodes);
    SetTimberParameterCount(1);
}

void TMaterial::SetConcreteParameterCount(size_t Count)
{
    FConcrete.resize(Count);
    for (auto& set : FConcrete)
        if (!set)
            set = std::make_unique<TConcreteParameters>();
}

void TMaterial::SetSteelParameterCount(size_t Count)
{
    FSteel.resize(Count);
    for (auto& set : FSteel)
        if (!set)
            set = std::make_unique<TNormParameters>();
}

void TMaterial::SetTimberParameterCount(size_t Count) { FTimber.resize(Count); }

void TMaterial::Clear()
{
    FName = "new material";
    FMaterialType = 0;
    FYoungModulus = 0;
    FTransversalYoungModulus_G = 0;
    FPoissonRatio = 0;
    FThermDilatationCoeff = 0;
    FDensity = 0;
    FStandardID = -1;
    FConcrete.clear();
    FSteel.clear();
    FTimber.clear();
    FDoNotKeepInLib = false;
}

void TMaterial::SetDefaults(int32_t Type)
{
    Clear();
    switch (Type) {
    case kExchangeSteel:
        FName = "S235";
        FMaterialType = kExchangeSteel;
        FYoungModulus = 210000;
        FPoissonRatio = 0.3;
        FThermDilatationCoeff = 0.000012;
        FDensity = 7850;
        FTransversalYoungModulus_G = 80769;
        FDefaultMaterial = true;
        for (int32_t norm = 1; norm <= static_cast<int32_t>(kSteelCodes); ++norm) {
            auto set = std::make_unique<TNormParameters>();
            set->Norm = norm;
            // Code 8 of the built-in steel takes the factors of code 4 (1.05), where a code-8 set read
            // without factors takes 1.0.
            const int32_t factorsOf = norm == 8 ? 4 : norm;
            for (int k = 0; k < 8; ++k)
                set->GM[static_cast<size_t>(k)] = DefaultPartialFactor(k, factorsOf);
            for (const TOldSteelBand& band : kOldSteelBands)
                set->Items.push_back(std::make_shared<TNormItem>(band.fy, band.fu, band.UpperLimit));
            FSteel.push_back(std::move(set));
        }
        return;
    case kExchangeConcrete:
        FName = "C25/30";
        FMaterialType = kExchangeConcrete;
        FYoungModulus = 30472;
        FPoissonRatio = 0.2;
        FThermDilatationCoeff = 0.00001;
        FDensity = 2452.5;
        FTransversalYoungModulus_G = 12697;
        FDefaultMaterial = true;
        for (int32_t norm = 1; norm <= static_cast<int32_t>(kConcreteCodes); ++norm) {
            auto set = std::make_unique<TConcreteParameters>();
            set->Norm = norm;
            set->NAD = 0;
            const bool lowRareLimit = norm == 5 || norm == 7 || norm == 8 || norm == 9;
            set->LimitationForCompressiveStressInConCreteInRareCombination = lowRareLimit ? 12.5 : 15;
            FConcrete.push_back(std::move(set));
        }
        return;
    case kExchangeTimber:
        FName = "C24";
        FMaterialType = kExchangeTimber;
        FYoungModulus = 11000;
        FPoissonRatio = 0;
        FThermDilatationCoeff = 0.000005;
        FDensity = 420;
        FTransversalYoungModulus_G = 690;
        FDefaultMaterial = true;
        FTimber.push_back(DefaultTimberParameters());
        return;
    default:
        FDefaultMaterial = false;
        return;
    }
}

void TMaterial::SetFromLibraryOrDefault(int32_t Type, const std::string& LibraryFile, bool KeepID)
{
    TMaterialList library;
    GiveAllMaterialsFromLibrary(LibraryFile, library);
    for (const auto& m : library) {
        if (m->FMaterialType == Type && m->FDefaultMaterial) {
            Assign(*m, KeepID);
            return;
        }
    }
    SetDefaults(Type);
}

void TMaterial::Assign(const TMaterial& Source, bool KeepID)
{
    if (&Source == this)
        return;
    try {
        FName = Source.FName;
        FMaterialType = Source.FMaterialType;
        FYoungModulus = Source.FYoungModulus;
        FTransversalYoungModulus_G = Source.FTransversalYoungModulus_G;
        FPoissonRatio = Source.FPoissonRatio;
        FThermDilatationCoeff = Source.FThermDilatationCoeff;
        FDensity = Source.FDensity;
        FDefaultMaterial = Source.FDefaultMaterial;
        FDoNotKeepInLib = Source.FDoNotKeepInLib;
        FMaterialVersion = Source.FMaterialVersion;
        FStandardID = KeepID ? Source.FStandardID : -1;
        FSteel.clear();
        for (const auto& s : Source.FSteel) {
            std::unique_ptr<TSteelParameters> set = s->NewOfSameClass();
            set->Assign(*s);
            FSteel.push_back(std::move(set));
        }
        FConcrete.clear();
        for (const auto& s : Source.FConcrete) {
            auto set = std::make_unique<TConcreteParameters>();
            set->Assign(*s);
            FConcrete.push_back(std::move(set));
        }
        FTimber = Source.FTimber;
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TMaterial.Assign");
    }
}

bool TMaterial::SameSteelSets(const TMaterial& Other) const
{
    const int32_t mine = FMaterialVersion;
    const int32_t theirs = Other.FMaterialVersion;
    if (mine == theirs && mine > 0)
        return FSteel.size() == Other.FSteel.size() && EachHasAnEqual(Other.FSteel, FSteel);
    if ((mine == 0 && theirs > 0) || (mine > 0 && theirs == 0)) {
        // A material of the older layout holds only code sets: the code sets of the one with more sets
        // must all be found in the other.
        if (CodeSetCount(FSteel) != CodeSetCount(Other.FSteel))
            return false;
        const TMaterial& more = Other.FSteel.size() < FSteel.size() ? *this : Other;
        const TMaterial& fewer = &more == this ? Other : *this;
        for (const auto& s : more.FSteel) {
            if (!dynamic_cast<const TNormParameters*>(s.get()))
                continue;
            bool found = false;
            for (const auto& f : fewer.FSteel)
                if (f->IsEqual(*s)) {
                    found = true;
                    break;
                }
            if (!found)
                return false;
        }
        return true;
    }
    return EqualByPosition(FSteel, Other.FSteel);
}

bool TMaterial::SameConcreteSets(const TMaterial& Other) const
{
    const int32_t mine = FMaterialVersion;
    const int32_t theirs = Other.FMaterialVersion;
    const bool byContent = (mine > 1 && (theirs == mine || theirs < 2)) || (mine < 2 && theirs > 1);
    if (byContent)
        return FConcrete.size() == Other.FConcrete.size() && EachHasAnEqual(Other.FConcrete, FConcrete);
    return EqualByPosition(FConcrete, Other.FConcrete);
}

bool TMaterial::IsEqual(const TMaterial& Other, bool CompareName) const
{
    // Materials of the library carry their identity.
    if (FMaterialVersion >= 3 && Other.FMaterialVersion >= 3 && FStandardID != -1 && Other.FStandardID != -1)
        return FStandardID == Other.FStandardID;
    if (CompareName && FName != Other.FName)
        return false;
    if (FMaterialType != Other.FMaterialType)
        return false;
    if (!SameWithin(FYoungModulus, Other.FYoungModulus, kYoungModulusBand)
        || !SameWithin(FPoissonRatio, Other.FPoissonRatio, kPoissonBand)
        || !SameWithin(FThermDilatationCoeff, Other.FThermDilatationCoeff, kThermalBand)
        || !SameWithin(FDensity, Other.FDensity, kDensityBand)
        || !SameWithin(FTransversalYoungModulus_G, Other.FTransversalYoungModulus_G, kShearModulusBand))
        return false;
    switch (FMaterialType) {
    case kExchangeSteel:
        return SameSteelSets(Other);
    case kExchangeConcrete:
        return SameConcreteSets(Other);
    case kExchangeTimber:
        if (FTimber.size() != Other.FTimber.size())
            return false;
        for (size_t i = 0; i < FTimber.size(); ++i)
            if (!SameTimberParameters(FTimber[i], Other.FTimber[i]))
                return false;
        return true;
    default:
        return true;
    }
}

void TMaterial::WriteToXMLDoc(pugi::xml_node Node) const
{
    try {
        AddXmlString(Node, "Name", FName);
        AddXmlInteger(Node, "NewMaterialType", FMaterialType);
        AddXmlFloat(Node, "YoungModulus", FYoungModulus);
        AddXmlFloat(Node, "PoissonRatio", FPoissonRatio);
        AddXmlFloat(Node, "ThermDilatationCoeff", FThermDilatationCoeff);
        AddXmlFloat(Node, "Density", FDensity);
        AddXmlFloat(Node, "TransversalYoungModulus_G", FTransversalYoungModulus_G);
        AddXmlBool(Node, "DefaultMaterial", FDefaultMaterial);
        AddXmlBool(Node, "DoNotKeepInLib", FDoNotKeepInLib);
        AddXmlInteger(Node, "MaterialVersion", kMaterialLayoutVersion);
        AddXmlInteger(Node, "StandardID", FStandardID);
        if (FMaterialType == kExchangeSteel && !FSteel.empty()) {
            pugi::xml_node all = AddXmlChild(Node, "AllSteelParameters");
            for (const auto& set : FSteel)
                set->WriteToXMLDoc(AddXmlChild(all, "SteelParameters"));
        } else if (FMaterialType == kExchangeConcrete && !FConcrete.empty()) {
            pugi::xml_node all = AddXmlChild(Node, "AllConcreteParameters");
            for (const auto& set : FConcrete)
                set->WriteToXMLDoc(AddXmlChild(all, "ConcreteParameters"));
        } else if (FMaterialType == kExchangeTimber && !FTimber.empty()) {
            pugi::xml_node all = AddXmlChild(Node, "AllTimberParameters");
            for (const TTimberParameters& record : FTimber)
                WriteTimberParameters(AddXmlChild(all, "TimberParameters"), record);
        }
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TMaterial.WriteToXMLDoc");
    }
}

void TMaterial::ReadFromXMLDoc(pugi::xml_node Node)
{
    try {
        FName = ReadXmlString(Node, "Name", "0");
        FMaterialType = ReadXmlInteger(Node, "NewMaterialType", 0);
        if (FMaterialType == 0)
            FMaterialType = ReadXmlInteger(Node, "MaterialType", 0);
        FYoungModulus = ReadXmlReal(Node, "YoungModulus", 0);
        FPoissonRatio = ReadXmlReal(Node, "PoissonRatio", 0);
        FThermDilatationCoeff = ReadXmlReal(Node, "ThermDilatationCoeff", 0);
        FDensity = ReadXmlReal(Node, "Density", 0);
        FTransversalYoungModulus_G = ReadXmlReal(Node, "TransversalYoungModulus_G", 0);
        FDefaultMaterial = ReadXmlBool(Node, "DefaultMaterial", false);
        FDoNotKeepInLib = ReadXmlBool(Node, "DoNotKeepInLib", false);
        FStandardID = ReadXmlInteger(Node, "StandardID", -1);
        FMaterialVersion = ReadXmlInteger(Node, "MaterialVersion", 0);
        FConcrete.clear();
        FSteel.clear();
        FTimber.clear();
        switch (FMaterialType) {
        case kExchangeSteel: ReadSteel(Node); break;
        case kExchangeConcrete: ReadConcrete(Node); break;
        case kExchangeTimber: ReadTimber(Node); break;
        default: break;
        }
    } catch (const std::exception&) {
        ShowExchangeProblem("Problem in TMaterial.ReadFromXMLDoc\n\r");
    }
}

void TMaterial::ReadSteel(pugi::xml_node Node)
{
    bool found = false;
    const pugi::xml_node all = FindXmlChild(Node, "AllSteelParameters", found);
    if (found && FMaterialVersion > 0) {
        for (pugi::xml_node child = all.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            std::unique_ptr<TSteelParameters> set;
            if (ReadXmlInteger(child, "NAD", -1) != -1)
                set = std::make_unique<TNADParameters>();
            else
                set = std::make_unique<TNormParameters>();
            set->ReadFromXMLDoc(child);
            FSteel.push_back(std::move(set));
        }
        return;
    }
    // The older layouts: one set per code 1..8, from the per-code list or from the material itself.
    for (int32_t s = 0; s < static_cast<int32_t>(kSteelCodes); ++s) {
        bool childFound = false;
        const pugi::xml_node source = found ? XmlChildAt(all, s, childFound) : Node;
        FSteel.push_back(ReadOldSteelSet(source, found ? "" : "Steel_", s + 1));
    }
}

void TMaterial::ReadConcrete(pugi::xml_node Node)
{
    bool found = false;
    const pugi::xml_node all = FindXmlChild(Node, "AllConcreteParameters", found);
    if (found && FMaterialVersion > 1) {
        for (pugi::xml_node child = all.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            auto set = std::make_unique<TConcreteParameters>();
            set->ReadFromXMLDoc(child);
            FConcrete.push_back(std::move(set));
        }
        return;
    }
    for (int32_t s = 0; s < static_cast<int32_t>(kConcreteCodes); ++s) {
        auto set = std::make_unique<TConcreteParameters>();
        if (!found) {
            set->ReadValuesFromXMLDoc(Node, true);
        } else {
            bool childFound = false;
            const pugi::xml_node child = XmlChildAt(all, s, childFound);
            if (childFound)
                set->ReadValuesFromXMLDoc(child, false);
            else if (s == 10 || s == 11)
                set->Assign(*FConcrete[9]); // the older lists ended before these codes: as the code before
            else if (s == 12)
                set->Assign(*FConcrete[10]);
        }
        set->Norm = s + 1;
        set->NAD = 0;
        FConcrete.push_back(std::move(set));
    }
}

void TMaterial::ReadTimber(pugi::xml_node Node)
{
    TTimberParameters record;
    bool found = false;
    const pugi::xml_node all = FindXmlChild(Node, "AllTimberParameters", found);
    if (found) {
        bool childFound = false;
        const pugi::xml_node first = XmlChildAt(all, 0, childFound);
        if (childFound)
            ReadTimberParameters(first, record, "");
    } else {
        ReadTimberParameters(Node, record, "Timber_");
    }
    FTimber.push_back(record);
}

int32_t TMaterial::FindNormIndex(int32_t Norm) const
{
    if (FMaterialType == kExchangeSteel) {
        for (size_t i = 0; i < FSteel.size(); ++i)
            if (dynamic_cast<const TNormParameters*>(FSteel[i].get()) && FSteel[i]->Norm == Norm)
                return static_cast<int32_t>(i);
        return -1;
    }
    if (FMaterialType == kExchangeConcrete) {
        for (size_t i = 0; i < FConcrete.size(); ++i)
            if (FConcrete[i]->Norm == Norm && FConcrete[i]->NAD == 0)
                return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t TMaterial::FindParameterIndex(int32_t Norm, int32_t NAD) const
{
    if (FMaterialType == kExchangeSteel) {
        if (NAD == 0)
            return FindNormIndex(Norm);
        const int32_t annex = NAD == 7 ? 6 : NAD; // annex 7 shares the values of annex 6
        for (size_t i = 0; i < FSteel.size(); ++i) {
            const auto* set = dynamic_cast<const TNADParameters*>(FSteel[i].get());
            if (set && set->Norm == Norm && set->NAD == annex)
                return static_cast<int32_t>(i);
        }
        return -1;
    }
    if (FMaterialType == kExchangeConcrete) {
        for (size_t i = 0; i < FConcrete.size(); ++i)
            if (FConcrete[i]->Norm == Norm && FConcrete[i]->NAD == NAD)
                return static_cast<int32_t>(i);
    }
    return -1;
}

double TMaterial::GetStrength(int32_t Kind, int32_t Norm, int32_t NAD, double Thickness) const
{
    auto strength = [Kind](const TStrengthItem& item) { return Kind == 0 ? item.fy : item.fu; };
    if (NAD != 0) {
        const int32_t index = FindParameterIndex(Norm, NAD);
        if (index >= 0) {
            if (const auto* set = dynamic_cast<const TNADParameters*>(FSteel[static_cast<size_t>(index)].get())) {
                for (const TStrengthItemRef& item : set->Items) {
                    const auto* band = dynamic_cast<const TNADItem*>(item.get());
                    if (!band)
                        continue;
                    const bool aboveLower = band->LowerLimit == 0 ? Thickness > -kThicknessMargin
                                                                  : Thickness > band->LowerLimit + kThicknessMargin;
                    if (aboveLower && Thickness < band->UpperLimit + kThicknessMargin)
                        return strength(*band);
                }
            }
        }
    }
    const int32_t index = FindNormIndex(Norm);
    if (index < 0 || FMaterialType != kExchangeSteel)
        return 0;
    const auto& items = FSteel[static_cast<size_t>(index)]->Items;
    if (items.empty())
        return 0;
    for (const TStrengthItemRef& item : items)
        if (item->UpperLimit + kThicknessMargin > Thickness)
            return strength(*item);
    return strength(*items.back());
}

int32_t TMaterial::ConcreteSetIndex(int32_t Norm, int32_t NAD) const
{
    if (FMaterialType != kExchangeConcrete)
        return -1;
    const int32_t index = FindParameterIndex(Norm, NAD);
    return index >= 0 ? index : FindNormIndex(Norm);
}

TConcreteParameters* TMaterial::ConcreteSetFor(int32_t Norm, int32_t NAD)
{
    const int32_t index = ConcreteSetIndex(Norm, NAD);
    return index < 0 ? nullptr : FConcrete[static_cast<size_t>(index)].get();
}

double TMaterial::GetConcreteFck(int32_t Norm, int32_t NAD) const
{
    const int32_t index = ConcreteSetIndex(Norm, NAD);
    return index < 0 ? 0 : FConcrete[static_cast<size_t>(index)]->fck;
}

double TMaterial::GetConcreteGammac(int32_t Norm, int32_t NAD) const
{
    const int32_t index = ConcreteSetIndex(Norm, NAD);
    return index < 0 ? 0 : FConcrete[static_cast<size_t>(index)]->Gammac;
}

void TMaterial::SetGammaM(int32_t GMIndex, int32_t Norm, int32_t NAD, double Value)
{
    int32_t index = FindParameterIndex(Norm, NAD);
    if (index < 0)
        index = FindNormIndex(Norm);
    if (index < 0 || FMaterialType != kExchangeSteel || GMIndex < 0 || GMIndex > 7)
        throw std::runtime_error("Can not set gammaM" + std::to_string(GMIndex) + " for norm " + std::to_string(Norm));
    FSteel[static_cast<size_t>(index)]->GM[static_cast<size_t>(GMIndex)] = Value;
}

TTimberParameters* TMaterial::TimberRecord(int32_t Record)
{
    if (Record != 1 || FTimber.empty())
        return nullptr;
    return &FTimber.front();
}

// ---- the library and its cache

TMaterialList& GetMaterialCache()
{
    static TMaterialList cache;
    return cache;
}

void ClearMaterialCache() { GetMaterialCache().clear(); }

void GiveAllMaterialsFromLibrary(const std::string& LibraryFile, TMaterialList& List)
{
    TMaterialList& cache = GetMaterialCache();
    try {
        if (!cache.empty()) {
            for (const auto& cached : cache) {
                auto copy = std::make_unique<TMaterial>();
                copy->Assign(*cached, true);
                List.push_back(std::move(copy));
            }
            return;
        }
        cache.clear();
        std::error_code ec;
        if (LibraryFile.empty() || !std::filesystem::is_regular_file(LibraryFile, ec)) {
            ShowMessage("No material library file found!");
            return;
        }
        // The readers take a point as the decimal separator whatever the locale: nothing to switch.
        pugi::xml_document doc;
        if (!LoadXmlFile(doc, LibraryFile))
            throw std::runtime_error("The file " + LibraryFile + " is no well-formed XML document.");
        bool found = false;
        const pugi::xml_node materials = FindXmlChild(doc.document_element(), "MATERIALS", found);
        if (!found)
            return;
        for (pugi::xml_node child = materials.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            auto material = std::make_unique<TMaterial>();
            material->ReadFromXMLDoc(child);
            auto cached = std::make_unique<TMaterial>();
            cached->Assign(*material, true);
            List.push_back(std::move(material));
            cache.push_back(std::move(cached));
        }
    } catch (const std::exception& e) {
        ShowMessage(std::string("Problem in GiveAllMaterialsFromLibrary") + "\n\r" + e.what());
    }
}

} // namespace veltrik
