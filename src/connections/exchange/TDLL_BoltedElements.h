#pragma once
// The exchange elements that carry a bolt group: end plate, angle cleat, base plate, flexible end plate,
// fin plate, flange-bolted plate and web-bolted plate. Lengths in mm; friction coefficients without unit.
// The own fields are public and named as their document elements; every field is 0 after construction
// except in the end plate.

#include <cstdint>

#include "connections/exchange/TExchangeElement.h"

namespace veltrik {

class TDLL_EndPlate : public TExchangeElement<TDLL_EndPlate>, public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 2;
    static constexpr const char* kClassName = "TDLL_EndPlate";
    static TExchangeFieldTable<TDLL_EndPlate> Fields();

    double UpperDistance = 0;
    double LowerDistance = 0;
    double Width = 100;
    double Thickness = 10;
    double FrictionCoefficient = 0.2;
};

class TDLL_AngleCleat : public TExchangeElement<TDLL_AngleCleat>,
                        public TExchangeSectionPart,
                        public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 5;
    static constexpr const char* kClassName = "TDLL_AngleCleat";
    static TExchangeFieldTable<TDLL_AngleCleat> Fields();

    double Length = 0;
    int32_t DoubleSided = 0;
    double UpperDistance = 0;
    double FrictionCoefficient = 0;
};

class TDLL_BasePlate : public TExchangeElement<TDLL_BasePlate>, public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 7;
    static constexpr const char* kClassName = "TDLL_BasePlate";
    static TExchangeFieldTable<TDLL_BasePlate> Fields();

    double Thickness = 0;
    double LeftExtension = 0;
    double RightExtension = 0;
    double FrontExtension = 0;
    double BackExtension = 0;
};

// Compared with the wide tolerances of a plate that only has to fit: 30 mm on the distances, 100 mm on
// the width, 10 mm on the thickness.
class TDLL_FlexibleEndPlate : public TExchangeElement<TDLL_FlexibleEndPlate>, public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 11;
    static constexpr const char* kClassName = "TDLL_FlexibleEndPlate";
    static TExchangeFieldTable<TDLL_FlexibleEndPlate> Fields();

    double UpperDistance = 0;
    double LowerDistance = 0;
    double Width = 0;
    double Thickness = 0;
    double FrictionCoefficient = 0;
};

// Compared with the tolerances of the flexible end plate.
class TDLL_FinPlate : public TExchangeElement<TDLL_FinPlate>,
                      public TExchangeBoltPart,
                      public TExchangeWeldPart<kWeldsFinPlate> {
public:
    static constexpr int32_t kCode = 12;
    static constexpr const char* kClassName = "TDLL_FinPlate";
    static TExchangeFieldTable<TDLL_FinPlate> Fields();

    double UpperDistance = 0;
    double LowerDistance = 0;
    double Width = 0;
    double Thickness = 0;
    double FrictionCoefficient = 0;
};

class TDLL_FlangeBoltedPlate : public TExchangeElement<TDLL_FlangeBoltedPlate>, public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 13;
    static constexpr const char* kClassName = "TDLL_FlangeBoltedPlate";
    static TExchangeFieldTable<TDLL_FlangeBoltedPlate> Fields();

    double Length = 0;
    double Width = 0;
    double Thickness = 0;
    bool WithBackingPlate = false;
    double LengthBackingPlate = 0;
    double WidthBackingPlate = 0;
    double ThicknessBackingPlate = 0;
    double FrictionCoefficient = 0;
};

class TDLL_WebBoltedPlate : public TExchangeElement<TDLL_WebBoltedPlate>, public TExchangeBoltPart {
public:
    static constexpr int32_t kCode = 14;
    static constexpr const char* kClassName = "TDLL_WebBoltedPlate";
    static TExchangeFieldTable<TDLL_WebBoltedPlate> Fields();

    double Length = 0;
    double Width = 0;
    double Thickness = 0;
    double FrictionCoefficient = 0;
};

} // namespace veltrik
