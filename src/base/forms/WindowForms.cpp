#include "base/forms/WindowForms.h"

namespace veltrik {

std::array<QPointer<QWidget>, 6> WindowForms;

} // namespace veltrik
