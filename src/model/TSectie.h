#pragma once
// One cross-section: names, shape code and ten dimensions, the properties that analysis and design read,
// its own material, its outline, connected parts (plates, fillings, further profiles) and an optional copy
// of an earlier state. The section-library module's further data (four more outlines with a material each,
// fire-resistance data, three lists and four values) travel with the same object.
//
// Units: millimetres for dimensions and coordinates (mm2, mm3, mm4, mm6 for the properties), degrees for
// angles, G the mass per length in kg/mm (density times area).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/TFixedSectionRecord.h"
#include "model/TMateriaal.h"
#include "model/TPolygoon.h"
#include "model/TRecordBuild.h"

namespace veltrik {

class BlockFile;
class TStream;
class TRecordReader;
class TRecordWriter;
class TMateriaalBibliotheek;
class TDarerozoruvivu;
class TMyIniFile;
class ICanvas;
struct TSectionDrawOptions;
struct TOutlineExport;

// Shape codes of a section (dimension roles as the outline builder gives them).
using TSectionShape = int16_t;
namespace shape {
constexpr TSectionShape kNone = 0; // properties are given values
constexpr TSectionShape kRectangle = 1;
constexpr TSectionShape kTeeTop = 2;
constexpr TSectionShape kTeeBottom = 3;
constexpr TSectionShape kIorH = 4;
constexpr TSectionShape kGeneral = 5;
constexpr TSectionShape kAngle = 6;
constexpr TSectionShape kZed = 7;
constexpr TSectionShape kChannel = 8;
constexpr TSectionShape kRectangularHollowSharp = 9;
constexpr TSectionShape kRoundBar = 10;
constexpr TSectionShape kCircularHollow = 11;
constexpr TSectionShape kUserPolygon = 12;
constexpr TSectionShape kRectangularHollowRounded = 13;
constexpr TSectionShape kTriangularHollow = 20;
} // namespace shape

// Two points of the module's segment list.
struct TPointPair {
    TPolygonPoint A;
    TPolygonPoint B;
    bool operator==(const TPointPair&) const = default;
};

class TSectie {
public:
    TSectie();
    ~TSectie();
    TSectie(const TSectie&) = delete;
    TSectie& operator=(const TSectie&) = delete;

    // Deep copy (connected sections, old values, fire data re-created); nothing happens for nullptr.
    void Assign(const TSectie* source);
    // The property values only; names, shape, dimensions, material, outline, parts stay.
    void AssignProperties(const TSectie* source);

    // The section record. Writers store the version of the build they write for; readers read every
    // version (see TRecordBuild.h for Origin). A reader answers false on a bad outline count or when a
    // nested section fails (what was read stays), and raises EInOutError when the carrier runs short.
    void WriteToStream(TStream& stream, const TMateriaalBibliotheek* library,
                       TRecordBuild build = TRecordBuild::Program) const;
    bool ReadFromStream(TStream& stream, const TMateriaalBibliotheek* library,
                        TRecordBuild origin = TRecordBuild::Program);
    void WriteToFile(BlockFile& file, TRecordBuild build = TRecordBuild::Program) const;
    bool ReadFromFile(BlockFile& file, TRecordBuild origin = TRecordBuild::Program);
    void WriteRecord(TRecordWriter& writer, const TMateriaalBibliotheek* library, TRecordBuild build) const;
    bool ReadRecord(TRecordReader& reader, const TMateriaalBibliotheek* library, TRecordBuild origin, int depth = 0);

    // The fixed record. Raises EOverflow for a value too large for six bytes.
    TFixedSectionRecord ToFixedRecord() const;
    void FromFixedRecord(const TFixedSectionRecord& record);
    // As ToFixedRecord; a user polygon is described by its bounding rectangle (old library files).
    TFixedSectionRecord GetLibraryRecord() const;
    // The 266-byte packed record of old library files; the writer stores the library record.
    void ReadPackedFixedRecord(TStream& stream);
    void ReadPackedFixedRecord(TRecordReader& reader);
    void WritePackedFixedRecord(TRecordWriter& writer) const;

    // Section definitions in ini form.
    void ReadFromIni(const std::string& section, TMyIniFile& ini);
    void ReadFromIniText(const std::string& text);

    bool IsEqualTo(const TSectie* other, bool ignoreNames) const;
    bool HasSameGeometry(const TSectie* other) const;

    // Lookup and upkeep.
    bool LoadFromLibraryFile(const std::string& fileName, const std::string& groupName, bool newFormat,
                             const std::string& sectionName);
    bool MatchesFixedRecord(const TFixedSectionRecord& record) const;
    void RenameMaterial(const std::string& oldName, const std::string& newName);
    void MergeMaterialsWithLibrary(TMateriaalBibliotheek* library);
    void ClearConnectedSections();

    // Names and flags.
    const std::string& GetGroupName() const { return FGroupName; }
    void SetGroupName(const std::string& v) { FGroupName = v; }
    const std::string& GetName() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    const std::string& GetLibraryName() const { return FLibraryName; }
    void SetLibraryName(const std::string& v) { FLibraryName = v; }
    bool GetCompute() const { return FCompute; }
    void SetCompute(bool v) { FCompute = v; }
    TSectionShape GetShape() const { return FShape; }
    void SetShape(TSectionShape v) { FShape = v; }
    // K = 1..10.
    double GetDimension(int k) const;
    void SetDimension(int k, double value);
    void SetSize(int k, double value) { SetDimension(k, value); }

    double GetArea() const { return FA; }
    void SetArea(double v) { FA = v; }
    double GetG() const { return FG; }
    void SetG(double v) { FG = v; }
    double GetIU() const { return FIU; }
    void SetIU(double v) { FIU = v; }
    double GetIiU() const { return FiiU; }
    void SetIiU(double v) { FiiU = v; }
    double GetIV() const { return FIV; }
    void SetIV(double v) { FIV = v; }
    double GetIiV() const { return FiiV; }
    void SetIiV(double v) { FiiV = v; }
    int16_t GetSteelGrade() const { return FSteelGrade; }
    void SetSteelGrade(int16_t v) { FSteelGrade = v; }
    int16_t GetNotUsed() const { return FNotUsed; }
    int16_t GetNotUsed2() const { return FNotUsed2; }
    double GetIy() const { return FIy; }
    void SetIy(double v) { FIy = v; }
    double GetWy() const { return FWy; }
    void SetWy(double v) { FWy = v; }
    double GetWplY() const { return FWplY; }
    void SetWplY(double v) { FWplY = v; }
    double GetIiY() const { return FiiY; }
    void SetIiY(double v) { FiiY = v; }
    double GetIz() const { return FIz; }
    void SetIz(double v) { FIz = v; }
    double GetWz() const { return FWz; }
    void SetWz(double v) { FWz = v; }
    double GetWplZ() const { return FWplZ; }
    void SetWplZ(double v) { FWplZ = v; }
    double GetIiZ() const { return FiiZ; }
    void SetIiZ(double v) { FiiZ = v; }
    double GetAVY() const { return FAVY; }
    void SetAVY(double v) { FAVY = v; }
    double GetAVZ() const { return FAVZ; }
    void SetAVZ(double v) { FAVZ = v; }
    double GetSS() const { return FSS; }
    void SetSS(double v) { FSS = v; }
    double GetIT() const { return FIT; }
    void SetIT(double v) { FIT = v; }
    double GetIW() const { return FIW; }
    void SetIW(double v) { FIW = v; }

    // The owned material itself.
    TMateriaal& GetMaterial() { return *FMaterial; }
    const TMateriaal& GetMaterial() const { return *FMaterial; }

    int32_t GetAngle() const { return FAngle; }
    int32_t SetAngle(int32_t v) { return FAngle = v; }
    bool GetMirrored() const { return FMirrored; }
    bool SetMirrored(bool v) { return FMirrored = v; }
    bool GetOutlineMade() const { return FOutlineMade; }
    bool SetOutlineMade(bool v) { return FOutlineMade = v; }

    // The outline from the shape code and dimensions (a user polygon's stored points turned and mirrored
    // again), then, with Recompute, the outline-derived properties; with WithConnected every connected
    // section is rebuilt the same way. SegmentsPerQuarter divides each quarter circle of a rounded corner.
    void BuildOutline(bool Reorient, int SegmentsPerQuarter, bool Recompute, bool WithConnected);

    // Properties by integration over the outline. Mode 1 takes the elastic minima as plastic moduli, -1
    // does so only for a section that UsesElasticModuliOnly, other values search the plastic axes.
    // Composite hands the section and its connected parts to ComputeCompositeProperties with the own
    // material as reference.
    void ComputeProperties(bool StoreBasic, bool Composite, bool Reorient, bool ShearAreas, bool Plastic, int Mode);
    void ComputeFromOutline(bool Reorient, bool ShearAreas, bool Plastic, bool StoreBasic, int Mode);
    // Area, centroid, second and first moments, radii and moduli per fibre only (no principal axes,
    // no plastic moduli); a clockwise outline is always reversed.
    void ComputeBasicFromOutline();

    // Smallest or largest y (plus OffsetX) or z (plus OffsetY) of the own outline; the offset alone when empty.
    double GetOwnExtent(bool byY, bool smallest) const;
    double GetExtent(bool byY, bool smallest, bool includeConnected) const;
    // Turns the outline about the centroid (Ys + YMin, Zs + ZMin) by -Alpha, so that the major principal
    // axis lies along y; the point form turns one point back by +Alpha.
    void RotateOutlineToPrincipal(double zMin, double yMin);
    void RotatePointFromPrincipal(double& y, double& z, double zMin, double yMin) const;
    // Distance from Reference to the largest (Max) or smallest (Min) y (ByY) or z of the outline, as an
    // absolute value; with Rotate the points are first turned by -Alpha about (CentreY, CentreZ); with
    // WithConnected the largest such distance over the connected sections placed by their offsets.
    double MaxFibreDistance(bool byY, bool withConnected, bool rotate, double centreY, double centreZ,
                            double reference) const;
    double MinFibreDistance(bool byY, bool withConnected, bool rotate, double centreY, double centreZ,
                            double reference) const;

    // Cut-line integrals. A y-cut is the vertical line y = Y0, a z-cut the horizontal line z = Z0.
    // Signed area of the own outline's part with z >= Z0 (ByY false) or y >= Y0 (ByY true); positive for a
    // clockwise outline.
    double AreaBeyondCut(bool byY, double z0, double y0) const;
    // |own value| plus each connected part's |value| at the cut (shifted by its offsets) times its
    // fy-ratio to this section's material (negative for a hole).
    double AreaBeyondCutWeighted(bool byY, double z0, double y0) const;
    // Adds to SumY the first moment about y = Y0 of the own part with y >= Y0 and to SumZ that about z = Z0
    // of the part with z >= Z0; Upper false takes the parts y <= Y0 and z <= Z0 with the same sign.
    void FirstMomentBeyondCut(double& sumY, double& sumZ, bool upper, double z0, double y0) const;
    // As above with the part bounded by the cut and the moment taken about the reference line.
    void FirstMomentAbout(double& sumY, double& sumZ, bool upper, double zRef, double yRef, double zCut,
                          double yCut) const;
    // The same adding the connected parts (recursively, offsets subtracted) weighted by their E-ratio.
    void FirstMomentAboutWeighted(double& sumY, double& sumZ, bool upper, double zRef, double yRef, double zCut,
                                  double yCut) const;
    // Total length of the line y = X (ByY) or z = X inside the own outline.
    double ChordLength(bool byY, double x) const;
    // Own chord plus each connected part's weighted chord times its E-ratio (a hole's is subtracted).
    double ChordLengthWeighted(bool byY, double x) const;
    // 1-based index of the vertex with the nearest y (ByY) or z above (Above) or below X; vertices within
    // 1e-10 of X are ignored; 0 when there is none; of equal values the first.
    int NearestVertexBeyond(bool byY, bool above, double x) const;

    // Plastic moduli and neutral-axis positions (outline coordinates) of the own outline, the area of the
    // first-level connected parts weighed in; the search starts at the centroid (Ys + YMin, Zs + ZMin).
    void FindPlasticAxes(double& wplZ, double& wplY, double& yAxis, double zMin, double yMin, double& zAxis) const;
    // Shear areas: the cut method for a user polygon, the shape formulas otherwise.
    void ComputeShearAreas(double& avy, double& avz) const;
    void ComputeShapeShearAreas(double& avy, double& avz) const;
    // A non-steel section with connected parts whose old values carry another material: its plastic
    // moduli are the elastic ones.
    bool UsesElasticModuliOnly() const;

    // Composite sections: every part's terms scaled by its material's ratio to Reference.
    void ComputeCompositeProperties(bool Reorient, const TMateriaal& Reference, bool ShearAreas, bool Plastic,
                                    bool StoreBasic, int Mode);
    void ComputeCompositeWithMaterial(const TMateriaal& Reference, bool Reorient, bool ShearAreas, bool Plastic,
                                      int Mode, bool StoreBasic);
    // Keys with a leading space are the section's own terms, the others those of Part; "Integraal",
    // "Avoorpl", "ysvoorpl" and "zsvoorpl" take the yield-stress ratio, every other key the E ratio;
    // " G" and "G" are +-1 only. Negative when exactly one of the two materials is a hole.
    double MaterialRatio(const TSectie* part, const std::string& key, const TMateriaal& Reference) const;
    // 1 plus every connected section, recursively.
    int CountSections() const;

    // Drawing (SectionDrawing.h): fitted into a Width x Height rectangle with a margin of MarginPercent / 2
    // of the extent on each side, or into the world window of the options; the connected parts follow,
    // holes last. Options.Canvas is ignored by Draw, which draws on Canvas.
    void Draw(ICanvas& canvas, int width, int height, double marginPercent, const TSectionDrawOptions& options);
    void DrawScaled(const TSectionDrawOptions& options);
    // The outline as vector primitives (polylines or lines, circles) in drawing units.
    void ExportOutline(const TSectionDrawOptions& options, bool polylineMode, const TOutlineExport& out);

    // Relative false: the stored centroid. Relative true: in outline coordinates, of the section alone or
    // (WithConnected) measured from the smallest coordinate over the section and its connected parts.
    double GetYs(bool relative = false, bool withConnected = false, bool restricted = false) const;
    double GetZs(bool relative = false, bool withConnected = false, bool restricted = false) const;
    void SetYs(double v) { FYs = v; }
    void SetZs(double v) { FZs = v; }
    // Stored centroid plus the smallest coordinate of the own outline.
    double GetAbsoluteYs() const;
    double GetAbsoluteZs() const;
    // Smallest or largest y (ByY) or z over the section and its connected parts.
    double GetExtentAll(bool byY, bool smallest, bool restricted) const;

    double GetAlpha() const { return FAlpha; }
    void SetAlpha(double v) { FAlpha = v; }
    double GetIKsi() const { return FIKsi; }
    void SetIKsi(double v) { FIKsi = v; }
    double GetIEta() const { return FIEta; }
    void SetIEta(double v) { FIEta = v; }
    double GetIyz() const { return FIyz; }
    void SetIyz(double v) { FIyz = v; }
    double GetSY() const { return FSY; }
    void SetSY(double v) { FSY = v; }
    double GetSZ() const { return FSZ; }
    void SetSZ(double v) { FSZ = v; }
    double GetWyb() const { return FWyb; }
    void SetWyb(double v) { FWyb = v; }
    double GetWyo() const { return FWyo; }
    void SetWyo(double v) { FWyo = v; }
    double GetWzl() const { return FWzl; }
    void SetWzl(double v) { FWzl = v; }
    double GetWzr() const { return FWzr; }
    void SetWzr(double v) { FWzr = v; }
    double GetYsa() const { return FYsa; }
    void SetYsa(double v) { FYsa = v; }
    double GetZsa() const { return FZsa; }
    void SetZsa(double v) { FZsa = v; }
    bool GetMajor() const { return FMajor; }
    void SetMajor(bool v) { FMajor = v; }
    double GetWEtaB() const { return FWEtaB; }
    void SetWEtaB(double v) { FWEtaB = v; }
    double GetWEtaO() const { return FWEtaO; }
    void SetWEtaO(double v) { FWEtaO = v; }
    double GetWKsiB() const { return FWKsiB; }
    void SetWKsiB(double v) { FWKsiB = v; }
    double GetWKsiO() const { return FWKsiO; }
    void SetWKsiO(double v) { FWKsiO = v; }
    double GetEtaSA() const { return FEtaSA; }
    double GetKsiSA() const { return FKsiSA; }
    double GetWPlEta() const { return FWPlEta; }
    void SetWPlEta(double v) { FWPlEta = v; }
    double GetWPlKsi() const { return FWPlKsi; }
    void SetWPlKsi(double v) { FWPlKsi = v; }

    int32_t GetImposedClassY() const { return FImposedClassY; }
    void SetImposedClassY(int32_t v) { FImposedClassY = v; }
    int32_t GetImposedClassZ() const { return FImposedClassZ; }
    void SetImposedClassZ(int32_t v) { FImposedClassZ = v; }
    int32_t GetImposedClassN() const { return FImposedClassN; }
    void SetImposedClassN(int32_t v) { FImposedClassN = v; }
    double GetAceffC() const { return FAceffC; }
    void SetAceffC(double v) { FAceffC = v; }
    double GetWeffY() const { return FWeffY; }
    void SetWeffY(double v) { FWeffY = v; }
    double GetEMy() const { return FEMy; }
    void SetEMy(double v) { FEMy = v; }
    double GetAlphaY() const { return FAlphaY; }
    void SetAlphaY(double v) { FAlphaY = v; }
    double GetTWM() const { return FTWM; }
    void SetTWM(double v) { FTWM = v; }
    double GetWeffZ() const { return FWeffZ; }
    void SetWeffZ(double v) { FWeffZ = v; }
    double GetEMz() const { return FEMz; }
    void SetEMz(double v) { FEMz = v; }
    double GetAlphaZ() const { return FAlphaZ; }
    void SetAlphaZ(double v) { FAlphaZ = v; }
    double GetThicknessForFy() const { return FThicknessForFy; }
    void SetThicknessForFy(double v) { FThicknessForFy = v; }
    double GetShearCentreY() const { return FShearCentreY; }
    void SetShearCentreY(double v) { FShearCentreY = v; }
    double GetShearCentreZ() const { return FShearCentreZ; }
    void SetShearCentreZ(double v) { FShearCentreZ = v; }
    double GetImperfectionFactor() const { return FImperfectionFactor; }
    void SetImperfectionFactor(double v) { FImperfectionFactor = v; }

    // Sets Obj to this section and returns its shape code.
    TSectionShape GetShapeAndObject(const TSectie*& obj) const;

    // The old-values section (nullptr when none). The setter takes the object over and hands back the one
    // it replaces, which it does not free.
    TSectie* GetOldValues() const { return FOldValues.get(); }
    std::unique_ptr<TSectie> SetOldValues(std::unique_ptr<TSectie> oldValues);

    // Outline; indices are 1-based.
    int GetOutlinePointCount() const { return static_cast<int>(FOutline.size()); }
    void GetOutlinePoint(int i, TPolygonPoint& p) const;
    void SetOutlinePoint(int i, const TPolygonPoint& p);
    void SetOutlinePointCount(int n);
    TPolygoon& GetOutline() { return FOutline; }
    const TPolygoon& GetOutline() const { return FOutline; }
    // P = (y_i + OffsetX - RefY, z_i + OffsetY - RefZ).
    void GetShiftedOutlinePoint(int i, TPolygonPoint& p, double refY, double refZ) const;
    // P = (OffsetX, OffsetY): a connected part's origin in its parent's outline coordinates.
    void GetOffsets(TPolygonPoint& p) const { p = {FOffsetX, FOffsetY}; }
    void SetOffsets(double offsetX, double offsetY)
    {
        FOffsetX = offsetX;
        FOffsetY = offsetY;
    }

    // Connected sections; indices are 1-based; slots may be empty (nullptr) while a caller fills them.
    // The setters hand back what they drop or overwrite; they free nothing.
    int GetConnectedSectionCount() const { return static_cast<int>(FConnectedList.size()); }
    TSectie* GetConnectedSection(int i) const;
    std::unique_ptr<TSectie> SetConnectedSection(int i, std::unique_ptr<TSectie> section);
    std::vector<std::unique_ptr<TSectie>> SetConnectedSectionCount(int n);

    // The section-library module's further data; K = 1..4.
    TPolygoon& ExtraOutline(int k) { return FExtraOutlines[static_cast<size_t>(k - 1)]; }
    TMateriaal& ExtraMaterial(int k) { return *FExtraMaterials[static_cast<size_t>(k - 1)]; }
    TDarerozoruvivu* GetFireResistance() const { return FFireResistance.get(); }
    void SetFireResistance(std::unique_ptr<TDarerozoruvivu> fire);
    std::vector<int32_t>& IndexList() { return FIndexList; }
    std::vector<TPointPair>& SegmentList() { return FSegmentList; }
    std::vector<TPolygoon>& OutlineList() { return FOutlineList; }
    double& ExtraValue(int k) { return FExtraValues[static_cast<size_t>(k - 1)]; }

private:
    using TDoubleField = double TSectie::*;
    static const std::array<TDoubleField, 6> kGivenValues;     // IU, iiU, IV, iiV, G, A
    static const std::array<TDoubleField, 13> kAxisValues;     // Iy .. IW
    static const std::array<TDoubleField, 14> kCentroidValues; // Ys .. Zsa
    static const std::array<TDoubleField, 8> kPrincipalValues; // WEtaB .. WPlKsi
    static const std::array<TDoubleField, 4> kClass4Y;         // AceffC, WeffY, EMy, AlphaY
    static const std::array<TDoubleField, 4> kClass4Z;         // TWM, WeffZ, EMz, AlphaZ

    struct TExtents {
        double YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
    };
    // Bounds of the own outline shifted by (ShiftY, ShiftZ) plus the offsets; none for an empty outline.
    bool OwnBounds(double shiftY, double shiftZ, TExtents& e) const;
    void CollectExtents(double shiftY, double shiftZ, bool restricted, bool& any, TExtents& e) const;
    TExtents ExtentsAll(bool restricted) const;
    double FibreDistance(bool byY, bool largest, bool withConnected, bool rotate, double centreY, double centreZ,
                         double reference) const;
    void PlasticAxis(bool byY, double start, double& axis) const;
    bool HasWeightedParts() const;
    double WeightedTotalArea() const;
    double BisectHalfArea(bool byY, double half) const;
    void ComputePrincipalModuli(double yMin, double zMin, bool plastic, bool elasticOnly);
    void ScaleByOwnRatios(const TMateriaal& Reference, bool Plastic);
    void ComputePolygonShearAreas(double& avy, double& avz) const;

    // Names to the material of the fixed record (bytes 0 to 267), shared by the fixed and packed readers.
    void TakeFixedHead(const TFixedSectionRecord& record);
    double GetRelativeYs(bool restricted) const;
    double GetRelativeZs(bool restricted) const;
    void ReadFromIniSection(const std::string& section, TMyIniFile& ini, int depth);

    std::string FGroupName;
    std::string FName;
    bool FCompute = false;
    TSectionShape FShape = shape::kRectangle;
    std::array<double, 10> FDimensions{};
    double FIU = 0, FiiU = 0, FIV = 0, FiiV = 0, FG = 0, FA = 0;
    int16_t FSteelGrade = 1;
    int16_t FNotUsed = 0, FNotUsed2 = 0;
    double FIy = 0, FWy = 0, FWplY = 0, FiiY = 0, FAVZ = 0;
    double FIz = 0, FWz = 0, FWplZ = 0, FiiZ = 0, FAVY = 0;
    double FSS = 0, FIT = 0, FIW = 0;
    std::unique_ptr<TMateriaal> FMaterial;
    TPolygoon FOutline;
    bool FOutlineMade = false;
    int32_t FAngle = 0;
    bool FMirrored = false;
    double FYs = 0, FZs = 0, FAlpha = 0, FIKsi = 0, FIEta = 0;
    double FSZ = 0, FSY = 0, FIyz = 0;
    double FWyb = 0, FWyo = 0, FWzl = 0, FWzr = 0;
    double FYsa = 0, FZsa = 0;
    bool FMajor = true;
    double FOffsetX = 0, FOffsetY = 0;
    std::vector<std::unique_ptr<TSectie>> FConnectedList;
    double FWEtaB = 0, FWEtaO = 0, FWKsiB = 0, FWKsiO = 0;
    double FEtaSA = 0, FKsiSA = 0, FWPlEta = 0, FWPlKsi = 0;
    std::unique_ptr<TSectie> FOldValues;
    int32_t FImposedClassY = 0;
    double FAceffC = 0, FWeffY = 0, FEMy = 0, FAlphaY = -1;
    int32_t FImposedClassZ = 0;
    double FTWM = 0, FWeffZ = 0, FEMz = 0, FAlphaZ = -1;
    double FThicknessForFy = -1;
    double FShearCentreY = 0, FShearCentreZ = 0;
    double FImperfectionFactor = 0;
    int32_t FImposedClassN = 0;
    std::string FLibraryName;

    std::array<TPolygoon, 4> FExtraOutlines;
    std::array<std::unique_ptr<TMateriaal>, 4> FExtraMaterials;
    std::unique_ptr<TDarerozoruvivu> FFireResistance;
    std::vector<int32_t> FIndexList;
    std::vector<TPointPair> FSegmentList;
    std::vector<TPolygoon> FOutlineList;
    std::array<double, 4> FExtraValues{};
};

// The outline of a shape with dimensions D1.. (at [0]) as it is laid out for angle 0, unmirrored.
TPolygoon ShapeOutlineAtRest(TSectionShape code, const std::array<double, 10>& dims, int segmentsPerQuarter);

} // namespace veltrik
