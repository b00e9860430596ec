#pragma once
// The user's number settings as the system locale gives them (LC_NUMERIC of the environment), whatever
// locale the process itself runs in.

namespace veltrik {

// The locale's decimal separator; '.' when the locale cannot be read or gives none.
char SystemDecimalSeparator();
// The locale's thousands separator; 0 when it gives none.
char SystemThousandsSeparator();

} // namespace veltrik
