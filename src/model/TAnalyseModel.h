#pragma once
// The object data of the live structure that the plain node and bar records cannot hold: the distinct
// sections with the bars that use each, the incompatible load groups, the view centres, the diaphragms,
// the grids, the connection library, the load-descent store, the reinforcement records and a few model
// options. The live structure and its undo copy are two objects of this class.
//
// Sections are shared: a bar record refers to one object of the section list (TBarRecord::SectionObject)
// and the list owns it. The per-section bar lists say which bars use each section; a rebuild makes them
// agree with the bars' references again.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TAdvList.h"
#include "model/BarReinforcement.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDataLastengroepen.h"
#include "model/TDiafragmaList.h"
#include "model/TRasterList.h"
#include "model/TSectie.h"
#include "model/Tlastenklasse.h"

namespace veltrik {

class BlockFile;
class TConnectionLibrary;
struct TBarRecord;

// Results of TAnalyseModel::ReadFromFile.
constexpr int32_t ModelReadOk = 0;
constexpr int32_t ModelReadSectionFailed = 1; // also a grid: the block carries no framing past it
constexpr int32_t ModelReadLibraryFailed = 2;

// Two nodes joined by a rigid link of the XML model import.
struct TLinkedNodePair {
    int32_t Node1 = 0;
    int32_t Id1 = 0;
    int32_t Node2 = 0;
    int32_t Id2 = 0;
    bool operator==(const TLinkedNodePair&) const = default;
};

struct TNumberedId {
    int32_t Node = 0;
    int32_t Id = 0;
};

struct TZoomRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsSet() const { return Left != Right; }
};

class TAnalyseModel {
public:
    // The model-file version this build writes.
    static constexpr int32_t FileVersion = 523;

    TAnalyseModel();
    ~TAnalyseModel();
    TAnalyseModel(const TAnalyseModel&) = delete;
    TAnalyseModel& operator=(const TAnalyseModel&) = delete;

    // Deep copy of the structure's own data (sections, pairs, view centres and points, bar lists,
    // diaphragms, linked pairs, grids, connection library, options 2 and 3, zoom rectangle, load descent,
    // reinforcement). With a bar table and a count above 0, every listed bar within 1..count of that table
    // is pointed at the clone of its section.
    void Assign(const TAnalyseModel& source, TBarRecord* const* barTable = nullptr, int32_t barCount = 0);
    // Frees the sections, the lists, the diaphragms, the linked pairs, the load descent and the
    // reinforcement records, and starts a new empty connection library; the load-group pairs stay only
    // when KeepPairs is set.
    void Clear(bool KeepPairs = false);

    // Sections; I is 1-based.
    int32_t SectionCount() const { return FSectionList.Count(); }
    TSectie* Section(int32_t I) const;
    int32_t SectionNumber(const TSectie* s) const { return IndexOfSection(s) + 1; }
    int32_t SectionBarCount(int32_t I) const;
    int32_t SectionBar(int32_t I, int32_t J) const;
    int32_t IndexOfSection(const TSectie* s) const { return FSectionList.IndexOf(s); }
    // Registers bar B's section S and returns its 0-based position. An equal listed section takes its
    // place unless duplicates are kept; with Replace, S is then freed and made to refer to that section.
    // S is set to nullptr when it ended up freed because no bar uses it.
    int32_t AddSection(TSectie*& S, int32_t B, bool Replace);
    // The bar lists from the bars' references; with Merge, equal sections are joined; sections without
    // bars are freed; bars whose fixed record no longer matches their object are given a matching one.
    void RebuildSectionUsage(bool Merge);
    // Bar B's section object (nullptr for a bar number out of range, after message 200). OwnCopy gives a
    // bar that shares its object a copy of its own; a bar without an object gets one from its fixed record,
    // registered when Register is set.
    TSectie* BarSection(int32_t B, bool Register, bool OwnCopy);
    void AttachBarsToSections();
    // Points every listed bar (numbers up to BarCount) at its section.
    void ReattachBarSections();
    // Takes a section that a bar refers to but the section list does not hold, so that it is freed with
    // the model; registering it later moves it into the list.
    void AdoptLooseSection(TSectie* s);

    // View centres; views 1..3 (another number shows message 200 and gives 0 or changes nothing).
    double ViewCentreX(int View) const;
    double ViewCentreY(int View) const;
    double ViewCentreZ(int View) const;
    int32_t ViewCentreScreenX(int View) const;
    int32_t ViewCentreScreenY(int View) const;
    void SetViewCentre(int View, double X, double Y, double Z, int32_t ScreenX, int32_t ScreenY);
    void CopyViewCentre(int FromView, int ToView);
    // Centres the view on the middle of the nodes' bounding box (with a zoom rectangle: of the nodes whose
    // screen point in that view lies inside it, edges included) and puts the centre's pixel where the view
    // shows that point; the zoom rectangle is cleared. False, with nothing set, when no node counts.
    bool CenterViewOnNodes(int View);
    const TZoomRect& GetZoomRect() const { return FZoomRect; }
    void SetZoomRect(const TZoomRect& r) { FZoomRect = r; }

    // Diaphragms and grids; I is 1-based (nullptr out of range).
    int32_t DiaphragmCount() const { return FDiaphragms.DiaphragmCount(); }
    TDiafragma* Diaphragm(int32_t I) const { return FDiaphragms.Diaphragm(I); }
    // Removes and frees D; its former 0-based position, -1 when the model did not hold it.
    int32_t RemoveDiaphragm(TDiafragma* D) { return FDiaphragms.RemoveDiaphragm(D); }
    TDiafragmaList& Diaphragms() { return FDiaphragms; }
    int32_t GridCount() const { return FGrids.GridCount(); }
    TRaster* Grid(int32_t I) const { return FGrids.Grid(I); }
    void ClearGrids() { FGrids.ClearGrids(); }
    TRasterList& Grids() { return FGrids; }
    int32_t ActiveGridCount() const { return FGrids.ActiveGridCount(); }
    int32_t ActiveGridOrientation() const { return FGrids.ActiveGridOrientation(); }
    double ActiveGridLevel() const { return FGrids.ActiveGridLevel(); }

    // Owned objects.
    TDataLastengroepen& LoadGroupPairs() { return FLoadGroupPairs; }
    const TDataLastengroepen& LoadGroupPairs() const { return FLoadGroupPairs; }
    TConnectionLibrary& ConnectionLibrary() { return *FConnectionLibrary; }
    const TConnectionLibrary& ConnectionLibrary() const { return *FConnectionLibrary; }
    Tlastenklasse& LoadDescent() { return FLoadDescent; }

    // Analysis options: not stored in the file; every command that starts an analysis sets all four.
    int32_t AnalysisOrder() const { return FAnalysisOrder; }
    void SetAnalysisOrder(int32_t v) { FAnalysisOrder = v; }
    int32_t MaxIterations() const { return FMaxIterations; }
    void SetMaxIterations(int32_t v) { FMaxIterations = v; }
    double NormalForceAccuracy() const { return FNormalForceAccuracy; }
    void SetNormalForceAccuracy(double v) { FNormalForceAccuracy = v; }
    uint8_t SwayImperfection() const { return FSwayImperfection; }
    void SetSwayImperfection(uint8_t v) { FSwayImperfection = v; }
    // Whether the analysis makes bar ends of connection class 1 rigid and of class 3 hinged about y, and
    // whether it treats hinged bar ends as quasi-hinges (a tiny rotational spring instead of none).
    bool ConnectionClassification() const { return FConnectionClassification; }
    void SetConnectionClassification(bool v) { FConnectionClassification = v; }
    bool QuasiHinges() const { return FQuasiHinges; }
    void SetQuasiHinges(bool v) { FQuasiHinges = v; }
    uint8_t KeepDuplicates() const { return FKeepDuplicates; }
    void SetKeepDuplicates(uint8_t v) { FKeepDuplicates = v; }
    uint8_t ModelFlag() const { return FModelFlag; }
    uint8_t ModelOption1() const { return FModelOption1; }
    void SetModelOption1(uint8_t v) { FModelOption1 = v; }
    uint8_t ModelOption2() const { return FModelOption2; }
    void SetModelOption2(uint8_t v) { FModelOption2 = v; }
    uint8_t ModelOption3() const { return FModelOption3; }
    void SetModelOption3(uint8_t v) { FModelOption3 = v; }
    uint8_t WorkOnGrids() const { return FWorkOnGrids; }
    void SetWorkOnGrids(uint8_t v) { FWorkOnGrids = v; }
    int32_t ExchangeOption(int K) const { return K >= 1 && K <= 3 ? FExchangeOptions[K - 1] : 0; }
    int32_t ExchangeKind() const { return FExchangeKind; }
    double ExchangeValue() const { return FExchangeValue; }

    // Exposed perimeters of the sections, listed by the data window.
    void RebuildPerimeterCache();
    void ClearPerimeterCache() { FPerimeterCache.clear(); }
    // 0 when B is above BarCount, its section was not filled, or Row or Column lie outside the table.
    double PerimeterCacheValue(int32_t B, bool OwnFlag, bool PartFlag, int32_t Row, int32_t Column) const;
    // The length in mm of the outer outline of bar B's section and parts that lies on the chosen edges.
    // Part numbers are 1-based, -1 for none. Rebuilds the outlines of the parts it measures.
    double PerimeterOf(int32_t B, bool OwnChosen, int32_t Part1, int32_t Part2);

    // Reinforcement records, one per bar; I is 1-based.
    void FillReinforcementRecords();
    // The record of bar I made again from its design, as FillReinforcementRecords makes every bar's (empty
    // for a bar that is not concrete or whose reinforcement is not valid); nothing while the records are
    // not made for every bar.
    void FillReinforcementRecord(int32_t I);
    void GetReinforcementRecord(int32_t I, TReinforcementRecord& record) const;
    void SetReinforcementRecord(int32_t I, const TReinforcementRecord& record);
    int32_t ReinforcementMaximum(int32_t I) const;
    bool ReinforcementRecordsValid() const;
    void ClearReinforcementRecords() { FReinforcementRecords.clear(); }
    int32_t ReinforcementRecordCount() const { return static_cast<int32_t>(FReinforcementRecords.size()); }
    void SetReinforcementRecordCount(int32_t n);

    // External identifiers: 1-based position / node number; -2 when the list is empty, -1 when absent.
    int32_t IndexOfId(int32_t Id) const;
    int32_t NodeOfId(int32_t Id) const;
    // Linked node pairs; I is 1-based.
    int32_t LinkedNodePairCount() const { return static_cast<int32_t>(FLinkedNodePairs.size()); }
    TLinkedNodePair GetLinkedNodePair(int32_t I) const;
    void AddLinkedNodePair(int32_t Id1, int32_t Id2);
    void SetLinkedNodePairIds(int32_t I, int32_t Id1, int32_t Id2);
    void ResetLinkedNodeNumbers();
    // Copies the supports of each pair's first node to its second when both ids name valid nodes.
    void CopyLinkedNodeSupports();

    // Names of the result series; positions are 1-based.
    void AddSeriesName(const std::string& name) { FSeriesNames.push_back(name); }
    void InsertSeriesName(int32_t I, const std::string& name);
    std::string GetSeriesName(int32_t I) const;
    void ClearSeriesNames() { FSeriesNames.clear(); }
    int32_t SeriesNameCount() const { return static_cast<int32_t>(FSeriesNames.size()); }

    int32_t ModelSteelGradeCount() const { return static_cast<int32_t>(FModelSteelGrades.size()); }
    TSteelGradeRecord GetModelSteelGrade(int32_t I) const;
    uint8_t BarFlag(int32_t I) const;

    // Shape code of the bar's fixed record; for a user polygon the code its section object reports.
    int16_t BarShapeCode(int32_t B) const;
    int16_t UndoBarShapeCode(int32_t B) const;

    // The model's block of the model file. Writing first rebuilds the section usage with merging; Full
    // adds the load descent and the reinforcement records. Reading returns ModelReadOk, or
    // ModelReadSectionFailed / ModelReadLibraryFailed, and then leaves the model as it was; a file too short
    // for its counts raises EInOutError, also leaving the model as it was.
    void WriteToFile(BlockFile& F, bool Full);
    int32_t ReadFromFile(BlockFile& F, int32_t Version);

private:
    static constexpr int kSectionTable = 0;
    static constexpr int kPartTable = 1;
    struct TPerimeterEntry {
        // 0 the section table, 1 the part table, 2 and 3 tables that stay 0; rows of doubles.
        std::array<std::vector<std::vector<double>>, 4> Tables;
    };

    static bool CheckView(int View);
    // Bar B's fixed record differs from its object in names, shape or dimensions.
    static bool RecordDiffersFromObject(const TBarRecord& bar);
    void RemoveBarFromLists(int32_t B);
    // Puts the sections of a read block in place of the model's, with the bars of Lists (per section)
    // pointing at them, and frees the old content as Clear(true) does; when the usage cannot be built the
    // model is left as it was and the failure is raised.
    void InstallReadSections(TAdvList<TSectie>&& sections, const std::vector<std::vector<int32_t>>& lists);
    // Clears every bar reference, in the live and the undo table, to a section this model owns.
    void ForgetBarReferences();

    TAdvList<TSectie> FSectionList;
    std::vector<std::vector<int32_t>> FSectionBars;
    TDiafragmaList FDiaphragms;
    TAdvList<TSectie> FLooseSections;
    std::vector<TLinkedNodePair> FLinkedNodePairs;
    std::vector<int32_t> FBarIds;
    std::vector<uint8_t> FBarFlags;
    std::vector<TNumberedId> FNumberedIds;
    int32_t FAnalysisOrder = 0;
    int32_t FMaxIterations = 1;
    double FNormalForceAccuracy = 0.01;
    uint8_t FSwayImperfection = 0;
    bool FConnectionClassification = false;
    bool FQuasiHinges = true;
    std::array<int32_t, 3> FExchangeOptions{1, 1, 1};
    std::vector<TSteelGradeRecord> FModelSteelGrades;
    TDataLastengroepen FLoadGroupPairs;
    TZoomRect FZoomRect;
    std::array<double, 3> FViewCentreX{}, FViewCentreY{}, FViewCentreZ{};
    std::array<int32_t, 3> FViewCentreScreenX{}, FViewCentreScreenY{};
    TRasterList FGrids;
    uint8_t FWorkOnGrids = 0;
    std::unique_ptr<TConnectionLibrary> FConnectionLibrary;
    uint8_t FModelOption1 = 1;
    uint8_t FModelOption2 = 0;
    uint8_t FModelOption3 = 1;
    std::vector<std::string> FSeriesNames;
    int32_t FExchangeKind = 2;
    double FExchangeValue = -1.0;
    Tlastenklasse FLoadDescent;
    std::vector<TReinforcementRecord> FReinforcementRecords;
    std::vector<TPerimeterEntry> FPerimeterCache;
    uint8_t FKeepDuplicates = 0;
    uint8_t FModelFlag = 0;
};

// Computes a section's properties from its outline as the model's callers do: composite, reoriented, with
// shear areas and plastic moduli.
void ComputeModelSectionProperties(TSectie& section);

// The live structure's model and its undo copy; the undo step exchanges the two. Created by the
// structure model's start-up (StructureModel.h).
extern std::unique_ptr<TAnalyseModel> AnalyseModel;
extern std::unique_ptr<TAnalyseModel> UndoAnalyseModel;

} // namespace veltrik
