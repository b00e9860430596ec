#pragma once
// The progress of a printed report: drawings and lists done against their totals, shown by the progress
// window while the report is made.

#include <cstdint>
#include <string>

namespace veltrik {

// The bar position 0..100 for the counts: Round(done / total × 100), 100 when both totals are 0; counts
// past their totals keep the bar full.
int32_t ReportProgressPosition(int32_t GraphicsDone, int32_t ListsDone, int32_t GraphicsTotal, int32_t ListsTotal);
// "done / total".
std::string ReportProgressCount(int32_t Done, int32_t Total);

class IReportProgress {
public:
    virtual ~IReportProgress() = default;
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
    virtual void SetProgress(int32_t GraphicsDone, int32_t ListsDone, int32_t GraphicsTotal, int32_t ListsTotal) = 0;
};

} // namespace veltrik
