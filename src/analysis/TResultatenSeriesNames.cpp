// The list of series names the result views offer, from the results and the live combinations.
#include "analysis/TResultaten.h"

#include <charconv>

#include "base/MainWindowLink.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"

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
    const TCombinaties* combinations = CurrentCombinaties.get();
    if (!Dynamic) {
        const int32_t count = combinations ? combinations->Count() : 0;
        for (int32_t i = 1; i <= count; ++i) {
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
    const int32_t vectors = combinations ? combinations->VectorCount() : 0;
    for (int32_t i = 1; i <= vectors; ++i) {
        const TResultatenReeks* series = FDynamicResults->GetSeries(i, true);
        if (!series)
            break;
        AnalyseModel->AddSeriesName(series->GetName() + " - " + FrequencyText(FDynamicResults->GetFrequency(i)));
    }
    const int32_t dynamics = combinations ? combinations->DynamicCount() : 0;
    for (int32_t i = 1; i <= dynamics; ++i) {
        const TCombinatie* combination = combinations->GetDynamic(i);
        if (combination && combination->Kind == ckDynamic)
            AnalyseModel->AddSeriesName(combination->Name);
    }
}

} // namespace veltrik
