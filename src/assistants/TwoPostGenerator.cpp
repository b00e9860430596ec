#include "assistants/TwoPostGenerator.h"

#include <algorithm>

#include "assistants/AssistantSettings.h"

namespace veltrik {

namespace {

enum : int32_t { kBeamSection = 1, kColumnSection = 2 };

} // namespace

TPostwizInputs& PostwizInputs()
{
    static TPostwizInputs inputs;
    return inputs;
}

void ResetPostwizInputs()
{
    PostwizInputs() = TPostwizInputs();
}

void GenerateTwoPostFrame(TPostwizInputs& In, int32_t LengthUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    const double f = In.LengthFactor;
    const double Kl = In.LeftCantileverLength * f, L = In.SpanLength * f, Kr = In.RightCantileverLength * f;
    const double HL = In.LeftColumnHeight * f, HR = In.RightColumnHeight * f;
    const double yb = std::max(HL, HR);

    int32_t k = 0, b = 0;
    if (Kl > 0) {
        const int32_t n = In.LeftCantileverNodes + 1;
        for (int32_t i = 0; i < n; ++i) {
            System.AddNode(++k, i * Kl / n, yb);
            System.AddBar(++b, k, k + 1, kBeamSection, tpBeam);
        }
    }
    const int32_t TL = k + 1;
    int32_t n = In.SpanNodes + 1;
    for (int32_t j = 0; j <= n; ++j) {
        System.AddNode(++k, Kl + j * L / n, yb);
        if (j < n)
            System.AddBar(++b, k, k + 1, kBeamSection, tpBeam);
    }
    const int32_t TR = k;
    if (Kr > 0) {
        n = In.RightCantileverNodes + 1;
        for (int32_t i = 1; i <= n; ++i) {
            System.AddNode(++k, Kl + L + i * Kr / n, yb);
            System.AddBar(++b, k - 1, k, kBeamSection, tpBeam);
        }
    }
    // A column runs up from its foot to the beam; without height its support sits on the beam.
    auto column = [&](double X, double H, int32_t Nodes, int32_t Top, int32_t Kind, int32_t Group) {
        if (H <= 0) {
            System.AddSupport(Top, Kind);
            return;
        }
        const int32_t parts = Nodes + 1;
        for (int32_t i = 0; i < parts; ++i) {
            System.AddNode(++k, X, yb - H + i * H / parts);
            if (i == 0)
                System.AddSupport(k, Kind);
            System.AddBar(++b, k, i + 1 < parts ? k + 1 : Top, kColumnSection, Group);
        }
    };
    column(Kl, HL, In.LeftColumnNodes, TL, In.LeftSupportKind, tpLeftColumn);
    column(Kl + L, HR, In.RightColumnNodes, TR, In.RightSupportKind, tpRightColumn);
    System.AddSectionsWhenAllChosen(In.Sections.data(), In.Sections.size());
}

} // namespace veltrik
