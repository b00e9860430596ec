#pragma once
// Holds the extension of the preferences files.

#include <string>

namespace veltrik {

struct TPrefBox {
    std::string Extensie = "prf";
};

} // namespace veltrik
