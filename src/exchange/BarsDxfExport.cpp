#include "exchange/BarsDxfExport.h"

#include "base/UnitTable.h"
#include "exchange/TDXFOutPUT.h"
#include "model/BarGeometry.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr int kLengthEntry = 1; // quantity 10001

// Model point (m) to drawing point in the shown unit: drawing (x, y, z) = model (z, x, y).
TVector3 DrawingPoint(int32_t Node, double Factor)
{
    const TVector3 p = NodePoint(Node);
    return {p.z / Factor, p.x / Factor, p.y / Factor};
}

std::string LayerOfBar(int32_t Bar)
{
    const int32_t type = BarTable[Bar]->DesignType;
    const auto& types = MemberDesignSettings.DesignTypes;
    if (type < 1 || type > static_cast<int32_t>(types.size()))
        return "0";
    return TDXFOutPUT::ReplaceBlanks(DesignTypeNameOf(types[static_cast<size_t>(type - 1)]));
}

} // namespace

void WriteBarLines(TDXFOutPUT& Writer)
{
    entityOptionsRec options;
    TDXFOutPUT::DefaultEntityOptions(options);
    const double factor = UnitTable[kLengthEntry].Factor;
    for (int32_t b = 1; b <= BarCount; ++b)
        Writer.WriteLine(LayerOfBar(b), DrawingPoint(BarTable[b]->StartNode, factor),
                         DrawingPoint(BarTable[b]->EndNode, factor), options);
}

bool ExportBarsDxf(const std::string& FileName)
{
    TDXFOutPUT writer;
    return writer.WriteFile(FileName, WriteNoBlocks, WriteBarLines);
}

} // namespace veltrik
