#include "model/AxisConventions.h"

#include "base/BlockFile.h"

namespace veltrik {

namespace {
constexpr int32_t kAxisBlockVersion = 100;
}

void TAxisNaming::Defaults()
{
    FXName = "x";
    FYName = "y";
    FZName = "z";
    XPositive = YPositive = ZPositive = 1;
    FConvention = 0;
}

void TAxisNaming::Assign(const TAxisNaming& other)
{
    FXName = other.FXName;
    FYName = other.FYName;
    FZName = other.FZName;
    XPositive = other.XPositive;
    YPositive = other.YPositive;
    ZPositive = other.ZPositive;
    FConvention = other.FConvention;
}

void TLokaleAs::ApplyChoice(int choice)
{
    switch (choice) {
    case 1: FConvention = 0; FXName = "x"; FYName = "y"; FZName = "z"; break;
    case 2: FConvention = 1; FXName = "z"; FYName = "x"; FZName = "y"; break;
    case 3: FConvention = 0; FXName = "u"; FYName = "v"; FZName = "w"; break;
    default: break;
    }
}

void TLokaleAs::Write(BlockFile& F) const
{
    WriteIntegerToFile(F, kAxisBlockVersion);
    WriteStringToFile(F, FXName);
    WriteStringToFile(F, FYName);
    WriteStringToFile(F, FZName);
    WriteByteToFile(F, FConvention);
}

void TLokaleAs::Read(BlockFile& F)
{
    Defaults();
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    ReadStringFromFile(F, FXName);
    ReadStringFromFile(F, FYName);
    ReadStringFromFile(F, FZName);
    ReadByteFromFile(F, FConvention);
    if (version > kAxisBlockVersion) {
        ReadByteFromFile(F, XPositive);
        ReadByteFromFile(F, YPositive);
        ReadByteFromFile(F, ZPositive);
    }
    // The local z axis always keeps its direction, whatever a file says.
    ZPositive = 1;
    if (AnyNameEmpty())
        Defaults();
}

void TGlobaleAs::ApplyChoice(int choice)
{
    switch (choice) {
    case 1: FConvention = 0; FXName = "x"; FYName = "y"; FZName = "z"; ZPositive = 1; break;
    case 2: FConvention = 1; FXName = "x"; FYName = "z"; FZName = "y"; ZPositive = 0; break;
    case 3: FConvention = 2; FXName = "y"; FYName = "z"; FZName = "x"; ZPositive = 1; break;
    default: return;
    }
    XPositive = YPositive = 1;
}

void TGlobaleAs::MapToDisplayAxes(double x, double y, double z, double& outX, double& outY, double& outZ) const
{
    switch (FConvention) {
    case 0: outX = x; outY = y; outZ = z; break;
    case 1: outX = x; outY = z; outZ = y; break;
    case 2: outX = z; outY = x; outZ = y; break;
    default: break;
    }
}

void TGlobaleAs::Write(BlockFile& F) const
{
    WriteIntegerToFile(F, kAxisBlockVersion);
    WriteStringToFile(F, FXName);
    WriteStringToFile(F, FYName);
    WriteStringToFile(F, FZName);
    WriteByteToFile(F, XPositive);
    WriteByteToFile(F, YPositive);
    WriteByteToFile(F, ZPositive);
    WriteByteToFile(F, FConvention);
}

void TGlobaleAs::Read(BlockFile& F)
{
    int32_t version = 0;
    ReadIntegerFromFile(F, version);  // not interpreted
    ReadStringFromFile(F, FXName);
    ReadStringFromFile(F, FYName);
    ReadStringFromFile(F, FZName);
    ReadByteFromFile(F, XPositive);
    ReadByteFromFile(F, YPositive);
    ReadByteFromFile(F, ZPositive);
    ReadByteFromFile(F, FConvention);
    if (AnyNameEmpty())
        Defaults();
}

}  // namespace veltrik
