#include "assistants/TrussGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assistants/AssistantSettings.h"
#include "assistants/TAusgabeDC.h"

namespace veltrik {

namespace {

enum TTrussSection : int32_t { kTopChord = 1, kBottomChord = 2, kDiagonal = 3, kVertical = 4 };
constexpr int32_t kNoGroup = -1;
constexpr int32_t kHingeStart = 1, kHingeEnd = 2, kHingeBoth = 3;
// A trapezoid whose ends are lower than this (metres) has no end verticals to speak of: it is built as a
// saddle truss for that run.
constexpr float kLowestOuterHeight = 0.001f;
// Nodes closer than this (metres) are one place: a bar between them has no length.
constexpr double kCoincident = 1e-5;

// Node numbers by station: top chord T, bottom chord b, and the K truss's mid-vertical nodes m (0: none).
struct TTrussNodes {
    std::vector<int32_t> T, b, m;
};

class TTrussBuilder {
public:
    TTrussBuilder(const TTrusswizInputs& In, TSystem& System) : In(In), S(System), N(In.PanelCount) {}

    void Build(float L, float he, float hm)
    {
        Shape = In.Shape;
        if (Shape == tsTrapezoid && he < kLowestOuterHeight) {
            Shape = tsSaddle;
            he = 0;
        }
        const bool saddle = Shape == tsSaddle, mono = Shape == tsMonoPitch;
        WithVerticals = In.WithVerticals != 0;
        Nodes.T.assign(static_cast<size_t>(N) + 1, 0);
        Nodes.b.assign(static_cast<size_t>(N) + 1, 0);
        Nodes.m.assign(static_cast<size_t>(N) + 1, 0);
        X.resize(static_cast<size_t>(N) + 1);
        Top.resize(static_cast<size_t>(N) + 1);
        const float h0 = saddle ? 0.0f : he;
        for (int32_t k = 0; k <= N; ++k) {
            X[k] = static_cast<float>(static_cast<double>(k) * L / N);
            const double f = std::min(k, N - k) / (N / 2.0);
            if (Shape == tsParallel)
                Top[k] = he;
            else if (mono)
                Top[k] = static_cast<float>(static_cast<double>(hm) * k / N);
            else
                Top[k] = static_cast<float>(h0 + (static_cast<double>(hm) - h0) * f);
        }
        for (int32_t k = 0; k <= N; ++k)
            Nodes.T[k] = AddNode(X[k], Top[k]);
        const int32_t firstBottom = saddle || mono ? 1 : 0;
        const int32_t lastBottom = saddle ? N - 1 : N;
        for (int32_t k = firstBottom; k <= lastBottom; ++k)
            Nodes.b[k] = AddNode(X[k], 0);
        // The roof shapes close on the top chord's ends.
        if (saddle || mono)
            Nodes.b[0] = Nodes.T[0];
        if (saddle)
            Nodes.b[N] = Nodes.T[N];

        TopChord();
        BottomChord();
        Verticals(saddle ? 1 : mono ? 1 : 0, saddle ? N - 1 : N);
        Diagonals(saddle || mono ? 2 : 1, saddle ? N - 1 : N);
        S.AddSupport(Nodes.b[0], In.LeftSupportKind);
        S.AddSupport(Nodes.b[N], In.RightSupportKind);
    }

private:
    int32_t AddNode(float x, float y)
    {
        const auto nr = static_cast<int32_t>(S.Nodes.size()) + 1;
        S.AddNode(nr, x, y);
        return nr;
    }
    void AddBar(int32_t a, int32_t e, int32_t Section, int32_t Hinges)
    {
        S.AddBar(static_cast<int32_t>(S.Bars.size()) + 1, a, e, Section, kNoGroup).SetHingeCode(Hinges);
    }
    // Without inner verticals a chord node that no diagonal reaches holds the chord on: no hinge there.
    bool OpenChordNode(int32_t k, bool top) const
    {
        if (WithVerticals)
            return false;
        const bool odd = k % 2 == 1;
        const bool unhinged = top ? odd : !odd;
        return (In.Pattern == tpAlternateRising && unhinged) || (In.Pattern == tpAlternateFalling && !unhinged);
    }

    void TopChord()
    {
        const size_t first = S.Bars.size();
        for (int32_t k = 1; k <= N; ++k) {
            const bool hinged = !(In.TopChordContinuous || k == 1 || OpenChordNode(k, true));
            AddBar(Nodes.T[k - 1], Nodes.T[k], kTopChord, hinged ? kHingeStart : 0);
        }
        if (Shape != tsSaddle)
            return;
        // The eaves of a saddle truss are joints whatever the option.
        S.Bars[first].StartHinge = 1;
        TStab& last = S.Bars[first + static_cast<size_t>(N) - 1];
        last.SetHingeCode(WithVerticals || last.GetHingeCode() != 0 ? kHingeBoth : kHingeEnd);
    }
    void BottomChord()
    {
        for (int32_t k = 1; k <= N; ++k) {
            const bool hinged = !(In.BottomChordContinuous || k == 1 || OpenChordNode(k, false));
            AddBar(Nodes.b[k - 1], Nodes.b[k], kBottomChord, hinged ? kHingeStart : 0);
        }
    }
    void Verticals(int32_t First, int32_t Last)
    {
        for (int32_t k = First; k <= Last; ++k) {
            if (!WithVerticals && k != 0 && k != N)
                continue;
            if (In.Pattern != tpK) {
                AddBar(Nodes.b[k], Nodes.T[k], kVertical, In.VerticalsRigid ? 0 : kHingeBoth);
                continue;
            }
            Nodes.m[k] = AddNode(X[k], Top[k] / 2);
            AddBar(Nodes.b[k], Nodes.m[k], kVertical, kHingeStart);
            AddBar(Nodes.m[k], Nodes.T[k], kVertical, In.VerticalsRigid ? 0 : kHingeEnd);
        }
    }
    void Diagonals(int32_t First, int32_t Last)
    {
        const int32_t H = N / 2;
        const int32_t hinges = In.DiagonalsRigid ? 0 : kHingeBoth;
        for (int32_t k = First; k <= Last; ++k) {
            if (In.Pattern == tpK) {
                if (k <= H) {
                    AddBar(Nodes.m[k - 1], Nodes.T[k], kDiagonal, kHingeBoth);
                    AddBar(Nodes.m[k - 1], Nodes.b[k], kDiagonal, hinges);
                } else {
                    AddBar(Nodes.T[k - 1], Nodes.m[k], kDiagonal, kHingeBoth);
                    AddBar(Nodes.b[k - 1], Nodes.m[k], kDiagonal, hinges);
                }
                continue;
            }
            if (Falling(k, H))
                AddBar(Nodes.T[k - 1], Nodes.b[k], kDiagonal, hinges);
            else
                AddBar(Nodes.b[k - 1], Nodes.T[k], kDiagonal, hinges);
        }
    }
    bool Falling(int32_t k, int32_t H) const
    {
        switch (In.Pattern) {
        case tpFallingRising: return k <= H;
        case tpRisingFalling: return k > H;
        case tpAlternateRising: return k % 2 == 0;
        default: return k % 2 == 1;
        }
    }

    const TTrusswizInputs& In;
    TSystem& S;
    const int32_t N;
    uint8_t Shape = tsParallel;
    bool WithVerticals = true;
    TTrussNodes Nodes;
    std::vector<float> X, Top;
};

bool HasZeroLengthBar(const TSystem& System)
{
    for (const TStab& bar : System.Bars) {
        const TKnoten* a = System.Nodes.FindNode(bar.StartNode);
        const TKnoten* e = System.Nodes.FindNode(bar.EndNode);
        if (a && e && std::hypot(double(e->X) - a->X, double(e->Y) - a->Y) < kCoincident)
            return true;
    }
    return false;
}

} // namespace

TTrusswizInputs& TrusswizInputs()
{
    static TTrusswizInputs inputs;
    return inputs;
}

void ResetTrusswizInputs()
{
    TrusswizInputs() = TTrusswizInputs();
}

void GenerateStructure(TTrusswizInputs& In, int32_t LengthUnit, TSystem& System)
{
    if (In.PanelCount <= 0)
        return;
    System = TSystem();
    LengthUnitFactor(LengthUnit, In.LengthFactor);
    TTrussBuilder(In, System).Build(LengthInMetres(In.Length, In.LengthFactor), LengthInMetres(In.OuterHeight, In.LengthFactor),
                                    LengthInMetres(In.MiddleHeight, In.LengthFactor));
    // Sections go to the file only when every slot holds one; the bars carry their numbers in any case.
    if (std::all_of(In.Sections.begin(), In.Sections.end(), [](const TKvrQuer& q) { return !q.Id.empty(); }))
        for (TKvrQuer& q : In.Sections)
            System.SectionList.push_back(&q);
}

TTrussInput ZeroLengthInput(const TTrusswizInputs& Inputs, int32_t LengthUnit)
{
    TTrusswizInputs in = Inputs;
    TSystem system;
    GenerateStructure(in, LengthUnit, system);
    if (!HasZeroLengthBar(system))
        return TTrussInput::None;
    if (LengthInMetres(in.Length, in.LengthFactor) < kCoincident)
        return TTrussInput::Length;
    // Only the parallel chords stand on the outer height alone; every other shape's zero is its middle.
    return in.Shape == tsParallel ? TTrussInput::OuterHeight : TTrussInput::MiddleHeight;
}

void DrawTrussPattern(TAusgabeDC& Device, ICanvas& Canvas, uint8_t Pattern, bool WithVerticals, int32_t Width,
                      int32_t Height)
{
    constexpr int32_t kPanels = 6;
    constexpr float kMargin = 0.04f;
    TTrusswizInputs in;
    in.PanelCount = kPanels;
    in.Shape = tsParallel;
    in.Pattern = Pattern;
    in.WithVerticals = WithVerticals ? 1 : 0;
    in.Length = 6;
    in.OuterHeight = 1.2f;
    TSystem system;
    GenerateStructure(in, 3, system);
    float maxX, minX, maxY, minY;
    system.GetExtents(maxX, minX, maxY, minY);
    Device.Prepare(Canvas, Width, Height, maxX, maxY, minX, minY, kMargin);
    Canvas.SetPenColor(clBlack);
    Canvas.SetPenWidth(1);
    for (const TStab& bar : system.Bars) {
        const TKnoten* a = system.Nodes.FindNode(bar.StartNode);
        const TKnoten* e = system.Nodes.FindNode(bar.EndNode);
        Device.Line(1, a->X, a->Y);
        Device.Line(2, e->X, e->Y);
    }
}

} // namespace veltrik
