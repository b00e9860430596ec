#include "codes/PrintNBN4033Norm.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/NBN4033Norm.h"

namespace veltrik {


namespace {

constexpr int kTextTitle = 797;
constexpr int kTextNotComputable = 52;
constexpr int kTextPosition = 54;
constexpr int kTextClosedCircle = 798;
constexpr int kTextOpenCircle = 799;
// Text 800 is the caption of the section tools' question: the stiffened circle has a number of its own.
constexpr int kTextStiffenedCircle = 806;
constexpr int kTextClosedOctagon = 801;
constexpr int kTextOpenOctagon = 802;
constexpr int kTextStiffenedOctagon = 803;
constexpr int kTextSecondRing = 804;
constexpr int kTextSummary = 805;
// Quantity kinds (10000 + K).
constexpr int kPlain = 0, kAngle = 3, kMoment = 13, kSize = 30, kModulus = 33, kStress = 41;
constexpr double kNoteClosedAngle = 0.001;
constexpr int kNoteRingOpening = 5;

// Text Number with its one integer argument.
std::string TextWithType(int Number, int Type)
{
    const std::string format = NoteText(Number);
    for (const char* spec : {"%d", "%s"}) {
        const size_t at = format.find(spec);
        if (at != std::string::npos)
            return format.substr(0, at) + std::to_string(Type) + format.substr(at + 2);
    }
    return format;
}

} // namespace

bool TPrintNBN4033Norm::AcceptsNorm() const
{
    return dynamic_cast<const TNBN4033Norm*>(Norm) != nullptr;
}

void TPrintNBN4033Norm::WriteQuantityLine(int K, const std::string& Symbol, const std::string& Subscript,
                                          const std::string& Suffix, double Value)
{
    if (!Symbol.empty())
        WriteText(Symbol);
    if (!Subscript.empty())
        WriteSubscript(Subscript);
    if (!Suffix.empty())
        WriteText(Suffix);
    const QuantityCode code = static_cast<QuantityCode>(kFirstQuantityCode + K);
    std::string text = veltrik::FormatQuantity(code, Value);
    if (K != 0)
        text += " " + UnitTable[K].Label;
    WriteText(text);
}

void TPrintNBN4033Norm::GreekLine(const std::string& Letter, const std::string& Subscript, int K, double Value)
{
    WriteGreek(Letter);
    WriteQuantityLine(K, "", Subscript, " = ", Value);
}

bool TPrintNBN4033Norm::PrintBiaxialBending()
{
    const auto& c = dynamic_cast<const TNBN4033Norm&>(*Norm);
    const double governing = c.GoverningRatio[13];
    WriteBold(NoteText(kTextTitle));
    if (governing == NotComputable) {
        BlankLine();
        WriteText(NoteText(kTextNotComputable));
        return true;
    }
    const TNBN4033Governing& g = c.Records[kNBN4033PoleRecord];
    const auto v = [&g](int k) { return g.V[static_cast<size_t>(k)]; };
    const std::string Y = LocalAxisName(1), Z = LocalAxisName(2);
    const double q = v(nbn4033::pvOpeningAngle);
    const int code = static_cast<int>(std::nearbyint(v(nbn4033::pvPoleCode)));
    const bool closed = std::fabs(q) < kNoteClosedAngle;
    const int kind = code % 10;

    GoToColumn(LeftMargin + ValueColumn);
    char percent[64];
    std::snprintf(percent, sizeof percent, "%.*f%%", static_cast<int>(UnitTable[0].Decimals), governing * 100);
    WriteBold(percent);
    BlankLine();
    WriteText(NoteText(kTextPosition) + c.GoverningPositionCaption(13, g.Position));
    BlankLine();

    WriteQuantityLine(kMoment, "M", Y, " = ", v(ptMy));
    GoToColumn1();
    WriteQuantityLine(kMoment, "M", Z, " = ", v(ptMz));
    GoToColumn3();
    WriteQuantityLine(kMoment, "T", "", " = ", v(nbn4033::pvTorsionMoment));
    BlankLine();

    if (code == 10)
        WriteText(NoteText(closed ? kTextClosedCircle : kTextOpenCircle));
    else if (code >= 11 && code <= 15)
        WriteText(TextWithType(kTextStiffenedCircle, kind));
    else if (code == 20)
        WriteText(NoteText(closed ? kTextClosedOctagon : kTextOpenOctagon));
    else if (code >= 21 && code <= 25)
        WriteText(TextWithType(kTextStiffenedOctagon, kind));
    BlankLine();

    WriteQuantityLine(kSize, "R", "", " = ", v(nbn4033::pvPoleRadius));
    if (closed)
        GoToColumn2();
    else
        GoToColumn1();
    WriteQuantityLine(kSize, "t", "", " = ", v(nbn4033::pvPoleThickness));
    if (!closed) {
        GoToColumn3();
        GreekLine("q", "", kAngle, q);
    }
    NewLine();
    GreekLine("e", "", kPlain, v(nbn4033::pvWallSlenderness));
    GoToColumn1();
    GreekLine("f", "1", kPlain, v(nbn4033::pvBendingFactor));
    GoToColumn3();
    GreekLine("f", "2", kPlain, v(nbn4033::pvTorsionBucklingFactor));
    NewLine();
    WriteQuantityLine(kStress, "f", "y", " = ", v(ptFy));
    GoToColumn1();
    GreekLine("g", "m", kPlain, c.GammaM0);
    GoToColumn3();
    WriteQuantityLine(kStress, "E", "", " = ", c.E);
    NewLine();

    const auto resistances = [&] {
        WriteQuantityLine(kMoment, "M", "u" + Y, " = ", v(nbn4033::pvBendingResistanceY));
        GoToColumn1();
        WriteQuantityLine(kMoment, "M", "u" + Z, " = ", v(nbn4033::pvBendingResistanceZ));
        GoToColumn3();
        WriteQuantityLine(kMoment, "T", "u", " = ", v(nbn4033::pvTorsionResistance));
        NewLine();
    };
    if (closed) {
        WriteQuantityLine(kModulus, "Z", "p", " = ", v(nbn4033::pvClosedModulus));
        NewLine();
        WriteQuantityLine(kMoment, "M", "up", " = ", v(nbn4033::pvBendingResistance));
        GoToColumn2();
        WriteQuantityLine(kMoment, "T", "u", " = ", v(nbn4033::pvTorsionResistance));
        NewLine();
    } else if (kind == 0 || kind == kNoteRingOpening) {
        GreekLine("f", "3", kPlain, v(nbn4033::pvOpeningBendingFactor));
        GoToColumn1();
        GreekLine("f", "4", kPlain, v(nbn4033::pvOpeningTorsionFactor));
        GoToColumn3();
        GreekLine("f", "5", kPlain, v(nbn4033::pvTorsionShapeFactor));
        NewLine();
        WriteQuantityLine(kPlain, "L", "", " = ", v(nbn4033::pvEffectiveLength));
        GoToColumn1();
        WriteQuantityLine(kPlain, "F", "", " = ", v(nbn4033::pvShapeCoefficient));
        GoToColumn3();
        WriteQuantityLine(kPlain, "g", "", " = ", v(nbn4033::pvLocalBucklingFactor));
        NewLine();
        WriteQuantityLine(kModulus, "Z", "pn", " = ", v(nbn4033::pvModulusY));
        GoToColumn1();
        WriteQuantityLine(kModulus, "Z", "p" + Z, " = ", v(nbn4033::pvModulusZ));
        NewLine();
        if (kind == kNoteRingOpening && std::fabs(v(nbn4033::pvRing2Radius) + 1) > kNoteClosedAngle) {
            NewLine();
            WriteText(NoteText(kTextSecondRing));
            NewLine();
            WriteQuantityLine(kSize, "R", "", " = ", v(nbn4033::pvRing2Radius));
            GoToColumn1();
            WriteQuantityLine(kSize, "t", "", " = ", v(nbn4033::pvRing2Thickness));
            GoToColumn3();
            GreekLine("e", "", kPlain, v(nbn4033::pvRing2WallSlenderness));
            NewLine();
            GreekLine("f", "1", kPlain, v(nbn4033::pvRing2BendingFactor));
            GoToColumn1();
            GreekLine("f", "3", kPlain, v(nbn4033::pvRing2OpeningBendingFactor));
            GoToColumn3();
            WriteQuantityLine(kPlain, "g", "", " = ", v(nbn4033::pvRing2LocalBucklingFactor));
            NewLine();
            WriteQuantityLine(kModulus, "Z", "pn", " = ", v(nbn4033::pvRing2ModulusY));
            GoToColumn1();
            WriteQuantityLine(kModulus, "Z", "p" + Z, " = ", v(nbn4033::pvRing2ModulusZ));
            NewLine();
            NewLine();
        }
        resistances();
    } else {
        GreekLine("f", "5", kPlain, v(nbn4033::pvTorsionShapeFactor));
        GoToColumn1();
        GreekLine("f", "6", kPlain, v(nbn4033::pvStiffenedBendingFactor));
        GoToColumn3();
        GreekLine("f", "7", kPlain, v(nbn4033::pvTorsionTableFactor));
        NewLine();
        WriteQuantityLine(kPlain, "L", "", " = ", v(nbn4033::pvEffectiveLength));
        GoToColumn1();
        WriteQuantityLine(kPlain, "A", "e", " = ", v(nbn4033::pvStiffenerArea));
        GoToColumn3();
        WriteQuantityLine(kPlain, "P", "", " = ", v(nbn4033::pvStiffenerFactor));
        NewLine();
        WriteQuantityLine(kSize, "m", "o" + Y, " = ", v(nbn4033::pvOpeningMoY));
        GoToColumn1();
        WriteQuantityLine(kSize, "m", Y, " = ", v(nbn4033::pvOpeningMY));
        NewLine();
        WriteQuantityLine(kSize, "m", "o" + Z, " = ", v(nbn4033::pvOpeningMoZ));
        GoToColumn1();
        WriteQuantityLine(kSize, "m", Z, " = ", v(nbn4033::pvOpeningMZ));
        NewLine();
        WriteQuantityLine(kPlain, "B", Y, " = ", v(nbn4033::pvStiffenerRatioY));
        GoToColumn1();
        WriteQuantityLine(kPlain, "B", Z, " = ", v(nbn4033::pvStiffenerRatioZ));
        NewLine();
        WriteQuantityLine(kModulus, "Z", "pnr", " = ", v(nbn4033::pvStiffenedModulusY));
        GoToColumn1();
        WriteQuantityLine(kModulus, "Z", "p" + Z + "r", " = ", v(nbn4033::pvStiffenedModulusZ));
        NewLine();
        resistances();
    }

    BlankLine();
    if (closed) {
        WriteText("M");
        WriteSubscript("p");
        WriteText(" = sqrt(");
        WriteText("M");
        WriteSubscript(Y);
        WriteText("\xC2\xB2 + M");
        WriteSubscript(Z);
        WriteQuantityLine(kMoment, "", "", "\xC2\xB2) = ", v(nbn4033::pvResultantMoment));
        NewLine();
        WriteText("M");
        WriteSubscript("p");
        WriteText(" / M");
        WriteSubscript("up");
        WriteText(" + T / T");
        WriteSubscript("u");
    } else {
        WriteText("M");
        WriteSubscript(Y);
        WriteText(" / M");
        WriteSubscript("u" + Y);
        WriteText(" + M");
        WriteSubscript(Z);
        WriteText(" / M");
        WriteSubscript("u" + Z);
        WriteText(" + T / T");
        WriteSubscript("u");
    }
    WriteQuantityLine(kPlain, "", "", " = ", governing);
    return true;
}

long double TPrintNBN4033Norm::PrintStrengthSummary()
{
    return WriteSummary({{13, NoteText(kTextSummary)}}, false);
}

} // namespace veltrik
