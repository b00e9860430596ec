#pragma once
// The member-sizing drawing as a DXF file: the live structure's bars as lines, node numbers and bar
// labels, and beside every bar its cross-section drawn to a larger scale with the section's name, the
// hatching of timber and, for concrete bars with designed reinforcement, the reinforcement.
//
// Model coordinates are metres; a model length c is written as c / StructureScale. Section drawings are
// made in model space at SectionScale metres per millimetre of section, then go through the same scale.
// Five layers: 1 bars, 2 node numbers and bar labels, 3 section outlines and hatching, 4 reinforcement,
// 5 section names and the reinforcement's texts. A switched-off layer is neither in the layer table nor
// drawn on.
//
// What the drawing needs from above this layer (the settings dialog, the views' labels and display
// options, the kind of structure) comes through one host installed at start-up.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/GeometryMath.h"
#include "exchange/TDXFOutPUT.h"

namespace veltrik {

constexpr int kSizingLayerCount = 5;

struct TSizingDxfSettings {
    double StructureScale = 0.001; // metres of model per drawing unit
    double SectionScale = 0.005;   // metres of model space per millimetre of section
    double StructureTextHeight = 10; // drawing units
    double SectionTextHeight = 8;
    std::array<TLayerRecord, 5> Layers; // 1..5 at 0..4; colours 0..6
    bool Axes = false;         // the drawing's axes are the model's y, z, x
    bool OnlySelected = false; // only what is selected in view 3
    std::string FileName;
};

struct TSizingDxfHost {
    // The settings dialog: shows Settings (with its file-name box when AskFileName), returns true on OK
    // with Settings read back.
    std::function<bool(TSizingDxfSettings& Settings, bool AskFileName)> EditSettings;
    // The two label texts of a bar in view 3 (upper: number, section ...; lower: length ...).
    std::function<void(int32_t Bar, std::string& Upper, std::string& Lower)> BarLabelTexts;
    // Whether view 3 shows node numbers, and any bar label.
    std::function<bool()> NodeNumbersShown;
    std::function<bool()> BarLabelsShown;
    // The display options of sizing drawings, put in place and taken back around the drawing.
    std::function<void()> ApplySizingDrawOptions;
    std::function<void()> RestoreDrawOptions;
    // The kind of the active structure (3 a concrete slab).
    std::function<int32_t()> StructureType;
};
void SetSizingDxfHost(TSizingDxfHost Host);
const TSizingDxfHost& SizingDxfHost();

// The settings before the dialog: the display length unit's factor as structure scale, the layers'
// default names in the current language with colours 0..4.
TSizingDxfSettings DefaultSizingDxfSettings();
// The default name of layer N (1 structure, 2 structure text, 3 section drawing, 4 reinforcement, 5 section
// text) in Language: "Structuur", "Structuurtekst", "Tekening Secties", "Wapening", "Tekst Secties" in
// Dutch, "Structure", "Structure text", "Section drawing", "Reinforcement", "Section text" in English.
std::string DefaultSizingLayerName(int N, int Language);
// Whether Name is layer N's default name in some language: a stored default follows the language
// chosen since, while a name the engineer typed stays as typed.
bool IsDefaultSizingLayerName(int N, const std::string& Name);
// A scale or text height that is 0, negative or no number would make every coordinate infinite: the
// position 1..4 of the first such value (structure scale, section scale, structure text, section text),
// 0 when all can be used.
int InvalidSizingValue(double StructureScale, double SectionScale, double StructureTextHeight,
                       double SectionTextHeight);

class TDXFHalbekDimensionering {
public:
    TDXFHalbekDimensionering();

    // Asks for the settings (and the file name with AskFileName) and writes the file; false when
    // cancelled or not written (a message has said why).
    bool Run(const std::string& FileName, bool AskFileName);
    // The drawing with the given settings, without asking.
    bool WriteDrawing(const TSizingDxfSettings& Settings);

    void DrawBlocks(TDXFOutPUT&) {}
    void DrawEntities(TDXFOutPUT& Out);
    void DrawNodesAndBars(TDXFOutPUT& Out);
    void DrawNodeNumber(TDXFOutPUT& Out, int32_t Node);
    void DrawBar(TDXFOutPUT& Out, int32_t Bar);
    void DrawSections(TDXFOutPUT& Out);
    void HatchBox(TDXFOutPUT& Out, const TVector3& Centre, int Layer, double X1, double Y1, double X2, double Y2,
                  double Spacing, double Angle);

    TVector3 ToDrawing(const TVector3& P) const;
    double ToDrawingLength(double X) const { return X / StructureScale; }
    static double DXFAngle(double A);
    static TVector3 RotateAbout(const TVector3& P, const TVector3& Centre, double Angle);
    static double BarAngle(const TVector3& P1, const TVector3& P2);
    std::string LayerName(int N) const;
    bool LayerVisible(int N) const;
    double TextHeight(int N) const { return N == 5 ? SectionTextHeight : StructureTextHeight; }

    TDXFOutPUT Writer;
    double StructureScale = 0.001;
    double SectionScale = 0.005;
    double StructureTextHeight = 10;
    double SectionTextHeight = 8;
    std::array<TLayerRecord, 5> SizingLayers;
    int32_t CurrentLayer = -1;
    bool Axes = false;
    bool OnlySelected = false;

private:
    void TakeSettings(const TSizingDxfSettings& Settings);
    // The callbacks the section and reinforcement drawings draw through (model metres).
    void OutlineStart(TDXFOutPUT& Out, int N);
    void OutlineVertex(TDXFOutPUT& Out, int N, double X, double Y);
    void OutlineEnd(TDXFOutPUT& Out);
    void OutlineArc(TDXFOutPUT& Out, int Sweep, int N, double X, double Y, double Radius, double Start);
    void OutlineLine(TDXFOutPUT& Out, int N, double X1, double Y1, double X2, double Y2, const std::string& PenStyle);
    void OutlineText(TDXFOutPUT& Out, int Justification, int N, double X, double Y, double Angle,
                     const std::string& Text);
    void WriteLabel(TDXFOutPUT& Out, int Layer, const TVector3& At, double Height, double AngleRadians,
                    const std::string& Text);
    void DrawSection(TDXFOutPUT& Out, int32_t Bar, bool Slope, double K, double& CentreX, double& CentreY);

    std::string FFileName;
};

// The member-sizing DXF export: FileName as given, or asked for in the settings dialog (AskFileName).
bool RunSizingDxfExport(const std::string& FileName, bool AskFileName);

} // namespace veltrik
