#pragma once
// The labels that name the listed checks in the result dialogs and the report (CheckKindLabels of the
// shared display state), for steel or timber bars, section or stability checks.

namespace veltrik {

// Steel section: labels 1..11 (texts 413/11..21, some formatted with the axis names), 9 and 10 from 413/30
// and 413/31. Steel stability: labels 1..5 (414/1..5). Timber section: labels 1..7 (415/11..17, label 3 from
// 415/30). Timber stability: labels 1 and 2 (416/11, 416/12). Labels not named stay as they were.
void BuildCheckKindLabels(bool Steel, bool Section);

} // namespace veltrik
