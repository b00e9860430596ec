#pragma once
// Sections and materials with every field set to a value of its own, for the storage and copy tests.

#include <memory>

#include "base/Streams.h"
#include "model/RecordCarrier.h"
#include "model/TBetonGegevens.h"
#include "model/TDarerozoruvivu.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"

namespace veltrik::test {

inline void FillMaterial(TMateriaal& m, int16_t kind, const std::string& name)
{
    m.SetName(name);
    m.SetKind(kind);
    m.SetValue(1, 210000);
    m.SetValue(2, 0.3);
    m.SetValue(3, 7.85e-6);
    m.SetValue(4, 1.2e-5);
    m.SetYieldStress(235 + kind);
    m.SetStrength(360 + kind);
    m.SetColor(0x123456 + kind);
}

// The section-library module's further material data.
inline void FillModuleMaterialData(TMateriaal& m, const std::string& name)
{
    m.PairTable(1) = {{1, 2}, {3, 4}};
    m.PairTable(3) = {{5, 6}};
    m.MaterialValueA() = 1.5;
    m.MaterialValueB() = 99;
    m.MaterialCode() = 7;
    m.MaterialFlagA() = 0;
    m.MaterialFlagC() = 1;
    m.MaterialLabel() = "label " + name;
}

inline std::unique_ptr<TSectie> MakePlate(const std::string& name, double offsetX)
{
    auto plate = std::make_unique<TSectie>();
    plate->SetName(name);
    plate->SetShape(shape::kRectangle);
    plate->SetDimension(1, 200);
    plate->SetDimension(2, 12);
    plate->SetArea(2400);
    plate->SetOffsets(offsetX, -6);
    plate->SetOutlinePointCount(4);
    plate->SetOutlinePoint(1, {0, 0});
    plate->SetOutlinePoint(2, {200, 0});
    plate->SetOutlinePoint(3, {200, 12});
    plate->SetOutlinePoint(4, {0, 12});
    FillMaterial(plate->GetMaterial(), 1, "S355");
    return plate;
}

// An IPE-like section with two connected plates (one a hole), old values, and every scalar set.
inline std::unique_ptr<TSectie> MakeRichSection()
{
    auto s = std::make_unique<TSectie>();
    {
        // The position of the principal plastic axes has no setter: a section takes it from its definition
        // (or computes it). The other values read here are all set below.
        TSectie definition;
        definition.ReadFromIniText("[Section 1]\tEtaSA=25\tKsiSA=26");
        s->AssignProperties(&definition);
    }
    s->SetGroupName("IPE");
    s->SetName("IPE 300 reinforced");
    s->SetLibraryName("Steel.mvl");
    s->SetCompute(true);
    s->SetShape(shape::kIorH);
    const double dims[10] = {150, 300, 7.1, 10.7, 15, 0, 0, 0, 0, 0.5};
    for (int k = 1; k <= 10; ++k)
        s->SetDimension(k, dims[k - 1]);
    s->SetIU(1.1);
    s->SetIiU(2.2);
    s->SetIV(3.3);
    s->SetIiV(4.4);
    s->SetG(0.0422);
    s->SetArea(5381);
    s->SetSteelGrade(3);
    s->SetIy(83560000);
    s->SetWy(557100);
    s->SetWplY(628400);
    s->SetIiY(124.6);
    s->SetAVZ(2568);
    s->SetIz(6038000);
    s->SetWz(80500);
    s->SetWplZ(125200);
    s->SetIiZ(33.5);
    s->SetAVY(3210);
    s->SetSS(2);
    s->SetIT(201200);
    s->SetIW(125900000000.5);
    FillMaterial(s->GetMaterial(), 1, "S235");
    s->SetOutlinePointCount(3);
    s->SetOutlinePoint(1, {0, 0});
    s->SetOutlinePoint(2, {150, 0});
    s->SetOutlinePoint(3, {75, 300.25});
    s->SetOutlineMade(true);
    s->SetAngle(90);
    s->SetMirrored(true);
    s->SetYs(75);
    s->SetZs(150);
    s->SetAlpha(0.25);
    s->SetIKsi(83560001);
    s->SetIEta(6037999);
    s->SetSZ(11);
    s->SetSY(12);
    s->SetIyz(13);
    s->SetWyb(557101);
    s->SetWyo(557102);
    s->SetWzl(80501);
    s->SetWzr(80502);
    s->SetYsa(1.5);
    s->SetZsa(2.5);
    s->SetMajor(false);
    s->SetOffsets(3.5, -4.5);
    s->SetWEtaB(21);
    s->SetWEtaO(22);
    s->SetWKsiB(23);
    s->SetWKsiO(24);
    s->SetWPlEta(27);
    s->SetWPlKsi(28);
    s->SetImposedClassY(4);
    s->SetAceffC(5000);
    s->SetWeffY(550000);
    s->SetEMy(1.25);
    s->SetAlphaY(0.21);
    s->SetImposedClassZ(3);
    s->SetTWM(1234);
    s->SetWeffZ(80000);
    s->SetEMz(0.75);
    s->SetAlphaZ(0.34);
    s->SetThicknessForFy(10.7);
    s->SetShearCentreY(0.5);
    s->SetShearCentreZ(-0.5);

    s->SetConnectedSectionCount(2);
    s->SetConnectedSection(1, MakePlate("top plate", 10));
    auto hole = MakePlate("bolt hole", 20);
    hole->GetMaterial().SetName("_S235");
    s->SetConnectedSection(2, std::move(hole));

    auto old = std::make_unique<TSectie>();
    old->SetName("IPE 300");
    old->SetArea(5380);
    old->SetConnectedSectionCount(1);
    old->SetConnectedSection(1, MakePlate("old plate", 0));
    s->SetOldValues(std::move(old));
    return s;
}

// The section-library module's further data on top of MakeRichSection, fire data included.
inline std::unique_ptr<TSectie> MakeModuleSection()
{
    auto s = MakeRichSection();
    FillModuleMaterialData(s->GetMaterial(), "S235");
    FillModuleMaterialData(s->GetConnectedSection(1)->GetMaterial(), "S355");
    s->ExtraOutline(2) = {{1, 2}, {3, 4}, {5, 6}};
    FillMaterial(s->ExtraMaterial(1), 3, "C24");
    FillMaterial(s->ExtraMaterial(4), 4, "Alu");
    FillModuleMaterialData(s->ExtraMaterial(4), "Alu");
    s->IndexList() = {7, -8, 9};
    s->SegmentList() = {{{1, 2}, {3, 4}}};
    s->OutlineList() = {{{0, 0}, {1, 1}}, {}};
    s->ExtraValue(1) = 1.25;
    s->ExtraValue(4) = -2.5;
    auto fire = std::make_unique<TDarerozoruvivu>();
    fire->FireValue1 = 30;
    fire->FireValue5 = 5;
    fire->CurveStartValue = 20;
    fire->FireValue8 = 1000;
    fire->FireValues[11] = 12;
    fire->FireSection->SetName("fire section");
    fire->FireMaterial->SetName("fire material");
    fire->FireFlag2 = 1;
    TTemperatuurCurve curve;
    curve.CurveValue = 900;
    curve.StartValue = 20;
    curve.CurveCode = 3;
    curve.CurvePoints = {{0, 20}, {60, 945}};
    curve.EndValue = 1100;
    fire->Curves.CurveList.push_back(curve);
    fire->Curves.RecordLists[2].push_back(TBlock24{1, 2, 3});
    fire->Curves.BlockList.push_back(TBlock88{9});
    fire->Points.PointRecords.push_back(TBlock24{4, 5});
    fire->Points.Polygons.push_back({{1, 1}});
    fire->Points.ValueList = {42};
    s->SetFireResistance(std::move(fire));
    return s;
}

inline std::vector<uint8_t> SectionBytes(const TSectie& s, TRecordBuild build,
                                         const TMateriaalBibliotheek* library = nullptr)
{
    TMemoryStream stream;
    s.WriteToStream(stream, library, build);
    return stream.Data();
}

inline std::vector<uint8_t> MaterialBytes(const TMateriaal& m, TRecordBuild build,
                                          const TMateriaalBibliotheek* library = nullptr)
{
    TMemoryStream stream;
    m.WriteToStream(stream, library, build);
    return stream.Data();
}

} // namespace veltrik::test
