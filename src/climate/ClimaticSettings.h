#pragma once
// The generator values that the preferences file keeps for the climatic generators: the snow code of
// the last run, the width of building taken by a frame (shared by every snow code) and the base level
// added to outline heights. The preferences install their implementation when they set their defaults;
// until then (tests, headless runs) the stand-in below keeps the values itself.

#include <array>
#include <cstdint>

namespace veltrik {

// The NBN ENV 1991-2-3 snow entries kept between runs (beside the shared width).
struct TNbnSnowValues {
    double Sk = 0.5;
    double Ct = 1.0;
    double Ce = 1.0;
    bool Overhang = false;
    std::array<int32_t, 3> LoadCase{1, 1, 1};
};

// The BS 6399-3 snow entries kept between runs (beside the shared width).
struct TBsSnowValues {
    double GroundSnowLoad = 0.4; // Sb, kN/m2
    double Altitude = 100;       // m
    int32_t WindCase = 1;        // 1 none, 2 from the left, 3 from the right
};

// The NEN 6702 snow entries kept between runs (beside the shared width).
struct TNenSnowValues {
    double GroundSnowLoad = 0.7; // Psn, kN/m2
    bool WindFromLeft = true;
    bool ExposedToWind = false;
};

// The Règles NV 65 snow entries kept between runs (beside the shared width).
struct TNv65SnowValues {
    int32_t Region = 1;
    double Altitude = 100;
    double Increase = 0;    // %
    double SnowLoad = 0.35; // Pn, kN/m2
    int32_t LoadCase = 1;
    bool SnowGuards = false;
    bool SlideBarrier = false;
    int32_t LoadKind = 1;
    double SnowGuardHeight = 0;
};

class IClimaticSettings {
public:
    virtual ~IClimaticSettings() = default;
    virtual int32_t SnowCodeNumber() { return FSnowCode; }
    virtual void SetSnowCodeNumber(int32_t Code) { FSnowCode = Code; }
    virtual double SnowWidth() { return FSnowWidth; }
    virtual void SetSnowWidth(double Width) { FSnowWidth = Width; }
    virtual TNbnSnowValues NbnSnowValues() { return FNbn; }
    virtual void SetNbnSnowValues(const TNbnSnowValues& Values) { FNbn = Values; }
    virtual TBsSnowValues BsSnowValues() { return FBs; }
    virtual void SetBsSnowValues(const TBsSnowValues& Values) { FBs = Values; }
    virtual TNenSnowValues NenSnowValues() { return FNen; }
    virtual void SetNenSnowValues(const TNenSnowValues& Values) { FNen = Values; }
    virtual TNv65SnowValues Nv65SnowValues() { return FNv65; }
    virtual void SetNv65SnowValues(const TNv65SnowValues& Values) { FNv65 = Values; }
    virtual double BaseLevel() { return FBaseLevel; }
    virtual void SetBaseLevel(double Level) { FBaseLevel = Level; }

private:
    int32_t FSnowCode = 1;
    double FSnowWidth = 1.0;
    double FBaseLevel = 0;
    TNbnSnowValues FNbn;
    TBsSnowValues FBs;
    TNenSnowValues FNen;
    TNv65SnowValues FNv65;
};

IClimaticSettings& ClimaticSettings();
IClimaticSettings* SetClimaticSettings(IClimaticSettings* Settings); // not owned; nullptr: the stand-in

} // namespace veltrik
