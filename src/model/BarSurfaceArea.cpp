#include "model/BarSurfaceArea.h"

#include <cmath>
#include <numbers>

#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/LightingPoleSection.h"
#include "model/RenderedSectionOutlines.h"
#include "model/StructureTables.h"
#include "model/TOmtrekZoeken.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kPi = std::numbers::pi;
// A quarter-circle fillet of radius r in a square corner shortens the outline by (2 - π/2) r; four of them
// by (8 - 2π) r.
constexpr double kFourFillets = -1.7168146928204; // 2π - 8
constexpr double kMillimetresPerMetre = 1000;

bool ClosedFormShape(int shape) { return (shape >= 1 && shape <= 11) || shape == 13 || shape == 20; }

} // namespace

double SectionPerimeter(const TFixedSectionRecord& Section)
{
    auto d = [&Section](int k) { return RecordDimension(Section, k); };
    if (IsLightingPoleRecord(Section)) {
        // The pole's wall has its mid-line at R: the outer face of a ring has the radius R + t/2, that of a
        // regular octagon the apothem R + t/2 and the side 2 (R + t/2) tan(pi/8).
        int code = 0;
        double opening = 0;
        DecodePoleDimension1(d(1), code, opening);
        const double outer = d(2) + d(3) / 2;
        return code / 10 == kPoleOctagon / 10 ? 16 * outer * std::tan(kPi / 8) : 2 * kPi * outer;
    }
    switch (RecordShape(Section)) {
    case 1: // rectangle
    case 9: // rectangular hollow, outside
        return 2 * (d(1) + d(2));
    case 2:
    case 3: // T: both faces of the web and the flange, the flange ends included
        return 2 * (d(2) + d(3));
    case 4: // rolled I: 4b - 2tw + 2h less four root fillets
        return 2 * (d(1) + d(2)) + 2 * (d(1) - d(3)) + kFourFillets * d(5);
    case 5:
        return 2 * (d(1) + d(2) + d(3) + d(4) + d(5) + d(6));
    case 6: // angle: the root and two toe fillets
        return 2 * d(1) + 2 * d(2) - 2 * d(4) - 4 * d(5) + kPi * d(5) + (kPi / 2) * d(4);
    case 7:
        return 2 * (d(1) + d(2) + d(3) + d(5));
    case 8: // channel: two root fillets
        return 2 * (2 * d(1) + d(2) - d(3)) - 4 * d(5) + kPi * d(5);
    case 10:
    case 11:
        return kPi * d(1);
    case 13: // rounded rectangular hollow: four outer corners of radius ro
        return 2 * (d(1) + d(2)) - 8 * d(8) + 2 * kPi * d(8);
    case 20: // triangular hollow with rounded corners
        return 3 * (d(1) - 2 * (d(2) + d(3))) + 2 * kPi * (d(2) + d(3));
    default:
        return 0;
    }
}

double OutlinePerimeter(int32_t Bar, bool WithChosenConnected, bool WithOwnOutline, int32_t Chosen1, int32_t Chosen2)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return 0;
    TOmtrekZoeken search;
    bool any = false;
    auto add = [&](const TPuntArray& points, int count) {
        for (int k = 1; k <= count && static_cast<size_t>(k) < points.size(); ++k) {
            const size_t next = static_cast<size_t>(k == count ? 1 : k + 1);
            if (next >= points.size())
                break;
            const TNodeData p = points[static_cast<size_t>(k)], q = points[next];
            search.AddEdge({p.Y, p.Z}, {q.Y, q.Z});
            any = true;
        }
    };
    TPuntArray points;
    int count = 0;
    if (WithOwnOutline) {
        BuildPolygonOutline(Bar, count, points, 0);
        add(points, count);
    }
    TSectie* s = BarTable[Bar]->SectionObject;
    if (WithChosenConnected && s) {
        const double ys = s->GetYs(true, true, true), zs = s->GetZs(true, true, true);
        for (int p = 1; p <= s->GetConnectedSectionCount(); ++p) {
            if (p != Chosen1 && p != Chosen2)
                continue;
            TSectie* part = s->GetConnectedSection(p);
            if (!part)
                continue;
            count = 0;
            BuildSectionOutlineOf(Bar, part, count, ys, zs, points, 0);
            add(points, count);
        }
    }
    return any ? search.OuterPerimeter() * kMillimetresPerMetre : 0;
}

double BarSurfaceArea(int32_t Bar, bool WithChosenConnected, bool WithOwnOutline, int32_t Chosen1, int32_t Chosen2)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return 0;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    const int shape = RecordShape(section);
    if (shape == 0)
        return 0;
    const double length = BarLength(Bar) * kMillimetresPerMetre;
    if (ClosedFormShape(shape) || IsLightingPoleRecord(section))
        return length * SectionPerimeter(section);
    return length * OutlinePerimeter(Bar, WithChosenConnected, WithOwnOutline, Chosen1, Chosen2);
}

} // namespace veltrik
