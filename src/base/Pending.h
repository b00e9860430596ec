#pragma once
// Marks a seam to a subsystem that is not in this build yet. The mark reports through the message layer
// that the feature is missing; the function then returns the failure value its callers already handle.
// `git grep VELTRIK_PENDING` lists every open seam.

#include <string>

namespace veltrik {
void ReportPending(const char* what, const char* where);
}

#define VELTRIK_PENDING(what) ::veltrik::ReportPending((what), __func__)
