#include "connections/exchange/ExchangeElements.h"

#include <array>

namespace veltrik {

// The own fields of each element class: document name, field, the value a missing element reads as, and
// the comparison tolerance where it is not 0.001.

namespace {

// End plates, flexible end plates and fin plates share their fields; the last two are compared with the
// tolerances of a plate that only has to fit: 30 mm on the distances, 100 mm on the width, 10 mm on the
// thickness, 0.2 on the friction coefficient.
template <class E> std::array<TExchangeField<E>, 5> EndPlateFields(bool Fitting)
{
    const auto tolerance = [Fitting](double Fit) { return Fitting ? Fit : kExchangeTolerance; };
    return {{
        {"UpperDistance", &E::UpperDistance, 0, tolerance(30)},
        {"LowerDistance", &E::LowerDistance, 0, tolerance(30)},
        {"Width", &E::Width, 100, tolerance(100)},
        {"Thickness", &E::Thickness, 10, tolerance(10)},
        {"FrictionCoefficient", &E::FrictionCoefficient, 0.2, tolerance(0.2)},
    }};
}

} // namespace

TExchangeFieldTable<TDLL_EndPlate> TDLL_EndPlate::Fields()
{
    static const auto fields = EndPlateFields<TDLL_EndPlate>(false);
    return fields;
}

TExchangeFieldTable<TDLL_FlexibleEndPlate> TDLL_FlexibleEndPlate::Fields()
{
    static const auto fields = EndPlateFields<TDLL_FlexibleEndPlate>(true);
    return fields;
}

TExchangeFieldTable<TDLL_FinPlate> TDLL_FinPlate::Fields()
{
    static const auto fields = EndPlateFields<TDLL_FinPlate>(true);
    return fields;
}

TExchangeFieldTable<TDLL_AngleCleat> TDLL_AngleCleat::Fields()
{
    using E = TDLL_AngleCleat;
    static const std::array<TExchangeField<E>, 4> fields{{
        {"Length", &E::Length, 100},
        {"DoubleSided", &E::DoubleSided, 0},
        {"UpperDistance", &E::UpperDistance, 0},
        {"FrictionCoefficient", &E::FrictionCoefficient, 0.2},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_BasePlate> TDLL_BasePlate::Fields()
{
    using E = TDLL_BasePlate;
    static const std::array<TExchangeField<E>, 5> fields{{
        {"Thickness", &E::Thickness, 15},
        {"LeftExtension", &E::LeftExtension, 10},
        {"RightExtension", &E::RightExtension, 10},
        {"FrontExtension", &E::FrontExtension, 10},
        {"BackExtension", &E::BackExtension, 10},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_FlangeBoltedPlate> TDLL_FlangeBoltedPlate::Fields()
{
    using E = TDLL_FlangeBoltedPlate;
    static const std::array<TExchangeField<E>, 8> fields{{
        {"Length", &E::Length, 200},
        {"Width", &E::Width, 200},
        {"Thickness", &E::Thickness, 10},
        {"WithBackingPlate", &E::WithBackingPlate, 0},
        {"LengthBackingPlate", &E::LengthBackingPlate, 0},
        {"WidthBackingPlate", &E::WidthBackingPlate, 0},
        {"ThicknessBackingPlate", &E::ThicknessBackingPlate, 0},
        {"FrictionCoefficient", &E::FrictionCoefficient, 0.2},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_WebBoltedPlate> TDLL_WebBoltedPlate::Fields()
{
    using E = TDLL_WebBoltedPlate;
    static const std::array<TExchangeField<E>, 4> fields{{
        {"Length", &E::Length, 200},
        {"Width", &E::Width, 200},
        {"Thickness", &E::Thickness, 10},
        {"FrictionCoefficient", &E::FrictionCoefficient, 0.2},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_Haunch> TDLL_Haunch::Fields()
{
    using E = TDLL_Haunch;
    static const std::array<TExchangeField<E>, 8> fields{{
        {"height", &E::Height, 200},
        {"length", &E::Length, 400},
        {"GapHeightInTheCorner", &E::GapHeightInTheCorner, 0},
        {"GapLengthInTheCorner", &E::GapLengthInTheCorner, 0},
        {"CutDistanceAtTheEndOfHeight", &E::CutDistanceAtTheEndOfHeight, 0},
        {"CutDistanceAtTheEndOfLength", &E::CutDistanceAtTheEndOfLength, 0},
        {"ThicknessPlateOnCutAtTheEndOfHeight", &E::ThicknessPlateOnCutAtTheEndOfHeight, 0},
        {"ThicknessPlateOnCutAtTheEndOfLength", &E::ThicknessPlateOnCutAtTheEndOfLength, 0},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_Stiffener> TDLL_Stiffener::Fields()
{
    using E = TDLL_Stiffener;
    static const std::array<TExchangeField<E>, 7> fields{{
        {"Thickness", &E::Thickness, 15},
        {"Width", &E::Width, 80},
        {"HorizontalLength", &E::HorizontalLength, 100},
        {"GapOnLength", &E::GapOnLength, 20},
        {"GapOnWidth", &E::GapOnWidth, 20},
        {"DistFromCenter", &E::DistFromCenter, 0},
        {"HeightDifference", &E::HeightDifference, 0},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_WebPlate> TDLL_WebPlate::Fields()
{
    using E = TDLL_WebPlate;
    static const std::array<TExchangeField<E>, 7> fields{{
        {"Thickness", &E::Thickness, 10},
        {"Length", &E::FLength, 100},
        {"Width", &E::FWidth, 100},
        {"FullPlated", &E::FullPlated, 1},
        {"DoubleSided", &E::DoubleSided, 0},
        {"ExtentionBelow", &E::ExtentionBelow, 0},
        {"ExtentionAbove", &E::ExtentionAbove, 0},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_EndPlateStiffener> TDLL_EndPlateStiffener::Fields()
{
    using E = TDLL_EndPlateStiffener;
    static const std::array<TExchangeField<E>, 9> fields{{
        {"Length", &E::Length, 80},
        {"Height", &E::Height, 80},
        {"Thickness", &E::Thickness, 10},
        {"CutOnLength", &E::CutOnLength, 40},
        {"CutOnHeight", &E::CutOnHeight, 40},
        {"HorizontalCutParallelWithBeam", &E::HorizontalCutParallelWithBeam, 0},
        {"VerticalCutParallelWithColumn", &E::VerticalCutParallelWithColumn, 0},
        {"GapHeightOnInternalCorner", &E::GapHeightOnInternalCorner, 0},
        {"GapLengthOnInternalCorner", &E::GapLengthOnInternalCorner, 0},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_BasePlateStiffener> TDLL_BasePlateStiffener::Fields()
{
    using E = TDLL_BasePlateStiffener;
    static const std::array<TExchangeField<E>, 8> fields{{
        {"LeftLength", &E::LeftLength, 50},
        {"RightLength", &E::RightLength, 50},
        {"Height", &E::Height, 50},
        {"Thickness", &E::Thickness, 10},
        {"LeftGapOnHeight", &E::LeftGapOnHeight, 20},
        {"LeftGapOnLength", &E::LeftGapOnLength, 20},
        {"RightGapOnHeight", &E::RightGapOnHeight, 20},
        {"RightGapOnLength", &E::RightGapOnLength, 20},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_Cramp> TDLL_Cramp::Fields()
{
    using E = TDLL_Cramp;
    static const std::array<TExchangeField<E>, 4> fields{{
        {"IsAPlate", &E::IsAPlate, 1},
        {"Thickness", &E::Thickness, 10},
        {"length", &E::Length, 100},
        {"Width", &E::Width, 50},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_ColumnBase> TDLL_ColumnBase::Fields()
{
    using E = TDLL_ColumnBase;
    static const std::array<TExchangeField<E>, 8> fields{{
        {"Length", &E::Length, 1000},
        {"Width", &E::Width, 1000},
        {"height", &E::Height, 500},
        {"GroutThickness", &E::GroutThickness, 10},
        {"fkGrout", &E::fkGrout, 12.5},
        {"CenterInMiddle", &E::CenterInMiddle, 1},
        {"Center_X", &E::Center_X, 500},
        {"Center_Y", &E::Center_Y, 500},
    }};
    return fields;
}

TExchangeFieldTable<TDLL_FlangeStiffener> TDLL_FlangeStiffener::Fields()
{
    using E = TDLL_FlangeStiffener;
    static const std::array<TExchangeField<E>, 6> fields{{
        {"Width", &E::Width, 80},
        {"Thickness", &E::Thickness, 10},
        {"LowerDistance", &E::LowerDistance, 0},
        {"UpperDistance", &E::UpperDistance, 0},
        {"NumberStartingBoltRow", &E::NumberStartingBoltRow, 1},
        {"NumberEndingBoltRow", &E::NumberEndingBoltRow, 2},
    }};
    return fields;
}

std::unique_ptr<TDLL_Element> CreateExchangeElement(int32_t ElementType)
{
    switch (ElementType) {
    case TDLL_Haunch::kCode:
        return std::make_unique<TDLL_Haunch>();
    case TDLL_EndPlate::kCode:
        return std::make_unique<TDLL_EndPlate>();
    case TDLL_Stiffener::kCode:
        return std::make_unique<TDLL_Stiffener>();
    case TDLL_WebPlate::kCode:
        return std::make_unique<TDLL_WebPlate>();
    case TDLL_AngleCleat::kCode:
        return std::make_unique<TDLL_AngleCleat>();
    case TDLL_EndPlateStiffener::kCode:
        return std::make_unique<TDLL_EndPlateStiffener>();
    case TDLL_BasePlate::kCode:
        return std::make_unique<TDLL_BasePlate>();
    case TDLL_BasePlateStiffener::kCode:
        return std::make_unique<TDLL_BasePlateStiffener>();
    case TDLL_Cramp::kCode:
        return std::make_unique<TDLL_Cramp>();
    case TDLL_ColumnBase::kCode:
        return std::make_unique<TDLL_ColumnBase>();
    case TDLL_FlexibleEndPlate::kCode:
        return std::make_unique<TDLL_FlexibleEndPlate>();
    case TDLL_FinPlate::kCode:
        return std::make_unique<TDLL_FinPlate>();
    case TDLL_FlangeBoltedPlate::kCode:
        return std::make_unique<TDLL_FlangeBoltedPlate>();
    case TDLL_WebBoltedPlate::kCode:
        return std::make_unique<TDLL_WebBoltedPlate>();
    case TDLL_FlangeStiffener::kCode:
        return std::make_unique<TDLL_FlangeStiffener>();
    default:
        return nullptr;
    }
}

} // namespace veltrik
