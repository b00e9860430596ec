#include "codes/PrintCM66Family.h"

#include <cmath>
#include <cstdio>

#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/TCheckNorm.h"

namespace veltrik {

std::string TPrintCM66FamilyNorm::Axis(bool Y)
{
    return LocalAxisName(Y ? 1 : 2);
}

void TPrintCM66FamilyNorm::Marked(TSep Move, const std::string& Text)
{
    Separator(Move);
    char style = 'n';
    size_t at = 0;
    while (at <= Text.size()) {
        const size_t dollar = Text.find('$', at);
        const std::string piece = Text.substr(at, dollar == std::string::npos ? std::string::npos : dollar - at);
        if (!piece.empty()) {
            switch (style) {
            case 'u': WriteSubscript(piece); break;
            case 's': WriteSuperscript(piece); break;
            case 'G': WriteGreek(piece); break;
            case 'g': WriteGreekSubscript(piece); break;
            case 'S': WriteGreekSuperscript(piece); break;
            default: WriteText(piece); break;
            }
        }
        if (dollar == std::string::npos || dollar + 1 >= Text.size())
            break;
        style = Text[dollar + 1];
        at = dollar + 2;
    }
}

void TPrintCM66FamilyNorm::Quantity(TSep Move, const std::string& Text, int Code, double V)
{
    Marked(Move, Text);
    WriteText(FormatQuantity(Code, true, V));
}

void TPrintCM66FamilyNorm::Plain(TSep Move, const std::string& Text, double V)
{
    Marked(Move, Text);
    WriteText(FormatQuantity(kCMPlain, false, V));
}

void TPrintCM66FamilyNorm::Fixed2(TSep Move, const std::string& Text, double V)
{
    Marked(Move, Text);
    WriteText(FormatFixed(V, 2));
}

void TPrintCM66FamilyNorm::Percentage(int Check)
{
    GoToColumn(LeftMargin + ValueColumn);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", static_cast<int>(UnitTable[0].Decimals), Norm->GoverningRatio[Check] * 100);
    WriteBold(buffer);
}

void TPrintCM66FamilyNorm::PositionLine(int Check, uint8_t Position)
{
    BlankLine();
    WriteText(NoteText(54) + Norm->GoverningPositionCaption(Check, Position));
}

bool TPrintCM66FamilyNorm::Start(int Check, const std::string& Title, bool TitleAfterTest, int MinusOneText,
                                 uint8_t Position)
{
    const double G = Norm->GoverningRatio[Check];
    if (!TitleAfterTest)
        WriteBold(Title);
    if (G == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return false;
    }
    if (TitleAfterTest)
        WriteBold(Title);
    if (MinusOneText != 0 && G == NoSuchCheck) {
        BlankLine();
        WriteText(NoteText(MinusOneText));
        return false;
    }
    Percentage(Check);
    PositionLine(Check, Position);
    return true;
}

bool TPrintCM66FamilyNorm::AxialNote(bool Tension, const TCM66Governing<4>& g, int WrongSignText)
{
    const int check = Tension ? 0 : 1;
    if (Norm->GoverningRatio[check] == NotComputable) {
        BlankLine();
        WriteText(NoteText(52));
        return true;
    }
    WriteBold(NoteText(Tension ? 53 : 56));
    const double N = g.V[3];
    if (Tension ? N <= 0 : N >= 0) {
        BlankLine();
        WriteText(NoteText(WrongSignText));
        return true;
    }
    Percentage(check);
    PositionLine(check, g.Position);
    Quantity(sBL, "N= ", kCMForce, N);
    Quantity(sBL, "N$up$n= A$ueff$n . $Gs$ue$n = ", kCMForce, g.V[0]);
    Quantity(sBL, "A$ueff$n= ", kCMArea, g.V[1]);
    Quantity(sNL, "$Gs$ue$n = ", kCMStress, g.V[2]);
    return true;
}

bool TPrintCM66FamilyNorm::ShearNote(bool OfVy, const TCM66Governing<4>& g, const std::string& Resistance)
{
    const std::string title =
        OfVy ? NoteTextFormat(59, UpperCase(Axis(true))) : NoteTextFormat(60, UpperCase(Axis(false)));
    if (!Start(OfVy ? 4 : 5, title, true, 0, g.Position))
        return true;
    Quantity(sBL, "V= ", kCMForce, std::fabs(g.V[3]));
    Quantity(sBL, Resistance, kCMForce, g.V[0]);
    Quantity(sBL, "A$up$n = ", kCMArea, g.V[1]);
    Quantity(sNL, "$Gs$ue$n= ", kCMStress, g.V[2]);
    return true;
}

std::vector<TSummaryRow> TPrintCM66FamilyNorm::FamilyStrengthRows()
{
    const std::string Y = UpperCase(Axis(true)), Z = UpperCase(Axis(false));
    return {{0, NoteText(53)},
            {1, NoteText(56)},
            {2, NoteTextFormat(98, Y)},
            {3, NoteTextFormat(99, Z)},
            {5, NoteTextFormat(100, Z)},
            {4, NoteTextFormat(101, Y)},
            {9, NoteText(132), false},
            {10, NoteText(133), false}};
}

} // namespace veltrik
