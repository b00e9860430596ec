// The list of series names the result views offer.
#include "analysis/TResultaten.h"

#include <charconv>

#include "base/MainWindowLink.h"
#include "model/TAnalyseModel.h"

namespace veltrik {

namespace {

// "%.3f Hz", with a decimal point whatever the locale.
std::string FrequencyText(double Hz)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, Hz, std::chars_format::fixed, 3).ptr;
    return std::string(text, end) + " Hz";
}

} // namespace

void TResultaten::FillSeriesNameList(bool Dynamic)
{
    MainWindowLink().FillResultSeriesCombo();
    if (!AnalyseModel)
        return;
    AnalyseModel->ClearSeriesNames();
    if (!Dynamic) {
        for (int32_t i = 1; i <= FCombinationResults->Count(); ++i) {
            const TResultatenReeks* series = FCombinationResults->GetSeries(i, false);
            if (!series)
                break;
            AnalyseModel->AddSeriesName(series->GetName());
        }
        for (int32_t i = 1; i <= FLimitStateResults->Count(); ++i) {
            const TResultatenReeks* series = FLimitStateResults->GetSeries(i, false);
            if (!series)
                break;
            AnalyseModel->InsertSeriesName(i, series->GetName());
        }
        return;
    }
    for (int32_t i = 1; i <= FDynamicResults->ModeCount(); ++i) {
        const TResultatenReeks* series = FDynamicResults->GetSeries(i, true);
        if (!series)
            break;
        AnalyseModel->AddSeriesName(series->GetName() + " - " + FrequencyText(FDynamicResults->GetFrequency(i)));
    }
}

} // namespace veltrik
