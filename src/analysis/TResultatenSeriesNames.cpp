// The list of series names the result views offer, from the results and the live combinations.
#include "analysis/TResultaten.h"

#include <charconv>

#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenReeks.h"
#include "base/MainWindowLink.h"
#include "model/MultiModalDesignSpectrum.h"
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

// "%.3f s", with a decimal point whatever the locale.
std::string PeriodText(double Seconds)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, Seconds, std::chars_format::fixed, 3).ptr;
    return std::string(text, end) + " s";
}

// The entry of mode Index: its name, its period T = 1 / f and its frequency.
std::string ModeLabel(const TResultatenReeks& Series, double Hz)
{
    if (!(Hz > 0.0))
        return Series.GetName();
    return Series.GetName() + " : T = " + PeriodText(1.0 / Hz) + ", " + FrequencyText(Hz);
}

} // namespace

std::vector<std::string> TResultaten::DynamicSeriesLabels() const
{
    std::vector<std::string> labels;
    const TResultatenDynamischeBerekening& dynamic = *FDynamicResults;
    for (int32_t i = 1; i <= dynamic.ModeCount(); ++i)
        if (const TResultatenReeks* s = dynamic.GetModeSeries(i))
            labels.push_back(ModeLabel(*s, dynamic.GetFrequency(i)));
    // After the modes the spectrum run appends one series per multimodal combination: its directions
    // combined by the 100 % / 30 % rule. The per-direction series of the spectrum feed the static
    // combinations; they carry the same name, so the list could not tell them apart, and a direction
    // without mass (the vertical one of a default spectrum, or one out of a plane frame's plane) holds
    // zeros only.
    for (int32_t i = dynamic.ModeCount() + 1; i <= dynamic.Count(); ++i)
        if (const TResultatenReeks* s = dynamic.GetSeries(i, false))
            labels.push_back(s->GetName());
    // Then the envelope of each time history: the run of a dynamic combination, named after it.
    const TDynamischeResultatenReeksen& histories = dynamic.TimeHistoryResults();
    for (int32_t i = 1; i <= histories.Count(); ++i)
        if (const TResultatenReeks* s = histories.GetSeries(i, false))
            labels.push_back(s->GetName());
    return labels;
}

bool TResultaten::ShowDynamicSeriesLabelled(const std::string& Label, bool Probe, bool& Envelope)
{
    TResultatenDynamischeBerekening& dynamic = *FDynamicResults;
    for (int32_t i = 1; i <= dynamic.ModeCount(); ++i) {
        const TResultatenReeks* s = dynamic.GetModeSeries(i);
        if (!s || ModeLabel(*s, dynamic.GetFrequency(i)) != Label)
            continue;
        Envelope = Envelope || dynamic.IsEnvelopeSeries(i);
        if (!Probe)
            dynamic.ShowSeries(i);
        return true;
    }
    // The latest spectrum series of that name counts.
    int32_t index = 0;
    for (int32_t i = dynamic.ModeCount() + 1; i <= dynamic.Count(); ++i)
        if (const TResultatenReeks* s = dynamic.GetSeries(i, false); s && s->GetName() == Label)
            index = i;
    if (index == 0) {
        TDynamischeResultatenReeksen& histories = dynamic.TimeHistoryResults();
        for (int32_t i = 1; i <= histories.Count(); ++i)
            if (const TResultatenReeks* s = histories.GetSeries(i, false); s && s->GetName() == Label) {
                Envelope = Envelope || histories.IsEnvelopeSeries(i);
                if (!Probe)
                    histories.ShowSeries(i);
                return true;
            }
        return false;
    }
    Envelope = Envelope || dynamic.IsEnvelopeSeries(index);
    if (!Probe)
        dynamic.ShowSeries(index);
    return true;
}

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
        // The time integration of a dynamic combination runs without damping: its name says so.
        if (combination && combination->Kind == ckDynamic)
            AnalyseModel->AddSeriesName(combination->Name + UndampedSeriesNameSuffix());
    }
}

} // namespace veltrik
