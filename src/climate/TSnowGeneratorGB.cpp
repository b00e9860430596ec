#include "climate/TSnowGeneratorGB.h"

#include <utility>

#include "climate/ClimaticSettings.h"

namespace veltrik {

TSnowGeneratorGB* SnowGeneratorGB = nullptr;

namespace {

TSnowGBFormRunner& FormRunner()
{
    static TSnowGBFormRunner runner;
    return runner;
}

} // namespace

void SetSnowGBFormRunner(TSnowGBFormRunner Runner)
{
    FormRunner() = std::move(Runner);
}

TSnowGeneratorGB::TSnowGeneratorGB()
{
    const TBsSnowValues v = ClimaticSettings().BsSnowValues();
    FParams.SetFrameWidth(ClimaticSettings().SnowWidth());
    FParams.SetGroundSnowLoad(v.GroundSnowLoad);
    FParams.SetAltitude(v.Altitude);
    FParams.SetWindCase(v.WindCase);
}

TSnowGeneratorGB::~TSnowGeneratorGB()
{
    ClimaticSettings().SetSnowWidth(FParams.GetFrameWidth());
    TBsSnowValues v;
    v.GroundSnowLoad = FParams.GetGroundSnowLoad();
    v.Altitude = FParams.GetAltitude();
    v.WindCase = FParams.GetWindCase();
    ClimaticSettings().SetBsSnowValues(v);
    if (SnowGeneratorGB == this)
        SnowGeneratorGB = nullptr;
}

void TSnowGeneratorGB::ShowForm()
{
    if (FormRunner())
        FormRunner()(*this);
}

void TSnowGeneratorGB::Generate(int32_t Bar, TSnowPieceRecord& Loads)
{
    Loads.fill(0);
    const double factor = FParams.GetGroundSnowLoad() * FParams.GetFrameWidth() * 1000;
    WithMergedRowOfBar(*this, Bar, [&](const TSnowBarPlace& place) {
        const TOutlineRow plane = OutlineTable.Row(place.MergedRow);
        const TBsSegmentCoefficients c = FParams.CoefficientsForSegment(place.MergedRow);
        PiecesFromPolyline(place, plane, BsSnowProfile(plane, c), factor, Loads);
    });
}

void TSnowGeneratorGB::GenerateExtra(int32_t /*Bar*/, TSnowPieceRecord& Loads)
{
    Loads.fill(0);
}

} // namespace veltrik
