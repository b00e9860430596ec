#pragma once
// The plates, stiffeners and base parts fitted to a member. Plain records: dimensions are texts (a number
// in mm or an expression naming a dimension of the member's or the column's section, evaluated by the
// exchange with the connection program); fields marked "kept" are stored and copied, nothing reads them.

#include <memory>
#include <string>

#include "connections/model/TBolts.h"
#include "connections/model/TMemberLoads.h"
#include "connections/model/TRecordElement.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"

namespace veltrik {

// Owned parts shared by many element classes.
struct TWithMaterial {
    std::unique_ptr<TMateriaal> FMaterial = std::make_unique<TMateriaal>();
    TMateriaal* GetMaterial() const { return FMaterial.get(); }
};
struct TWithSection {
    std::unique_ptr<TSectie> FSection = std::make_unique<TSectie>();
    TSectie* GetSection() const { return FSection.get(); }
};
struct TWithWelds {
    std::unique_ptr<TGroupeSoudure> FWelds = std::make_unique<TGroupeSoudure>();
    TGroupeSoudure* GetWelds() const { return FWelds.get(); }
};

// End plate; the flexible end plate has the same record.
class TPlaqueDeBout : public TRecordElement, public TWithMaterial {
public:
    explicit TPlaqueDeBout(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlaqueDeBout"; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string AuxText; // kept
    std::string Width, Thickness, UpperDistance, LowerDistance;
    bool AuxFlag = false; // kept
    double FrictionCoefficient = 0.5;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts; // rows of symmetric pairs
};

class TPlatDeFin : public TPlaqueDeBout {
public:
    using TPlaqueDeBout::TPlaqueDeBout;
    const char* ClassName() const override { return "TPlatDeFin"; }
};

// Fin plate.
class TPlatTransverse : public TRecordElement, public TWithMaterial, public TWithWelds {
public:
    explicit TPlatTransverse(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlatTransverse"; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string AuxText;
    std::string Width, Thickness, UpperDistance, LowerDistance;
    bool AuxFlag = false;
    int32_t WeldThroat = 0;
    double FrictionCoefficient = 0.5;

protected:
    int32_t Version() const override { return 103; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts; // one position per bolt
};

// Angle cleat.
class TCorniere : public TRecordElement, public TWithSection, public TWithWelds {
public:
    explicit TCorniere(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TCorniere"; }
    int32_t GetPosition() const override { return Position; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string Length;
    // 0: rows of per-bolt positions; otherwise rows of symmetric pairs.
    int32_t Position = 0;
    bool PinnedBeam = false;
    int32_t DoubleSided = 0;
    bool AuxFlag1 = false, AuxFlag2 = false;
    int32_t AuxInt = 5;
    std::string UpperDistance = "0";
    double FrictionCoefficient = 0.5;
    double AuxValue1 = 0, AuxValue2 = 0;

protected:
    int32_t Version() const override { return 103; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts;
};

// Bolted flange cover plate.
class TPlatBoulonneSemelle : public TRecordElement, public TWithMaterial {
public:
    explicit TPlatBoulonneSemelle(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlatBoulonneSemelle"; }
    int32_t GetPosition() const override { return Position; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string Length, Width, Thickness;
    int32_t Position = 0;
    double FrictionCoefficient = 0.5;
    bool WithBackingPlate = false;
    std::string LengthBackingPlate, WidthBackingPlate, ThicknessBackingPlate;

protected:
    int32_t Version() const override { return 102; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts;
};

// Bolted web cover plate.
class TPlatBoulonneAme : public TRecordElement, public TWithMaterial {
public:
    explicit TPlatBoulonneAme(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlatBoulonneAme"; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string Length, Width, Thickness;
    double FrictionCoefficient = 0.5;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts;
};

// Backing plate over a range of bolt rows.
class TPlaqueArriere : public TRecordElement, public TWithMaterial {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TPlaqueArriere"; }

    std::string Thickness, AuxText, Width;
    int32_t NumberStartingBoltRow = 0, NumberEndingBoltRow = 0; // counted from 1
    std::string LowerDistance, UpperDistance;

protected:
    int32_t Version() const override { return 100; }
    void Describe(TElementFields& f) override;
};

// Base plate with its anchor rows.
class TPlaqueDeBase2 : public TRecordElement, public TWithMaterial {
public:
    explicit TPlaqueDeBase2(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlaqueDeBase2"; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string Thickness, LeftExtension, RightExtension, FrontExtension, BackExtension;

protected:
    int32_t Version() const override { return 100; }
    void Describe(TElementFields& f) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts; // one position per anchor
};

// The base plate of joints stored by former versions; never exchanged.
class TPlaqueDeBase : public TRecordElement, public TWithMaterial {
public:
    explicit TPlaqueDeBase(TBarre* owner = nullptr)
        : TRecordElement(owner), FBolts(std::make_unique<TGroupeBoulon>(this)) {}
    const char* ClassName() const override { return "TPlaqueDeBase"; }
    TGroupeBoulon* GetBolts() const { return FBolts.get(); }

    std::string Dimension1, Dimension2, Dimension3, Dimension4, Dimension5;
    int32_t LayoutCode = 1;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;
    void AfterRead(int32_t version) override;

private:
    std::unique_ptr<TGroupeBoulon> FBolts;
};

// The concrete block under a column foot. The column stands at (CenterX, CenterY) when both are above 0,
// otherwise in the middle of the block.
class TBaseDePoteau : public TRecordElement {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TBaseDePoteau"; }
    bool CenterInMiddle() const { return !(CenterX > 0 && CenterY > 0); }

    std::string Length, Width, Height, GroutThickness;
    double FkGrout = 0;             // N/mm²
    double CenterX = 0, CenterY = 0;
    double ConcreteFck = 0;         // N/mm²
    double AuxValue = 0;
    double ConcreteYoungModulus = 0; // N/mm²
    double GammaC = 0;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;
};

// Stiffener between column and base plate.
class TRaidisseurPoteau : public TRecordElement, public TWithMaterial, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TRaidisseurPoteau"; }
    int32_t GetPosition() const override { return Position; }

    std::string LeftLength, RightLength, Height, Thickness;
    std::string LeftGapOnHeight, LeftGapOnLength, RightGapOnHeight, RightGapOnLength;
    int32_t WeldThroat = 0;
    int32_t Position = 0;

protected:
    int32_t Version() const override { return 102; }
    void Describe(TElementFields& f) override;
    bool AssignGuarded() const override { return false; }
    const char* ReadFailureText() const override { return "Problem to read from file "; }
};

// Shear key under the base plate.
class TBeche : public TRecordElement, public TWithSection, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TBeche"; }

    std::string Length;
    bool IsAPlate = false;
    int32_t FirstWeldThroat = 0, FourthWeldThroat = 0;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;
};

// Stiffener of a member, placed by a position code.
class TRaidisseur : public TRecordElement, public TWithMaterial, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TRaidisseur"; }
    int32_t GetPosition() const override { return Position; }

    int32_t Position = 0;
    std::string HorizontalLength, Width, Thickness;
    int32_t FirstWeldThroat = 0, ThirdWeldThroat = 0;
    std::string GapOnLength = "0", GapOnWidth = "0";
    double DistFromCenter = 0, HeightDifference = 0; // mm

protected:
    int32_t Version() const override { return 102; }
    void Describe(TElementFields& f) override;
};

// Stiffener of an end plate.
class TRaidisseurPlaqueDeFin : public TRecordElement, public TWithMaterial, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TRaidisseurPlaqueDeFin"; }
    int32_t GetPosition() const override { return Position; }

    std::string Height, Length, Thickness, CutOnLength, CutOnHeight;
    int32_t WeldThroat1 = 0, WeldThroat2 = 0;
    bool HorizontalCutParallelWithBeam = false, VerticalCutParallelWithColumn = false;
    bool AtPositionOne = false;
    std::string GapHeightOnInternalCorner, GapLengthOnInternalCorner;
    int32_t Position = 0;

protected:
    int32_t Version() const override { return 102; }
    void Describe(TElementFields& f) override;
};

// Haunch at a member end.
class TJarret : public TRecordElement, public TWithSection, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TJarret"; }
    int32_t GetPosition() const override { return Position; }

    int32_t Position = 0;
    bool AuxFlag = false;
    std::string Height, Length;
    int32_t FirstWeldThroat = 0, ThirdWeldThroat = 0;
    std::string GapHeightInTheCorner, GapLengthInTheCorner;
    std::string CutDistanceAtTheEndOfLength, CutDistanceAtTheEndOfHeight;
    std::string ThicknessPlateOnCutAtTheEndOfLength, ThicknessPlateOnCutAtTheEndOfHeight;
    bool AtPositionOne = false;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;
};

// Doubler plate on a web.
class TPlaqueSurAme : public TRecordElement, public TWithMaterial, public TWithWelds {
public:
    using TRecordElement::TRecordElement;
    const char* ClassName() const override { return "TPlaqueSurAme"; }

    std::string Thickness;
    bool PartlyPlated = false;
    std::string ExtensionAbove, ExtensionBelow;
    int32_t WeldThroat = 0;
    int32_t DoubleSided = 0;

protected:
    int32_t Version() const override { return 101; }
    void Describe(TElementFields& f) override;
};

} // namespace veltrik
