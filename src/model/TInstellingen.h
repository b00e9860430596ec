#pragma once
// The display, input and output settings that travel with the structure (model file and preferences
// file), with the two axis conventions and the connection preferences.

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "model/AxisConventions.h"
#include "model/TConnectionPreference.h"

namespace veltrik {

class BlockFile;

class TInstellingen {
public:
    TInstellingen();
    TInstellingen(const TInstellingen&) = delete;

    void Defaults();
    // Copies everything but LegacyFlags, LegacyOption and ResultTableMode.
    void Assign(const TInstellingen& other);

    // Per-view flags (views 1..3): another view number shows message 200; the getter then gives 1 and
    // the setter changes nothing.
    uint8_t GetBarAxesShown(int view) const;
    void SetBarAxesShown(int view, uint8_t value);
    uint8_t GetLocalAxesShown(int view) const;
    void SetLocalAxesShown(int view, uint8_t value);
    uint8_t GetNodeNamesShown(int view) const;
    void SetNodeNamesShown(int view, uint8_t value);

    // Switching rendering redraws the current view in the mode of the workflow step and enables the
    // editing controls only while rendering is off.
    void SetRenderedView(uint8_t value);
    uint8_t GetRenderedView() const { return RenderedView; }
    // n = 1..3: that view's flag; otherwise the general flag.
    uint8_t GetBlackBackground(int n) const;
    // n = 1..3: that view's flag; otherwise rendering goes off and the general and all view flags are set.
    void SetBlackBackground(int n, uint8_t value);
    // Kind 1: snapping to objects, not while rendering; other kinds: snapping to objects.
    bool SnapActive(int kind) const;
    bool WindowShown(int n) const { return n >= 0 && n <= 255 && ShownWindows.test(static_cast<size_t>(n)); }
    void MarkOptimised() { Optimised = 1; }
    // The three views follow each other's viewing direction: the settings block stores this as
    // SamePerspectiveAllViews.
    bool ViewsCoupled() const { return SamePerspectiveAllViews != 0; }

    TLokaleAs& LokaleAs() { return LocalAxes; }
    TGlobaleAs& GlobaleAs() { return GlobalAxes; }
    TConnectionPreference& ConnectionPreference();

    // The settings block. Full is cleared only by the export to the older single-structure format.
    void WriteToFile(BlockFile& F, int32_t version, bool full) const;
    void ReadFromFile(BlockFile& F, int32_t version);

    std::string SavedFileName;
    uint8_t DrawHiddenLines = 1;
    uint8_t BarAxesShown[3] = {1, 1, 1};
    uint8_t LocalAxesShown[3] = {0, 0, 0};
    uint8_t DragEnabled = 1;
    uint8_t BarsOnlyBetweenNodes = 0;
    uint8_t SaveResults = 1;
    uint8_t BlackBackground = 0;
    uint8_t BlackBackgroundView[3] = {0, 0, 0};
    uint8_t ShowCursorDistances = 0;
    uint8_t KeepLoadGroupPairs = 0;
    uint8_t EditOption = 1;
    uint8_t InfoAlongBarSlope = 0;
    TLokaleAs LocalAxes;
    TGlobaleAs GlobalAxes;
    uint8_t Optimised = 0;
    std::bitset<256> ShownWindows;
    uint8_t WorkOnActiveGrid = 0;
    int32_t ArrowStyle = 1;
    uint8_t SnapToObjects = 1;
    int32_t SnapDistance = 10;
    int32_t GridColumnMode = 1;
    uint8_t NodeNamesShown[3] = {0, 0, 0};
    uint8_t LegacyFlags[3] = {0, 0, 0};  // undefined in meaning; written as they stand
    uint8_t DrawHiddenPartsDimmed = 1;
    uint8_t ShowNodes = 1;
    uint8_t SamePerspectiveAllViews = 0;
    int32_t SectionHeight = 75;
    int32_t BuildingType = 1;
    uint8_t LegacyOption = 1;
    int32_t ResultTableMode = 1;
    int32_t SpareInteger = 60;
    double MinBarLength = 0.001;
    double MinNodeDistance = 0.01;

private:
    // Member-wise copy for Assign; the one settings object of the run is never copied from outside.
    TInstellingen& operator=(const TInstellingen&) = default;

    uint8_t RenderedView = 0;
    TConnectionPreference FConnectionPreference;
};

// The one settings object of the run; created by the structure model's start-up, reset by tests.
extern std::unique_ptr<TInstellingen> Instellingen;

}  // namespace veltrik
