#pragma once
// Whether a developer maintains the language files on this machine. The windows then rebuild their sections
// of the language files instead of translating themselves. Developers switch it on with the environment
// variable VELTRIK_LANGUAGE_MAINTENANCE=1; a user's program never sees it set.

namespace veltrik {

bool IsDevelopmentEnvironmentRunning();
// Tests force the answer: 1 running, 0 not, -1 back to the environment variable.
void SetDevelopmentEnvironmentRunning(int forced);

} // namespace veltrik
