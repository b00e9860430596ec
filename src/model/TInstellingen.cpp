#include "model/TInstellingen.h"

#include <cstring>

#include "base/BlockFile.h"
#include "base/MainWindowLink.h"
#include "model/NumberOutOfRange.h"

namespace veltrik {

std::unique_ptr<TInstellingen> Instellingen;

namespace {

bool CheckView(int view)
{
    if (view >= 1 && view <= 3)
        return true;
    ShowNumberOutOfRange();
    return false;
}

uint8_t ReadByte(BlockFile& F)
{
    uint8_t b = 0;
    ReadByteFromFile(F, b);
    return b;
}

int32_t ReadInt(BlockFile& F)
{
    int32_t i = 0;
    ReadIntegerFromFile(F, i);
    return i;
}

}  // namespace

TInstellingen::TInstellingen()
{
    Defaults();
    for (int w = 1; w <= 5; ++w)
        ShownWindows.set(w);
    Optimised = 0;
}

void TInstellingen::Defaults()
{
    SavedFileName.clear();
    DrawHiddenLines = 1;
    for (int v = 0; v < 3; ++v) {
        BarAxesShown[v] = 1;
        LocalAxesShown[v] = 0;
        NodeNamesShown[v] = 0;
    }
    RenderedView = 0;
    DragEnabled = 1;
    BarsOnlyBetweenNodes = 0;
    SaveResults = 1;
    BlackBackground = 0;
    std::memset(BlackBackgroundView, BlackBackground, sizeof(BlackBackgroundView));
    ShowCursorDistances = 0;
    KeepLoadGroupPairs = 0;
    EditOption = 1;
    InfoAlongBarSlope = 0;
    LocalAxes.Defaults();
    GlobalAxes.Defaults();
    WorkOnActiveGrid = 0;
    ArrowStyle = 1;
    SnapToObjects = 1;
    SnapDistance = 10;
    GridColumnMode = 1;
    DrawHiddenPartsDimmed = 1;
    ShowNodes = 1;
    SamePerspectiveAllViews = 0;
    SectionHeight = 75;
    BuildingType = 1;
    LegacyOption = 1;
    ResultTableMode = 1;
    SpareInteger = 60;
    MinBarLength = 0.001;
    MinNodeDistance = 0.01;
}

void TInstellingen::Assign(const TInstellingen& other)
{
    if (this == &other)
        return;
    // Everything but the legacy fields and the result-table mode, which stay this object's own.
    uint8_t legacyFlags[3];
    std::memcpy(legacyFlags, LegacyFlags, sizeof(legacyFlags));
    const uint8_t legacyOption = LegacyOption;
    const int32_t resultTableMode = ResultTableMode;
    *this = other;
    std::memcpy(LegacyFlags, legacyFlags, sizeof(legacyFlags));
    LegacyOption = legacyOption;
    ResultTableMode = resultTableMode;
}

uint8_t TInstellingen::GetBarAxesShown(int view) const { return CheckView(view) ? BarAxesShown[view - 1] : 1; }
void TInstellingen::SetBarAxesShown(int view, uint8_t value)
{
    if (CheckView(view))
        BarAxesShown[view - 1] = value;
}
uint8_t TInstellingen::GetLocalAxesShown(int view) const { return CheckView(view) ? LocalAxesShown[view - 1] : 1; }
void TInstellingen::SetLocalAxesShown(int view, uint8_t value)
{
    if (CheckView(view))
        LocalAxesShown[view - 1] = value;
}
uint8_t TInstellingen::GetNodeNamesShown(int view) const { return CheckView(view) ? NodeNamesShown[view - 1] : 1; }
void TInstellingen::SetNodeNamesShown(int view, uint8_t value)
{
    if (CheckView(view))
        NodeNamesShown[view - 1] = value;
}

void TInstellingen::SetRenderedView(uint8_t value)
{
    if (value == RenderedView)
        return;
    RenderedView = value;
    IMainWindowLink& link = MainWindowLink();
    const int step = link.GetCurrentStep();
    const int mode = step == 1 ? 1 : step == 2 ? 2 : 3;
    link.DrawStructureView(0, mode);
    link.SetEditingControlsEnabled(RenderedView == 0);
}

uint8_t TInstellingen::GetBlackBackground(int n) const
{
    if (n >= 1 && n <= 3)
        return BlackBackgroundView[n - 1];
    return BlackBackground;
}

void TInstellingen::SetBlackBackground(int n, uint8_t value)
{
    if (n >= 1 && n <= 3) {
        BlackBackgroundView[n - 1] = value;
    } else {
        SetRenderedView(0);
        BlackBackground = value;
        std::memset(BlackBackgroundView, value, sizeof(BlackBackgroundView));
    }
    for (int v = 1; v <= 3; ++v)
        MainWindowLink().SetViewBackground(v, BlackBackgroundView[v - 1] != 0);
}

bool TInstellingen::SnapActive(int kind) const
{
    if (kind == 1)
        return SnapToObjects && !RenderedView;
    return SnapToObjects != 0;
}

TConnectionPreference& TInstellingen::ConnectionPreference()
{
    FConnectionPreference.Refresh();
    return FConnectionPreference;
}

void TInstellingen::WriteToFile(BlockFile& F, int32_t version, bool full) const
{
    WriteByteToFile(F, DrawHiddenLines);
    for (uint8_t b : BarAxesShown)
        WriteByteToFile(F, b);
    if (version > 460)
        for (uint8_t b : LocalAxesShown)
            WriteByteToFile(F, b);
    WriteByteToFile(F, DragEnabled);
    WriteByteToFile(F, BarsOnlyBetweenNodes);
    WriteByteToFile(F, SaveResults);
    LocalAxes.Write(F);
    GlobalAxes.Write(F);
    WriteByteToFile(F, BlackBackground);
    WriteByteToFile(F, ShowCursorDistances);
    WriteByteToFile(F, KeepLoadGroupPairs);
    WriteStringToFile(F, SavedFileName);
    WriteByteToFile(F, RenderedView);
    WriteByteToFile(F, WorkOnActiveGrid);
    WriteIntegerToFile(F, ArrowStyle);
    if (version > 462) {
        WriteByteToFile(F, SnapToObjects);
        WriteIntegerToFile(F, SnapDistance);
    }
    if (version > 464)
        WriteIntegerToFile(F, GridColumnMode);
    if (version > 471)
        for (uint8_t b : NodeNamesShown)
            WriteByteToFile(F, b);
    if (version > 482) {
        WriteByteToFile(F, DrawHiddenPartsDimmed);
        WriteByteToFile(F, ShowNodes);
        WriteByteToFile(F, SamePerspectiveAllViews);
    }
    if (version > 486)
        WriteByteToFile(F, InfoAlongBarSlope);
    if (version > 487)
        WriteIntegerToFile(F, SectionHeight);
    if (full) {
        WriteIntegerToFile(F, BuildingType);
        return;
    }
    if (version > 488)
        WriteByteToFile(F, LegacyOption);
    if (version > 489)
        WriteIntegerToFile(F, ResultTableMode);
    if (version > 514)
        for (uint8_t b : LegacyFlags)
            WriteByteToFile(F, b);
}

void TInstellingen::ReadFromFile(BlockFile& F, int32_t version)
{
    DrawHiddenLines = ReadByte(F);
    for (uint8_t& b : BarAxesShown)
        b = ReadByte(F);
    if (version > 460)
        for (uint8_t& b : LocalAxesShown)
            b = ReadByte(F);
    if (version > 406) {
        DragEnabled = ReadByte(F);
        BarsOnlyBetweenNodes = ReadByte(F);
    }
    if (version > 407)
        SaveResults = ReadByte(F);
    if (version > 408)
        LocalAxes.Read(F);
    if (version > 411)
        GlobalAxes.Read(F);
    if (version > 412)
        BlackBackground = ReadByte(F);
    if (version > 413)
        ShowCursorDistances = ReadByte(F);
    if (version > 417)
        KeepLoadGroupPairs = ReadByte(F);
    if (version > 450) {
        ReadStringFromFile(F, SavedFileName);
        RenderedView = ReadByte(F);
        WorkOnActiveGrid = ReadByte(F);
        ArrowStyle = ReadInt(F);
    }
    if (version > 462) {
        SnapToObjects = ReadByte(F);
        SnapDistance = ReadInt(F);
    }
    if (version > 464)
        GridColumnMode = ReadInt(F);
    if (version > 471)
        for (uint8_t& b : NodeNamesShown)
            b = ReadByte(F);
    if (version > 482) {
        DrawHiddenPartsDimmed = ReadByte(F);
        ShowNodes = ReadByte(F);
        SamePerspectiveAllViews = ReadByte(F);
    }
    if (version > 486)
        InfoAlongBarSlope = ReadByte(F);
    if (version > 487)
        SectionHeight = ReadInt(F);
    BuildingType = ReadInt(F);

    RenderedView = 0;
    std::memset(BlackBackgroundView, BlackBackground, sizeof(BlackBackgroundView));
    if (ResultTableMode < 1 || ResultTableMode > 3)
        ResultTableMode = 1;
    for (int v = 1; v <= 3; ++v)
        if (MainWindowLink().ViewOption(v) == 0)
            BarAxesShown[v - 1] = 1;
    // SpareInteger below 0.9: 10.
    if (SpareInteger < 0.9)
        SpareInteger = 10;
}

}  // namespace veltrik
