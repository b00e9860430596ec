#include "connections/exchange/ElementConversion.h"

#include <cmath>
#include <memory>
#include <string>

#include "connections/exchange/BoltGroupConversion.h"
#include "connections/exchange/DimensionExpressions.h"
#include "connections/exchange/ExchangeElements.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/SectionConversion.h"
#include "connections/exchange/TDLL_Bar.h"
#include "connections/exchange/WeldConversion.h"
#include "connections/model/JointElements.h"
#include "connections/model/TNoeud.h"

namespace veltrik {

namespace {

constexpr double kNoBound = 1e99;
constexpr double kConcreteTolerance = 0.001;
constexpr int32_t kNoPosition = -1;

class TElementWriter {
public:
    TElementWriter(const TNoeud& Joint, const TBarre& Member, TDLL_Bar& Bar, bool FirstOfTwo)
        : FJoint(Joint), FMember(Member), FBar(Bar), FUseLastConnection(!FirstOfTwo)
    {
    }

    double Expr(const std::string& Text) const
    {
        return EvaluateDimensionExpression(FJoint, Text, FUseLastConnection, -kNoBound, kNoBound);
    }

    // The element of class J at Position (any position for the classes looked up without one).
    template <class J> const J* Find(const char* ClassName, int32_t Position) const
    {
        const int index = FMember.FindElement(ClassName, Position);
        return index < 0 ? nullptr : dynamic_cast<const J*>(FMember.GetElements()[static_cast<size_t>(index)].get());
    }

    // A new exchange element appended to the member, with its position.
    template <class E> E& AddBare(int32_t Position)
    {
        auto owned = std::make_unique<E>();
        E& element = *owned;
        FBar.AddElement(std::move(owned));
        element.SetPosition(Position);
        return element;
    }
    // The same with its material from the library.
    template <class E> E& Add(const TMateriaal& Material, int32_t Position)
    {
        E& element = AddBare<E>(Position);
        ConvertMateriaalToMaterial(Material, element.GetMaterial());
        return element;
    }
    // The same for an element cut from a section: material and section from it.
    template <class E> E& AddWithSection(const TSectie& Section, int32_t Position)
    {
        E& element = Add<E>(Section.GetMaterial(), Position);
        ConvertSectieToSection(Section, element.Section());
        return element;
    }

private:
    const TNoeud& FJoint;
    const TBarre& FMember;
    TDLL_Bar& FBar;
    bool FUseLastConnection;
};

// The four plate fields shared by end plates, flexible end plates and fin plates.
template <class E, class J> void SetPlateFields(const TElementWriter& w, E& e, const J& p)
{
    e.UpperDistance = w.Expr(p.UpperDistance);
    e.LowerDistance = w.Expr(p.LowerDistance);
    e.Width = w.Expr(p.Width);
    e.Thickness = w.Expr(p.Thickness);
    e.FrictionCoefficient = p.FrictionCoefficient;
    ConvertBoltGroupToExchange(*p.GetBolts(), e.BoltGroup());
}

// The first library concrete of the same modulus and strength as the block's, else the library's default
// concrete.
void SetColumnBaseConcrete(const TBaseDePoteau& Base, TMaterial& Material)
{
    const std::string library = GetUserMaterialLibraryPath();
    TMaterialList materials;
    GiveAllMaterialsFromLibrary(library, materials);
    for (const auto& m : materials) {
        if (std::fabs(m->GetYoungModulus() - Base.ConcreteYoungModulus) < kConcreteTolerance &&
            std::fabs(m->GetConcreteFck(1, 0) - Base.ConcreteFck) < kConcreteTolerance) {
            Material.Assign(*m, true);
            return;
        }
    }
    Material.SetFromLibraryOrDefault(kExchangeConcrete, library, true);
}

} // namespace

void ConvertElementsToExchange(const TNoeud& Joint, const TBarre& Member, TDLL_Bar& Bar, bool FirstOfTwo)
{
    TElementWriter w(Joint, Member, Bar, FirstOfTwo);

    if (const auto* p = w.Find<TPlaqueDeBout>("TPlaqueDeBout", 0)) {
        auto& e = w.Add<TDLL_EndPlate>(*p->GetMaterial(), kNoPosition);
        SetPlateFields(w, e, *p);
    }
    for (int32_t position : {1, 2}) {
        if (const auto* h = w.Find<TJarret>("TJarret", position)) {
            auto& e = w.AddWithSection<TDLL_Haunch>(*h->GetSection(), position);
            e.Height = w.Expr(h->Height);
            e.Length = w.Expr(h->Length);
            e.GapHeightInTheCorner = w.Expr(h->GapHeightInTheCorner);
            e.GapLengthInTheCorner = w.Expr(h->GapLengthInTheCorner);
            e.CutDistanceAtTheEndOfHeight = w.Expr(h->CutDistanceAtTheEndOfHeight);
            e.CutDistanceAtTheEndOfLength = w.Expr(h->CutDistanceAtTheEndOfLength);
            e.ThicknessPlateOnCutAtTheEndOfHeight = w.Expr(h->ThicknessPlateOnCutAtTheEndOfHeight);
            e.ThicknessPlateOnCutAtTheEndOfLength = w.Expr(h->ThicknessPlateOnCutAtTheEndOfLength);
            SetWeldsFromGroup(e.Welds(), kWeldsHaunch, 10, *h->GetWelds());
        }
    }
    for (int32_t position = 0; position <= 7; ++position) {
        if (const auto* s = w.Find<TRaidisseur>("TRaidisseur", position)) {
            auto& e = w.Add<TDLL_Stiffener>(*s->GetMaterial(), position);
            e.Thickness = w.Expr(s->Thickness);
            e.Width = w.Expr(s->Width);
            e.HorizontalLength = w.Expr(s->HorizontalLength);
            e.GapOnLength = w.Expr(s->GapOnLength);
            e.GapOnWidth = w.Expr(s->GapOnWidth);
            e.DistFromCenter = s->DistFromCenter;
            e.HeightDifference = s->HeightDifference;
            SetWeldsFromGroup(e.Welds(), kWeldsStiffener, 6, *s->GetWelds());
        }
    }
    if (const auto* p = w.Find<TPlaqueSurAme>("TPlaqueSurAme", 0)) {
        auto& e = w.Add<TDLL_WebPlate>(*p->GetMaterial(), kNoPosition);
        e.Thickness = w.Expr(p->Thickness);
        e.ExtentionAbove = w.Expr(p->ExtensionAbove);
        e.ExtentionBelow = w.Expr(p->ExtensionBelow);
        // The joint keeps the opposite flag; written as it stands the plate would flip on every trip.
        e.FullPlated = !p->PartlyPlated;
        e.DoubleSided = p->DoubleSided;
        SetWeldsFromGroup(e.Welds(), kWeldsWebPlate, 4, *p->GetWelds());
    }
    for (int32_t position : {0, 1, 2}) {
        if (const auto* c = w.Find<TCorniere>("TCorniere", position)) {
            auto& e = w.AddWithSection<TDLL_AngleCleat>(*c->GetSection(), position);
            e.Length = w.Expr(c->Length);
            e.DoubleSided = c->DoubleSided;
            e.UpperDistance = w.Expr(c->UpperDistance);
            e.FrictionCoefficient = c->FrictionCoefficient;
            ConvertBoltGroupToExchange(*c->GetBolts(), e.BoltGroup());
        }
    }
    for (int32_t position : {1, 2}) {
        if (const auto* s = w.Find<TRaidisseurPlaqueDeFin>("TRaidisseurPlaqueDeFin", position)) {
            auto& e = w.Add<TDLL_EndPlateStiffener>(*s->GetMaterial(), position);
            e.Length = w.Expr(s->Length);
            e.Height = w.Expr(s->Height);
            e.Thickness = w.Expr(s->Thickness);
            e.CutOnLength = w.Expr(s->CutOnLength);
            e.CutOnHeight = w.Expr(s->CutOnHeight);
            e.GapHeightOnInternalCorner = w.Expr(s->GapHeightOnInternalCorner);
            e.GapLengthOnInternalCorner = w.Expr(s->GapLengthOnInternalCorner);
            e.HorizontalCutParallelWithBeam = s->HorizontalCutParallelWithBeam;
            e.VerticalCutParallelWithColumn = s->VerticalCutParallelWithColumn;
            SetWeldsFromGroup(e.Welds(), kWeldsEndPlateStiffener, 4, *s->GetWelds());
        }
    }
    if (const auto* p = w.Find<TPlaqueDeBase2>("TPlaqueDeBase2", 0)) {
        auto& e = w.Add<TDLL_BasePlate>(*p->GetMaterial(), kNoPosition);
        e.Thickness = w.Expr(p->Thickness);
        e.LeftExtension = w.Expr(p->LeftExtension);
        e.RightExtension = w.Expr(p->RightExtension);
        e.FrontExtension = w.Expr(p->FrontExtension);
        e.BackExtension = w.Expr(p->BackExtension);
        ConvertBoltGroupToExchange(*p->GetBolts(), e.BoltGroup());
    }
    for (int32_t position = 1; position <= 8; ++position) {
        if (const auto* s = w.Find<TRaidisseurPoteau>("TRaidisseurPoteau", position)) {
            auto& e = w.Add<TDLL_BasePlateStiffener>(*s->GetMaterial(), position);
            e.LeftLength = w.Expr(s->LeftLength);
            e.RightLength = w.Expr(s->RightLength);
            e.Height = w.Expr(s->Height);
            e.Thickness = w.Expr(s->Thickness);
            e.LeftGapOnHeight = w.Expr(s->LeftGapOnHeight);
            e.LeftGapOnLength = w.Expr(s->LeftGapOnLength);
            e.RightGapOnHeight = w.Expr(s->RightGapOnHeight);
            e.RightGapOnLength = w.Expr(s->RightGapOnLength);
            SetWeldsFromGroup(e.Welds(), kWeldsBasePlateStiffener, 10, *s->GetWelds());
        }
    }
    if (const auto* k = w.Find<TBeche>("TBeche", 0)) {
        auto& e = w.AddWithSection<TDLL_Cramp>(*k->GetSection(), kNoPosition);
        e.IsAPlate = k->IsAPlate;
        e.Thickness = k->GetSection()->GetDimension(3);
        e.Length = w.Expr(k->Length);
        e.Width = k->GetSection()->GetDimension(2);
        TDLL_Welds& welds = e.Welds();
        welds.SetWeldsType(kWeldsCramp);
        if (k->IsAPlate) {
            // A plate key: its two web welds from the group, the flange positions take the key's size.
            for (int32_t i : {1, 2, 3, 6, 7, 8})
                SetWeldThroat(welds, i, k->FirstWeldThroat);
            SetWeldFromGroup(welds, 4, *k->GetWelds(), 1);
            SetWeldFromGroup(welds, 5, *k->GetWelds(), 2);
        } else {
            for (int32_t i = 1; i <= 8; ++i)
                SetWeldFromGroup(welds, i, *k->GetWelds(), i);
        }
    }
    if (const auto* b = w.Find<TBaseDePoteau>("TBaseDePoteau", 0)) {
        auto& e = w.AddBare<TDLL_ColumnBase>(kNoPosition);
        SetColumnBaseConcrete(*b, e.GetMaterial());
        e.Length = w.Expr(b->Length);
        e.Width = w.Expr(b->Width);
        e.Height = w.Expr(b->Height);
        e.GroutThickness = w.Expr(b->GroutThickness);
        e.fkGrout = b->FkGrout;
        e.CenterInMiddle = b->CenterInMiddle();
        e.Center_X = std::fabs(b->CenterX);
        e.Center_Y = std::fabs(b->CenterY);
    }
    if (const auto* p = w.Find<TPlatDeFin>("TPlatDeFin", 0)) {
        auto& e = w.Add<TDLL_FlexibleEndPlate>(*p->GetMaterial(), kNoPosition);
        SetPlateFields(w, e, *p);
    }
    if (const auto* p = w.Find<TPlatTransverse>("TPlatTransverse", 0)) {
        auto& e = w.Add<TDLL_FinPlate>(*p->GetMaterial(), kNoPosition);
        SetPlateFields(w, e, *p);
        SetWeldsFromGroup(e.Welds(), kWeldsFinPlate, 2, *p->GetWelds());
    }
    for (int32_t position : {1, 2}) {
        if (const auto* p = w.Find<TPlatBoulonneSemelle>("TPlatBoulonneSemelle", position)) {
            auto& e = w.Add<TDLL_FlangeBoltedPlate>(*p->GetMaterial(), position);
            e.Length = w.Expr(p->Length);
            e.Width = w.Expr(p->Width);
            e.Thickness = w.Expr(p->Thickness);
            e.WithBackingPlate = p->WithBackingPlate;
            e.LengthBackingPlate = w.Expr(p->LengthBackingPlate);
            e.WidthBackingPlate = w.Expr(p->WidthBackingPlate);
            e.ThicknessBackingPlate = w.Expr(p->ThicknessBackingPlate);
            e.FrictionCoefficient = p->FrictionCoefficient;
            ConvertBoltGroupToExchange(*p->GetBolts(), e.BoltGroup());
        }
    }
    if (const auto* p = w.Find<TPlatBoulonneAme>("TPlatBoulonneAme", 0)) {
        auto& e = w.Add<TDLL_WebBoltedPlate>(*p->GetMaterial(), kNoPosition);
        e.Length = w.Expr(p->Length);
        e.Width = w.Expr(p->Width);
        e.Thickness = w.Expr(p->Thickness);
        e.FrictionCoefficient = p->FrictionCoefficient;
        ConvertBoltGroupToExchange(*p->GetBolts(), e.BoltGroup());
    }
    if (const auto* p = w.Find<TPlaqueArriere>("TPlaqueArriere", 0)) {
        auto& e = w.Add<TDLL_FlangeStiffener>(*p->GetMaterial(), kNoPosition);
        e.Width = w.Expr(p->Width);
        e.Thickness = w.Expr(p->Thickness);
        e.LowerDistance = w.Expr(p->LowerDistance);
        e.UpperDistance = w.Expr(p->UpperDistance);
        e.NumberStartingBoltRow = p->NumberStartingBoltRow;
        e.NumberEndingBoltRow = p->NumberEndingBoltRow;
    }
}

} // namespace veltrik
