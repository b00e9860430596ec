#include "concrete/BarArrangement.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kFourOverPi = 1.2732395447351599;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kHalfPi = 1.5707963267949;
constexpr int kBarDiameters[] = {8, 10, 12, 16, 20, 25};
constexpr int kStirrupDiameters[] = {6, 8, 10, 12};
constexpr int kRectangle = 1;
constexpr int kRound = 10;

// The smallest table diameter not below D; 25 beyond the table.
int32_t RoundUpDiameter(int32_t D)
{
    for (int d : kBarDiameters)
        if (d >= D)
            return d;
    return 25;
}

// trunc(sqrt(A (4/pi) / n)), one more when n bars of it fall short, up to the table.
int32_t DiameterFor(double A, int32_t n)
{
    int32_t d = static_cast<int32_t>(std::trunc(std::sqrt(std::max(0.0, A * kFourOverPi / n))));
    if (n * BarArea(d) < A)
        ++d;
    return RoundUpDiameter(d);
}

double SecondLayerFactor(double Depth, double Cover) { return (Depth - 2 * Cover) / (Depth - Cover); }

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

} // namespace

double BarArea(double D) { return kPi * D * D / 4; }

bool ArrangeLayerBars(int Shape, int32_t& Diam1, int32_t& Count1, double As, double Width, double Depth, double Cover,
                      int32_t& Diam2, int32_t& Count2, int32_t& Diam3, int32_t& Count3, bool Slab)
{
    if (Shape != kRectangle && Shape != kRound)
        return false;
    const double k = SecondLayerFactor(Depth, Cover);
    if (Shape == kRectangle) {
        Count1 = std::max(static_cast<int32_t>(std::trunc((Width - 2 * Cover) / 100)) + 1, 2);
        Diam1 = DiameterFor(As, Count1);
        // A square section keeps the count of one bar per 100 mm.
        while (Count1 * BarArea(Diam1) < As && !((Width - 2 * Cover) / Count1 <= 2 * Diam1) && Width != Depth)
            ++Count1;
        Count2 = 0;
        Diam2 = 0;
        if (!Slab && Count1 > 2 && Count1 * BarArea(Diam1) > As && Diam1 > 8) {
            const int32_t step = Count1 % 2 == 1 ? 1 : 2;
            double best = Count1 * BarArea(Diam1) - As;
            for (int32_t n = step; n <= Count1 - step; n += step) {
                const double r = As - (Count1 - n) * BarArea(Diam1);
                if (r <= 0)
                    continue;
                const int32_t d = DiameterFor(r, n);
                const double excess = (Count1 - n) * BarArea(Diam1) + n * BarArea(d) - As;
                if (excess < best && d != Diam1) {
                    best = excess;
                    Count2 = n;
                    Diam2 = d;
                }
            }
            Count1 -= Count2;
        }
    } else {
        Count1 = std::max(static_cast<int32_t>(std::trunc((Width / 2 - Cover) * kTwoPi / 400)) + 1, 2);
        Diam1 = DiameterFor(As, Count1);
        Count1 = std::max(RoundHalfEven(As / BarArea(Diam1)), 1);
        while (Count1 * BarArea(Diam1) < As && !((Width / 2 - Cover) * kHalfPi / Count1 <= 2 * Diam1))
            ++Count1;
        Count2 = 0;
        Diam2 = 0;
    }
    Count3 = 0;
    Diam3 = 0;
    const double first = Count1 * BarArea(Diam1) + Count2 * BarArea(Diam2);
    if (!Slab && first < As && k > 0) {
        Count3 = 2;
        Diam3 = DiameterFor((As - first) / k, 2);
    }
    return As <= first + k * Count3 * BarArea(Diam3);
}

bool ArrangeSideBars(int32_t& Diam, int32_t& Count, int Shape, double AsSide, double Width, double Depth, double Cover,
                     double SurplusHalf)
{
    const double need = AsSide - SurplusHalf;
    if (need <= 0.001) {
        Diam = 0;
        Count = 0;
        return true;
    }
    if (Shape == kRectangle) {
        Count = std::max(static_cast<int32_t>(std::trunc((Depth - 2 * Cover) / 100)) + 1, 2);
        Diam = DiameterFor(need, Count);
        Count = std::max(RoundHalfEven(need / BarArea(Diam)), 1);
        while (Count * BarArea(Diam) < need && !((Depth - 2 * Cover) / Count <= 2 * Diam))
            ++Count;
    } else if (Shape == kRound) {
        Count = std::max(static_cast<int32_t>(std::trunc((Width / 2 - Cover) * kTwoPi / 400)) + 1, 2);
        Diam = DiameterFor(AsSide, Count);
        Count = std::max(RoundHalfEven(AsSide / BarArea(Diam)), 1);
        while (Count * BarArea(Diam) < AsSide && !((Width / 2 - Cover) * kHalfPi / Count <= 2 * Diam))
            ++Count;
    }
    return AsSide <= Count * BarArea(Diam);
}

namespace {

// VRd2 of the codes whose stirrup limits follow the strut resistance.
double StrutResistanceForSpacing(const TStationDesignSettings& s, bool Overloaded, double N, double Width, double d)
{
    const TConcreteDesignContext& c = s.Ctx;
    if (c.DesignCodeNumber == concretecode::kEhe) {
        // The strut factor takes the section's own area (a T or a circle is less than its rectangle).
        const double ac = s.SectionArea > 0 ? s.SectionArea : Width * (d + c.ConcreteCover);
        const double nu = std::min(0.6, 1 - 1000.0 * N / (ac * c.ConcreteFcd));
        return (Overloaded ? 1.0 : 0.5) * 0.001 * nu * c.ConcreteFcd * d * Width;
    }
    const double nu = std::max(0.5, 0.7 - c.ConcreteFck / 200);
    return (Overloaded ? 0.9 : 0.45) * nu * c.ConcreteFcd * Width * d / 1000;
}

} // namespace

double StirrupSetArea(const TStationDesignSettings& Settings, int Diameter, bool Overloaded, double V, double N,
                      double Width, double Height, double Cover)
{
    const int code = Settings.Ctx.DesignCodeNumber;
    const double d = Height - Cover;
    double limit = 1e300;
    switch (code) {
    case concretecode::kAci318:
        break;
    case concretecode::kBael91:
        limit = std::min(0.9 * d, 400.0);
        break;
    case concretecode::kBs8110:
        limit = std::min(d, 300.0);
        break;
    case concretecode::kNen6720:
        limit = 500;
        break;
    case concretecode::kEn1992:
        limit = std::min(static_cast<double>(static_cast<float>(0.75 * d)), 600.0); // EN 1992-1-1 9.2.2 (8)
        break;
    default: {
        const double vrd2 = StrutResistanceForSpacing(Settings, Overloaded, N, Width, d);
        if (std::fabs(V) <= vrd2 / 5)
            limit = std::min(d, 800.0);
        else if (std::fabs(V) <= 2.0 / 3.0 * vrd2)
            limit = std::min(0.6 * d, 300.0);
        else
            limit = std::min(0.3 * d, 200.0);
        break;
    }
    }
    int legs = 2;
    // A depth within the cover leaves no limit to meet: two legs.
    if (limit > 0) {
        while (static_cast<float>((Width - 2 * Cover) / (legs - 1)) > limit && legs < 1000)
            legs += 2;
    }
    return legs * kPi * Diameter * Diameter / 4;
}

double MaximumStirrupSpacing(const TStationDesignSettings& Settings, int Diameter, bool Overloaded,
                             int32_t& StirrupCount, double V, double N, double Width, double Height, double Cover)
{
    const TConcreteDesignContext& c = Settings.Ctx;
    const int code = c.DesignCodeNumber;
    const double fck = c.ConcreteFck, fywk = Settings.StirrupFywk;
    double rho = 0;
    switch (code) {
    case concretecode::kBael91:
        rho = 0.4 / fywk;
        break;
    case concretecode::kAci318:
        rho = 1 / (3 * fywk);
        break;
    case concretecode::kBs8110:
        rho = 0.4 / (0.95 * fywk);
        break;
    case concretecode::kNen6720:
        rho = 0;
        break;
    case concretecode::kEn1992:
        rho = 0.08 * std::sqrt(fck) / fywk; // EN 1992-1-1 (9.5N)
        break;
    case concretecode::kEhe:
        rho = 0.02 * c.ConcreteFcd / Settings.StirrupFywd;
        break;
    default:
        rho = std::nearbyint((fck <= 22.5 ? 3500.0 : (fck <= 37.5 ? 5300.0 : 6500.0)) / fywk) / 10000;
        break;
    }
    const double a = StirrupSetArea(Settings, Diameter, Overloaded, V, N, Width, Height, Cover);
    StirrupCount = a <= 0.001 ? 1 : RoundHalfEven(a / 2 / (kPi * Diameter * Diameter / 4));
    double s = rho <= 1e-12 ? 1e12 : a / (rho * Width);
    if (Overloaded && code != concretecode::kAci318)
        s *= 2;
    const double d = Height - Cover;
    auto cap = [&](double limit, double absolute, bool single) {
        const double l = single ? static_cast<double>(static_cast<float>(limit)) : limit;
        s = std::min({s, l, absolute});
    };
    switch (code) {
    case concretecode::kBael91:
        cap(0.9 * d, 400, false);
        break;
    case concretecode::kAci318:
        cap(0.5 * d, 600, true);
        break;
    case concretecode::kBs8110:
        cap(0.75 * d, 400, true);
        break;
    case concretecode::kNen6720:
        cap(2.0 / 3.0 * (d + c.ConcreteCover), 300, false);
        break;
    case concretecode::kEn1992:
        cap(Overloaded ? 1.5 * d : 0.75 * d, 1e300, true); // EN 1992-1-1 (9.6N)
        break;
    default: {
        const double vrd2 = StrutResistanceForSpacing(Settings, Overloaded, N, Width, d);
        if (std::fabs(V) <= vrd2 / 5)
            cap(0.8 * d, 300, false);
        else if (std::fabs(V) <= 2.0 / 3.0 * vrd2)
            cap(0.6 * d, 300, false);
        else
            cap(0.3 * d, 200, false);
        break;
    }
    }
    return s;
}

bool ArrangeStirrups(const TStationDesignSettings& Settings, TReinforcementRecord& Rec, double AsStirrups,
                     double Width, double Depth, double Cover, double VMax, double NMin, bool Slab)
{
    using namespace rebarfield;
    if (Slab) {
        Rec.SetField(StirrupDiam, 0);
        Rec.SetField(StirrupCount, 0);
        Rec.SetStirrupSpacing(0);
        return true;
    }
    if (std::fabs(AsStirrups) <= 0.001) {
        int32_t least = 25, largest = 6;
        for (int g = 0; g < 7; ++g) {
            const int diam = g < 6 ? TopDiam1 + 2 * g : SideDiam;
            if (Rec.Field(diam + 1) >= 1) {
                least = std::min(least, Rec.Field(diam));
                largest = std::max(largest, Rec.Field(diam));
            }
        }
        int32_t stirrup = 12;
        for (int d : {6, 8, 10})
            if (d >= largest / 4.0) {
                stirrup = d;
                break;
            }
        Rec.SetField(StirrupDiam, stirrup);
        Rec.SetField(StirrupCount, 1);
        Rec.SetStirrupSpacing(25 * std::trunc(std::min({300.0, Depth, Width, 12.0 * least}) / 25));
        return true;
    }
    double best = 100 * std::fabs(AsStirrups);
    bool found = false;
    for (int d : kStirrupDiameters) {
        int32_t n = 1;
        const double sMax =
            MaximumStirrupSpacing(Settings, d, AsStirrups < 0, n, VMax, NMin, Width, Depth, Cover);
        double s = 2 * n * BarArea(d) * 1000 / std::fabs(AsStirrups);
        s = std::min(s, sMax);
        s = 25 * std::trunc(s / 25);
        if (s > 25) {
            const double provided = 2 * n * BarArea(d) * 1000 / s;
            if (provided < best) {
                best = provided;
                Rec.SetField(StirrupDiam, d);
                Rec.SetField(StirrupCount, n);
                Rec.SetStirrupSpacing(s);
                found = true;
            }
        }
    }
    return found;
}

bool FillReinforcementRecord(const TStationDesignSettings& Settings, int Shape, TReinforcementRecord& Rec,
                             double AsTop, double AsBottom, double AsSide, double AsStirrups, double Width,
                             double Depth, double Cover, double VMax, double NMin, bool Slab)
{
    using namespace rebarfield;
    Rec.SetAsStirrups(AsStirrups);
    // The fields as plain integers (the record is packed), written back by value.
    int32_t f[rebarfield::Count];
    for (int i = 0; i < rebarfield::Count; ++i)
        f[i] = Rec.Field(i);
    bool ok = ArrangeLayerBars(Shape, f[TopDiam1], f[TopCount1], AsTop, Width, Depth, Cover, f[TopDiam2],
                               f[TopCount2], f[TopDiam3], f[TopCount3], Slab);
    if (ok)
        ok = ArrangeLayerBars(Shape, f[BottomDiam1], f[BottomCount1], AsBottom, Width, Depth, Cover, f[BottomDiam2],
                              f[BottomCount2], f[BottomDiam3], f[BottomCount3], Slab);
    const double k = SecondLayerFactor(Depth, Cover);
    auto provided = [&](int base) {
        return f[base + 1] * BarArea(f[base]) + f[base + 3] * BarArea(f[base + 2]) + k * f[base + 5] * BarArea(f[base + 4]);
    };
    const double top = provided(TopDiam1), bottom = provided(BottomDiam1);
    const double surplus = std::max(0.0, top + bottom - AsTop - AsBottom);
    if (2 * AsSide - surplus > 0)
        ArrangeSideBars(f[SideDiam], f[SideCount], Shape, AsSide, Width, Depth, Cover, surplus / 2);
    if (ok)
        ok = AsTop + AsBottom + 2 * AsSide <= top + bottom + 2 * f[SideCount] * BarArea(f[SideDiam]);
    for (int i = 0; i < rebarfield::Count; ++i)
        Rec.SetField(i, f[i]);
    if (!ok)
        return false;
    return ArrangeStirrups(Settings, Rec, AsStirrups, Width, Depth, Cover, VMax, NMin, Slab);
}

bool IsStirrupLayoutValid(const TStationDesignSettings& Settings, const TReinforcementRecord& Rec, double AsStirrups,
                          double Width, double Depth, double Cover, double VMax, double NMin, bool Slab)
{
    using namespace rebarfield;
    if (Slab)
        return true;
    const double spacing = Rec.StirrupSpacing();
    if (spacing < 0.001)
        return false;
    if (std::fabs(AsStirrups) > 0.001) {
        int32_t least = 1;
        const double sMax = MaximumStirrupSpacing(Settings, Rec.Field(StirrupDiam), AsStirrups < 0, least, VMax, NMin,
                                                  Width, Depth, Cover);
        if (Rec.Field(StirrupCount) < least || spacing > sMax)
            return false;
        const double provided = 2.0 * Rec.Field(StirrupCount) * BarArea(Rec.Field(StirrupDiam)) * 1000 / spacing;
        return std::fabs(AsStirrups) <= provided;
    }
    int32_t smallest = 25, largest = 6;
    for (int g = 0; g < 7; ++g) {
        const int diam = g < 6 ? TopDiam1 + 2 * g : SideDiam;
        if (Rec.Field(diam + 1) > 0) {
            smallest = std::min(smallest, Rec.Field(diam));
            largest = std::max(largest, Rec.Field(diam));
        }
    }
    int32_t least = 12;
    for (int d : kStirrupDiameters)
        if (d >= largest / 4.0) {
            least = d;
            break;
        }
    const double sMax = std::min({12.0 * smallest, Width, Depth, 300.0});
    return Rec.Field(StirrupCount) > 0 && Rec.Field(StirrupDiam) >= least && spacing <= sMax;
}

bool IsReinforcementSufficient(const TStationDesignSettings& Settings, const TReinforcementRecord& Rec, double AsTop,
                               double AsBottom, double AsSide, double AsStirrups, double Width, double Depth,
                               double Cover, double VMax, double NMin, bool Slab)
{
    using namespace rebarfield;
    if (Depth <= Cover)
        return false;
    const double k = SecondLayerFactor(Depth, Cover);
    auto provided = [&](int base) {
        return Rec.Field(base + 1) * BarArea(Rec.Field(base)) + Rec.Field(base + 3) * BarArea(Rec.Field(base + 2)) +
               k * Rec.Field(base + 5) * BarArea(Rec.Field(base + 4));
    };
    const double top = provided(TopDiam1), bottom = provided(BottomDiam1);
    if (top < AsTop || bottom < AsBottom)
        return false;
    const double sides = 2.0 * Rec.Field(SideCount) * BarArea(Rec.Field(SideDiam));
    if (AsTop + AsBottom + 2 * AsSide > top + bottom + sides)
        return false;
    return IsStirrupLayoutValid(Settings, Rec, AsStirrups, Width, Depth, Cover, VMax, NMin, Slab);
}

bool GetConcreteBarDesignData(const double* Block, int Shape, double Dimension1, double Dimension2,
                              TConcreteBarDesignData& Data)
{
    if ((Shape != kRectangle && Shape != kRound) || !IsBarReinforcementValid(Block))
        return false;
    auto at = [&](int row, int s) { return Block[11 * row + s - 1]; };
    TConcreteBarDesignData d;
    bool overloaded = false;
    for (int s = 1; s <= kStationCount; ++s) {
        const double top = at(66, s), bottom = at(69, s), side = std::max(at(67, s), at(68, s));
        const double stirrups = std::fabs(at(73, s));
        const double v = std::max(std::fabs(at(16, s)), std::fabs(at(17, s)));
        const double n = std::min(-at(4, s), -at(5, s));
        if (s == 1) {
            d.AsTop = top;
            d.AsBottom = bottom;
            d.AsSide = side;
            d.AsStirrups = stirrups;
            d.VMax = v;
            d.NMin = n;
        } else {
            d.AsTop = std::max(d.AsTop, top);
            d.AsBottom = std::max(d.AsBottom, bottom);
            d.AsSide = std::max(d.AsSide, side);
            d.AsStirrups = std::max(d.AsStirrups, stirrups);
            d.VMax = std::max(d.VMax, v);
            d.NMin = std::min(d.NMin, n);
        }
        if (at(73, s) < -0.001)
            overloaded = true;
    }
    if (overloaded)
        d.AsStirrups = -d.AsStirrups;
    d.Width = Dimension1;
    d.Depth = Shape == kRound ? Dimension1 : Dimension2;
    Data = d;
    return true;
}

} // namespace veltrik
