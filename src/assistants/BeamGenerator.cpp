#include "assistants/BeamGenerator.h"

#include "assistants/AssistantSettings.h"

namespace veltrik {

namespace {

constexpr int32_t kSpanSection = 1;
constexpr int32_t kCantileverSection = 2;

// Positions run on in single precision, as the nodes store them.
float Advance(float X, float Length, int32_t Divisions)
{
    return static_cast<float>(static_cast<long double>(X) + static_cast<long double>(Length) / (Divisions + 1));
}

} // namespace

TBeamwizInputs& BeamwizInputs()
{
    static TBeamwizInputs inputs;
    return inputs;
}

void ResetBeamwizInputs()
{
    BeamwizInputs() = TBeamwizInputs();
}

void GenerateStructure(TBeamwizInputs& In, int32_t LengthUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    const float Lk = LengthInMetres(In.LeftCantileverLength, In.LengthFactor);
    const float Lr = LengthInMetres(In.RightCantileverLength, In.LengthFactor);
    const float equal = LengthInMetres(In.EqualSpanLength, In.LengthFactor);
    std::array<float, 31> spans{};
    for (size_t i = 1; i < spans.size(); ++i)
        spans[i] = In.EqualSpans ? equal : LengthInMetres(In.SpanLengths[i], In.LengthFactor);

    int32_t n = 1, b = 1, g = 1;
    float x = 0;
    if (Lk > 0) {
        for (int32_t k = 0; k <= In.LeftCantileverDivisions; ++k) {
            System.AddNode(n, x, 0);
            x = Advance(x, Lk, In.LeftCantileverDivisions);
            System.AddBar(b, n, n + 1, kCantileverSection, g);
            ++n;
            ++b;
        }
    }
    x = Lk;
    for (int32_t s = 1; s <= In.SpanCount && s <= kBeamMaxSpans; ++s) {
        ++g;
        for (int32_t j = 1; j <= In.SpanDivisions + 1; ++j) {
            System.AddNode(n, x, 0);
            x = Advance(x, spans[static_cast<size_t>(s)], In.SpanDivisions);
            System.AddBar(b, n, n + 1, kSpanSection, g);
            if (j == 1)
                System.AddSupport(n, In.LeftSupportKind);
            ++n;
            ++b;
        }
    }
    System.AddNode(n, x, 0);
    System.AddSupport(n, In.RightSupportKind);
    ++n;
    x = Advance(x, Lr, In.RightCantileverDivisions);
    ++g;
    if (Lr > 0) {
        for (int32_t k = 0; k <= In.RightCantileverDivisions; ++k) {
            System.AddNode(n, x, 0);
            x = Advance(x, Lr, In.RightCantileverDivisions);
            System.AddBar(b, n - 1, n, kCantileverSection, g);
            ++n;
            ++b;
        }
    }
    // Sections go to the file only when both slots hold one; the bars carry their numbers in any case.
    if (!In.Sections[0].Id.empty() && !In.Sections[1].Id.empty()) {
        System.SectionList.push_back(&In.Sections[0]);
        System.SectionList.push_back(&In.Sections[1]);
    }
}

} // namespace veltrik
