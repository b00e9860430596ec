#pragma once
// The exchange elements without a bolt group: haunch, stiffener, web plate, end-plate stiffener,
// base-plate stiffener, cramp, column base and flange stiffener. Lengths in mm. The own fields are public
// and named as their document elements ("height" and "length" of the haunch, "length" of the cramp and
// "height" of the column base are written so); every field is 0 after construction. The weld set of each
// class starts with its weld type's number of zero welds.

#include <cstdint>

#include "connections/exchange/TExchangeElement.h"

namespace veltrik {

class TDLL_Haunch : public TExchangeElement<TDLL_Haunch>,
                    public TExchangeSectionPart,
                    public TExchangeWeldPart<kWeldsHaunch> {
public:
    static constexpr int32_t kCode = 1;
    static constexpr const char* kClassName = "TDLL_Haunch";
    static TExchangeFieldTable<TDLL_Haunch> Fields();

    double Height = 0;
    double Length = 0;
    double GapHeightInTheCorner = 0;
    double GapLengthInTheCorner = 0;
    double CutDistanceAtTheEndOfHeight = 0;
    double CutDistanceAtTheEndOfLength = 0;
    double ThicknessPlateOnCutAtTheEndOfHeight = 0;
    double ThicknessPlateOnCutAtTheEndOfLength = 0;
};

class TDLL_Stiffener : public TExchangeElement<TDLL_Stiffener>, public TExchangeWeldPart<kWeldsStiffener> {
public:
    static constexpr int32_t kCode = 3;
    static constexpr const char* kClassName = "TDLL_Stiffener";
    static TExchangeFieldTable<TDLL_Stiffener> Fields();

    double Thickness = 0;
    double Width = 0;
    double HorizontalLength = 0;
    double GapOnLength = 0;
    double GapOnWidth = 0;
    double DistFromCenter = 0;
    double HeightDifference = 0;
};

// Its length and width are only carried: 0 for a plate built here, kept as read from a document.
class TDLL_WebPlate : public TExchangeElement<TDLL_WebPlate>, public TExchangeWeldPart<kWeldsWebPlate> {
public:
    static constexpr int32_t kCode = 4;
    static constexpr const char* kClassName = "TDLL_WebPlate";
    static TExchangeFieldTable<TDLL_WebPlate> Fields();
    double GetLength() const { return FLength; }
    double GetWidth() const { return FWidth; }

    double Thickness = 0;
    bool FullPlated = false;
    int32_t DoubleSided = 0;
    double ExtentionBelow = 0;
    double ExtentionAbove = 0;

private:
    double FLength = 0;
    double FWidth = 0;
};

class TDLL_EndPlateStiffener : public TExchangeElement<TDLL_EndPlateStiffener>,
                               public TExchangeWeldPart<kWeldsEndPlateStiffener> {
public:
    static constexpr int32_t kCode = 6;
    static constexpr const char* kClassName = "TDLL_EndPlateStiffener";
    static TExchangeFieldTable<TDLL_EndPlateStiffener> Fields();

    double Length = 0;
    double Height = 0;
    double Thickness = 0;
    double CutOnLength = 0;
    double CutOnHeight = 0;
    bool HorizontalCutParallelWithBeam = false;
    bool VerticalCutParallelWithColumn = false;
    double GapHeightOnInternalCorner = 0;
    double GapLengthOnInternalCorner = 0;
};

class TDLL_BasePlateStiffener : public TExchangeElement<TDLL_BasePlateStiffener>,
                                public TExchangeWeldPart<kWeldsBasePlateStiffener> {
public:
    static constexpr int32_t kCode = 8;
    static constexpr const char* kClassName = "TDLL_BasePlateStiffener";
    static TExchangeFieldTable<TDLL_BasePlateStiffener> Fields();

    double LeftLength = 0;
    double RightLength = 0;
    double Height = 0;
    double Thickness = 0;
    double LeftGapOnHeight = 0;
    double LeftGapOnLength = 0;
    double RightGapOnHeight = 0;
    double RightGapOnLength = 0;
};

class TDLL_Cramp : public TExchangeElement<TDLL_Cramp>,
                   public TExchangeSectionPart,
                   public TExchangeWeldPart<kWeldsCramp> {
public:
    static constexpr int32_t kCode = 9;
    static constexpr const char* kClassName = "TDLL_Cramp";
    static TExchangeFieldTable<TDLL_Cramp> Fields();

    bool IsAPlate = false;
    double Thickness = 0;
    double Length = 0;
    double Width = 0;
};

// Its material is concrete; fkGrout is the grout strength in N/mm².
class TDLL_ColumnBase : public TExchangeElement<TDLL_ColumnBase> {
public:
    static constexpr int32_t kCode = kElementColumnBase;
    static constexpr const char* kClassName = "TDLL_ColumnBase";
    static TExchangeFieldTable<TDLL_ColumnBase> Fields();

    double Length = 0;
    double Width = 0;
    double Height = 0;
    double GroutThickness = 0;
    double fkGrout = 0;
    bool CenterInMiddle = false;
    double Center_X = 0;
    double Center_Y = 0;
};

// Between its starting and ending bolt rows.
class TDLL_FlangeStiffener : public TExchangeElement<TDLL_FlangeStiffener> {
public:
    static constexpr int32_t kCode = 15;
    static constexpr const char* kClassName = "TDLL_FlangeStiffener";
    static TExchangeFieldTable<TDLL_FlangeStiffener> Fields();

    double Width = 0;
    double Thickness = 0;
    double LowerDistance = 0;
    double UpperDistance = 0;
    int32_t NumberStartingBoltRow = 0;
    int32_t NumberEndingBoltRow = 0;
};

} // namespace veltrik
