#include "views/ReinforcementDrawingCalls.h"

#include <cmath>

#include "base/DrawingDevice.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ReinforcementDrawing.h"
#include "concrete/StationDesign.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

std::string RecordText(const TBarRecord& bar, size_t Offset, size_t Length)
{
    return byteimage::GetShortString(bar.Section.Bytes, Offset, Length);
}

// The design settings in the class of the bar's own concrete.
TStationDesignSettings SettingsOfBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return StationDesignSettingsFromGlobals();
    return StationDesignSettingsForSection(BarTable[Bar]->Section);
}

// The pictures of the concrete design draw in device pixels: the drawing-unit rectangle is mapped first.
TRect Pixels(const TRect& R) { return DevMapRect(R); }

TReinforcementDrawingCalls DefaultCalls()
{
    TReinforcementDrawingCalls c;
    c.GetConcreteBarDesignData = [](int32_t Bar, int32_t StructureIndex, TSketchDesignData& Data) {
        int shape = 0;
        TConcreteBarDesignData d;
        if (!GetBarReinforcementDesignData(Bar, shape, d))
            return false;
        Data.Shape = shape;
        Data.Data = d;
        const TGeometryCollection* project = FindGeometryCollection();
        const TGeometry* geometry =
            project ? project->GetGeometry(StructureIndex == -1 ? project->ActiveIndex() : StructureIndex) : nullptr;
        Data.StructureIsSlab = geometry && geometry->StructureKind == ConcreteSlab;
        return true;
    };
    c.DrawReinforcementSection = [](ICanvas& Canvas, int32_t Bar, const TRect& R, const TReinforcementRecord& Rec,
                                    const TSketchDesignData& Data, double Cover, double Angle) {
        TReinforcementSectionInput in;
        in.R = Pixels(R);
        in.Length = BarLength(Bar);
        in.Width = Data.Data.Width;
        in.Depth = Data.Data.Depth;
        in.Cover = Cover;
        in.Rec = Rec;
        in.AsTop = Data.Data.AsTop;
        in.AsBottom = Data.Data.AsBottom;
        in.AsSide = Data.Data.AsSide;
        in.AsStirrups = Data.Data.AsStirrups;
        in.VMax = Data.Data.VMax;
        in.NMin = Data.Data.NMin;
        in.OriginX = in.R.Left;
        in.OriginY = in.R.Top;
        in.Angle = Angle;
        in.HideTexts = true;
        in.ShapeCode = Data.Shape;
        in.TextHeight = std::abs(Canvas.TextExtent("Xg").Cy);
        TStationDesignSettings settings = SettingsOfBar(Bar);
        settings.Ctx.ConcreteSlab = settings.Ctx.ConcreteSlab || Data.StructureIsSlab;
        DrawReinforcementSection(Canvas, settings, in);
    };
    c.DrawReinforcementElevation = [](ICanvas& Canvas, int32_t Bar, const TRect& Section,
                                      const std::vector<double>& StartAngles, const std::vector<double>& EndAngles,
                                      const TReinforcementRecord& Rec, const TSketchDesignData& Data, int32_t Y,
                                      double Angle, double Length, int32_t DrawnLength) {
        TReinforcementElevationInput in;
        in.Bar = Bar;
        in.R = Section;
        in.Length = Length;
        in.Width = Data.Data.Width;
        in.Depth = Data.Data.Depth;
        in.Cover = ConcreteCover;
        in.Rec = Rec;
        in.AsStirrups = Data.Data.AsStirrups;
        in.Y0 = Y;
        in.Angle = Angle;
        in.DimLength = Length;
        in.PixLen = DrawnLength;
        in.StartAngles = StartAngles;
        in.EndAngles = EndAngles;
        in.TextHeight = std::abs(Canvas.TextExtent("Xg").Cy);
        return DrawReinforcementElevation(Canvas, SettingsOfBar(Bar), in);
    };
    c.DrawReinforcementTextBlock = [](ICanvas& Canvas, const TRect& R, int32_t Bar, bool ShortForm,
                                      const std::string& Title, double Weight, double TotalLength,
                                      const TReinforcementRecord&) {
        if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
            return;
        const TBarRecord& bar = *BarTable[Bar];
        TReinforcementLegendInput in;
        in.R = Pixels(R);
        in.Bar = Bar;
        in.ConcreteLength = TotalLength;
        in.SteelWeight = Weight;
        in.Title = Title;
        in.OmitLines = ShortForm;
        in.GroupName = RecordText(bar, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength);
        in.SectionName = RecordText(bar, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength);
        in.SectionArea = Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, TFixedSectionRecord::kA));
        in.Fck = ConcreteOfBar(Bar).Fck;
        in.Fyk = ReinforcementFyk;
        in.TextHeight = std::abs(Canvas.TextExtent("Xg").Cy);
        DrawReinforcementLegend(Canvas, in);
    };
    return c;
}

} // namespace

TReinforcementDrawingCalls& ReinforcementDrawingCalls()
{
    static TReinforcementDrawingCalls calls = DefaultCalls();
    return calls;
}

void ResetReinforcementDrawingCalls() { ReinforcementDrawingCalls() = DefaultCalls(); }

} // namespace veltrik
