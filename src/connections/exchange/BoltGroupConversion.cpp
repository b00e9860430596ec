#include "connections/exchange/BoltGroupConversion.h"

#include <cmath>
#include <memory>

#include "connections/exchange/JointConversion.h"
#include "connections/exchange/TDLL_BoltGroup.h"
#include "connections/exchange/TDLL_Element.h"
#include "connections/model/JointElements.h"

namespace veltrik {

namespace {

enum class TRowForm { None, Pairs, Listed, Anchorages };

// Exchange element types whose bolt group the conversion knows.
constexpr int32_t kEndPlate = 2;
constexpr int32_t kAngleCleat = 5;
constexpr int32_t kBasePlate = 7;
constexpr int32_t kFlexibleEndPlate = 11;
constexpr int32_t kFinPlate = 12;
constexpr int32_t kFlangeBoltedPlate = 13;
constexpr int32_t kWebBoltedPlate = 14;

TRowForm FormOfOwner(const TConnectionElement* Owner)
{
    if (!Owner)
        return TRowForm::None;
    if (const auto* cleat = dynamic_cast<const TCorniere*>(Owner))
        return cleat->Position != 0 ? TRowForm::Pairs : TRowForm::Listed;
    // The flexible end plate is an end plate by class.
    if (dynamic_cast<const TPlaqueDeBout*>(Owner) || dynamic_cast<const TPlatBoulonneSemelle*>(Owner))
        return TRowForm::Pairs;
    if (dynamic_cast<const TPlatTransverse*>(Owner) || dynamic_cast<const TPlatBoulonneAme*>(Owner))
        return TRowForm::Listed;
    if (dynamic_cast<const TPlaqueDeBase2*>(Owner))
        return TRowForm::Anchorages;
    return TRowForm::None;
}

std::unique_ptr<TDLL_Bolt> ExchangeCopy(const Tboulon& Bolt)
{
    auto b = std::make_unique<TDLL_Bolt>();
    BoltToExchange(Bolt, *b);
    return b;
}

} // namespace

bool IsWithinTolerance(double Tolerance, double Reference, double Value)
{
    return Reference - Tolerance < Value && Value < Reference + Tolerance;
}

void BoltToExchange(const Tboulon& Bolt, TDLL_Bolt& E)
{
    E.BoltDiameter = Bolt.GetBoltDiameter();
    E.HoleDiameter = Bolt.GetHoleDiameter();
    E.TotalSection = Bolt.GetTotalSection();
    E.NetSection = Bolt.GetNetSection();
    E.HeadDiameter = Bolt.GetHeadDiameter();
    E.HeadHeight = Bolt.GetHeadHeight();
    E.NutDiameter = Bolt.GetNut()->GetDiameter();
    E.NutHeight = Bolt.GetNut()->GetHeight();
    E.fy = Bolt.GetFy();
    E.fu = Bolt.GetFu();
    E.Pretensioned = Bolt.GetPretensioned();
}

void ExchangeToBolt(Tboulon& Bolt, const TDLL_Bolt& E)
{
    Bolt.SetBoltDiameter(E.BoltDiameter);
    Bolt.SetHoleDiameter(E.HoleDiameter);
    Bolt.SetTotalSection(E.TotalSection);
    Bolt.SetNetSection(E.NetSection);
    Bolt.SetHeadDiameter(E.HeadDiameter);
    Bolt.SetHeadHeight(E.HeadHeight);
    Bolt.GetNut()->SetDiameter(E.NutDiameter);
    Bolt.GetNut()->SetHeight(E.NutHeight);
    Bolt.SetFy(E.fy);
    Bolt.SetFu(E.fu);
    Bolt.SetPretensioned(E.Pretensioned);
}

void AnchorageToExchange(const TAncrage& A, TDLL_Anchorage& E)
{
    E.AnchorageLength = A.GetAnchorageLength();
    E.AnchorageDiameter = A.GetAnchorageDiameter();
    E.HoleDiameter = A.GetHoleDiameter();
    E.TotalSection = A.GetTotalSection();
    E.NetSection = A.GetNetSection();
    E.NutDiameter = A.GetNut()->GetDiameter();
    E.NutHeight = A.GetNut()->GetHeight();
    E.fy = A.GetFy();
    E.fu = A.GetFu();
    E.PlateThickness = A.GetPlateThickness();
    E.PlateSize = A.GetPlateSize();
    E.FixedMaxNormalForceInSpecialAnchorage = A.GetFixedMaxNormalForce();
    E.FixedMaxShearInSpecialAnchorage = A.GetFixedMaxShear();
    E.AnchorageType = A.GetAnchorageType();
}

void ExchangeToAnchorage(TAncrage& A, const TDLL_Anchorage& E)
{
    A.SetAnchorageLength(E.AnchorageLength);
    A.SetAnchorageDiameter(E.AnchorageDiameter);
    A.SetHoleDiameter(E.HoleDiameter);
    A.SetTotalSection(E.TotalSection);
    A.SetNetSection(E.NetSection);
    A.GetNut()->SetDiameter(E.NutDiameter);
    A.GetNut()->SetHeight(E.NutHeight);
    A.SetFy(E.fy);
    A.SetFu(E.fu);
    A.SetPlateThickness(E.PlateThickness);
    A.SetPlateSize(E.PlateSize);
    A.SetFixedMaxNormalForce(E.FixedMaxNormalForceInSpecialAnchorage);
    A.SetFixedMaxShear(E.FixedMaxShearInSpecialAnchorage);
    A.SetAnchorageType(E.AnchorageType);
}

void ConvertBoltGroupToExchange(const TGroupeBoulon& Group, TDLL_BoltGroup& ExchangeGroup)
{
    ExchangeGroup.Clear();
    const TRowForm form = FormOfOwner(Group.GetOwner());
    if (form == TRowForm::None)
        return;
    for (const auto& row : Group.GetRows()) {
        auto out = std::make_unique<TDLL_BoltRow>();
        out->SetWithAnchorages(form == TRowForm::Anchorages);
        out->SetDistance(row->GetDistance());
        switch (form) {
        case TRowForm::Pairs: {
            if (row->GetBolts().empty())
                throw EJointConversion("A symmetric bolt row of a plate holds no bolt.");
            const double d = row->GetHorizontalDistance(0);
            out->AddBolt(ExchangeCopy(*row->GetBolt(0)), -d / 2);
            out->AddBolt(ExchangeCopy(*row->GetBolt(0)), d / 2);
            break;
        }
        case TRowForm::Listed:
            for (size_t j = 0; j < row->GetBolts().size(); ++j)
                out->AddBolt(ExchangeCopy(*row->GetBolt(static_cast<int>(j))),
                             row->GetHorizontalDistance(static_cast<int>(j)));
            break;
        case TRowForm::Anchorages:
            for (size_t j = 0; j < row->GetAnchors().size(); ++j) {
                auto a = std::make_unique<TDLL_Anchorage>();
                AnchorageToExchange(*row->GetAnchor(static_cast<int>(j)), *a);
                out->AddAnchorage(std::move(a), row->GetHorizontalDistance(static_cast<int>(j)));
            }
            break;
        case TRowForm::None:
            break;
        }
        ExchangeGroup.AddRow(std::move(out));
    }
}

void ConvertExchangeBoltGroup(const TDLL_BoltGroup& ExchangeGroup, TGroupeBoulon& Group, const TDLL_Element& Element)
{
    const int32_t type = Element.GetElementType();
    TRowForm form = TRowForm::None;
    bool singleBolt = false;
    if (type == kEndPlate) {
        form = TRowForm::Pairs;
        singleBolt = true;
    } else if (type == kFlexibleEndPlate || type == kFlangeBoltedPlate || (type == kAngleCleat && Element.GetPosition() != 0)) {
        form = TRowForm::Pairs;
    } else if (type == kFinPlate || type == kWebBoltedPlate || type == kAngleCleat) {
        form = TRowForm::Listed;
    } else if (type == kBasePlate) {
        form = TRowForm::Anchorages;
    }
    if (form == TRowForm::None)
        return;

    for (int32_t i = 1; i <= ExchangeGroup.RowCount(); ++i) {
        const TDLL_BoltRow& in = *ExchangeGroup.Row(i);
        auto row = std::make_unique<TRangeeBoulon>();
        row->SetDistance(in.GetDistance());
        row->SetHorizontalDistanceCount(0);
        const auto addBolt = [&row](const TDLL_Bolt* source) {
            auto bolt = std::make_unique<Tboulon>();
            ExchangeToBolt(*bolt, *source);
            row->GetBolts().push_back(std::move(bolt));
        };
        if (form == TRowForm::Pairs) {
            if (in.BoltCount() == 2 && in.Bolt(1) && in.Bolt(2)) {
                row->SetHorizontalDistanceCount(1);
                row->SetHorizontalDistance(0, std::fabs(in.HorizontalDistance(1)) + std::fabs(in.HorizontalDistance(2)));
                addBolt(in.Bolt(1));
                if (!singleBolt)
                    addBolt(in.Bolt(2));
            }
        } else if (form == TRowForm::Listed) {
            row->SetHorizontalDistanceCount(in.BoltCount());
            for (int32_t j = 1; j <= in.BoltCount(); ++j) {
                row->SetHorizontalDistance(j - 1, in.HorizontalDistance(j));
                if (in.Bolt(j))
                    addBolt(in.Bolt(j));
            }
        } else {
            row->SetHorizontalDistanceCount(in.AnchorageCount());
            for (int32_t j = 1; j <= in.AnchorageCount(); ++j) {
                row->SetHorizontalDistance(j - 1, in.HorizontalDistance(j));
                if (const TDLL_Anchorage* source = in.Anchorage(j)) {
                    auto anchor = std::make_unique<TAncrage>();
                    ExchangeToAnchorage(*anchor, *source);
                    row->GetAnchors().push_back(std::move(anchor));
                }
            }
        }
        Group.GetRows().push_back(std::move(row));
    }
}

} // namespace veltrik
