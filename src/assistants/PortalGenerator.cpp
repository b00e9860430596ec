#include "assistants/PortalGenerator.h"

#include <cmath>
#include <numbers>

#include "assistants/AssistantSettings.h"

namespace veltrik {

namespace {

constexpr int32_t kSupportPinned = 1;
constexpr int32_t kSupportClamped = 3;

enum : int32_t { kLeftRafterSection = 1, kRightRafterSection = 2, kLeftColumnSection = 3, kRightColumnSection = 4 };

} // namespace

TPitchwizInputs& PitchwizInputs()
{
    static TPitchwizInputs inputs;
    return inputs;
}

void ResetPitchwizInputs()
{
    PitchwizInputs() = TPitchwizInputs();
}

void GeneratePortalFrame(TPitchwizInputs& In, int32_t LengthUnit, int32_t AngleUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    AngleUnitFactor(AngleUnit, In.AngleFactor);
    const double pitch = In.RoofPitch * In.AngleFactor * 2 * std::numbers::pi / 360;
    const double W = In.FrameWidth * In.LengthFactor;
    const double HL = In.LeftColumnLength * In.LengthFactor;
    const double HR = In.RightColumnLength * In.LengthFactor;

    int32_t k = 1, b = 1;
    auto member = [&](int32_t Parts, double X0, double Y0, double Dx, double Dy, int32_t Section, int32_t Group) {
        for (int32_t i = 1; i <= Parts; ++i) {
            ++k;
            System.AddNode(k, X0 + i * Dx, Y0 + i * Dy);
            System.AddBar(b++, k - 1, k, Section, Group);
        }
    };
    System.AddNode(k, 0.0, 0.0);
    System.AddSupport(k, In.LeftFootHinged ? kSupportPinned : kSupportClamped);
    int32_t n = In.LeftColumnNodes + 1;
    member(n, 0, 0, 0, HL / n, kLeftColumnSection, pmLeftColumn);
    // Both rafters rise (W / 2) tan(pitch) to the ridge above mid-span.
    const double rise = W / (2 * std::cos(pitch)) * std::sin(pitch);
    n = In.LeftRafterNodes + 1;
    member(n, 0, HL, W / 2 / n, rise / n, kLeftRafterSection, pmLeftRafter);
    n = In.RightRafterNodes + 1;
    member(n, W / 2, HL + rise, W / 2 / n, -rise / n, kRightRafterSection, pmRightRafter);
    // The right column runs down from the eaves; its foot lies at HL - HR.
    n = In.RightColumnNodes + 1;
    member(n, W, HL, 0, -HR / n, kRightColumnSection, pmRightColumn);
    System.AddSupport(k, In.RightFootHinged ? kSupportPinned : kSupportClamped);
    System.AddSectionsWhenAllChosen(In.Sections.data(), In.Sections.size());
}

} // namespace veltrik
