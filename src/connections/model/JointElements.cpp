#include "connections/model/JointElements.h"

#include <stdexcept>

#include "platform/IniValues.h"

namespace veltrik {

void TPlaqueDeBout::Describe(TElementFields& f) {
    f.Text(AuxText).Text(Width).Text(Thickness).Material(*FMaterial).Text(UpperDistance).Text(LowerDistance);
    f.Bool(AuxFlag).Bolts(*FBolts).Double(FrictionCoefficient, 101).Older(0.5);
}

void TPlatTransverse::Describe(TElementFields& f) {
    f.Text(AuxText).Text(Width).Text(Thickness).Material(*FMaterial).Text(UpperDistance).Text(LowerDistance);
    f.Bool(AuxFlag).Bolts(*FBolts).Int(WeldThroat, 101).Older(0).Double(FrictionCoefficient, 102).Older(0.5);
    f.Welds(*FWelds, 103);
}

void TCorniere::Describe(TElementFields& f) {
    f.Section(*FSection).Text(Length).Bolts(*FBolts).Int(Position);
    f.Bool(PinnedBeam, 101).Older(0).Int(DoubleSided, 101).Older(0).Bool(AuxFlag1, 101).Older(0);
    f.Bool(AuxFlag2, 101).Older(0).Int(AuxInt, 101).Older(5).Text(UpperDistance, 101).OlderText("0");
    f.Double(FrictionCoefficient, 102).Older(0.5).Double(AuxValue1, 103).Older(0).Double(AuxValue2, 103).Older(0);
    f.Welds(*FWelds, 103);
}

void TPlatBoulonneSemelle::Describe(TElementFields& f) {
    f.Text(Length).Text(Width).Text(Thickness).Int(Position).Material(*FMaterial).Bolts(*FBolts);
    f.Double(FrictionCoefficient, 101).Older(0.5).Bool(WithBackingPlate, 102).Older(0);
    f.Text(LengthBackingPlate, 102).OlderText("0").Text(WidthBackingPlate, 102).OlderText("0");
    f.Text(ThicknessBackingPlate, 102).OlderText("0");
}

void TPlatBoulonneAme::Describe(TElementFields& f) {
    f.Text(Length).Text(Width).Text(Thickness).Material(*FMaterial).Bolts(*FBolts);
    f.Double(FrictionCoefficient, 101).Older(0.5);
}

void TPlaqueArriere::Describe(TElementFields& f) {
    // Thickness before width here, unlike the end plates.
    f.Material(*FMaterial).Text(Thickness).Text(AuxText).Text(Width);
    f.Int(NumberStartingBoltRow).Int(NumberEndingBoltRow).Text(LowerDistance).Text(UpperDistance);
}

void TPlaqueDeBase2::Describe(TElementFields& f) {
    f.Text(Thickness).Text(LeftExtension).Text(RightExtension).Text(FrontExtension).Text(BackExtension);
    f.Material(*FMaterial).Bolts(*FBolts);
}

void TPlaqueDeBase::Describe(TElementFields& f) {
    f.Text(Dimension1).Text(Dimension2).Text(Dimension3).Text(Dimension4).Text(Dimension5);
    f.Material(*FMaterial).Bolts(*FBolts).Int(LayoutCode, 101);
}

void TPlaqueDeBase::AfterRead(int32_t version) {
    if (version >= 101)
        return;
    // Records without a layout code get it from their rows: more than two rows, or the fourth dimension
    // against the first row's distance.
    const auto& rows = FBolts->GetRows();
    if (rows.size() > 2) {
        LayoutCode = 8;
        return;
    }
    double x = 0;
    if (rows.empty() || !TryIniTextToFloat(Dimension4, x))
        throw std::runtime_error("no layout for an earlier base plate");
    LayoutCode = x > rows[0]->GetDistance() ? 2 : 1;
}

void TBaseDePoteau::Describe(TElementFields& f) {
    f.Text(Length).Text(Width).Text(Height).Text(GroutThickness);
    f.Double(FkGrout).Double(CenterX).Double(CenterY).Double(ConcreteFck).Double(AuxValue);
    // Older blocks were all of ordinary concrete: E 30500 N/mm², gamma_c 1.5.
    f.Double(ConcreteYoungModulus, 101).Older(30500).Double(GammaC, 101).Older(1.5);
}

void TRaidisseurPoteau::Describe(TElementFields& f) {
    f.Text(LeftLength).Text(RightLength).Text(Height).Text(Thickness);
    f.Text(LeftGapOnHeight).Text(LeftGapOnLength).Text(RightGapOnHeight).Text(RightGapOnLength);
    f.Int(WeldThroat, 102).Older(0).Material(*FMaterial).Int(Position).Welds(*FWelds, 102);
}

void TBeche::Describe(TElementFields& f) {
    f.Text(Length).Section(*FSection).Bool(IsAPlate).Int(FirstWeldThroat).Int(FourthWeldThroat);
    f.Welds(*FWelds, 101);
}

void TRaidisseur::Describe(TElementFields& f) {
    f.Int(Position).Text(HorizontalLength).Text(Width).Text(Thickness).Int(FirstWeldThroat).Int(ThirdWeldThroat);
    f.Material(*FMaterial).Welds(*FWelds, 101).Text(GapOnLength, 102).OlderText("0").Text(GapOnWidth, 102).OlderText("0");
    f.Double(DistFromCenter, 102).Older(0).Double(HeightDifference, 102).Older(0);
}

void TRaidisseurPlaqueDeFin::Describe(TElementFields& f) {
    f.Material(*FMaterial).Text(Height).Text(Length).Text(Thickness).Text(CutOnLength).Text(CutOnHeight);
    f.Int(WeldThroat1).Int(WeldThroat2).Welds(*FWelds, 101);
    f.Bool(HorizontalCutParallelWithBeam, 102).Older(0).Bool(VerticalCutParallelWithColumn, 102).Older(0);
    f.Bool(AtPositionOne, 102).Older(1).Text(GapHeightOnInternalCorner, 102).OlderText("0");
    f.Text(GapLengthOnInternalCorner, 102).OlderText("0").Int(Position, 102).Older(1);
}

void TJarret::Describe(TElementFields& f) {
    // Height before length, but the length-side cuts before the height-side ones.
    f.Section(*FSection).Int(Position).Bool(AuxFlag).Text(Height).Text(Length).Int(FirstWeldThroat);
    f.Int(ThirdWeldThroat).Text(GapHeightInTheCorner).Text(GapLengthInTheCorner);
    f.Text(CutDistanceAtTheEndOfLength).Text(CutDistanceAtTheEndOfHeight);
    f.Text(ThicknessPlateOnCutAtTheEndOfLength).Text(ThicknessPlateOnCutAtTheEndOfHeight);
    f.Bool(AtPositionOne).Welds(*FWelds, 101);
}

void TPlaqueSurAme::Describe(TElementFields& f) {
    f.Material(*FMaterial).Text(Thickness).Bool(PartlyPlated).Text(ExtensionAbove).Text(ExtensionBelow);
    f.Int(WeldThroat).Int(DoubleSided).Welds(*FWelds, 101);
}

} // namespace veltrik
