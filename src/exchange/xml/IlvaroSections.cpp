// The sections and materials of an imported XML model, the section mapping file, and the bars' sections
// and materials by index.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "exchange/ImportDefaults.h"
#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/ShapeProperties.h"
#include "model/TAnalyseModel.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

namespace {

constexpr double kSameDimension = 1e-5;
const char kParametricMarker[] = "@P@";
const char kPolygonMarker[] = "@S@";

// Letters a to z upper-cased; every other byte as it stands.
std::string UpperLetters(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The direct child elements' values as reals (0 for one that is no number).
std::vector<double> ChildValues(pugi::xml_node Element)
{
    std::vector<double> values;
    for (pugi::xml_node c : XmlElementChildren(Element)) {
        double v = 0;
        if (!XmlTextToReal(c.text().get(), v))
            v = 0;
        values.push_back(v);
    }
    return values;
}

// Windows colour values of the four material kinds.
int32_t KindColour(int16_t Kind)
{
    switch (Kind) {
    case 1: return 0xFF0000;   // steel: blue
    case 2: return 0x808080;   // concrete: grey
    case 3: return 0x000080;   // timber: dark red
    default: return 0x00FFFF;  // other: yellow
    }
}

// The weight per length (daN/m) of a bar's section record from its area (mm2) and the unit weight of the
// material it takes; a polygon keeps its own.
void SetWeightPerLength(TFixedSectionRecord& Record, const TFixedMaterialRecord& Material)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    if (byteimage::Get<int16_t>(Record.Bytes, R::kShape) == shape::kUserPolygon)
        return;
    const double area = Real48ToDouble(byteimage::GetReal48(Record.Bytes, R::kA));
    const double weight = Real48ToDouble(byteimage::GetReal48(Material.Bytes, M::kValues + 2 * 6));
    const double g = area * weight / 10000;
    if (FitsReal48(g))
        byteimage::PutReal48(Record.Bytes, R::kG, DoubleToReal48(g));
}

} // namespace

TSectionMapping FindSectionMapping(const std::string& FileName, const std::string& Group, const std::string& Name)
{
    TSectionMapping m;
    m.LibraryGroup = Group;
    m.LibrarySection = Name;
    std::ifstream in(FileName, std::ios::binary);
    if (!in)
        return m;
    const std::string group = UpperLetters(Group), name = UpperLetters(Name);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '!')
            continue;
        if (UpperLetters(GetTabField(line, 1)) != group || UpperLetters(GetTabField(line, 2)) != name)
            continue;
        m.Found = true;
        m.LibraryGroup = GetTabField(line, 3);
        m.LibrarySection = GetTabField(line, 4);
        m.LibraryFile = GetTabField(line, 5);
        break;
    }
    return m;
}

bool TImportFunctionsIlvaro::MapSection(TSectie& S)
{
    const std::string file0 = ProgramFolder() + SectionMappingFileName;
    TSectionMapping m = FindSectionMapping(file0, S.GetGroupName(), S.GetName());
    // A mapping may name a section by its group and the words after the group ("IPE", "300").
    const std::string group = S.GetGroupName(), name = S.GetName();
    if (!m.Found && !group.empty() && name.size() > group.size() + 1 && name.compare(0, group.size(), group) == 0 &&
        name[group.size()] == ' ')
        m = FindSectionMapping(file0, group, name.substr(group.size() + 1));
    if (!m.Found)
        return false;
    std::string file = m.LibraryFile;
    if (file.find('/') == std::string::npos)
        file = ProgramFolder() + file;
    std::error_code ec;
    if (m.LibraryFile.empty() || !std::filesystem::is_regular_file(file, ec))
        return false;
    TSektieBibliotheek library(CurrentLanguage);
    library.SetFileName(file);
    library.LoadFromFile(true);
    const int g = library.FindGroup(m.LibraryGroup);
    if (g >= 1)
        if (const TSectie* found = library.FindSection(g, m.LibrarySection))
            S.Assign(found);
    return true;
}

void TImportFunctionsIlvaro::ReadSection(TSectie& S, pugi::xml_node E, bool& Tapered, double& OwnHeight,
                                         double& OtherHeight, bool& Recognised)
{
    Recognised = true;
    Tapered = false;
    OwnHeight = OtherHeight = 0;
    try {
        S.SetName(ReadXmlString(E, "SectionName", ""));
        S.SetGroupName(ReadXmlString(E, "GroupName", ""));
        if (MapSection(S))
            return;
        // A name of two words names its group first ("IPE 300" is of the group "IPE"); the section keeps
        // its whole name, as the catalogues name it in its group.
        const std::string full = S.GetName();
        if (const size_t blank = full.find(' '); blank != std::string::npos)
            S.SetGroupName(full.substr(0, blank));

        const int32_t t = ReadXmlInteger(E, "SectionType", 99);
        TSectionShape shape = 0;
        if ((t >= 1 && t <= 11) || t == 13)
            shape = static_cast<TSectionShape>(t);
        else if (t == 12)
            shape = shape::kTriangularHollow;
        else if (t == 96 || t == 97)
            shape = shape::kRectangle;
        else if (t == 98)
            shape = shape::kUserPolygon;
        else {
            Recognised = false;
            shape = shape::kRectangle;
            S.SetDimension(1, 100);
            S.SetDimension(2, 100);
            S.SetCompute(false);
        }
        S.SetShape(shape);
        if (S.GetGroupName().empty())
            S.SetGroupName(shape == shape::kUserPolygon ? kPolygonMarker : kParametricMarker);

        S.SetSS(ReadXmlBool(E, "Rolled", true) ? 0 : 2);
        if (ReadXmlBool(E, "Cool", true))
            S.SetSS(1);

        bool found = false;
        const std::vector<double> c = ChildValues(FindXmlChild(E, "cross-section_dimension", found));
        const auto child = [&](size_t i) { return i < c.size() ? c[i] : 0.0; };
        const auto has = [&](size_t i) { return i < c.size(); };
        const auto take = [&](int first, int count) {
            for (int k = 0; k < count; ++k)
                S.SetDimension(first + k, child(static_cast<size_t>(k)));
        };
        switch (shape) {
        case shape::kRectangle: {
            // The types the program has no shape for become a rectangle of their outer size; a child the
            // file lacks leaves the dimension as it stands (the 100 mm placeholder of such a type).
            double d1 = S.GetDimension(1), d2 = S.GetDimension(2);
            const auto set = [&](double& d, size_t i) {
                if (has(i))
                    d = child(i);
            };
            const auto add = [&](double& d, size_t i) {
                if (has(i))
                    d += child(i);
            };
            switch (t) {
            case 16: case 25: set(d1, 0); set(d2, 2); break;
            case 17: if (has(0)) d1 = 2 * child(0); set(d2, 1); break;
            case 18: set(d1, 0); set(d2, 1); add(d2, 6); break;
            case 19: case 20: if (has(0)) d1 = 2 * child(0); add(d1, 5); set(d2, 1); break;
            case 21: set(d1, 2); add(d1, 3); set(d2, 0); break;
            case 26: set(d1, 2); set(d2, 4); break;
            case 27: case 30: case 31: case 32: case 33: case 34: case 35:
            case 40: case 41: case 42: case 43: case 44: case 45: set(d1, 0); set(d2, 0); break;
            default: set(d1, 0); set(d2, 1); break;
            }
            S.SetDimension(1, d1);
            S.SetDimension(2, d2);
            break;
        }
        case shape::kTeeTop: case shape::kTeeBottom: case shape::kRectangularHollowSharp: take(1, 4); break;
        case shape::kIorH: case shape::kAngle: case shape::kChannel: take(1, 5); break;
        case shape::kGeneral: take(1, 10); break;
        case shape::kZed: take(1, 6); break;
        case shape::kRoundBar: take(1, 1); break;
        case shape::kCircularHollow: take(1, 2); break;
        case shape::kRectangularHollowRounded:
            take(1, 5);
            S.SetDimension(8, child(5));
            S.SetDimension(7, child(6));
            S.SetDimension(6, child(7));
            break;
        case shape::kTriangularHollow: take(1, 3); break;
        default: break;
        }

        // The other end of the bar: a tapered section, or (for a rectangle whose width changes) one that
        // cannot be reproduced. Without the list both ends are equal.
        const pugi::xml_node otherEnd = FindXmlChild(E, "other_cross-section_dimension", found);
        if (found) {
            const std::vector<double> o = ChildValues(otherEnd);
            double B = 0, H = 0;
            const bool widthAndHeight =
                shape == shape::kRectangle || shape == shape::kRectangularHollowSharp || shape == shape::kRectangularHollowRounded;
            if (widthAndHeight) {
                B = o.size() > 0 ? o[0] : 0;
                H = o.size() > 1 ? o[1] : 0;
            } else if (!o.empty()) {
                H = o.back();
            }
            const auto differs = [](double a, double b) { return std::fabs(a - b) > kSameDimension; };
            const auto taper = [&](double own) {
                Tapered = true;
                OwnHeight = own;
                OtherHeight = H;
            };
            if (shape == shape::kRectangle || shape == shape::kRectangularHollowSharp) {
                if (differs(B, S.GetDimension(1)))
                    Recognised = false;
                else if (differs(H, S.GetDimension(2)))
                    taper(S.GetDimension(2));
            } else if (shape >= shape::kTeeTop && shape <= shape::kChannel) {
                if (differs(H, S.GetDimension(2)))
                    taper(S.GetDimension(2));
            } else if (shape == shape::kRoundBar || shape == shape::kCircularHollow || shape == shape::kTriangularHollow) {
                if (differs(H, S.GetDimension(1)))
                    taper(S.GetDimension(1));
            } else if (shape == shape::kRectangularHollowRounded) {
                S.SetDimension(6, H);
                S.SetDimension(7, B);
            }
        }

        if (t == 96 || t == 97)
            S.SetCompute(false);
        else if ((t >= 1 && t <= 13) || t == 98)
            S.SetCompute(ReadXmlBool(E, "PropertyCalculated", false));
        else
            S.SetCompute(false);

        bool listed = false;
        bool first = false;
        const pugi::xml_node p = XmlChildAt(FindXmlChild(E, "List_of_properties", listed), 0, first);
        const auto value = [&](const char* name) { return ReadXmlReal(p, name, 0); };
        S.SetArea(value("Surface"));
        S.SetSY(value("Sy"));
        S.SetSZ(value("Sz"));
        S.SetIy(value("Iy"));
        S.SetIz(value("Iz"));
        S.SetIyz(value("Iyz"));
        S.SetYs(value("Ys"));
        S.SetZs(value("Zs"));
        S.SetAlpha(value("alpha"));
        S.SetWyb(value("Wyu"));
        S.SetWyo(value("Wyb"));
        S.SetWy(std::min(S.GetWyb(), S.GetWyo()));
        S.SetWzl(value("Wzl"));
        S.SetWzr(value("Wzr"));
        S.SetWz(std::min(S.GetWzl(), S.GetWzr()));
        S.SetIiY(value("ry"));
        S.SetIiZ(value("rz"));
        S.SetIKsi(value("Ipsi"));
        S.SetIEta(value("Izetha"));
        S.SetWplY(value("Wply"));
        S.SetWplZ(value("Wplz"));
        S.SetYsa(value("Yplyz"));
        S.SetZsa(value("Zplyz"));
        S.SetAVZ(value("Avz"));
        S.SetAVY(value("Avy"));
        S.SetIT(value("IT"));
        S.SetIW(value("Iw"));
        S.SetWEtaB(value("Wzethau"));
        S.SetWEtaO(value("Wzethab"));
        S.SetWKsiB(value("Wpsiu"));
        S.SetWKsiO(value("Wpsib"));
        S.SetWPlEta(value("Wplzetha"));
        S.SetWPlKsi(value("Wplpsi"));
        S.SetShearCentreY(value("Dy") - S.GetYs());
        S.SetShearCentreZ(value("Dz") - S.GetZs());
        S.SetTWM(value("WT"));
        S.SetAceffC(value("AceffC"));
        S.SetWeffY(std::min(value("WeffYu"), value("WeffYb")));
        S.SetEMy(value("eNy"));
        S.SetEMz(value("eNz"));
        S.SetAlphaY(value("alphaY"));
        S.SetAlphaZ(value("alphaZ"));
        S.SetThicknessForFy(value("Fy_Thickness"));
        S.SetImperfectionFactor(value("alphaLT"));
        S.SetImposedClassY(ReadXmlInteger(p, "SectionClassMyCalculationType", 0) < 1
                               ? 0
                               : ReadXmlInteger(p, "SectionClassMy", 4));
        S.SetImposedClassZ(ReadXmlInteger(p, "SectionClassMzCalculationType", 0) < 1
                               ? 0
                               : ReadXmlInteger(p, "SectionClassMz", 4));

        if (shape == shape::kUserPolygon) {
            bool extra = false, sut = false, fileFound = false;
            const pugi::xml_node file =
                FindXmlChild(FindXmlChild(FindXmlChild(E, "Extra", extra), "SUT_File", sut), "FILE", fileFound);
            const std::string ini = fileFound ? std::string(file.text().get()) : std::string();
            if (!ini.empty())
                S.ReadFromIniText(ini);
            const TSectie* part = S.GetConnectedSectionCount() > 0 ? S.GetConnectedSection(1) : nullptr;
            if (part && part->GetOldValues()) {
                // A composite: the properties relative to the material the first part carried before.
                TMateriaal own;
                own.Assign(S.GetMaterial());
                S.GetMaterial().Assign(part->GetOldValues()->GetMaterial());
                S.ComputeCompositeWithMaterial(own, true, true, true, -1, false);
                S.GetMaterial().Assign(own);
            } else {
                S.ComputeProperties(false, true, true, true, true, -1);
            }
        }
        KeepParametricProperties(S);
    } catch (const std::exception& e) {
        StepFailed("TSection.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::KeepParametricProperties(TSectie& S)
{
    // A hand-made section, and a named one that came with its shape and dimensions but without properties
    // (an I-section given by its five dimensions), get their outline and properties from the dimensions.
    const bool parametric = S.GetGroupName() == kParametricMarker;
    const bool dimensionsOnly = S.GetShape() != shape::kUserPolygon && !(S.GetArea() > 0) && S.GetDimension(1) > 0;
    if (!parametric && !dimensionsOnly)
        return;
    // The values the file carried stay; the outline and everything the file did not give are computed. A
    // value of 0 is one the file did not give: no section has no area or no stiffness.
    using TGetter = double (TSectie::*)() const;
    using TSetter = void (TSectie::*)(double);
    static const std::array<std::pair<TGetter, TSetter>, 19> kept = {{
        {&TSectie::GetG, &TSectie::SetG},     {&TSectie::GetArea, &TSectie::SetArea},
        {&TSectie::GetIy, &TSectie::SetIy},   {&TSectie::GetWy, &TSectie::SetWy},
        {&TSectie::GetWplY, &TSectie::SetWplY}, {&TSectie::GetIiY, &TSectie::SetIiY},
        {&TSectie::GetAVZ, &TSectie::SetAVZ}, {&TSectie::GetIz, &TSectie::SetIz},
        {&TSectie::GetWz, &TSectie::SetWz},   {&TSectie::GetWplZ, &TSectie::SetWplZ},
        {&TSectie::GetIiZ, &TSectie::SetIiZ}, {&TSectie::GetAVY, &TSectie::SetAVY},
        {&TSectie::GetSS, &TSectie::SetSS},   {&TSectie::GetIT, &TSectie::SetIT},
        {&TSectie::GetIW, &TSectie::SetIW},   {&TSectie::GetIU, &TSectie::SetIU},
        {&TSectie::GetIiU, &TSectie::SetIiU}, {&TSectie::GetIV, &TSectie::SetIV},
        {&TSectie::GetIiV, &TSectie::SetIiV},
    }};
    constexpr size_t kFabrication = 12; // the fabrication kind: 0 (rolled) is a value the file gave
    std::array<double, 19> values{};
    for (size_t k = 0; k < kept.size(); ++k)
        values[k] = (S.*kept[k].first)();
    // The shape's own formulas for the values the file did not carry (the seventeen section values, in the
    // order of the kept ones without the weight and the fabrication kind).
    TShapeDimensionValues dims{};
    for (size_t k = 0; k < dims.size(); ++k)
        dims[k] = S.GetDimension(static_cast<int>(k) + 1);
    const TShapePropertyArray formula = ToArray(ComputeShapeProperties(S.GetShape(), dims, false, 0.0, 1));
    const auto formulaOf = [&formula](size_t k) {
        return k == 0 || k == kFabrication ? 0.0 : formula[k < kFabrication ? k - 1 : k - 2];
    };
    const auto give = [&](bool AfterOutline) {
        for (size_t k = 0; k < kept.size(); ++k)
            if (k == kFabrication ? AfterOutline : values[k] != 0)
                (S.*kept[k].second)(values[k]);
            else if (formulaOf(k) != 0)
                (S.*kept[k].second)(formulaOf(k));
    };
    give(false); // the outline's fibre distances work with these
    S.BuildOutline(true, 8, true, false);
    S.ComputeProperties(false, true, true, true, true, -1);
    give(true);
}

int32_t TImportFunctionsIlvaro::AddImportedSection(const TSectie& S, bool Tapered, bool Recognised, double OwnHeight,
                                                   double OtherHeight)
{
    auto copy = std::make_unique<TSectie>();
    copy->Assign(&S);
    FSections.push_back(std::move(copy));
    FTapers.push_back({Tapered, OwnHeight, OtherHeight});
    FUnrecognised.push_back(Recognised ? 0 : 1);
    return static_cast<int32_t>(FSections.size()) - 1;
}

void TImportFunctionsIlvaro::ReadMaterial(TMateriaal& M, pugi::xml_node E)
{
    try {
        M.SetName(ReadXmlString(E, "Name", "0"));
        int32_t kind = ReadXmlInteger(E, "MaterialType", -1);
        if (kind <= 0)
            kind = ReadXmlInteger(E, "NewMaterialType", 4);
        if (kind > 3)
            kind = 4;
        M.SetKind(static_cast<int16_t>(kind));
        M.SetColor(KindColour(static_cast<int16_t>(kind)));
        M.SetValue(1, ReadXmlReal(E, "YoungModulus", 0));
        M.SetValue(2, ReadXmlReal(E, "PoissonRatio", 0));
        M.SetValue(4, ReadXmlReal(E, "ThermDilatationCoeff", 0));
        M.SetValue(3, ReadXmlReal(E, "Density", 0) / 1e9);
    } catch (const std::exception& e) {
        StepFailed("TMaterial.ReadToXMLDoc", e);
    }
}

int32_t TImportFunctionsIlvaro::AddImportedMaterial(TMateriaal& M)
{
    if (FLibrary)
        FLibrary->MergeMaterial(M, true, true, true, true);
    auto copy = std::make_unique<TMateriaal>();
    copy->Assign(M);
    FMaterials.push_back(std::move(copy));
    return static_cast<int32_t>(FMaterials.size()) - 1;
}

bool TImportFunctionsIlvaro::AssignSectionToBar(int32_t Index, TFixedSectionRecord& Record, int32_t Bar)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    if (Index < 0 || Index >= SectionCount() || Bar < 1 || Bar > BarCount)
        return false;
    // Owned here until the model takes it: a library match that fails must not leak it.
    auto owned = std::make_unique<TSectie>();
    TSectie* copy = owned.get();
    copy->Assign(FSections[static_cast<size_t>(Index)].get());
    TFixedSectionRecord F = copy->ToFixedRecord();
    if (byteimage::GetShortString(F.Bytes, R::kGroupName, R::kGroupNameLength) == kPolygonMarker)
        F.Bytes[R::kCompute] = 0;

    TFixedMaterialRecord material;
    std::copy_n(F.Bytes.begin() + R::kMaterial, M::kSize, material.Bytes.begin());
    if (FLibrary) {
        if (FHooks.MatchInLibrary)
            FHooks.MatchInLibrary(material, &copy->GetMaterial(), *FLibrary);
    } else if (FHooks.MatchCurrentLibrary) {
        FHooks.MatchCurrentLibrary(material, &copy->GetMaterial());
    }
    std::copy_n(material.Bytes.begin(), M::kSize, F.Bytes.begin() + R::kMaterial);

    if (byteimage::Get<int16_t>(F.Bytes, R::kMaterial + M::kKind) == 1) {
        const double ss = copy->GetSS();
        const bool known = std::fabs(ss) < 0.001 || std::fabs(ss - 1) < 0.001 || std::fabs(ss - 2) < 0.001;
        if (!known)
            byteimage::PutReal48(F.Bytes, R::kProperties + 10 * 6, DoubleToReal48(0));
        const int16_t grade = byteimage::Get<int16_t>(F.Bytes, R::kSteelGrade);
        if (grade < 1 || grade > 5)
            byteimage::Put(F.Bytes, R::kSteelGrade, int16_t{1});
    }
    std::fill_n(F.Bytes.begin() + R::kObjectSlot, 4, uint8_t{0});
    Record = F;
    BarTable[Bar]->Section = F;
    // The model keeps one object per distinct section: an equal one already held is shared.
    if (AnalyseModel) {
        copy = owned.release(); // the model may put an equal section it holds in its place
        AnalyseModel->AddSection(copy, Bar, true);
        BarTable[Bar]->SectionObject = copy;
    }
    return true;
}

void TImportFunctionsIlvaro::GiveDefaultMaterial(TFixedSectionRecord& Record, int32_t Bar, int32_t SectionIndex)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    const TSectie& section = *FSections[static_cast<size_t>(SectionIndex)];
    // A section that names its material (one taken from a section library) keeps it.
    if (!section.GetMaterial().GetName().empty())
        return;
    // The kind: a hand-made rectangle or round bar is of concrete, every rolled or built-up shape of steel.
    const TSectionShape shape = section.GetShape();
    const bool massive = section.GetGroupName() == kParametricMarker && (shape == 1 || shape == 10);
    const int16_t kind = massive ? 2 : 1;
    TFixedMaterialRecord material;
    std::copy_n(Record.Bytes.begin() + R::kMaterial, M::kSize, material.Bytes.begin());
    // The usual grade of the code in force, not whatever the library lists first: its first steel grade,
    // a structural concrete class. The library's material of that name when it has one, else the
    // program's standard values (E kN/m2, Poisson's ratio, unit weight kN/m3, thermal expansion).
    struct TStandard {
        std::string Name;
        double Values[4];
    };
    const TStandard standard = kind == 1 ? TStandard{UsualSteelGradeName(), {2.1e8, 0.3, 78.5, 1.2e-5}}
                                         : TStandard{"C30/37", {3.3e7, 0.2, 25.0, 1.0e-5}};
    bool found = false;
    if (FLibrary)
        for (int i = 1; i <= FLibrary->GetCount() && !found; ++i)
            if (const TMateriaal* m = FLibrary->GetMaterial(i);
                m && m->GetKind() == kind && SameTextAscii(m->GetName(), standard.Name)) {
                material = m->ToFixedRecord();
                found = true;
            }
    if (!found) {
        byteimage::PutShortString(material.Bytes, M::kName, M::kNameLength, standard.Name);
        for (size_t k = 0; k < 4; ++k)
            byteimage::PutReal48(material.Bytes, M::kValues + 6 * k, DoubleToReal48(standard.Values[k]));
        byteimage::Put(material.Bytes, M::kKind, kind);
    }
    std::copy_n(material.Bytes.begin(), M::kSize, Record.Bytes.begin() + R::kMaterial);
    if (kind == 1) {
        const int16_t grade = byteimage::Get<int16_t>(Record.Bytes, R::kSteelGrade);
        if (grade < 1 || grade > 5)
            byteimage::Put(Record.Bytes, R::kSteelGrade, int16_t{1});
    }
    SetWeightPerLength(Record, material);
    const std::string name = byteimage::GetShortString(material.Bytes, M::kName, M::kNameLength);
    auto entry = std::find_if(FDefaultMaterialBars.begin(), FDefaultMaterialBars.end(),
                              [&name](const auto& e) { return e.first == name; });
    if (entry == FDefaultMaterialBars.end())
        entry = FDefaultMaterialBars.insert(FDefaultMaterialBars.end(), {name, {}});
    entry->second.push_back(Bar);
}

bool TImportFunctionsIlvaro::AssignMaterialToBar(int32_t Index, TFixedSectionRecord& Record, int32_t Bar)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    if (Index < 0 || Index >= MaterialCount() || Bar < 1 || Bar > BarCount)
        return false;
    const TFixedMaterialRecord material = FMaterials[static_cast<size_t>(Index)]->ToFixedRecord();
    std::copy_n(material.Bytes.begin(), M::kSize, Record.Bytes.begin() + R::kMaterial);
    SetWeightPerLength(Record, material);
    return true;
}

} // namespace veltrik
