#include "base/FormatText.h"

namespace veltrik {

std::string FormatText(const std::string& Format, const std::string& Arg)
{
    std::string out;
    out.reserve(Format.size() + Arg.size());
    bool argUsed = false;
    for (size_t i = 0; i < Format.size(); ++i) {
        const bool directive = Format[i] == '%' && i + 1 < Format.size();
        if (directive && Format[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (directive && Format[i + 1] == 's' && !argUsed) {
            out += Arg;
            argUsed = true;
            ++i;
        } else {
            out += Format[i];
        }
    }
    return out;
}

} // namespace veltrik
