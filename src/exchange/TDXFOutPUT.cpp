#include "exchange/TDXFOutPUT.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>

#include "base/BlockFile.h"
#include "base/MessageTexts.h"
#include "base/SaveFailureText.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "model/DesignTypes.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

// Tolerance under which an optional real group counts as absent (or as its neutral value).
constexpr double kOptionalTolerance = 1e-8;

// The header variables, each "code,value" pairs with the codes as they stand.
const char* const kHeaderLines[] = {
    "9,$ACADVER, 1,AC1004",
    "9,$INSBASE, 10,0.0, 20,0.0",
    "9,$EXTMIN, 10,-16000.0, 20,-16000.0",
    "9,$EXTMAX, 10,16000.0, 20,16000.0",
    "9,$LIMMIN, 10,-16000.0, 20,-16000.0",
    "9,$LIMMAX, 10,16000.0, 20,16000.0",
    "9,$VIEWCTR, 10,7.21903, 20,4.5",
    "9,$VIEWSIZE, 40,9.0",
    "9,$SNAPMODE, 70,0",
    "9,$SNAPUNIT, 10,1.0, 20,1.0",
    "9,$SNAPBASE, 10,0.0, 20,0.0",
    "9,$SNAPANG, 50,0.0",
    "9,$SNAPSTYLE, 70,0",
    "9,$SNAPISOPAIR, 70,0",
    "9,$GRIDMODE, 70,0",
    "9,$GRIDUNIT, 10,0.0, 20,0.0",
    "9,$ORTHOMODE, 70,0",
    "9,$REGENMODE, 70,1",
    "9,$FILLMODE, 70,1",
    "9,$QTEXTMODE, 70,0",
    "9,$DRAGMODE, 70,2",
    "9,$LTSCALE, 40,1.0",
    "9,$OSMODE, 70,0",
    "9,$ATTMODE, 70,1",
    "9,$TEXTSIZE, 40,0.2",
    "9,$TRACEWID, 40,0.05",
    "9,$TEXTSTYLE,  7,STANDARD",
    "9,$CLAYER,  8,0",
    "9,$CELTYPE,  6,BYLAYER",
    "9,$CECOLOR, 62,256",
    "9,$DIMSCALE, 40,1.0",
    "9,$DIMASZ, 40,0.18",
    "9,$DIMEXO, 40,0.0625",
    "9,$DIMDLI, 40,0.38",
    "9,$DIMRND, 40,0.0",
    "9,$DIMDLE, 40,0.0",
    "9,$DIMEXE, 40,0.18",
    "9,$DIMTP, 40,0.0",
    "9,$DIMTM, 40,0.0",
    "9,$DIMTXT, 40,0.18",
    "9,$DIMCEN, 40,0.09",
    "9,$DIMTSZ, 40,0.0",
    "9,$DIMTOL, 70,0",
    "9,$DIMLIM, 70,0",
    "9,$DIMTIH, 70,1",
    "9,$DIMTOH, 70,1",
    "9,$DIMSE1, 70,0",
    "9,$DIMSE2, 70,0",
    "9,$DIMTAD, 70,0",
    "9,$DIMZIN, 70,0",
    "9,$DIMBLK,1, ",
    "9,$DIMASO, 70,1",
    "9,$DIMSHO, 70,0",
    "9,$DIMPOST,1, ",
    "9,$DIMAPOST,1, ",
    "9,$DIMALT, 70,0",
    "9,$DIMALTD, 70,2",
    "9,$DIMALTF, 40,25.4",
    "9,$DIMLFAC, 40,1.0",
    "9,$LUNITS, 70,2",
    "9,$LUPREC, 70,4",
    "9,$AXISMODE, 70,0",
    "9,$AXISUNIT, 10,0.0, 20,0.0",
    "9,$SKETCHINC, 40,0.1",
    "9,$FILLETRAD, 40,0.0",
    "9,$AUNITS, 70,0",
    "9,$AUPREC, 70,0",
    "9,$MENU,  1,acad",
    "9,$ELEVATION, 40,0.0",
    "9,$THICKNESS, 40,0.0",
    "9,$VIEWDIR, 10,0.0, 20,0.0, 30,1.0",
    "9,$LIMCHECK, 70,0",
    "9,$BLIPMODE, 70,1",
    "9,$CHAMFERA, 40,0.0",
    "9,$CHAMFERB, 40,0.0",
    "9,$FASTZOOM, 70,1",
    "9,$SKPOLY, 70,0",
    "9,$TDCREATE, 40,2447305.4931406248",
    "9,$TDUPDATE, 40,2447305.4931406248",
    "9,$TDINDWG, 40,0.0000000000",
    "9,$TDUSRTIMER, 40,0.0000000000",
    "9,$USRTIMER, 70,1",
    "9,$ANGBASE, 50,0.0",
    "9,$ANGDIR, 70,0",
    "9,$PDMODE, 70,0",
    "9,$PDSIZE, 40,0.0",
    "9,$PLINEWID, 40,0.0",
    "9,$COORDS, 70,1",
    "9,$SPLFRAME, 70,0",
    "9,$SPLINESEGS, 70,8",
    "9,$ATTDIA, 70,0",
    "9,$ATTREQ, 70,1",
    "9,$USERI1, 70,0",
    "9,$USERI2, 70,0",
    "9,$USERI3, 70,0",
    "9,$USERI4, 70,0",
    "9,$USERI5, 70,0",
    "9,$USERR1, 40,0.0",
    "9,$USERR2, 40,0.0",
    "9,$USERR3, 40,0.0",
    "9,$USERR4, 40,0.0",
    "9,$USERR5, 40,0.0",
};
static_assert(std::size(kHeaderLines) == 102);

// Line types 1..9; the LTYPE table holds the first seven.
const char* const kLineTypes[] = {
    "CONTINUOUS,0,Solid line,65,0",
    "DOT,0,...............................................,65,2,0.25,0,-0.25",
    "HIDDEN,0,_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _,65,2,0.375,0.25,-0.125",
    "DASHDOT,0,__ . __ . __ . __ . __ . __ . __ . __ . __ . __,65,4,1.0,0.5,-0.25,0,-0.25",
    "PHANTOM,0,_____ _ _ _____ _ _ _____ _ _ _____ _ _ ____,65,6,2.5,1.25,-0.25,0.25,-0.25,0.25,-0.25",
    "DASHED,0,__ __ __ __ __ __ __ __ __ __ __ __ __ __ __,65,2,0.75,0.5,-0.25",
    "CENTER,0,____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____,65,4,2.0,1.25,-0.25,0.25,-0.25",
    "BORDER,0,__ __ . __ __ . __ __ . __ __ . __ __ . __ __,65,6,1.75,0.5,-0.25,0.5,-0.25,0,-0.25",
    "DIVIDE,0,__ . . __ . . __ . . __ . . __ . . __ . . __,65,6,1.25,0.5,-0.25,0,-0.25,0,-0.25",
};

const std::map<std::pair<int, int>, std::string>& Templates()
{
    static const std::map<std::pair<int, int>, std::string> table = [] {
        std::map<std::pair<int, int>, std::string> t;
        t[{280, 0}] = std::to_string(std::size(kHeaderLines));
        for (size_t i = 0; i < std::size(kHeaderLines); ++i)
            t[{280, static_cast<int>(i) + 1}] = kHeaderLines[i];
        t[{288, 3}] = "STYLE,5";
        t[{288, 4}] = "VIEW,5";
        t[{292, 0}] = std::to_string(std::size(kLineTypes));
        for (size_t i = 0; i < std::size(kLineTypes); ++i)
            t[{292, static_cast<int>(i) + 1}] = kLineTypes[i];
        t[{296, 0}] = "1";
        t[{296, 1}] = "STANDARD,0,0.0,1.0,0.0,0,0.2,TXT,' '";
        t[{298, 0}] = "0";
        return t;
    }();
    return table;
}

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The second field of a template line ("STYLE,5" gives "5").
std::string SecondField(const std::string& Line)
{
    std::string s = Line, field;
    TDXFOutPUT::SplitFirstField(s, field);
    TDXFOutPUT::SplitFirstField(s, field);
    return field;
}

std::vector<TDXFOutPUT::TDefaultLayer> ModelDesignTypes()
{
    std::vector<TDXFOutPUT::TDefaultLayer> out;
    for (const TDesignTypeRecord& t : MemberDesignSettings.DesignTypes) {
        if (out.size() >= static_cast<size_t>(MaxDesignTypes))
            break;
        out.push_back({DesignTypeNameOf(t), t.TypeNumber});
    }
    return out;
}

} // namespace

void WriteNoBlocks(TDXFOutPUT&) {}

TDXFOutPUT::TDXFOutPUT() : FDefaultLayers(ModelDesignTypes) {}

void TDXFOutPUT::AddLayer(const std::string& Name, int32_t Colour, bool Visible)
{
    const std::string upper = Upper(Name);
    for (const TLayerRecord& l : FLayers)
        if (Upper(l.Name) == upper)
            return;
    FLayers.push_back({Name, Colour == 0 ? 7 : Colour, Visible});
}

void TDXFOutPUT::ClearLayers()
{
    FLayers.clear();
}

std::string TDXFOutPUT::ReplaceBlanks(const std::string& S)
{
    std::string r = S;
    for (char& c : r)
        if (c == ' ')
            c = '_';
    return r;
}

std::vector<TDXFOutPUT::TDefaultLayer> TDXFOutPUT::DefaultLayers() const
{
    return FDefaultLayers ? FDefaultLayers() : std::vector<TDefaultLayer>{};
}

// ---- groups ----

void TDXFOutPUT::WriteGroup(int Code, const std::string& Value)
{
    if (Code != -1) {
        char code[16];
        std::snprintf(code, sizeof code, "%3d", Code);
        FOut += code;
        FOut += "\r\n";
    }
    if (Value.empty()) {
        FOut += "0\r\n";
        return;
    }
    std::string text = Value;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            c = ' ';
    FOut += IsValidUtf8(text) ? Utf8ToWindows1252(text) : text;
    FOut += "\r\n";
}

void TDXFOutPUT::WriteGroupInt(int Code, int32_t Value)
{
    WriteGroup(Code, std::to_string(Value));
}

void TDXFOutPUT::WriteGroupReal(int Code, double Value)
{
    // A coordinate that is no number would make the whole drawing unreadable.
    if (!std::isfinite(Value))
        throw std::invalid_argument(MessageText(mtxDrawingValueNotFinite));
    if (Value == 0)
        Value = 0; // no "-0"
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::fixed, 10);
    if (ec != std::errc())
        throw std::invalid_argument(MessageText(mtxDrawingValueTooLarge));
    WriteGroup(Code, std::string(buf, end));
}

void TDXFOutPUT::BeginSection(const std::string& Name)
{
    WriteGroup(0, "SECTION");
    WriteGroup(2, Name);
}

void TDXFOutPUT::SplitFirstField(std::string& S, std::string& Field)
{
    if (S.empty())
        return;
    const size_t comma = S.find(',');
    if (comma == std::string::npos) {
        Field = S;
        S.clear();
        return;
    }
    Field = S.substr(0, comma);
    S.erase(0, comma + 1);
}

bool TDXFOutPUT::IsNear(double Tolerance, double A, double B)
{
    return std::abs(A - B) <= Tolerance;
}

std::string TDXFOutPUT::TemplateLine(int Group, int Index)
{
    const auto& t = Templates();
    const auto it = t.find({Group, Index});
    return it == t.end() ? std::string() : it->second;
}

int TDXFOutPUT::TemplateCount(int Group)
{
    const std::string text = TemplateLine(Group, 0);
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(MessageText(mtxNotAnInteger, {text}));
    return n;
}

// ---- skeleton ----

void TDXFOutPUT::WriteHeaderVariables()
{
    const int count = TemplateCount(280);
    for (int i = 1; i <= count; ++i) {
        std::string line = TemplateLine(280, i), field;
        while (!line.empty()) {
            SplitFirstField(line, field);
            WriteGroup(-1, field);
        }
    }
}

void TDXFOutPUT::BeginLineTypeTable()
{
    LineTypeCount = 6;
    WriteGroup(0, "TABLE");
    WriteGroup(2, "LTYPE");
    WriteGroupInt(70, LineTypeCount + 1);
}

void TDXFOutPUT::WriteLineTypes()
{
    static const int kCodes[] = {2, 70, 3, 72, 73, 40};
    for (int i = 1; i <= LineTypeCount + 1; ++i) {
        WriteGroup(0, "LTYPE");
        std::string line = TemplateLine(292, i), field;
        for (const int code : kCodes) {
            field.clear(); // a missing pattern length goes out empty, that is "0"
            SplitFirstField(line, field);
            WriteGroup(code, field);
        }
        while (!line.empty()) {
            SplitFirstField(line, field);
            WriteGroup(49, field);
        }
    }
}

void TDXFOutPUT::BeginLayerTable()
{
    FTableDefaults = FLayers.empty() ? DefaultLayers() : std::vector<TDefaultLayer>{};
    LayerCount = static_cast<int32_t>(FLayers.empty() ? FTableDefaults.size() : FLayers.size());
    WriteGroup(0, "TABLE");
    WriteGroup(2, "LAYER");
    WriteGroupInt(70, LayerCount + 1);
}

int32_t TDXFOutPUT::DxfColourOf(int32_t ColourNumber)
{
    switch (ColourNumber) {
    case 1:
    case 2:
        return 5;
    case 3:
    case 4:
        return 7;
    case 5:
    case 6:
    case 7:
        return 4;
    case 8:
    case 9:
    case 10:
        return 3;
    case 11:
    case 12:
        return 2;
    case 13:
    case 14:
        return 6;
    case 15:
    case 16:
        return 1;
    default:
        return 7;
    }
}

int32_t TDXFOutPUT::LayerColour(int Index) const
{
    if (Index < 1 || static_cast<size_t>(Index) > FTableDefaults.size())
        return DxfColourOf(0);
    return DxfColourOf(FTableDefaults[static_cast<size_t>(Index - 1)].ColourNumber);
}

void TDXFOutPUT::WriteLayers()
{
    LayerTableWritten = true;
    std::string lineType, rest = TemplateLine(292, 1);
    SplitFirstField(rest, lineType);
    for (int i = 0; i <= LayerCount; ++i) {
        WriteGroup(0, "LAYER");
        const bool listed = i > 0 && !FLayers.empty();
        // Entry 0 is the drawing's layer "0", which the entities without a layer of their own (bars without a
        // design type) lie on: a reader that takes the table for the list of layers then finds them.
        if (i == 0)
            WriteGroup(2, "0");
        else if (listed)
            WriteGroup(2, ReplaceBlanks(FLayers[static_cast<size_t>(i - 1)].Name));
        else
            WriteGroup(2, ReplaceBlanks(FTableDefaults[static_cast<size_t>(i - 1)].Name));
        WriteGroupInt(70, listed && !FLayers[static_cast<size_t>(i - 1)].Visible ? 1 : 0);
        WriteGroupInt(62, listed ? FLayers[static_cast<size_t>(i - 1)].Colour : LayerColour(i));
        WriteGroup(6, lineType);
    }
}

void TDXFOutPUT::BeginStyleTable()
{
    WriteGroup(0, "TABLE");
    WriteGroup(2, "STYLE");
    WriteGroup(70, SecondField(TemplateLine(288, 3)));
}

void TDXFOutPUT::WriteStyles()
{
    static const int kCodes[] = {2, 70, 40, 41, 50, 71, 42, 3};
    const int count = TemplateCount(296);
    for (int i = 1; i <= count; ++i) {
        WriteGroup(0, "STYLE");
        std::string line = TemplateLine(296, i), field;
        for (const int code : kCodes) {
            SplitFirstField(line, field);
            WriteGroup(code, field);
        }
        if (!line.empty()) {
            SplitFirstField(line, field);
            if (field != "' '")
                WriteGroup(4, field);
        }
    }
}

void TDXFOutPUT::BeginViewTable()
{
    WriteGroup(0, "TABLE");
    WriteGroup(2, "VIEW");
    WriteGroup(70, SecondField(TemplateLine(288, 4)));
}

void TDXFOutPUT::WriteViews()
{
    // The template holds no view entries; a count above zero has nothing to write.
    (void)TemplateCount(298);
}

std::string TDXFOutPUT::FileText(const TSectionWriter& BlocksProc, const TSectionWriter& EntitiesProc)
{
    FOut.clear();
    BeginHeader();
    WriteHeaderVariables();
    EndSection();
    BeginTables();
    BeginLineTypeTable();
    WriteLineTypes();
    EndTable();
    BeginLayerTable();
    WriteLayers();
    EndTable();
    BeginStyleTable();
    WriteStyles();
    EndTable();
    BeginViewTable();
    WriteViews();
    EndTable();
    EndSection();
    BeginBlocks();
    if (BlocksProc)
        BlocksProc(*this);
    EndSection();
    BeginEntities();
    if (EntitiesProc)
        EntitiesProc(*this);
    EndSection();
    WriteEof();
    std::string out;
    out.swap(FOut);
    return out;
}

bool TDXFOutPUT::WriteFile(const std::string& FileName, const TSectionWriter& BlocksProc,
                           const TSectionWriter& EntitiesProc)
{
    try {
        const std::string text = FileText(BlocksProc, EntitiesProc);
        std::string name = FileName;
        TNetwerkSaveOpenObject save(name, TSaveRoute::NetworkSafe);
        BlockFile F;
        F.OpenWrite(name);
        F.WriteExact(text.data(), static_cast<int64_t>(text.size()));
        F.Close();
        save.Finish(name);
        return true;
    } catch (const std::exception& e) {
        FOut.clear();
        ShowMessageBox(MessageText(mtxFileNotSaved, {FileName}) + "\n" + SaveFailureReason(FileName, e), "Veltrik",
                       TMsgDlgType::mtError);
        return false;
    }
}

// ---- options ----

void TDXFOutPUT::DefaultEntityOptions(entityOptionsRec& Options)
{
    Options = entityOptionsRec{};
}

void TDXFOutPUT::SetEntityOptions(const std::string& LineType, int32_t Colour, double Elevation, double Thickness,
                                  entityOptionsRec& Options) const
{
    Options.LineType = LayerTableWritten ? "BYBLOCK" : LineType;
    Options.Colour = LayerTableWritten ? 0 : Colour;
    Options.Elevation = Elevation;
    Options.Thickness = Thickness;
}

void TDXFOutPUT::SetTextOptions(const std::string& Style, int32_t GenerationFlags, double Rotation, double Oblique,
                                double XScale, int32_t Justification, double AlignX, double AlignY, double AlignZ,
                                txtOptionsRec& TextOptions)
{
    TextOptions.Style = Style;
    TextOptions.GenerationFlags = GenerationFlags;
    TextOptions.Rotation = Rotation;
    TextOptions.Oblique = Oblique;
    TextOptions.XScale = XScale;
    TextOptions.Justification = Justification;
    TextOptions.AlignPoint = {AlignX, AlignY, AlignZ};
}

void TDXFOutPUT::DefaultVertexOptions(vertexOptionsRec& VertexOptions)
{
    VertexOptions = vertexOptionsRec{};
}

void TDXFOutPUT::SetVertexOptions(int32_t Flags, vertexOptionsRec& VertexOptions, double Bulge, double StartWidth,
                                  double EndWidth, double Tangent)
{
    VertexOptions.Flags = Flags;
    VertexOptions.Bulge = Bulge;
    VertexOptions.StartWidth = StartWidth;
    VertexOptions.EndWidth = EndWidth;
    VertexOptions.Tangent = Tangent;
}

// ---- entities ----

void TDXFOutPUT::WriteCommon(const std::string& Entity, const std::string& Layer, const entityOptionsRec& Options)
{
    WriteGroup(0, Entity);
    WriteGroup(8, Layer);
    if (Options.LineType != "BYBLOCK")
        WriteGroup(6, Options.LineType);
    if (Options.Colour != 0)
        WriteGroupInt(62, Options.Colour);
    if (!IsNear(kOptionalTolerance, Options.Elevation, 0))
        WriteGroupReal(38, Options.Elevation);
    if (!IsNear(kOptionalTolerance, Options.Thickness, 0))
        WriteGroupReal(39, Options.Thickness);
}

void TDXFOutPUT::WritePoint(int FirstCode, const TVector3& P, bool WorldAxes)
{
    WriteGroupReal(FirstCode, WorldAxes ? P.x : P.y);
    WriteGroupReal(FirstCode + 10, WorldAxes ? P.y : P.z);
    WriteGroupReal(FirstCode + 20, WorldAxes ? P.z : P.x);
}

void TDXFOutPUT::WriteExtrusion(bool WorldAxes)
{
    if (WorldAxes)
        return;
    WriteGroupReal(210, 1.0);
    WriteGroupReal(220, 0.0);
    WriteGroupReal(230, 0.0);
}

void TDXFOutPUT::WriteLine(const std::string& Layer, const TVector3& P1, const TVector3& P2,
                           const entityOptionsRec& Options)
{
    WriteCommon("LINE", Layer, Options);
    WritePoint(10, P1, true);
    WritePoint(11, P2, true);
}

void TDXFOutPUT::WriteArc(const std::string& Layer, const TVector3& Centre, double Radius, double StartAngle,
                          double EndAngle, const entityOptionsRec& Options, bool WorldAxes)
{
    WriteCommon("ARC", Layer, Options);
    WritePoint(10, Centre, WorldAxes);
    WriteGroupReal(40, Radius);
    WriteGroupReal(50, StartAngle);
    WriteGroupReal(51, EndAngle);
    WriteExtrusion(WorldAxes);
}

void TDXFOutPUT::WriteCircle(const std::string& Layer, const TVector3& Centre, double Radius,
                             const entityOptionsRec& Options, bool WorldAxes)
{
    WriteCommon("CIRCLE", Layer, Options);
    WritePoint(10, Centre, WorldAxes);
    WriteGroupReal(40, Radius);
    WriteExtrusion(WorldAxes);
}

void TDXFOutPUT::WriteText(const std::string& Layer, const TVector3& Point, double Height, const std::string& Text,
                           const txtOptionsRec& TextOptions, const entityOptionsRec& Options, bool WorldAxes)
{
    WriteCommon("TEXT", Layer, Options);
    WritePoint(10, Point, WorldAxes);
    WriteGroupReal(40, Height);
    WriteGroup(1, Text);
    if (!IsNear(kOptionalTolerance, TextOptions.Rotation, 0))
        WriteGroupReal(50, TextOptions.Rotation);
    if (!IsNear(kOptionalTolerance, TextOptions.Oblique, 0))
        WriteGroupReal(51, TextOptions.Oblique);
    if (!IsNear(kOptionalTolerance, TextOptions.XScale, 1))
        WriteGroupReal(41, TextOptions.XScale);
    if (TextOptions.Style != "STANDARD")
        WriteGroup(7, TextOptions.Style);
    if (TextOptions.GenerationFlags != 0)
        WriteGroupInt(71, TextOptions.GenerationFlags);
    if (TextOptions.Justification != 0) {
        WriteGroupInt(72, TextOptions.Justification);
        WritePoint(11, TextOptions.AlignPoint, WorldAxes);
    }
    WriteExtrusion(WorldAxes);
}

void TDXFOutPUT::BeginPolyline(const std::string& Layer, int32_t Flags, double StartWidth, double EndWidth,
                               const entityOptionsRec& Options)
{
    WriteCommon("POLYLINE", Layer, Options);
    WriteGroupInt(66, 1);
    WritePoint(10, TVector3{}, true);
    WriteGroupInt(70, Flags);
    WriteGroupReal(40, StartWidth);
    WriteGroupReal(41, EndWidth);
}

void TDXFOutPUT::WriteVertex(const std::string& Layer, const TVector3& Point, const vertexOptionsRec& VertexOptions)
{
    WriteGroup(0, "VERTEX");
    WriteGroup(8, Layer);
    WritePoint(10, Point, true);
    if (!IsNear(kOptionalTolerance, VertexOptions.Bulge, 0))
        WriteGroupReal(42, VertexOptions.Bulge);
    if (VertexOptions.Flags != 0)
        WriteGroupInt(70, VertexOptions.Flags);
    if (!IsNear(kOptionalTolerance, VertexOptions.StartWidth, -1))
        WriteGroupReal(40, VertexOptions.StartWidth);
    if (!IsNear(kOptionalTolerance, VertexOptions.EndWidth, -1))
        WriteGroupReal(41, VertexOptions.EndWidth);
    if (!IsNear(kOptionalTolerance, VertexOptions.Tangent, -1))
        WriteGroupReal(50, VertexOptions.Tangent);
}

} // namespace veltrik
