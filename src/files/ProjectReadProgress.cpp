#include "files/ProjectReadProgress.h"

#include "base/LanguageTable.h"
#include "platform/RunMonitor.h"

namespace veltrik {

namespace {

constexpr int kCaptionText = 660;
constexpr int kLabelText = 661;

int32_t ReadsInProgress = 0;

TProjectReadProgressFactory& Factory()
{
    static TProjectReadProgressFactory factory;
    return factory;
}

std::string TextOr(int number, const std::string& fallback)
{
    std::string text = GetLanguageText(0, number, CurrentLanguage);
    return text.empty() ? fallback : text;
}

} // namespace

TProjectReadProgress::TProjectReadProgress() = default;

bool ProjectReadInProgress()
{
    return ReadsInProgress > 0;
}

TProjectReadScope::TProjectReadScope()
{
    ++ReadsInProgress;
}

TProjectReadScope::~TProjectReadScope()
{
    --ReadsInProgress;
}

std::string FormatStructureCount(const std::string& Pattern, int32_t Index, int32_t Count)
{
    const std::string values[2] = {std::to_string(Index), std::to_string(Count)};
    std::string out;
    int used = 0;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        const bool placeholder =
            Pattern[i] == '%' && i + 1 < Pattern.size() && (Pattern[i + 1] == 's' || Pattern[i + 1] == 'd') && used < 2;
        if (!placeholder) {
            out += Pattern[i];
            continue;
        }
        out += values[used++];
        ++i;
    }
    return out;
}

void TProjectReadProgress::SetLabel(int32_t Index, int32_t Count)
{
    Label = FormatStructureCount(TextOr(kLabelText, "Inlezen structuur %s van %s"), Index, Count);
}

void TProjectReadProgress::Paint()
{
    ++Repaints;
    Repaint();
}

void TProjectReadProgress::Start(int32_t Count)
{
    Caption = TextOr(kCaptionText, Caption);
    Bar1Max = Count;
    Bar1Position = 0;
    SetLabel(0, Count);
    Paint();
}

void TProjectReadProgress::Step(int32_t Index)
{
    Bar1Position = Index - 1;
    SetLabel(Index, Bar1Max);
    Paint();
}

void TProjectReadProgress::SetSubProgress(int32_t Value, const std::string& /*Text*/)
{
    if (Value == -1)
        return;
    Bar2Position = Value;
    Paint();
}

void TProjectReadProgress::PassEvents()
{
    if (BlocksInput())
        RunMonitor().ProcessEvents();
}

void SetProjectReadProgressFactory(TProjectReadProgressFactory NewFactory)
{
    Factory() = std::move(NewFactory);
}

std::unique_ptr<TProjectReadProgress> CreateProjectReadProgress()
{
    if (Factory())
        return Factory()();
    return std::make_unique<TProjectReadProgress>();
}

} // namespace veltrik
