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

IStructureWindowFactory& StructureWindowFactory() { return Slot.Get(); }

IStructureWindowFactory* SetStructureWindowFactory(IStructureWindowFactory* Factory) { return Slot.Set(Factory); }

} // namespace veltrik
