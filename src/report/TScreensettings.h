#pragma once
// Everything that decides how one structure is shown, kept per structure window while another structure
// is live: the view state of the structure views, the plot options, a copy of the settings object, copies
// of the two analysis models, and the mark-up text lines the window shows in its message memo. The project
// file stores the text lines and the sizing draw-option set of every window.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ModelBlockSettings.h"
#include "model/TPlotOptions.h"

namespace veltrik {

class BlockFile;
class TAnalyseModel;
class TInstellingen;
struct TBarRecord;

// The 17 values of a draw-option set: the third view's 13 display flags, the 40th display-option byte,
// and the third view's node-names, bar-axes and local-axes flags.
using TDrawOptionSet = std::array<uint8_t, 17>;
// The set used for ordinary drawings and the one used for member-sizing drawings.
extern TDrawOptionSet NormalDrawOptions;
extern TDrawOptionSet SizingDrawOptions;

// Something that shows lines of text (the structure window's message memo).
class IMessageMemo {
public:
    virtual ~IMessageMemo() = default;
    virtual void ClearLines() = 0;
    virtual void AddLine(const std::string& text) = 0;
    virtual void SetCaretToStart() = 0;
};

class TScreensettings {
public:
    TScreensettings();
    ~TScreensettings();
    TScreensettings(const TScreensettings&) = delete;
    TScreensettings& operator=(const TScreensettings&) = delete;

    void Reset();
    // Copies Source except the two draw-option sets; the models are pointed at BarTable's bars.
    void Assign(const TScreensettings& Source, TBarRecord* const* BarTable, int32_t BarCount);
    // Takes the live view state and settings (unless SkipView) and the live analysis models (unless
    // SkipModels).
    void SaveFromGlobals(TBarRecord* const* BarTable, int32_t BarCount, bool SkipModels, bool SkipView);
    // Puts everything back into the live globals.
    void RestoreToGlobals(TBarRecord* const* BarTable, int32_t BarCount);

    TInstellingen& GetSettings();
    int32_t GetProjectionType() const;
    TAnalyseModel& GetModel();
    TAnalyseModel& GetUndoModel();

    void SetDisplayOptions(const uint8_t (&Options)[40], const TInstellingen& Source, int32_t LoadLimit,
                           int32_t ReactionLimit);
    void SetPlotSettings(const TPlotOptions& Settings, int32_t Value);
    void SetGrid(bool GridOn, bool GridFlag, double StepX, double StepY, double StepZ);
    void SetAxesShown(bool Value);
    void CopyGeneralSettings(const TInstellingen& Source);

    // Mark-up text lines; Index is 1-based.
    int32_t LineCount() const;
    std::string GetLine(int32_t Index) const;
    void SetLine(int32_t Index, const std::string& Text);
    void SetLineCount(int32_t Count);
    void FillMemo(IMessageMemo& Memo) const;
    void ShowMessageLine(const std::string& Text, IMessageMemo* Memo);
    void RestoreMessageLines(IMessageMemo* Memo);
    static std::string ExpandMarkup(const std::string& Line);

    // The window block of the project file: version 100, the lines, the 17 bytes of the sizing set.
    void WriteToFile(BlockFile& F) const;
    void ReadFromFile(BlockFile& F);

    const TDrawOptionSet& GetSizingDrawSet() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

void ApplySizingDrawOptions();
void RestoreDrawOptions();
void SaveNormalDrawOptions();
// The 17-character value text of a unit tag ("$", low word, high word, in upper-case hexadecimal).
std::string EncodeMarkupValue(double Value);
double DecodeMarkupValue(const std::string& Text);

} // namespace veltrik
