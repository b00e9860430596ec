#pragma once
// The symbols of how a node is held and how a bar is joined at its ends: rigid supports (pinned, clamped,
// roller, other combinations), translational and rotational springs, the hinge ring of a node whose bars
// are all hinged, and the release, spring and tie-rod marks at bar ends. Drawn in the current colour in
// drawing units; a few symbols are small pictures on screen and printer and lines in a metafile.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// Set while a picture is drawn for a metafile: the pictured symbols are drawn as lines.
extern bool MetafileOutput;
// The screen directions of the symbols of global X, Y and Z restraints (radians), set per view by
// ComputeSupportAngles; Y symbols always hang straight down.
extern double SupportAngleX, SupportAngleY, SupportAngleZ;

// The symbol pictures: number and rows ("#" black, "." white).
struct TSymbolPicture {
    int Number;
    std::vector<std::string> Rows;
};
const std::vector<TSymbolPicture>& SymbolPictures();
// Registers the symbol pictures (screen numbers 1000 + n and printer numbers n) with the canvases.
void RegisterSymbolPictures();

// How a support value reads: restrained (-100 < v < -0.0001), free (v > -0.0001 or v < -100), spring
// (v > 0.0001).
bool SupportHeld(double V);
bool SupportLoose(double V);
bool SupportSprung(double V);
// The symbol of the rigid restraints of a node. In a frame in the plane XY it tells translation X, Y and
// rotation Z (the support dialog holds every node of such a frame out of its plane); in a structure that
// leaves that plane all six freedoms, so that a restraint out of the drawing's plane is not hidden: pinned
// is the three translations, clamped all six, a roller one of X and Y alone, anything else the generic
// symbol.
enum class TSupportKind { None, Pinned, Clamped, RollerY, RollerX, Generic };
TSupportKind ClassifySupport(const double Support[6], bool InSpace);
// Whether the supports are drawn by all six freedoms: set by ComputeSupportAngles from the live structure.
extern bool SupportsDrawnInSpace;

// The template turn of the symbols: (x, y) -> (Round(x cos A + y sin A), Round(-x sin A + y cos A)).
TPoint TurnTemplatePoint(int32_t X, int32_t Y, double Angle);

void ComputeSupportAngles(int View);
void DrawNodeSupport(int View, int32_t Node);
// The pixels DrawNodeSupport covers for Node drawn at pixel P, springs included; an empty box (Right <=
// Left) for a node without a symbol.
TRect SupportSymbolBox(int32_t Node, TPoint P);
void DrawNodeHingeRing(int View, int32_t Node);
void DrawRollerSymbol(TPoint P, int32_t Offset, double Angle);
void DrawSpringSymbol(TPoint P, double Angle);
void DrawScaledSpringSymbol(TPoint P, int32_t Factor, double Angle);
void DrawRotationSpringSymbol(TPoint P);
void DrawBarEndReleases(int View, int32_t Bar);

} // namespace veltrik
