#include "exchange/ImportDefaults.h"

#include "model/NationalCodeDefaults.h"

namespace veltrik {

std::string UsualSteelGradeName()
{
    std::string name = SteelGradeTable[0].GetName();
    if (const size_t blank = name.find(' '); blank != std::string::npos)
        name.resize(blank);
    return name.empty() ? std::string("S235") : name;
}

} // namespace veltrik
