#include "codes/LocalAxisNames.h"

#include <cctype>

#include "model/TInstellingen.h"

namespace veltrik {

std::string LocalAxisName(int Axis)
{
    if (!Instellingen)
        return Axis == 0 ? "x" : Axis == 1 ? "y" : "z";
    TLokaleAs& a = Instellingen->LokaleAs();
    return Axis == 0 ? a.XName() : Axis == 1 ? a.YName() : a.ZName();
}

std::string UpperCase(std::string Text)
{
    for (char& c : Text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Text;
}

} // namespace veltrik
