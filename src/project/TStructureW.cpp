#include "project/TStructureW.h"

#include "model/StructureTables.h"
#include "model/TGeometriePunten.h"
#include "platform/ServiceSlot.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

TServiceSlot<IStructureWindowFactory> Slot;

// The line a window shows while the structure check has an open marker.
const char* const kCheckMessageLine = "[STR]751[\\STR]";

} // namespace

TStructureW::TStructureW() : FCheck(std::make_unique<TControleerStructuur>(nullptr)) {}

TStructureW::~TStructureW() = default;

std::unique_ptr<IHintMarkerImage> TStructureW::CreateMarkerImage(THintStructuurControle& /*Marker*/, int32_t /*X*/,
                                                                 int32_t /*Y*/)
{
    return nullptr;
}

bool TStructureW::ShowStructureCheck(bool Recheck)
{
    const bool open = FCheck->ShowMarkers(*this, Recheck);
    if (!IsLiveGeometry(FCheck->GetGeometry()))
        return false;
    const bool showing = FSettings.LineCount() == 1 && FSettings.GetLine(1) == kCheckMessageLine;
    if (open && !showing) {
        FSettings.SetLineCount(1);
        FSettings.SetLine(1, kCheckMessageLine);
        return true;
    }
    if (!open && showing) {
        FSettings.SetLineCount(0);
        return true;
    }
    return false;
}

std::unique_ptr<TStructureW> IStructureWindowFactory::CreateStructureWindow(int32_t Number)
{
    auto window = std::make_unique<TStructureW>();
    window->SetStructureNumber(Number);
    return window;
}

bool TStructureW::SelectedBarsInOnePlane() const
{
    constexpr int kLoadsView = 1;
    TGeometriePunten points(nullptr);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!bar || !bar->Selected[kLoadsView])
            continue;
        for (const int32_t n : {bar->StartNode, bar->EndNode})
            if (n >= 1 && n <= NodeCount)
                points.AddPoint({NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z});
    }
    return points.IsCoplanar();
}

bool TStructureW::HintRectAt(int32_t X, int32_t Y, int32_t& Index) const
{
    Index = -1;
    for (size_t i = 0; i < FHintRects.size(); ++i) {
        const TRect& r = FHintRects[i].Rect;
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            Index = static_cast<int32_t>(i);
    }
    return Index >= 0;
}

uint8_t TStructureW::HintRectKind(int32_t Index) const
{
    return Index >= 0 && static_cast<size_t>(Index) < FHintRects.size() ? FHintRects[static_cast<size_t>(Index)].Kind : 0;
}

TRect TStructureW::HintRect(int32_t Index) const
{
    return Index >= 0 && static_cast<size_t>(Index) < FHintRects.size() ? FHintRects[static_cast<size_t>(Index)].Rect
                                                                         : TRect{};
}

int32_t TStructureW::FirstSelected(char Kind)
{
    if (Kind == 'p') {
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeTable[n]->Selected[0])
                return n;
        return 0;
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0])
            return b;
    return 0;
}

void TStructureW::CopySelectionToOtherViews(int32_t Index)
{
    auto copy = [](uint8_t* flags) { flags[1] = flags[2] = flags[0]; };
    if (Index > 0) {
        if (Index <= NodeCount)
            copy(NodeTable[Index]->Selected);
        return;
    }
    if (Index < 0) {
        if (-Index <= BarCount)
            copy(BarTable[-Index]->Selected);
        return;
    }
    for (int32_t n = 1; n <= NodeCount; ++n)
        copy(NodeTable[n]->Selected);
    for (int32_t b = 1; b <= BarCount; ++b)
        copy(BarTable[b]->Selected);
}

IStructureWindowFactory& StructureWindowFactory() { return Slot.Get(); }

IStructureWindowFactory* SetStructureWindowFactory(IStructureWindowFactory* Factory) { return Slot.Set(Factory); }

} // namespace veltrik
