// The sketches of a joint's members in joint coordinates: mm, x to the right, y upwards, the node at the
// origin (for members y = 0 is the top of the beams at the column face; for tube members the chord axis).

#include <algorithm>
#include <cmath>
#include <string>

#include "connections/model/TNoeud.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;

TDoubleXY XY(double x, double y) { return {x, y}; }

void AddSegment(TJointSketch& s, TDoubleXY p, TDoubleXY q) { s.AddSolidSegment({p, q}); }
void AddDashed(TJointSketch& s, TDoubleXY p, TDoubleXY q) { s.AddDashedSegment({p, q}); }

// A closed outline with a solid segment along each side, in the order of its points.
void AddOutline(TJointSketch& s, const arrayofdoublexy& points) {
    s.AddPolygon(points);
    for (size_t i = 0; i < points.size(); ++i)
        AddSegment(s, points[i], points[(i + 1) % points.size()]);
}

// The depth of a tube member's section as the brace sketches read it; 0 for shapes they do not draw.
double TubeDepth(const TSectie& s) {
    switch (s.GetShape()) {
    case 4: return s.GetDimension(2);
    case 11: return s.GetDimension(1);
    case 13: return s.GetDimension(2);
    default: return 0;
    }
}

} // namespace

void TNoeud::BuildSketches() {
    for (int i = 0; i < ConnectionCount(); ++i)
        FConnections[i]->BuildSketches(*this, i);
}

void TConnexion::BuildSketches(const TNoeud& joint, int connectionIndex) {
    for (int j = 0; j < BarCount(); ++j)
        FBars[j]->BuildSketch(joint, connectionIndex, j);
    for (int k = 0; k < TubeCount(); ++k)
        FTubes[k]->BuildSketch(joint, connectionIndex, k);
}

void TBarre::BuildSketch(const TNoeud& joint, int connectionIndex, int memberIndex) {
    ClearSketch();
    const TConnexion& conn = *joint.GetConnection(connectionIndex);
    const int n = conn.BarCount();
    const double b = FSection->GetDimension(1);
    const double h = FSection->GetDimension(2);
    const double tw = FSection->GetDimension(3);
    const double tf = FSection->GetDimension(4);
    const double r = FSection->GetDimension(5);
    const bool supporting = joint.GetColumnBase() || (memberIndex == 0 && n > 1);

    if (supporting && n == 1) {
        // Column on its base, with the ground hatched below it.
        AddOutline(*this, {XY(-h / 2, 0), XY(-h / 2, 2 * h), XY(h / 2, 2 * h), XY(h / 2, 0)});
        AddSegment(*this, XY(-h / 2 + tf, 0), XY(-h / 2 + tf, 2 * h));
        AddSegment(*this, XY(h / 2 - tf, 2 * h), XY(h / 2 - tf, 0));
        AddSegment(*this, XY(-h, 0), XY(h, 0));
        const double l = 2 * h / 10;
        for (int k = 0; k <= 10; ++k)
            AddSegment(*this, XY(-h + k * l, 0), XY(-h + (k + 1) * l, -l));
        AddSketchText(std::to_string(FFirstBar), XY(0, 1.5 * h));
        return;
    }
    if (supporting && FTransverse) {
        // Seen in cross-section: the I outline with its four root fillets.
        arrayofdoublexy p = {XY(-b / 2, 0), XY(b / 2, 0), XY(b / 2, -tf), XY(tw / 2 + r, -tf)};
        auto fillet = [&](double cx, double cy, auto point) {
            for (int k = 1; k <= 5; ++k)
                p.push_back(point(cx, cy, std::sin(k * kPi / 10), std::cos(k * kPi / 10)));
        };
        fillet(tw / 2 + r, -tf - r, [&](double cx, double cy, double sn, double cs) { return XY(cx - r * sn, cy + r * cs); });
        p.push_back(XY(tw / 2, -h + tf + r));
        fillet(tw / 2 + r, -h + tf + r, [&](double cx, double cy, double sn, double cs) { return XY(cx - r * cs, cy - r * sn); });
        for (auto q : {XY(b / 2, -h + tf), XY(b / 2, -h), XY(-b / 2, -h), XY(-b / 2, -h + tf), XY(-tw / 2 - r, -h + tf)})
            p.push_back(q);
        fillet(-tw / 2 - r, -h + tf + r, [&](double cx, double cy, double sn, double cs) { return XY(cx + r * sn, cy - r * cs); });
        p.push_back(XY(-tw / 2, -tf - r));
        fillet(-tw / 2 - r, -tf - r, [&](double cx, double cy, double sn, double cs) { return XY(cx + r * cs, cy + r * sn); });
        p.push_back(XY(-b / 2, -tf));
        p.push_back(XY(-b / 2, 0));
        AddPolygon(p);
        for (size_t i = 0; i + 1 < p.size(); ++i)
            AddSegment(*this, p[i], p[i + 1]);
        AddSketchText(std::to_string(FFirstBar) + "," + std::to_string(FSecondBar), XY(0, h / 3));
        return;
    }
    if (supporting) {
        // Column in elevation, reaching below the deepest reference beam.
        const double top = std::min({h / 2, 1000 * FUpperLength});
        double deepest = 0;
        const int references = joint.ConnectionCount() >= 2 ? 2 : 1;
        for (int c = 0; c < references && c < joint.ConnectionCount(); ++c) {
            const TConnexion& rc = *joint.GetConnection(c);
            if (rc.BarCount() == 0)
                continue;
            const TBarre& beam = *rc.GetBar(rc.BarCount() - 1);
            double d = beam.GetSection()->GetDimension(2) / std::cos(beam.GetAngle() - kPi / 2);
            if (rc.GetWithVariableSection())
                d += rc.GetAddedHeightVariableSection();
            deepest = std::max(deepest, d);
        }
        const double bottom = h / 2 + deepest;
        const double w = conn.GetWeakAxis() ? b : h;
        if (FSecondBar > 0)
            AddSketchText(std::to_string(FSecondBar), XY(0, top - w / 2));
        AddSketchText(std::to_string(FFirstBar), XY(0, -bottom + w / 2));
        AddOutline(*this, {XY(-w / 2, top), XY(w / 2, top), XY(w / 2, -bottom), XY(-w / 2, -bottom)});
        if (conn.GetWeakAxis()) {
            AddSegment(*this, XY(tw / 2, top), XY(tw / 2, -bottom));
            AddSegment(*this, XY(-tw / 2, -bottom), XY(-tw / 2, top));
        } else {
            AddSegment(*this, XY(h / 2 - tf, top), XY(h / 2 - tf, -bottom));
            AddSegment(*this, XY(-h / 2 + tf, -bottom), XY(-h / 2 + tf, top));
        }
        return;
    }
    // Beam, on the left of the column for connection 0 of a two-connection joint.
    const double q = (joint.ConnectionCount() == 2 && connectionIndex == 0) ? -1 : 1;
    const double beta = FAngle - kPi / 2;
    const double cb = std::cos(beta), sb = std::sin(beta);
    const double length = conn.GetWithVariableSection() ? conn.GetLengthVariableSection() + h / 2 : 2 * h;
    double x0 = 0;
    if (n > 1) {
        const TSectie& column = *conn.GetBar(0)->GetSection();
        x0 = q * (conn.GetWeakAxis() ? column.GetDimension(3) : column.GetDimension(2)) / 2;
    }
    const TDoubleXY p1 = XY(x0, 0);
    const TDoubleXY p2 = XY(x0 + q * length * cb, length * sb);
    const TDoubleXY p3 = XY(p2.X, p2.Y - h / cb);
    const TDoubleXY p4 = XY(x0, -h / cb);
    AddSketchText(std::to_string(FFirstBar), XY(p2.X - q * h / 2, p2.Y - (h / 2) / cb - (h / 2) * sb));
    AddOutline(*this, {p1, p2, p3, p4});
    const double inner = tf / cb;
    AddSegment(*this, XY(p1.X, p1.Y - inner), XY(p2.X, p2.Y - inner));
    AddSegment(*this, XY(p4.X, p4.Y + inner), XY(p3.X, p3.Y + inner));
    if (conn.GetWithVariableSection()) {
        const double lh = conn.GetLengthVariableSection();
        const double ah = conn.GetAddedHeightVariableSection();
        const TDoubleXY t1 = XY(x0, -h / cb);
        const TDoubleXY t2 = XY(x0, -h / cb - ah);
        const TDoubleXY t3 = XY(x0 + q * lh * cb, -h / cb + lh * sb);
        AddPolygon({t1, t2, t3});
        AddSegment(*this, t1, t3);
        AddSegment(*this, t1, t2);
        AddSegment(*this, t2, t3);
    }
}

void TTubeFC::BuildSketch(const TNoeud& joint, int connectionIndex, int /*memberIndex*/) {
    ClearSketch();
    const TSectie& s = *FSection;
    const int shape = s.GetShape();
    if (FTubeRole == 1) {
        double d = 0, t = 0;
        if (shape == 4 || shape == 13) {
            d = s.GetDimension(2);
            t = s.GetDimension(4);
        } else if (shape == 11) {
            d = s.GetDimension(1);
            t = s.GetDimension(2);
        } else {
            return;
        }
        AddPolygon({XY(-3 * d, d / 2), XY(3 * d, d / 2), XY(3 * d, -d / 2), XY(-3 * d, -d / 2)});
        AddSegment(*this, XY(-3 * d, d / 2), XY(3 * d, d / 2));
        AddSegment(*this, XY(3 * d, -d / 2), XY(-3 * d, -d / 2));
        AddSegment(*this, XY(-3 * d, d / 2), XY(-3 * d, -d / 2));
        AddSegment(*this, XY(3 * d, d / 2), XY(3 * d, -d / 2));
        for (double y : {d / 2 - t, -d / 2 + t}) {
            if (shape == 4)
                AddSegment(*this, XY(-3 * d, y), XY(3 * d, y));
            else
                AddDashed(*this, XY(-3 * d, y), XY(3 * d, y));
        }
        AddSketchText(std::to_string(FSecondBar), XY(-2 * d, 0));
        AddSketchText(std::to_string(FFirstBar), XY(2 * d, 0));
        return;
    }
    const TConnexion& conn = *joint.GetConnection(connectionIndex);
    const double h0 = conn.TubeCount() > 0 ? TubeDepth(*conn.GetTube(0)->GetSection()) : 0;
    double d = 0, t = 0;
    if (shape == 11) {
        d = s.GetDimension(1);
        t = s.GetDimension(2);
    } else if (shape == 13) {
        d = s.GetDimension(2);
        t = s.GetDimension(4);
    } else {
        return;
    }
    const std::string text = std::to_string(FFirstBar);
    if (FTubeOrientation == 2 || FTubeOrientation == 3) {
        const double sg = FTubeOrientation == 2 ? 1 : -1;
        const TDoubleXY p1 = XY(-d / 2, sg * h0 / 2), p2 = XY(-d / 2, sg * (h0 / 2 + 2 * d));
        const TDoubleXY p3 = XY(d / 2, sg * (h0 / 2 + 2 * d)), p4 = XY(d / 2, sg * h0 / 2);
        AddPolygon({p1, p2, p3, p4});
        AddSegment(*this, p1, p2);
        AddSegment(*this, p3, p4);
        AddSegment(*this, p1, p4);
        AddSegment(*this, p2, p3);
        AddDashed(*this, XY(-d / 2 + t, sg * h0 / 2), XY(-d / 2 + t, sg * (h0 / 2 + 2 * d)));
        AddDashed(*this, XY(d / 2 - t, sg * h0 / 2), XY(d / 2 - t, sg * (h0 / 2 + 2 * d)));
        AddSketchText(text, XY(0, sg * (h0 / 2 + 1.5 * d)));
        return;
    }
    if (FTubeOrientation < 4 || FTubeOrientation > 7)
        return;
    const int o = FTubeOrientation;
    const double psi = o == 4 ? FAngle1 : o == 5 ? kPi - FAngle1 : o == 6 ? -FAngle1 : FAngle1 + kPi;
    const double c = std::cos(psi), sn = std::sin(psi), tn = std::tan(psi);
    // A brace along the chord (or square to it with an inclined code) has no face crossing: nothing to draw.
    if (std::fabs(sn) < 1e-12 || std::fabs(tn) < 1e-12 || std::fabs(c) < 1e-12)
        return;
    const double w = (o == 4 || o == 5) ? h0 / 2 : -h0 / 2;
    const double v = (o == 4 || o == 6) ? h0 / (2 * tn) : -h0 / (2 * tn);
    const int type = joint.GetNodeType();
    const bool clipped = (o == 4 || o == 5) && (type == 107 || type == 110 || type == 111);
    if (!clipped) {
        TDoubleXY p1 = XY(v - d / (2 * sn), w), p4 = XY(v + d / (2 * sn), w), p2, p3, normal, at;
        switch (o) {
        case 4:
            p2 = XY(v + 2 * d * c - (d / 2) * sn, w + 2 * d * sn + (d / 2) * c);
            p3 = XY(v + 2 * d * c + (d / 2) * sn, w + 2 * d * sn - (d / 2) * c);
            normal = XY(sn, -c);
            at = XY(v + 1.5 * d * c, w + 1.5 * d * sn);
            break;
        case 5:
            p2 = XY(p1.X - 2 * d * c, w + 2 * d * sn);
            p3 = XY(p2.X + d * sn, p2.Y + d * c);
            normal = XY(sn, c);
            at = XY(v - 1.5 * d * c, w + 1.5 * d * sn);
            break;
        case 6:
            p2 = XY(v + 2 * d * c - (d / 2) * sn, w - 2 * d * sn - (d / 2) * c);
            p3 = XY(v + 2 * d * c + (d / 2) * sn, w - 2 * d * sn + (d / 2) * c);
            normal = XY(sn, c);
            at = XY(v + 1.5 * d * c, w - 1.5 * d * sn);
            break;
        default:
            p2 = XY(p1.X - 2 * d * c, w - 2 * d * sn);
            p3 = XY(p2.X + d * sn, p2.Y - d * c);
            normal = XY(sn, -c);
            at = XY(v - 1.5 * d * c, w - 1.5 * d * sn);
            break;
        }
        AddPolygon({p1, p2, p3, p4});
        AddSegment(*this, p1, p2);
        AddSegment(*this, p3, p4);
        AddSegment(*this, p1, p4);
        AddSegment(*this, p2, p3);
        AddDashed(*this, XY(p1.X + t / sn, w), XY(p2.X + t * normal.X, p2.Y + t * normal.Y));
        AddDashed(*this, XY(p4.X - t / sn, w), XY(p3.X - t * normal.X, p3.Y - t * normal.Y));
        AddSketchText(text, at);
        return;
    }
    // Cut off at the faces of the other brace centred on the node.
    const int other = type == 107 ? 1 : 2;
    const double d2 = conn.TubeCount() > other ? TubeDepth(*conn.GetTube(other)->GetSection()) : 0;
    const double sideSign = o == 4 ? 1 : -1;
    auto corners = [&](double half, TDoubleXY& p1, TDoubleXY& p5, TDoubleXY& p4) {
        p1 = XY(v + sideSign * half / sn, w);
        p5 = XY(v - sideSign * half / sn, w);
        const bool cut = o == 4 ? d2 / 2 > p5.X : !(-d2 / 2 >= p5.X);
        if (cut) {
            p4 = XY(sideSign * d2 / 2, half / c + tn * d2 / 2);
            p5 = XY(sideSign * d2 / 2, h0 / 2);
        } else {
            p4 = p5;
        }
    };
    TDoubleXY p1, p5, p4;
    corners(d / 2, p1, p5, p4);
    const TDoubleXY p2 = XY(p1.X + sideSign * 2 * d * c, w + 2 * d * sn);
    const TDoubleXY p3 = XY(p2.X - sideSign * d * sn, p2.Y + d * c);
    AddOutline(*this, {p1, p2, p3, p4, p5});
    TDoubleXY q1, q5, q4;
    corners(d / 2 - t, q1, q5, q4);
    const TDoubleXY m = o == 4 ? XY(-sn, c) : XY(sn, c);
    AddDashed(*this, q1, XY(p2.X + t * m.X, p2.Y + t * m.Y));
    AddDashed(*this, XY(p3.X - t * m.X, p3.Y - t * m.Y), q4);
    AddSketchText(text, XY(v + sideSign * 1.5 * d * c, w + 1.5 * d * sn));
}

} // namespace veltrik
