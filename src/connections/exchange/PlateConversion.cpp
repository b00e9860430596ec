#include "connections/exchange/PlateConversion.h"

#include <algorithm>
#include <memory>

#include "base/NumberText.h"
#include "connections/exchange/BoltGroupConversion.h"
#include "connections/exchange/ExchangeElements.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/SectionConversion.h"
#include "connections/exchange/TDLL_Bar.h"
#include "connections/exchange/TDLL_Connection.h"
#include "connections/exchange/WeldConversion.h"
#include "connections/model/JointElements.h"
#include "connections/model/TBarre.h"
#include "platform/IniValues.h"

namespace veltrik {

namespace {

constexpr int32_t kPinnedConnectionType = 700;
// The fixed value the joint's angle cleats carry after a design.
constexpr int32_t kCleatAuxInt = 5;

// Weld group kinds of a stiffener by its position 0..7.
constexpr int32_t kStiffenerWeldKinds[] = {9, 7, 8, 23, 24, 26, 27, 25};

void AddWelds(TGroupeSoudure& Group, const TDLL_Welds& Welds, std::initializer_list<int32_t> Indices)
{
    for (int32_t i : Indices)
        AddWeldFromExchange(Group, Welds, i);
}

void AddWeldRange(TGroupeSoudure& Group, const TDLL_Welds& Welds, int32_t Count)
{
    for (int32_t i = 1; i <= Count; ++i)
        AddWeldFromExchange(Group, Welds, i);
}

void SetSectionWithMaterial(const TSection& Section, const TMaterial& Material, TSectie& Sectie)
{
    ConvertSectionToSectie(Section, Sectie);
    ConvertMaterialToMateriaal(Material, Sectie.GetMaterial());
}

// End plates, flexible end plates and fin plates share these fields.
template <class J, class E> void SetPlateFields(J& p, const E& e)
{
    p.AuxText = "0";
    p.Width = DimensionText(e.Width);
    p.Thickness = DimensionText(e.Thickness);
    p.UpperDistance = DimensionText(e.UpperDistance);
    p.LowerDistance = DimensionText(e.LowerDistance);
    ConvertMaterialToMateriaal(e.GetMaterial(), *p.GetMaterial());
    p.FrictionCoefficient = e.FrictionCoefficient;
    p.AuxFlag = true;
    ConvertExchangeBoltGroup(e.BoltGroup(), *p.GetBolts(), e);
}

std::unique_ptr<TConnectionElement> ConvertOne(const TDLL_Element& Element, const TDLL_Connection& Connection,
                                               TBarre* Owner)
{
    if (const auto* e = dynamic_cast<const TDLL_Haunch*>(&Element)) {
        auto h = std::make_unique<TJarret>(Owner);
        SetSectionWithMaterial(e->Section(), e->GetMaterial(), *h->GetSection());
        h->Position = e->GetPosition();
        h->AuxFlag = false;
        h->AtPositionOne = e->GetPosition() == 1;
        h->Height = DimensionText(e->Height);
        h->Length = DimensionText(e->Length);
        h->GapHeightInTheCorner = DimensionText(e->GapHeightInTheCorner);
        h->GapLengthInTheCorner = DimensionText(e->GapLengthInTheCorner);
        h->CutDistanceAtTheEndOfHeight = DimensionText(e->CutDistanceAtTheEndOfHeight);
        h->CutDistanceAtTheEndOfLength = DimensionText(e->CutDistanceAtTheEndOfLength);
        h->ThicknessPlateOnCutAtTheEndOfHeight = DimensionText(e->ThicknessPlateOnCutAtTheEndOfHeight);
        h->ThicknessPlateOnCutAtTheEndOfLength = DimensionText(e->ThicknessPlateOnCutAtTheEndOfLength);
        h->FirstWeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        h->ThirdWeldThroat = WeldSizeFromExchange(e->Welds(), 3);
        h->GetWelds()->SetWeldsType(e->GetPosition() == 1 ? 5 : 6);
        AddWeldRange(*h->GetWelds(), e->Welds(), 10);
        return h;
    }
    if (const auto* e = dynamic_cast<const TDLL_EndPlate*>(&Element)) {
        auto p = std::make_unique<TPlaqueDeBout>(Owner);
        SetPlateFields(*p, *e);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_Stiffener*>(&Element)) {
        auto s = std::make_unique<TRaidisseur>(Owner);
        s->Position = e->GetPosition();
        s->HorizontalLength = DimensionText(e->HorizontalLength);
        s->Width = DimensionText(e->Width);
        s->Thickness = DimensionText(e->Thickness);
        s->GapOnLength = DimensionText(e->GapOnLength);
        s->GapOnWidth = DimensionText(e->GapOnWidth);
        s->DistFromCenter = e->DistFromCenter;
        s->HeightDifference = e->HeightDifference;
        ConvertMaterialToMateriaal(e->GetMaterial(), *s->GetMaterial());
        s->FirstWeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        s->ThirdWeldThroat = WeldSizeFromExchange(e->Welds(), 3);
        if (e->GetPosition() >= 0 && e->GetPosition() <= 7)
            s->GetWelds()->SetWeldsType(kStiffenerWeldKinds[e->GetPosition()]);
        AddWeldRange(*s->GetWelds(), e->Welds(), 6);
        return s;
    }
    if (const auto* e = dynamic_cast<const TDLL_WebPlate*>(&Element)) {
        auto p = std::make_unique<TPlaqueSurAme>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *p->GetMaterial());
        p->Thickness = DimensionText(e->Thickness);
        p->ExtensionAbove = DimensionText(e->ExtentionAbove);
        p->ExtensionBelow = DimensionText(e->ExtentionBelow);
        p->PartlyPlated = !e->FullPlated;
        p->DoubleSided = e->DoubleSided;
        p->WeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        AddWeldRange(*p->GetWelds(), e->Welds(), 4);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_AngleCleat*>(&Element)) {
        auto c = std::make_unique<TCorniere>(Owner);
        SetSectionWithMaterial(e->Section(), e->GetMaterial(), *c->GetSection());
        c->Position = e->GetPosition();
        c->Length = DimensionText(e->Length);
        c->UpperDistance = DimensionText(e->UpperDistance);
        c->DoubleSided = e->DoubleSided;
        c->AuxInt = kCleatAuxInt;
        c->FrictionCoefficient = e->FrictionCoefficient;
        c->PinnedBeam = Connection.ConnectionType == kPinnedConnectionType;
        ConvertExchangeBoltGroup(e->BoltGroup(), *c->GetBolts(), *e);
        return c;
    }
    if (const auto* e = dynamic_cast<const TDLL_EndPlateStiffener*>(&Element)) {
        auto s = std::make_unique<TRaidisseurPlaqueDeFin>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *s->GetMaterial());
        s->Position = e->GetPosition();
        s->AtPositionOne = e->GetPosition() == 1;
        s->Height = DimensionText(e->Height);
        s->Length = DimensionText(e->Length);
        s->Thickness = DimensionText(e->Thickness);
        s->CutOnLength = DimensionText(e->CutOnLength);
        s->CutOnHeight = DimensionText(e->CutOnHeight);
        s->GapHeightOnInternalCorner = DimensionText(e->GapHeightOnInternalCorner);
        s->GapLengthOnInternalCorner = DimensionText(e->GapLengthOnInternalCorner);
        s->HorizontalCutParallelWithBeam = e->HorizontalCutParallelWithBeam;
        s->VerticalCutParallelWithColumn = e->VerticalCutParallelWithColumn;
        s->WeldThroat1 = s->WeldThroat2 = WeldSizeFromExchange(e->Welds(), 1);
        AddWeldRange(*s->GetWelds(), e->Welds(), 4);
        return s;
    }
    if (const auto* e = dynamic_cast<const TDLL_BasePlate*>(&Element)) {
        auto p = std::make_unique<TPlaqueDeBase2>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *p->GetMaterial());
        p->Thickness = DimensionText(e->Thickness);
        p->LeftExtension = DimensionText(e->LeftExtension);
        p->RightExtension = DimensionText(e->RightExtension);
        p->FrontExtension = DimensionText(e->FrontExtension);
        p->BackExtension = DimensionText(e->BackExtension);
        ConvertExchangeBoltGroup(e->BoltGroup(), *p->GetBolts(), *e);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_BasePlateStiffener*>(&Element)) {
        auto s = std::make_unique<TRaidisseurPoteau>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *s->GetMaterial());
        s->Position = e->GetPosition();
        s->LeftLength = DimensionText(e->LeftLength);
        s->RightLength = DimensionText(e->RightLength);
        s->Height = DimensionText(e->Height);
        s->Thickness = DimensionText(e->Thickness);
        s->LeftGapOnHeight = DimensionText(e->LeftGapOnHeight);
        s->LeftGapOnLength = DimensionText(e->LeftGapOnLength);
        s->RightGapOnHeight = DimensionText(e->RightGapOnHeight);
        s->RightGapOnLength = DimensionText(e->RightGapOnLength);
        s->WeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        AddWeldRange(*s->GetWelds(), e->Welds(), 10);
        return s;
    }
    if (const auto* e = dynamic_cast<const TDLL_Cramp*>(&Element)) {
        auto k = std::make_unique<TBeche>(Owner);
        SetSectionWithMaterial(e->Section(), e->GetMaterial(), *k->GetSection());
        k->Length = DimensionText(e->Length);
        k->IsAPlate = e->IsAPlate;
        if (e->IsAPlate) {
            k->GetSection()->SetDimension(2, e->Width);
            k->GetSection()->SetDimension(3, e->Thickness);
        }
        k->FirstWeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        k->FourthWeldThroat = WeldSizeFromExchange(e->Welds(), 4);
        if (e->IsAPlate)
            AddWelds(*k->GetWelds(), e->Welds(), {4, 5});
        else
            AddWeldRange(*k->GetWelds(), e->Welds(), 8);
        return k;
    }
    if (const auto* e = dynamic_cast<const TDLL_ColumnBase*>(&Element)) {
        auto b = std::make_unique<TBaseDePoteau>(Owner);
        b->Length = DimensionText(e->Length);
        b->Width = DimensionText(e->Width);
        b->Height = DimensionText(e->Height);
        b->GroutThickness = DimensionText(e->GroutThickness);
        b->FkGrout = e->fkGrout;
        b->CenterX = e->Center_X;
        b->CenterY = e->Center_Y;
        b->ConcreteFck = e->GetMaterial().GetConcreteFck(1, 0);
        b->GammaC = e->GetMaterial().GetConcreteGammac(1, 0);
        b->ConcreteYoungModulus = e->GetMaterial().GetYoungModulus();
        b->AuxValue = 0;
        return b;
    }
    if (const auto* e = dynamic_cast<const TDLL_FlexibleEndPlate*>(&Element)) {
        auto p = std::make_unique<TPlatDeFin>(Owner);
        SetPlateFields(*p, *e);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_FinPlate*>(&Element)) {
        auto p = std::make_unique<TPlatTransverse>(Owner);
        SetPlateFields(*p, *e);
        p->WeldThroat = WeldSizeFromExchange(e->Welds(), 1);
        AddWelds(*p->GetWelds(), e->Welds(), {1, 2});
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_FlangeBoltedPlate*>(&Element)) {
        auto p = std::make_unique<TPlatBoulonneSemelle>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *p->GetMaterial());
        p->Length = DimensionText(e->Length);
        p->Width = DimensionText(e->Width);
        p->Thickness = DimensionText(e->Thickness);
        p->Position = e->GetPosition();
        p->FrictionCoefficient = e->FrictionCoefficient;
        p->WithBackingPlate = e->WithBackingPlate;
        p->LengthBackingPlate = DimensionText(e->LengthBackingPlate);
        p->WidthBackingPlate = DimensionText(e->WidthBackingPlate);
        p->ThicknessBackingPlate = DimensionText(e->ThicknessBackingPlate);
        ConvertExchangeBoltGroup(e->BoltGroup(), *p->GetBolts(), *e);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_WebBoltedPlate*>(&Element)) {
        auto p = std::make_unique<TPlatBoulonneAme>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *p->GetMaterial());
        p->Length = DimensionText(e->Length);
        p->Width = DimensionText(e->Width);
        p->Thickness = DimensionText(e->Thickness);
        p->FrictionCoefficient = e->FrictionCoefficient;
        ConvertExchangeBoltGroup(e->BoltGroup(), *p->GetBolts(), *e);
        return p;
    }
    if (const auto* e = dynamic_cast<const TDLL_FlangeStiffener*>(&Element)) {
        auto p = std::make_unique<TPlaqueArriere>(Owner);
        ConvertMaterialToMateriaal(e->GetMaterial(), *p->GetMaterial());
        p->Thickness = DimensionText(e->Thickness);
        p->AuxText = "0";
        p->Width = DimensionText(e->Width);
        p->LowerDistance = DimensionText(e->LowerDistance);
        p->UpperDistance = DimensionText(e->UpperDistance);
        p->NumberStartingBoltRow = e->NumberStartingBoltRow;
        p->NumberEndingBoltRow = e->NumberEndingBoltRow;
        return p;
    }
    return nullptr;
}

} // namespace

std::string DimensionText(double Value)
{
    std::string text = FloatToGeneralText(Value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

void ConvertExchangeElementsToPlates(const TDLL_Bar& Bar, const TDLL_Connection& Connection, TBarre& Member)
{
    for (int32_t i = 1; i <= Bar.ElementCount(); ++i)
        if (auto element = ConvertOne(*Bar.GetElement(i), Connection, &Member))
            Member.AddElement(std::move(element));
}

} // namespace veltrik
