#pragma once
// The one DXF writer of the program: an ASCII drawing file of the oldest common format version, which
// every CAD program opens. The writer owns the file's skeleton (HEADER, the LTYPE, LAYER, STYLE and VIEW
// tables, the section brackets, the end of file) and writes one entity kind per call (LINE, ARC,
// CIRCLE, TEXT, POLYLINE with VERTEX and SEQEND); what is drawn comes from two section writers that it
// calls back, one for BLOCKS and one for ENTITIES.
//
// The fixed parts of the file (header variables, line types, the text style, table counts) are kept as
// template texts numbered by group and index, as comma-separated fields.
//
// Every group is two lines ended by CR LF: the code right-aligned in three characters, then the value.
// Reals carry ten decimals and a point whatever the locale. Texts go out in Windows-1252, as readers of
// this format version expect; a line end or other control character inside a value would shift every
// later group, so each becomes a blank.
//
// The file is made in memory and saved in one step under its name: a failure (a folder that cannot be
// written, a full disk) shows a message naming the file and leaves the file that was there untouched.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik {

struct TLayerRecord {
    std::string Name;
    int32_t Colour = 7; // DXF colour number
    bool Visible = true;
};

struct entityOptionsRec {
    std::string LineType = "BYLAYER";
    int32_t Colour = 0; // 0: not written
    double Elevation = 0;
    double Thickness = 0;
};

struct txtOptionsRec {
    double Rotation = 0; // degrees
    double Oblique = 0;  // degrees
    double XScale = 1;   // relative width
    std::string Style = "STANDARD";
    int32_t GenerationFlags = 0;
    int32_t Justification = 0; // horizontal
    TVector3 AlignPoint;       // the second alignment point
};

struct vertexOptionsRec {
    double Bulge = 0;
    int32_t Flags = 0;
    double StartWidth = -1; // -1: not set
    double EndWidth = -1;
    double Tangent = -1;
};

class TDXFOutPUT {
public:
    using TSectionWriter = std::function<void(TDXFOutPUT&)>;
    // The design types that become the layers when none was added: name and colour number 1..16.
    struct TDefaultLayer {
        std::string Name;
        int32_t ColourNumber = 0;
    };
    using TDefaultLayerSource = std::function<std::vector<TDefaultLayer>()>;

    TDXFOutPUT();

    // A layer, unless one of that name (in any letter case) is listed; colour 0 is stored as 7.
    void AddLayer(const std::string& Name, int32_t Colour, bool Visible);
    void ClearLayers();
    const std::vector<TLayerRecord>& Layers() const { return FLayers; }
    static std::string ReplaceBlanks(const std::string& S);
    // The layers used when none was added (the model's design types unless a test replaces them).
    void SetDefaultLayerSource(TDefaultLayerSource Source) { FDefaultLayers = std::move(Source); }

    // The whole file; false when it was not written (a message has said why, the old file is kept).
    bool WriteFile(const std::string& FileName, const TSectionWriter& BlocksProc, const TSectionWriter& EntitiesProc);
    // The same file as text, for a caller that saves it itself. Raises on a failure of a section writer.
    std::string FileText(const TSectionWriter& BlocksProc, const TSectionWriter& EntitiesProc);

    // Entity options.
    static void DefaultEntityOptions(entityOptionsRec& Options);
    // Once the layer table is written the line type and colour are left to the layer.
    void SetEntityOptions(const std::string& LineType, int32_t Colour, double Elevation, double Thickness,
                          entityOptionsRec& Options) const;
    static void SetTextOptions(const std::string& Style, int32_t GenerationFlags, double Rotation, double Oblique,
                               double XScale, int32_t Justification, double AlignX, double AlignY, double AlignZ,
                               txtOptionsRec& TextOptions);
    static void DefaultVertexOptions(vertexOptionsRec& VertexOptions);
    static void SetVertexOptions(int32_t Flags, vertexOptionsRec& VertexOptions, double Bulge, double StartWidth,
                                 double EndWidth, double Tangent);

    // Entities, from inside a section writer. WorldAxes false places ARC, CIRCLE and TEXT in the plane
    // whose normal is the drawing's x axis: a point (x, y, z) is written as (y, z, x) with the extrusion
    // direction (1, 0, 0), matching callers that turned model (u, v, w) into drawing (w, u, v).
    void WriteLine(const std::string& Layer, const TVector3& P1, const TVector3& P2, const entityOptionsRec& Options);
    void WriteArc(const std::string& Layer, const TVector3& Centre, double Radius, double StartAngle, double EndAngle,
                  const entityOptionsRec& Options, bool WorldAxes);
    void WriteCircle(const std::string& Layer, const TVector3& Centre, double Radius, const entityOptionsRec& Options,
                     bool WorldAxes);
    void WriteText(const std::string& Layer, const TVector3& Point, double Height, const std::string& Text,
                   const txtOptionsRec& TextOptions, const entityOptionsRec& Options, bool WorldAxes);
    void BeginPolyline(const std::string& Layer, int32_t Flags, double StartWidth, double EndWidth,
                       const entityOptionsRec& Options);
    void WriteVertex(const std::string& Layer, const TVector3& Point, const vertexOptionsRec& VertexOptions);
    void EndPolyline() { WriteSeqEnd(); }

    // Building blocks of the file.
    void WriteGroup(int Code, const std::string& Value);
    void WriteGroupInt(int Code, int32_t Value);
    void WriteGroupReal(int Code, double Value);
    void BeginSection(const std::string& Name);
    void EndSection() { WriteGroup(0, "ENDSEC"); }
    void BeginHeader() { BeginSection("HEADER"); }
    void BeginTables() { BeginSection("TABLES"); }
    void BeginBlocks() { BeginSection("BLOCKS"); }
    void BeginEntities() { BeginSection("ENTITIES"); }
    void EndTable() { WriteGroup(0, "ENDTAB"); }
    void WriteEof() { WriteGroup(0, "EOF"); }
    void WriteSeqEnd() { WriteGroup(0, "SEQEND"); }
    void WriteHeaderVariables();
    void BeginLineTypeTable();
    void WriteLineTypes();
    void BeginLayerTable();
    void WriteLayers();
    void BeginStyleTable();
    void WriteStyles();
    void BeginViewTable();
    void WriteViews();
    int32_t LayerColour(int Index) const;
    static void SplitFirstField(std::string& S, std::string& Field);
    static bool IsNear(double Tolerance, double A, double B);
    static int TemplateCount(int Group);
    static std::string TemplateLine(int Group, int Index);
    // The DXF colour number of one of the program's sixteen colour numbers (7 for any other).
    static int32_t DxfColourOf(int32_t ColourNumber);

    bool LayerTableWritten = false;
    int32_t LineTypeCount = 0;
    int32_t LayerCount = 0;

private:
    void WriteCommon(const std::string& Entity, const std::string& Layer, const entityOptionsRec& Options);
    void WritePoint(int FirstCode, const TVector3& P, bool WorldAxes);
    void WriteExtrusion(bool WorldAxes);
    std::vector<TDefaultLayer> DefaultLayers() const;

    std::vector<TLayerRecord> FLayers;
    TDefaultLayerSource FDefaultLayers;
    std::vector<TDefaultLayer> FTableDefaults; // the default layers while the table is written
    std::string FOut;
};

// A section writer that writes nothing.
void WriteNoBlocks(TDXFOutPUT& Writer);

} // namespace veltrik
