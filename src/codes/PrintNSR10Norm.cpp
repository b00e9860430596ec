#include "codes/PrintNSR10Norm.h"

#include <cstdio>
#include <iterator>

#include "codes/NSR10Norm.h"

namespace veltrik {

namespace {

// Title F numbers the adopted equations by its own sections: chapter F of the standard is F.2.6, chapter
// G F.2.7, chapter H F.2.8. The single-angle lateral-torsional forms (F10-2, F10-3) keep their numbers.
struct TNSR10Clause {
    const char* Equation;
    const char* Clause;
};
constexpr TNSR10Clause kNSR10Clauses[] = {
    {"F2-1", "F.2.6.2-1"},   {"F2-2", "F.2.6.2-2"},   {"F2-3", "F.2.6.2-3"},   {"F2-4", "F.2.6.2-4"},
    {"F3-1", "F.2.6.3-1"},   {"F3-2", "F.2.6.3-2"},   {"F4-1", "F.2.6.4-1"},   {"F4-2", "F.2.6.4-2"},
    {"F4-3", "F.2.6.4-3"},   {"F4-5", "F.2.6.4-5"},   {"F4-13", "F.2.6.4-13"}, {"F4-14", "F.2.6.4-14"},
    {"F5-1", "F.2.6.5-1"},   {"F5-2", "F.2.6.5-2"},   {"F5-3", "F.2.6.5-3"},   {"F5-4", "F.2.6.5-4"},
    {"F5-7", "F.2.6.5-7"},   {"F5-8", "F.2.6.5-8"},   {"F5-9", "F.2.6.5-9"},   {"F6-1", "F.2.6.6-1"},
    {"F6-2", "F.2.6.6-2"},   {"F6-3", "F.2.6.6-3"},   {"F6-4", "F.2.6.6-4"},   {"F7-1", "F.2.6.7-1"},
    {"F7-2", "F.2.6.7-2"},   {"F7-3", "F.2.6.7-3"},   {"F7-5", "F.2.6.7-5"},   {"F8-1", "F.2.6.8-1"},
    {"F8-2", "F.2.6.8-2"},   {"F8-3", "F.2.6.8-3"},   {"F8-4", "F.2.6.8-4"},   {"F9-1", "F.2.6.9-1"},
    {"F9-4", "F.2.6.9-4"},   {"F9-6", "F.2.6.9-6"},   {"F10-1", "F.2.6.10-1"}, {"F10-7", "F.2.6.10-7"},
    {"F10-8", "F.2.6.10-8"}, {"F10-9", "F.2.6.10-9"}, {"F11-1", "F.2.6.11-1"}, {"F11-2", "F.2.6.11-2"},
    {"F11-3", "F.2.6.11-3"}, {"F11-4", "F.2.6.11-4"}, {"G2-1", "F.2.7.2-1"},   {"G6-1", "F.2.7.6-1"},
    {"H3-1", "F.2.8.3-1"},
};

} // namespace

std::string NSR10ClauseOf(const std::string& Equation)
{
    for (const TNSR10Clause& c : kNSR10Clauses)
        if (Equation == c.Equation)
            return c.Clause;
    return Equation;
}

bool TPrintNSR10Norm::AcceptsNorm() const
{
    return Norm && IsNSR10Norm(*Norm);
}

std::string TPrintNSR10Norm::ShearFactorText(bool AlongY, int Shape) const
{
    return AlongY && Shape == 1 ? "0,60 * F" : "0,6 * F";
}

} // namespace veltrik
