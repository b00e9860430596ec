#include "connections/exchange/TMaterialParameters.h"

#include <stdexcept>
#include <variant>

#include "base/MathHelpers.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kPartialFactorTolerance = 0.01;
constexpr double kConcreteTolerance = 1e-6;
constexpr double kTimberTolerance = 0.01;

// Rows by code 1..8, then the row of every other code.
constexpr std::array<std::array<double, 8>, 9> kDefaultPartialFactors{{
    {1.1, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1},
    {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1},
    {1.1, 1.25, 1.25, 1.25, 1.25, 0, 0, 0},
    {1.05, 1.05, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1},
    {1.0, 1.0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1.05, 1.05, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1},
    {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1},
    {1.1, 1.25, 1.25, 1.25, 1.25, 0, 0, 0},
}};

std::string GMName(int k) { return "GM" + std::to_string(k); }

// One value of the concrete set: its element name, its name in the flat layout (none for Norm and NAD)
// and the field.
struct TConcreteField {
    const char* Name;
    const char* FlatName;
    std::variant<int32_t TConcreteParameters::*, double TConcreteParameters::*, bool TConcreteParameters::*> Field;
};

using C = TConcreteParameters;
const std::array<TConcreteField, 23> kConcreteFields{{
    {"Norm", nullptr, &C::Norm},
    {"NAD", nullptr, &C::NAD},
    {"LongReinforcement_fyk", "LongReinforcement_fyk", &C::LongReinforcement_fyk},
    {"TransReinforcement_fywk", "TransReinforcement_fywk", &C::TransReinforcement_fywk},
    {"fck", "Concrete_fck", &C::fck},
    {"fct", "Concrete_fct", &C::fct},
    {"Gammac", "ConCrete_Gammac", &C::Gammac},
    {"Reinforcement_Gammas", "Reinforcement_Gammas", &C::Reinforcement_Gammas},
    {"CreepFactor", "Concrete_CreepFactor", &C::CreepFactor},
    {"CreepFactorForDeformation", "Concrete_CreepFactorForDeformation", &C::CreepFactorForDeformation},
    {"Reinforcement_MinimumRatio", "Reinforcement_MinimumRatio", &C::Reinforcement_MinimumRatio},
    {"Reinforcement_MaximumRatio", "Reinforcement_MaximumRatio", &C::Reinforcement_MaximumRatio},
    {"Reinforcement_LimitStressFor_SLS_RC", "Reinforcement_LimitStressFor_SLS_RC",
     &C::Reinforcement_LimitStressFor_SLS_RC},
    {"WithLimitationForCompressiveStressInRareCombination",
     "Concrete_WithLimitationForCompressiveStressInRareCombination",
     &C::WithLimitationForCompressiveStressInRareCombination},
    {"LimitationForCompressiveStressInConCreteInRareCombination",
     "Concrete_LimitationForCompressiveStressInConCreteInRareCombination",
     &C::LimitationForCompressiveStressInConCreteInRareCombination},
    {"LimitationForCompressiveStressInRareCombinationAfterCreep",
     "Concrete_LimitationForCompressiveStressInRareCombinationAfterCreep",
     &C::LimitationForCompressiveStressInRareCombinationAfterCreep},
    {"WithLimitationForCompressiveStressInQuasi_PermanentCombination",
     "Concrete_WithLimitationForCompressiveStressInQuasi_PermanentCombination",
     &C::WithLimitationForCompressiveStressInQuasi_PermanentCombination},
    {"LimitationForCompressiveStressInQuasi_PermanentCombination",
     "Concrete_LimitationForCompressiveStressInQuasi_PermanentCombination",
     &C::LimitationForCompressiveStressInQuasi_PermanentCombination},
    {"LimitationForCompressiveStressInQuasi_PermanentCombinationAfterCreep",
     "Concrete_LimitationForCompressiveStressInQuasi_PermanentCombinationAfterCreep",
     &C::LimitationForCompressiveStressInQuasi_PermanentCombinationAfterCreep},
    {"ShearResistanceTakenIntoAccount", "Concrete_ShearResistanceTakenIntoAccount",
     &C::ShearResistanceTakenIntoAccount},
    {"WithVerificationOfBucklingForAdditionalExcentricity",
     "Concrete_WithVerificationOfBucklingForAdditionalExcentricity",
     &C::WithVerificationOfBucklingForAdditionalExcentricity},
    {"AdditionalExcentricityForBucklingVerification", "Concrete_AdditionalExcentricityForBucklingVerification",
     &C::AdditionalExcentricityForBucklingVerification},
    {"Prejudicial", "Concrete_Prejudicial", &C::Prejudicial},
}};

// The values a missing element of a concrete set reads as.
const TConcreteParameters& ConcreteDefaults()
{
    static const TConcreteParameters defaults;
    return defaults;
}

const std::array<const char*, kLoadDurations> kKmodNames{"kMod_Permanent", "kMod_LongTerm", "kMod_MediumTerm",
                                                         "kMod_ShortTerm", "kMod_Instantaneous"};

std::string KmodName(int ServiceClass, int Duration)
{
    return std::string(kKmodNames[static_cast<size_t>(Duration)]) + (ServiceClass == 0 ? "" : std::to_string(ServiceClass + 1));
}

// The timber strengths in element order with their element names.
struct TTimberStrength {
    const char* Name;
    double TTimberParameters::*Field;
};
const std::array<TTimberStrength, 6> kTimberStrengths{{
    {"fy_tension", &TTimberParameters::Tension},
    {"fy_compression", &TTimberParameters::Compression},
    {"fy90_tension", &TTimberParameters::TensionPerpendicular},
    {"fy90_compression", &TTimberParameters::CompressionPerpendicular},
    {"fy_moment", &TTimberParameters::Bending},
    {"fy_shear", &TTimberParameters::Shear},
}};

} // namespace

std::string StrengthName(int32_t Kind)
{
    if (Kind == 0)
        return "fy";
    if (Kind == 1)
        return "fu";
    throw std::invalid_argument("Strength type '" + std::to_string(Kind) + "' not found");
}

double DefaultPartialFactor(int32_t GMIndex, int32_t Norm)
{
    if (GMIndex < 0 || GMIndex > 7)
        return 0;
    const size_t row = Norm >= 1 && Norm <= 8 ? static_cast<size_t>(Norm - 1) : 8;
    return kDefaultPartialFactors[row][static_cast<size_t>(GMIndex)];
}

// ---- strength bands

TNormItem::TNormItem(double Fy, double Fu, double Upper)
{
    fy = Fy;
    fu = Fu;
    UpperLimit = Upper;
}

void TNormItem::Assign(const TStrengthItem& Source)
{
    UpperLimit = Source.UpperLimit;
    fy = Source.fy;
    fu = Source.fu;
}

bool TNormItem::IsEqual(const TStrengthItem& Other) const
{
    return UpperLimit == Other.UpperLimit && fy == Other.fy && fu == Other.fu;
}

void TNormItem::ReadFromXMLDoc(pugi::xml_node Node)
{
    UpperLimit = ReadXmlReal(Node, "UpperLimit", 0);
    fy = ReadXmlReal(Node, StrengthName(0), 0);
    fu = ReadXmlReal(Node, StrengthName(1), 0);
}

void TNormItem::WriteToXMLDoc(pugi::xml_node Node) const
{
    AddXmlFloat(Node, "UpperLimit", UpperLimit);
    AddXmlFloat(Node, StrengthName(0), fy);
    AddXmlFloat(Node, StrengthName(1), fu);
}

void TNADItem::Assign(const TStrengthItem& Source)
{
    const auto* source = dynamic_cast<const TNADItem*>(&Source);
    if (!source)
        return;
    LowerLimit = source->LowerLimit;
    UpperLimit = source->UpperLimit;
    fy = source->fy;
    fu = source->fu;
}

bool TNADItem::IsEqual(const TStrengthItem& Other) const
{
    const auto* other = dynamic_cast<const TNADItem*>(&Other);
    return other && LowerLimit == other->LowerLimit && UpperLimit == other->UpperLimit && fy == other->fy
           && fu == other->fu;
}

void TNADItem::ReadFromXMLDoc(pugi::xml_node Node)
{
    UpperLimit = ReadXmlReal(Node, "UpperLimit", 0);
    LowerLimit = ReadXmlReal(Node, "LowerLimit", 0);
    fy = ReadXmlReal(Node, StrengthName(0), 0);
    fu = ReadXmlReal(Node, StrengthName(1), 0);
}

void TNADItem::WriteToXMLDoc(pugi::xml_node Node) const
{
    AddXmlFloat(Node, "LowerLimit", LowerLimit);
    AddXmlFloat(Node, "UpperLimit", UpperLimit);
    AddXmlFloat(Node, StrengthName(0), fy);
    AddXmlFloat(Node, StrengthName(1), fu);
}

// ---- steel sets

void TSteelParameters::Assign(const TSteelParameters& Source)
{
    Norm = Source.Norm;
    Items = Source.Items;
    GM = Source.GM;
}

bool TSteelParameters::IsEqual(const TSteelParameters& Other) const
{
    if (std::string(ClassName()) != Other.ClassName() || Items.size() != Other.Items.size() || Norm != Other.Norm)
        return false;
    for (size_t i = 0; i < Items.size(); ++i)
        if (!Items[i]->IsEqual(*Other.Items[i]))
            return false;
    for (size_t k = 0; k < GM.size(); ++k)
        if (!SameWithin(GM[k], Other.GM[k], kPartialFactorTolerance))
            return false;
    return true;
}

void TSteelParameters::WriteToXMLDoc(pugi::xml_node Node) const
{
    AddXmlInteger(Node, "Norm", Norm);
    for (int k = 0; k < 8; ++k)
        AddXmlFloat(Node, GMName(k), GM[static_cast<size_t>(k)]);
}

void TSteelParameters::ReadFromXMLDoc(pugi::xml_node Node)
{
    Norm = ReadXmlInteger(Node, "Norm", 0);
    for (int k = 0; k < 8; ++k)
        GM[static_cast<size_t>(k)] = ReadXmlReal(Node, GMName(k), DefaultPartialFactor(k, Norm));
}

void TSteelParameters::WriteRanges(pugi::xml_node Node) const
{
    for (const TStrengthItemRef& item : Items)
        item->WriteToXMLDoc(AddXmlChild(Node, "Range"));
}

template <class Item>
void TSteelParameters::ReadRanges(pugi::xml_node Node)
{
    for (pugi::xml_node child = Node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || std::string(child.name()) != "RANGE")
            continue;
        auto item = std::make_shared<Item>();
        item->ReadFromXMLDoc(child);
        Items.push_back(std::move(item));
    }
}

std::unique_ptr<TSteelParameters> TNormParameters::NewOfSameClass() const
{
    return std::make_unique<TNormParameters>();
}

void TNormParameters::WriteToXMLDoc(pugi::xml_node Node) const
{
    TSteelParameters::WriteToXMLDoc(Node);
    WriteRanges(Node);
}

void TNormParameters::ReadFromXMLDoc(pugi::xml_node Node)
{
    TSteelParameters::ReadFromXMLDoc(Node);
    ReadRanges<TNormItem>(Node);
}

std::unique_ptr<TSteelParameters> TNADParameters::NewOfSameClass() const
{
    return std::make_unique<TNADParameters>();
}

void TNADParameters::Assign(const TSteelParameters& Source)
{
    TSteelParameters::Assign(Source);
    if (const auto* annex = dynamic_cast<const TNADParameters*>(&Source)) {
        NAD = annex->NAD;
        return;
    }
    if (!dynamic_cast<const TNormParameters*>(&Source))
        return;
    std::vector<TStrengthItemRef> bands;
    double lower = 0;
    for (const TStrengthItemRef& item : Source.Items) {
        auto band = std::make_shared<TNADItem>();
        band->LowerLimit = lower;
        band->UpperLimit = item->UpperLimit;
        band->fy = item->fy;
        band->fu = item->fu;
        lower = item->UpperLimit;
        bands.push_back(std::move(band));
    }
    Items = std::move(bands);
}

bool TNADParameters::IsEqual(const TSteelParameters& Other) const
{
    const auto* other = dynamic_cast<const TNADParameters*>(&Other);
    return other && TSteelParameters::IsEqual(Other) && NAD == other->NAD;
}

void TNADParameters::WriteToXMLDoc(pugi::xml_node Node) const
{
    TSteelParameters::WriteToXMLDoc(Node);
    AddXmlInteger(Node, "NAD", NAD);
    WriteRanges(Node);
}

void TNADParameters::ReadFromXMLDoc(pugi::xml_node Node)
{
    TSteelParameters::ReadFromXMLDoc(Node);
    NAD = ReadXmlInteger(Node, "NAD", -1);
    ReadRanges<TNADItem>(Node);
}

// ---- concrete sets

void TConcreteParameters::Assign(const TConcreteParameters& Source)
{
    for (const TConcreteField& f : kConcreteFields)
        std::visit([&](auto field) { this->*field = Source.*field; }, f.Field);
}

bool TConcreteParameters::IsEqual(const TConcreteParameters& Other) const
{
    for (const TConcreteField& f : kConcreteFields) {
        const bool same = std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(this->*field)>;
                if constexpr (std::is_same_v<T, double>)
                    return SameWithin(this->*field, Other.*field, kConcreteTolerance);
                else
                    return this->*field == Other.*field;
            },
            f.Field);
        if (!same)
            return false;
    }
    return true;
}

void TConcreteParameters::WriteToXMLDoc(pugi::xml_node Node) const
{
    for (const TConcreteField& f : kConcreteFields) {
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(this->*field)>;
                if constexpr (std::is_same_v<T, double>)
                    AddXmlFloat(Node, f.Name, this->*field);
                else if constexpr (std::is_same_v<T, bool>)
                    AddXmlBool(Node, f.Name, this->*field);
                else
                    AddXmlInteger(Node, f.Name, this->*field);
            },
            f.Field);
    }
}

void TConcreteParameters::ReadFromXMLDoc(pugi::xml_node Node)
{
    Norm = ReadXmlInteger(Node, "Norm", 0);
    NAD = ReadXmlInteger(Node, "NAD", 0);
    ReadValuesFromXMLDoc(Node, false);
}

void TConcreteParameters::ReadValuesFromXMLDoc(pugi::xml_node Node, bool Prefixed)
{
    const TConcreteParameters& defaults = ConcreteDefaults();
    for (const TConcreteField& f : kConcreteFields) {
        if (!f.FlatName)
            continue; // Norm and NAD
        const std::string name = Prefixed ? f.FlatName : f.Name;
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(this->*field)>;
                if constexpr (std::is_same_v<T, double>)
                    this->*field = ReadXmlReal(Node, name, defaults.*field);
                else if constexpr (std::is_same_v<T, bool>)
                    this->*field = ReadXmlBool(Node, name, defaults.*field);
                else
                    this->*field = ReadXmlInteger(Node, name, defaults.*field);
            },
            f.Field);
    }
}

// ---- timber

TTimberParameters DefaultTimberParameters()
{
    TTimberParameters t;
    t.TimberClass = 24;
    t.Tension = 14;
    t.Compression = 21;
    t.TensionPerpendicular = 0.5;
    t.CompressionPerpendicular = 2.5;
    t.Bending = 24;
    t.Shear = 2.5;
    t.kmod[0] = {0.6, 0.7, 0.8, 0.9, 1.1};
    t.kmod[1] = {0.6, 0.7, 0.8, 0.9, 1.1};
    t.kmod[2] = {0.5, 0.55, 0.65, 0.7, 0.9};
    t.GammaM = 1.3;
    return t;
}

void WriteTimberParameters(pugi::xml_node Node, const TTimberParameters& Timber)
{
    AddXmlInteger(Node, "class", Timber.TimberClass);
    for (const TTimberStrength& s : kTimberStrengths)
        AddXmlFloat(Node, s.Name, Timber.*s.Field);
    for (int sc = 0; sc < kServiceClasses; ++sc)
        for (int d = 0; d < kLoadDurations; ++d)
            AddXmlFloat(Node, KmodName(sc, d), Timber.kmod[static_cast<size_t>(sc)][static_cast<size_t>(d)]);
    AddXmlFloat(Node, "GammaM", Timber.GammaM);
}

void ReadTimberParameters(pugi::xml_node Node, TTimberParameters& Timber, const std::string& Prefix)
{
    const TTimberParameters defaults = DefaultTimberParameters();
    Timber.TimberClass = ReadXmlInteger(Node, Prefix + "class", defaults.TimberClass);
    for (const TTimberStrength& s : kTimberStrengths)
        Timber.*s.Field = ReadXmlReal(Node, Prefix + s.Name, defaults.*s.Field);
    for (size_t sc = 0; sc < kServiceClasses; ++sc)
        for (size_t d = 0; d < kLoadDurations; ++d)
            Timber.kmod[sc][d] = ReadXmlReal(Node, Prefix + KmodName(static_cast<int>(sc), static_cast<int>(d)),
                                             defaults.kmod[sc][d]);
    Timber.GammaM = ReadXmlReal(Node, Prefix + "GammaM", defaults.GammaM);
}

bool SameTimberParameters(const TTimberParameters& A, const TTimberParameters& B)
{
    if (A.TimberClass != B.TimberClass)
        return false;
    for (const TTimberStrength& s : kTimberStrengths)
        if (!SameWithin(A.*s.Field, B.*s.Field, kTimberTolerance))
            return false;
    for (size_t sc = 0; sc < kServiceClasses; ++sc)
        for (size_t d = 0; d < kLoadDurations; ++d)
            if (!SameWithin(A.kmod[sc][d], B.kmod[sc][d], kTimberTolerance))
                return false;
    return SameWithin(A.GammaM, B.GammaM, kTimberTolerance);
}

} // namespace veltrik
