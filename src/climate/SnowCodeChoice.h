#pragma once
// Which snow generator runs on the selected bars: the code follows the national code mode. The choice
// creates the generator, hands it the selected bars in ascending number, traces and checks the frame and
// lets the generator show its dialog; the generator is freed afterwards.

#include <cstdint>
#include <memory>

namespace veltrik {

class TSnowGenerator;

struct TSnowCodeRow {
    const char* RadioName;
    const char* Caption;
    int32_t CodeNumber;
    // Makes the code's generator.
    std::unique_ptr<TSnowGenerator> (*Create)();
};

// The table of the snow codes in the order the choice examines them.
const TSnowCodeRow* SnowCodeRows(int32_t& Count);
// The row the national code mode checks: modes 0 and 3 NBN ENV 1991-2-3, 1 and 4 NEN 6702, 2 EN 1991-1-3;
// any other mode the first row.
int32_t SnowCodeRowForMode(int Mode);

// Runs the code of NationalCodeMode on the bars selected in structure view ViewIndex (0..2). Any failure
// while the generator is made, fed, traced or shown (also no bar selected) shows text 397.
void RunSnowCodeChoice(int ViewIndex);
// The same for the code with number CodeNumber (nothing when no row has it): the codes no national mode
// picks are reached this way.
void RunSnowCode(int32_t CodeNumber, int ViewIndex);

} // namespace veltrik
