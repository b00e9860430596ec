#include "assistants/StoreyFrameGenerator.h"

#include <algorithm>
#include <vector>

#include "assistants/AssistantSettings.h"

namespace veltrik {

namespace {

constexpr int32_t kBeamSection = 1;
constexpr int32_t kColumnSection = 2;
constexpr int32_t kNoMemberGroup = -1;
constexpr double kDefaultLength = 5.0; // metres
// Below a millimetre two nodes count as one place.
constexpr double kShortestFrameLength = 0.001;

} // namespace

TRigidwizInputs& RigidwizInputs()
{
    static TRigidwizInputs inputs;
    return inputs;
}

void ResetRigidwizInputs()
{
    TRigidwizInputs& in = RigidwizInputs();
    in = TRigidwizInputs();
    in.SpanLengths.fill(kDefaultLength);
    in.StoreyHeights.fill(kDefaultLength);
}

void SetRigidwizLengthUnit(TRigidwizInputs& In, int32_t LengthUnit)
{
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    In.SpanLengths.fill(kDefaultLength / In.LengthFactor);
    In.StoreyHeights.fill(kDefaultLength / In.LengthFactor);
}

void GenerateStructure(TRigidwizInputs& In, int32_t LengthUnit, TSystem& System)
{
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    const int32_t nF = std::clamp(In.SpanCount, 0, kFrameMaxSpans);
    const int32_t nS = std::clamp(In.StoreyCount, 0, kFrameMaxStoreys);
    const int32_t nb = std::max(In.BeamDivisions, 0) + 1;
    const int32_t nc = std::max(In.ColumnDivisions, 0) + 1;
    // Column lines x_c and levels y_s, in metres; level 0 is the ground.
    std::vector<double> x(static_cast<size_t>(nF) + 1), y(static_cast<size_t>(nS) + 1);
    for (int32_t c = 1; c <= nF; ++c)
        x[c] = x[c - 1] + In.SpanLengths[static_cast<size_t>(c)] * In.LengthFactor;
    for (int32_t s = 1; s <= nS; ++s)
        y[s] = y[s - 1] + In.StoreyHeights[static_cast<size_t>(s)] * In.LengthFactor;
    auto place = [&System](int32_t Nr, double X, double Y) {
        System.AddNode(Nr, static_cast<float>(X), static_cast<float>(Y));
    };

    // J[c][s]: the node where column line c meets level s.
    std::vector<std::vector<int32_t>> J(static_cast<size_t>(nF) + 1, std::vector<int32_t>(static_cast<size_t>(nS) + 1));
    int32_t n = 1, b = 1;
    // The beams, level by level from the top down.
    for (int32_t s = nS; s >= 1; --s) {
        place(n, 0, y[s]);
        J[0][s] = n++;
        for (int32_t f = 1; f <= nF; ++f) {
            const double span = x[f] - x[f - 1];
            for (int32_t j = 1; j <= nb; ++j) {
                place(n, x[f - 1] + j * span / nb, y[s]);
                System.AddBar(b++, n - 1, n, kBeamSection, kNoMemberGroup);
                ++n;
            }
            J[f][s] = n - 1;
        }
    }
    // The columns, line by line from the left, each from its ground node up.
    for (int32_t c = 0; c <= nF; ++c) {
        int32_t below = 0;
        for (int32_t s = 1; s <= nS; ++s) {
            if (s == 1) {
                place(n, x[c], 0);
                System.AddSupport(n, c == 0 || c == nF ? In.OuterSupportKind : In.InnerSupportKind);
                below = n++;
            } else {
                below = J[c][s - 1];
            }
            const double height = y[s] - y[s - 1];
            for (int32_t j = 1; j < nc; ++j) {
                place(n, x[c], y[s - 1] + j * height / nc);
                System.AddBar(b++, below, n, kColumnSection, kNoMemberGroup);
                below = n++;
            }
            System.AddBar(b++, below, J[c][s], kColumnSection, kNoMemberGroup);
        }
    }
    System.AddSectionsWhenAllChosen(In.Sections.data(), In.Sections.size());
}

TFrameInputFault FirstFrameInputFault(const TRigidwizInputs& In)
{
    auto first = [&In](TFrameInputFault::TKind Kind, int32_t Count, const auto& Values) {
        for (int32_t r = 1; r <= std::min<int32_t>(Count, static_cast<int32_t>(Values.size()) - 1); ++r)
            if (Values[static_cast<size_t>(r)] * In.LengthFactor < kShortestFrameLength)
                return TFrameInputFault{Kind, r, Values[static_cast<size_t>(r)]};
        return TFrameInputFault{};
    };
    TFrameInputFault fault = first(TFrameInputFault::Span, In.SpanCount, In.SpanLengths);
    return fault.Kind != TFrameInputFault::None ? fault
                                                : first(TFrameInputFault::Storey, In.StoreyCount, In.StoreyHeights);
}

} // namespace veltrik
