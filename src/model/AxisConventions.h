#pragma once
// How the user names and orients the axes: the local axes of every bar (check texts, result tables,
// local-axis symbols) and the global axes (drawing and the geometry tools). Texts insert the names
// wherever an axis is named.

#include <cstdint>
#include <string>

namespace veltrik {

class BlockFile;

// What the two conventions share: three names, three directions and a convention byte.
class TAxisNaming {
public:
    const std::string& XName() const { return FXName; }
    const std::string& YName() const { return FYName; }
    const std::string& ZName() const { return FZName; }
    void SetXName(const std::string& s) { FXName = s; }
    void SetYName(const std::string& s) { FYName = s; }
    void SetZName(const std::string& s) { FZName = s; }
    int32_t XSign() const { return XPositive ? 1 : -1; }
    int32_t YSign() const { return YPositive ? 1 : -1; }
    int32_t ZSign() const { return ZPositive ? 1 : -1; }
    void SetXSign(int32_t s) { XPositive = s >= 0 ? 1 : 0; }
    void SetYSign(int32_t s) { YPositive = s >= 0 ? 1 : 0; }
    void SetZSign(int32_t s) { ZPositive = s >= 0 ? 1 : 0; }
    uint8_t Convention() const { return FConvention; }
    void SetConvention(uint8_t c) { FConvention = c; }
    // Names "x", "y", "z", all directions positive, convention 0.
    void Defaults();
    void Assign(const TAxisNaming& other);

    uint8_t XPositive = 1;
    uint8_t YPositive = 1;
    uint8_t ZPositive = 1;

protected:
    bool AnyNameEmpty() const { return FXName.empty() || FYName.empty() || FZName.empty(); }
    std::string FXName, FYName, FZName;
    uint8_t FConvention = 0;
};

// Local bar axes. Convention 0 lists the axes as x, y, z; 1 as z, x, y.
class TLokaleAs : public TAxisNaming {
public:
    TLokaleAs() { Defaults(); }
    std::string XYName() const { return FXName + FYName; }
    // Local choices 1..3 of the menus: (0, x y z), (1, z x y), (0, u v w).
    void ApplyChoice(int choice);
    void Write(BlockFile& F) const;
    void Read(BlockFile& F);
};

// Global axes. Convention 0 XYZ, 1 XZY, 2 YZX: how model components are shown. A new object starts
// empty; the settings give it its defaults.
class TGlobaleAs : public TAxisNaming {
public:
    TGlobaleAs() { XPositive = YPositive = ZPositive = 0; }
    // Global choices 1..3: (0, x y z, z positive), (1, x z y, z reversed), (2, y z x, z positive); x and y
    // always positive.
    void ApplyChoice(int choice);
    // Model components (x, y, z) as shown; any other convention leaves the outputs untouched.
    void MapToDisplayAxes(double x, double y, double z, double& outX, double& outY, double& outZ) const;
    void Write(BlockFile& F) const;
    void Read(BlockFile& F);
};

}  // namespace veltrik
