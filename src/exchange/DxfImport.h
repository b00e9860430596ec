#pragma once
// The DXF import command: the drawing is read into memory and checked whole, the user chooses the layers,
// the length unit, the arc pieces and the axes in the layer dialog, and the line work is added to the live
// structure while a status window shows the progress; every bar is then split at the nodes lying on it.
// One undo step takes the whole drawing away again. A drawing that cannot be read changes nothing; one
// that does not fit in the tables is taken out again whole.
//
// The layer dialog and the status window live with the forms, which install them here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/SplitBarsAtNodes.h"

#include "exchange/DxfReader.h"

namespace veltrik {

// What the layer dialog shows and gives back.
struct TDxfLayerChoice {
    dxfread::TLayerArray Layers; // the import flags as the user left them
    int32_t ArcSegments = dxfread::DefaultArcSegments;
    bool AxisMapping = true;
    // The unit the drawing's numbers are in (1 mm, 2 cm, 3 m, 4 in, 5 ft) and the decimals they are rounded
    // to; 0 and -1: the program's own. It holds while the drawing is read and its bars are split: the
    // program's length unit and decimals are as before once the import ends.
    int32_t LengthChoice = 0;
    int32_t LengthDecimals = -1;
};

// The list of length units of the resources (entry 1 their number; unit i: label at 2i, metres at 2i + 1).
constexpr int DxfLengthUnitList = 511;
// Metres per unit Choice of that list (0 for a choice outside it).
double DxfLengthUnitFactor(int32_t Choice);

class IDxfStatus {
public:
    virtual ~IDxfStatus() = default;
    virtual void SetText(const std::string& Text) {}
    // 0..100.
    virtual void SetProgress(int32_t Position) {}
};

struct TDxfImportHost {
    // Shows the layer dialog; true on OK with the choice read back.
    std::function<bool(TDxfLayerChoice& Choice)> ChooseLayers;
    // Shows the status window, for as long as the object lives.
    std::function<std::unique_ptr<IDxfStatus>()> ShowStatus;
};
void SetDxfImportHost(TDxfImportHost Host);

// The import's texts in the program's text table (their own group).
constexpr int DxfImportTextGroup = 3122;
enum TDxfImportText : int {
    dxtNoDrawing = 1,
    dxtBinaryDrawing = 2,
    dxtDrawingCutShort = 3,
    dxtDrawingTooLarge = 4,
    dxtUnusableValue = 5,
    dxtNothingToImport = 6,
    dxtStructureBarsMet = 7,
    dxtBarSplit = 8,
    dxtLineMerged = 9,
    dxtArcPieces = 338,
    dxtArcPiecesCaption = 339,
    dxtReadingDrawing = 441,
};
std::string DxfImportText(int Number);
// What an import did to the bars the structure had (text 7 followed by one line per bar), empty when it
// left them alone.
std::string StructureBarsMetText(const TSplitReport& Report);
// What an import into an open model says of the structure's nodes that points of its file were joined to
// (empty for none).
constexpr int ImportNodesJoinedText = 33603;
std::string StructureNodesJoinedText(int32_t Count);
// True when the drawing was added to the structure; false after Cancel or when nothing was added (a
// message has said why).
bool ImportDxf(const std::string& FileName);

} // namespace veltrik
