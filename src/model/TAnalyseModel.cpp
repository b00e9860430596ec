#include "model/TAnalyseModel.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "base/PackedFields.h"
#include "base/ViewLink.h"
#include "model/ByteImage.h"
#include "model/NumberOutOfRange.h"
#include "model/RenderedSectionOutlines.h"
#include "model/StructureTables.h"
#include "model/TConnectionLibrary.h"
#include "model/TOmtrekZoeken.h"

namespace veltrik {

std::unique_ptr<TAnalyseModel> AnalyseModel;
std::unique_ptr<TAnalyseModel> UndoAnalyseModel;

namespace {

bool ValidBar(int32_t b)
{
    return b >= 1 && b <= BarCount && BarTable[b];
}

int16_t ShapeOfRecord(const TBarRecord& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, TFixedSectionRecord::kShape);
}

int16_t ShapeCodeOf(const TBarRecord& bar)
{
    const int16_t shape = ShapeOfRecord(bar);
    if (shape == shape::kUserPolygon && bar.SectionObject)
        return bar.SectionObject->GetShape();
    return shape;
}

} // namespace

TAnalyseModel::TAnalyseModel() : FConnectionLibrary(NewConnectionLibrary()) {}

TAnalyseModel::~TAnalyseModel()
{
    ForgetBarReferences();
}

bool TAnalyseModel::CheckView(int View)
{
    if (View >= 1 && View <= 3)
        return true;
    ShowNumberOutOfRange();
    return false;
}

void TAnalyseModel::ForgetBarReferences()
{
    std::unordered_set<const TSectie*> owned(FSectionList.begin(), FSectionList.end());
    owned.insert(FLooseSections.begin(), FLooseSections.end());
    if (owned.empty())
        return;
    auto forget = [&](TBarRecord* const* table, int32_t count) {
        for (int32_t b = 1; b <= count; ++b)
            if (table[b] && owned.count(table[b]->SectionObject))
                table[b]->SectionObject = nullptr;
    };
    forget(BarTable, BarCount);
    forget(UndoBarTable, UndoBarCount);
}

void TAnalyseModel::Clear(bool KeepPairs)
{
    // No bar of either table may keep pointing at a section freed here.
    ForgetBarReferences();
    FSectionList.FreeAll();
    FSectionBars.clear();
    FDiaphragms.ClearDiaphragms();
    FLooseSections.FreeAll();
    FPerimeterCache.clear();
    FLinkedNodePairs.clear();
    FLoadDescent.Clear();
    FReinforcementRecords.clear();
    FConnectionLibrary = NewConnectionLibrary();
    if (!KeepPairs)
        FLoadGroupPairs.Clear();
}

void TAnalyseModel::Assign(const TAnalyseModel& source, TBarRecord* const* barTable, int32_t barCount)
{
    if (&source == this)
        return;
    Clear(false);
    for (const TSectie* s : source.FSectionList) {
        auto copy = std::make_unique<TSectie>();
        copy->Assign(s);
        FSectionList.Add(copy.release());
    }
    FLoadGroupPairs.Assign(source.FLoadGroupPairs);
    FViewCentreX = source.FViewCentreX;
    FViewCentreY = source.FViewCentreY;
    FViewCentreZ = source.FViewCentreZ;
    FSectionBars = source.FSectionBars;
    FDiaphragms.Assign(source.FDiaphragms);
    FLinkedNodePairs = source.FLinkedNodePairs;
    if (barTable && barCount > 0) {
        for (size_t i = 0; i < FSectionBars.size() && i < static_cast<size_t>(FSectionList.Count()); ++i)
            for (int32_t b : FSectionBars[i])
                if (b >= 1 && b <= barCount && barTable[b])
                    barTable[b]->SectionObject = FSectionList.Items(static_cast<int32_t>(i));
    }
    FGrids.Assign(source.FGrids); // replaces: the grids are not emptied by Clear
    FWorkOnGrids = source.FWorkOnGrids;
    FConnectionLibrary->Assign(*source.FConnectionLibrary);
    FModelOption2 = source.FModelOption2;
    FModelOption3 = source.FModelOption3;
    FZoomRect = source.FZoomRect;
    FViewCentreScreenX = source.FViewCentreScreenX;
    FViewCentreScreenY = source.FViewCentreScreenY;
    FLoadDescent.Assign(source.FLoadDescent);
    FReinforcementRecords = source.FReinforcementRecords;
}

void ComputeModelSectionProperties(TSectie& section)
{
    section.ComputeProperties(false, true, true, true, true, -1);
}

// ---- sections

TSectie* TAnalyseModel::Section(int32_t I) const
{
    return I >= 1 && I <= FSectionList.Count() ? FSectionList.Items(I - 1) : nullptr;
}

int32_t TAnalyseModel::SectionBarCount(int32_t I) const
{
    if (I < 1 || I > SectionCount() || I > static_cast<int32_t>(FSectionBars.size()))
        return 0;
    return static_cast<int32_t>(FSectionBars[I - 1].size());
}

int32_t TAnalyseModel::SectionBar(int32_t I, int32_t J) const
{
    if (J < 1 || J > SectionBarCount(I))
        return -1;
    return FSectionBars[I - 1][J - 1];
}

void TAnalyseModel::AdoptLooseSection(TSectie* s)
{
    if (s && FSectionList.IndexOf(s) < 0 && FLooseSections.IndexOf(s) < 0)
        FLooseSections.Add(s);
}

int32_t TAnalyseModel::AddSection(TSectie*& S, int32_t B, bool Replace)
{
    if (!S)
        return -1;
    bool appended = false;
    if (FSectionList.IndexOf(S) < 0) {
        const bool wasLoose = FLooseSections.Remove(S) >= 0;
        TSectie* equal = nullptr;
        if (!FKeepDuplicates)
            for (TSectie* listed : FSectionList)
                if (listed->IsEqualTo(S, false)) {
                    equal = listed;
                    break;
                }
        if (equal) {
            if (ValidBar(B))
                BarTable[B]->SectionObject = equal;
            if (Replace) {
                delete S;
                S = equal;
            } else if (wasLoose) {
                AdoptLooseSection(S);
            }
        } else {
            FSectionList.Add(S);
            appended = true;
            // The bar whose section is registered uses it; without that the rebuild would free it.
            if (ValidBar(B))
                BarTable[B]->SectionObject = S;
        }
    }
    RebuildSectionUsage(true);
    const int32_t index = FSectionList.IndexOf(S);
    if (index < 0 && appended)
        S = nullptr; // no bar used it: the rebuild freed it
    return index;
}

void TAnalyseModel::RebuildSectionUsage(bool Merge)
{
    const int32_t n = FSectionList.Count();
    FSectionBars.assign(static_cast<size_t>(n), {});
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        if (!bar || !bar->SectionObject)
            continue;
        const int32_t i = FSectionList.IndexOf(bar->SectionObject);
        if (i >= 0)
            FSectionBars[static_cast<size_t>(i)].push_back(b);
        else
            bar->SectionObject = nullptr;
    }

    if (Merge && !FKeepDuplicates) {
        bool merged = true;
        while (merged) {
            merged = false;
            for (int32_t i = 0; i < n && !merged; ++i) {
                if (FSectionBars[i].empty())
                    continue;
                for (int32_t j = i + 1; j < n && !merged; ++j) {
                    if (FSectionBars[j].empty() || !FSectionList[i]->IsEqualTo(FSectionList[j], false))
                        continue;
                    for (int32_t b : FSectionBars[j]) {
                        BarTable[b]->SectionObject = FSectionList[i];
                        FSectionBars[i].push_back(b);
                    }
                    FSectionBars[j].clear();
                    merged = true;
                }
            }
        }
    }

    for (int32_t i = n - 1; i >= 0; --i) {
        if (!FSectionBars[i].empty())
            continue;
        FSectionList.FreeAt(i);
        FSectionBars.erase(FSectionBars.begin() + i);
    }
    AttachBarsToSections();
}

bool TAnalyseModel::RecordDiffersFromObject(const TBarRecord& bar)
{
    using R = TFixedSectionRecord;
    const TSectie& s = *bar.SectionObject;
    const auto& bytes = bar.Section.Bytes;
    if (byteimage::GetShortString(bytes, R::kGroupName, R::kGroupNameLength) != s.GetGroupName() ||
        byteimage::GetShortString(bytes, R::kName, R::kNameLength) != s.GetName() || ShapeOfRecord(bar) != s.GetShape())
        return true;
    // Dimensions compare in their stored six-byte form, so that a section agrees with the record made of it.
    for (int k = 1; k <= 10; ++k)
        if (!(byteimage::GetReal48(bytes, R::kDimensions + 6 * (k - 1)) == DoubleToReal48(s.GetDimension(k))))
            return true;
    return false;
}

void TAnalyseModel::RemoveBarFromLists(int32_t B)
{
    for (auto& list : FSectionBars)
        list.erase(std::remove(list.begin(), list.end(), B), list.end());
}

void TAnalyseModel::AttachBarsToSections()
{
    using R = TFixedSectionRecord;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        if (!bar)
            continue;
        const bool polygonWithout = !bar->SectionObject && ShapeOfRecord(*bar) == shape::kUserPolygon;
        if (!polygonWithout && (!bar->SectionObject || !RecordDiffersFromObject(*bar)))
            continue;
        const std::string group = byteimage::GetShortString(bar->Section.Bytes, R::kGroupName, R::kGroupNameLength);
        const std::string name = byteimage::GetShortString(bar->Section.Bytes, R::kName, R::kNameLength);
        int32_t found = -1;
        for (int32_t i = 0; i < FSectionList.Count(); ++i) {
            const TSectie* s = FSectionList[i];
            if (s->GetGroupName() == group && s->GetName() == name && s->MatchesFixedRecord(bar->Section))
                found = i;
        }
        if (found < 0 || FSectionList[found] == bar->SectionObject)
            continue;
        // A bar stands in one list only: the one of the section it now uses.
        RemoveBarFromLists(b);
        bar->SectionObject = FSectionList[found];
        FSectionBars[static_cast<size_t>(found)].push_back(b);
    }
}

void TAnalyseModel::ReattachBarSections()
{
    for (size_t i = 0; i < FSectionBars.size() && i < static_cast<size_t>(FSectionList.Count()); ++i)
        for (int32_t b : FSectionBars[i])
            if (ValidBar(b))
                BarTable[b]->SectionObject = FSectionList.Items(static_cast<int32_t>(i));
}

TSectie* TAnalyseModel::BarSection(int32_t B, bool Register, bool OwnCopy)
{
    if (!ValidBar(B)) {
        ShowNumberOutOfRange();
        return nullptr;
    }
    TBarRecord& bar = *BarTable[B];
    if (bar.SectionObject && OwnCopy) {
        bool shared = false;
        for (int32_t b = 1; b <= BarCount && !shared; ++b)
            shared = b != B && BarTable[b] && BarTable[b]->SectionObject == bar.SectionObject;
        if (shared) {
            auto copy = std::make_unique<TSectie>();
            copy->Assign(bar.SectionObject);
            bar.SectionObject = copy.get();
            FSectionList.Add(copy.release());
            RebuildSectionUsage(false);
        }
    }
    if (bar.SectionObject)
        return bar.SectionObject;

    auto made = std::make_unique<TSectie>();
    made->FromFixedRecord(bar.Section);
    ComputeModelSectionProperties(*made);
    TSectie* s = made.release();
    bar.SectionObject = s;
    if (!Register) {
        AdoptLooseSection(s);
        return s;
    }
    AddSection(s, B, true);
    return s;
}

// ---- view centres

double TAnalyseModel::ViewCentreX(int View) const
{
    return CheckView(View) ? FViewCentreX[View - 1] : 0.0;
}
double TAnalyseModel::ViewCentreY(int View) const
{
    return CheckView(View) ? FViewCentreY[View - 1] : 0.0;
}
double TAnalyseModel::ViewCentreZ(int View) const
{
    return CheckView(View) ? FViewCentreZ[View - 1] : 0.0;
}
int32_t TAnalyseModel::ViewCentreScreenX(int View) const
{
    return CheckView(View) ? FViewCentreScreenX[View - 1] : 0;
}
int32_t TAnalyseModel::ViewCentreScreenY(int View) const
{
    return CheckView(View) ? FViewCentreScreenY[View - 1] : 0;
}

void TAnalyseModel::SetViewCentre(int View, double X, double Y, double Z, int32_t ScreenX, int32_t ScreenY)
{
    if (!CheckView(View))
        return;
    const size_t v = static_cast<size_t>(View - 1);
    FViewCentreX[v] = X;
    FViewCentreY[v] = Y;
    FViewCentreZ[v] = Z;
    FViewCentreScreenX[v] = ScreenX;
    FViewCentreScreenY[v] = ScreenY;
}

void TAnalyseModel::CopyViewCentre(int FromView, int ToView)
{
    if (!CheckView(FromView) || !CheckView(ToView))
        return;
    const size_t f = static_cast<size_t>(FromView - 1);
    SetViewCentre(ToView, FViewCentreX[f], FViewCentreY[f], FViewCentreZ[f], FViewCentreScreenX[f],
                  FViewCentreScreenY[f]);
}

bool TAnalyseModel::CenterViewOnNodes(int View)
{
    if (!CheckView(View))
        return false;
    const size_t v = static_cast<size_t>(View - 1);
    const int32_t left = std::min(FZoomRect.Left, FZoomRect.Right), right = std::max(FZoomRect.Left, FZoomRect.Right);
    const int32_t top = std::min(FZoomRect.Top, FZoomRect.Bottom), bottom = std::max(FZoomRect.Top, FZoomRect.Bottom);
    bool any = false;
    TVector3 low, high;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord* node = NodeTable[n];
        if (!node)
            continue;
        if (FZoomRect.IsSet()) {
            const int32_t x = node->ScreenPoint[v][0], y = node->ScreenPoint[v][1];
            if (x < left || x > right || y < top || y > bottom)
                continue;
        }
        if (!any) {
            low = high = {node->X, node->Y, node->Z};
            any = true;
            continue;
        }
        low = {std::min(low.x, node->X), std::min(low.y, node->Y), std::min(low.z, node->Z)};
        high = {std::max(high.x, node->X), std::max(high.y, node->Y), std::max(high.z, node->Z)};
    }
    if (!any)
        return false;
    const TVector3 middle{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
    FViewCentreX[v] = middle.x;
    FViewCentreY[v] = middle.y;
    FViewCentreZ[v] = middle.z;
    TPoint pixel{FViewCentreScreenX[v], FViewCentreScreenY[v]};
    ViewLink().ViewPlaneToScreen(View, ViewLink().ProjectToViewPlane(View, middle), pixel);
    FViewCentreScreenX[v] = pixel.X;
    FViewCentreScreenY[v] = pixel.Y;
    FZoomRect = {};
    return true;
}

// ---- reinforcement

void TAnalyseModel::FillReinforcementRecords()
{
    FReinforcementRecords.assign(static_cast<size_t>(std::max(BarCount, 0)), TReinforcementRecord{});
    for (int32_t b = 1; b <= BarCount; ++b)
        FillReinforcementRecord(b);
}

void TAnalyseModel::FillReinforcementRecord(int32_t I)
{
    if (!ReinforcementRecordsValid() || I < 1 || I > BarCount)
        return;
    TReinforcementRecord& record = FReinforcementRecords[static_cast<size_t>(I - 1)];
    record = TReinforcementRecord{};
    const TBarRecord* bar = BarTable[I];
    if (!bar)
        return;
    const int16_t kind =
        byteimage::Get<int16_t>(bar->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
    if (kind != 2 || !BarReinforcementResults().IsBarReinforcementValid(I))
        return;
    BarReinforcementResults().FillBarReinforcementRecord(I, record);
}

void TAnalyseModel::GetReinforcementRecord(int32_t I, TReinforcementRecord& record) const
{
    if (I >= 1 && I <= ReinforcementRecordCount())
        record = FReinforcementRecords[static_cast<size_t>(I - 1)];
}

void TAnalyseModel::SetReinforcementRecord(int32_t I, const TReinforcementRecord& record)
{
    if (I >= 1 && I <= ReinforcementRecordCount())
        FReinforcementRecords[static_cast<size_t>(I - 1)] = record;
}

int32_t TAnalyseModel::ReinforcementMaximum(int32_t I) const
{
    if (I < 1 || I > ReinforcementRecordCount())
        return 0;
    const TReinforcementRecord& r = FReinforcementRecords[static_cast<size_t>(I - 1)];
    int32_t most = r.Counts[0];
    for (int k = 2; k <= 12; k += 2) // the 1st, 3rd, .., 13th values
        most = std::max(most, r.Counts[k]);
    return most;
}

bool TAnalyseModel::ReinforcementRecordsValid() const
{
    return ReinforcementRecordCount() == BarCount;
}

void TAnalyseModel::SetReinforcementRecordCount(int32_t n)
{
    if (n < 0 || n > MaxBars) {
        ShowNumberOutOfRange();
        return;
    }
    FReinforcementRecords.resize(static_cast<size_t>(n), TReinforcementRecord{});
}

// ---- identifiers, linked pairs, series names, steel grades

int32_t TAnalyseModel::IndexOfId(int32_t Id) const
{
    if (FBarIds.empty())
        return -2;
    const auto it = std::find(FBarIds.begin(), FBarIds.end(), Id);
    return it == FBarIds.end() ? -1 : static_cast<int32_t>(it - FBarIds.begin()) + 1;
}

int32_t TAnalyseModel::NodeOfId(int32_t Id) const
{
    if (FNumberedIds.empty())
        return -2;
    for (const TNumberedId& n : FNumberedIds)
        if (n.Id == Id)
            return n.Node;
    return -1;
}

TLinkedNodePair TAnalyseModel::GetLinkedNodePair(int32_t I) const
{
    if (I < 1 || I > LinkedNodePairCount()) {
        ShowNumberOutOfRange();
        return {};
    }
    return FLinkedNodePairs[static_cast<size_t>(I - 1)];
}

void TAnalyseModel::AddLinkedNodePair(int32_t Id1, int32_t Id2)
{
    FLinkedNodePairs.push_back({0, Id1, 0, Id2});
}

void TAnalyseModel::SetLinkedNodePairIds(int32_t I, int32_t Id1, int32_t Id2)
{
    if (I < 1 || I > LinkedNodePairCount()) {
        ShowNumberOutOfRange();
        return;
    }
    FLinkedNodePairs[static_cast<size_t>(I - 1)].Id1 = Id1;
    FLinkedNodePairs[static_cast<size_t>(I - 1)].Id2 = Id2;
}

void TAnalyseModel::ResetLinkedNodeNumbers()
{
    for (TLinkedNodePair& p : FLinkedNodePairs) {
        p.Node1 = p.Id1;
        p.Node2 = p.Id2;
    }
}

void TAnalyseModel::CopyLinkedNodeSupports()
{
    auto valid = [](int32_t n) { return n >= 1 && n <= NodeCount && NodeTable[n]; };
    for (TLinkedNodePair& p : FLinkedNodePairs) {
        const int32_t a = NodeOfId(p.Id1);
        const int32_t b = NodeOfId(p.Id2);
        if (!valid(a) || !valid(b))
            continue;
        StorePacked(*NodeTable[b], &TNodeData::Support, LoadPacked(*NodeTable[a], &TNodeData::Support));
        p.Node1 = a;
        p.Node2 = b;
    }
}

void TAnalyseModel::InsertSeriesName(int32_t I, const std::string& name)
{
    if (I < 1 || I > SeriesNameCount() + 1) {
        ShowNumberOutOfRange();
        return;
    }
    FSeriesNames.insert(FSeriesNames.begin() + (I - 1), name);
}

std::string TAnalyseModel::GetSeriesName(int32_t I) const
{
    if (I < 1 || I > SeriesNameCount()) {
        ShowNumberOutOfRange();
        return std::string();
    }
    return FSeriesNames[static_cast<size_t>(I - 1)];
}

TSteelGradeRecord TAnalyseModel::GetModelSteelGrade(int32_t I) const
{
    if (I < 1 || I > ModelSteelGradeCount()) {
        ShowNumberOutOfRange();
        TSteelGradeRecord none;
        std::memset(&none, 0, sizeof(none));
        return none;
    }
    return FModelSteelGrades[static_cast<size_t>(I - 1)];
}

uint8_t TAnalyseModel::BarFlag(int32_t I) const
{
    if (FBarFlags.empty() || I < 1 || I > BarCount || I > static_cast<int32_t>(FBarFlags.size()))
        return 0;
    return FBarFlags[static_cast<size_t>(I - 1)];
}

int16_t TAnalyseModel::BarShapeCode(int32_t B) const
{
    if (!ValidBar(B)) {
        ShowNumberOutOfRange();
        return 0;
    }
    return ShapeCodeOf(*BarTable[B]);
}

int16_t TAnalyseModel::UndoBarShapeCode(int32_t B) const
{
    if (B < 1 || B > UndoBarCount || !UndoBarTable[B]) {
        ShowNumberOutOfRange();
        return 0;
    }
    return ShapeCodeOf(*UndoBarTable[B]);
}

// ---- exposed perimeters

void TAnalyseModel::RebuildPerimeterCache()
{
    ClearPerimeterCache();
    FPerimeterCache.resize(static_cast<size_t>(FSectionList.Count()));
    for (size_t i = 0; i < FPerimeterCache.size() && i < FSectionBars.size(); ++i) {
        if (FSectionBars[i].empty())
            continue;
        const int32_t b = FSectionBars[i].front();
        if (!ValidBar(b) || !BarTable[b]->SectionObject || ShapeOfRecord(*BarTable[b]) <= 0)
            continue;
        const int32_t parts = BarTable[b]->SectionObject->GetConnectedSectionCount();
        TPerimeterEntry& entry = FPerimeterCache[i];
        for (auto& table : entry.Tables)
            table.assign(static_cast<size_t>(parts) + 1, std::vector<double>(1, 0.0));
        entry.Tables[kSectionTable][0][0] = PerimeterOf(b, true, -1, -1);
        for (int32_t p = 1; p <= parts; ++p)
            entry.Tables[kPartTable][static_cast<size_t>(p)][0] = PerimeterOf(b, false, p, -1);
    }
}

double TAnalyseModel::PerimeterCacheValue(int32_t B, bool OwnFlag, bool PartFlag, int32_t Row, int32_t Column) const
{
    if (B > BarCount || Row < 0 || Column < 0)
        return 0.0;
    // The flags select crosswise: the own flag alone the part table, the part flag alone the section table.
    const int table = OwnFlag && !PartFlag ? kPartTable : !OwnFlag && PartFlag ? kSectionTable : OwnFlag ? 2 : 3;
    for (size_t i = 0; i < FSectionBars.size() && i < FPerimeterCache.size(); ++i) {
        const auto& bars = FSectionBars[i];
        if (std::find(bars.begin(), bars.end(), B) == bars.end())
            continue;
        const auto& rows = FPerimeterCache[i].Tables[static_cast<size_t>(table)];
        if (static_cast<size_t>(Row) >= rows.size() || static_cast<size_t>(Column) >= rows[Row].size())
            return 0.0;
        return rows[static_cast<size_t>(Row)][static_cast<size_t>(Column)];
    }
    return 0.0;
}

double TAnalyseModel::PerimeterOf(int32_t B, bool OwnChosen, int32_t Part1, int32_t Part2)
{
    if (!ValidBar(B))
        return 0.0;
    TOmtrekZoeken search;
    // Each outline's edges, the closing one from the last point to the first included.
    auto addOutline = [&search](const TPuntArray& points, int count, bool chosen) {
        for (int k = 1; k <= count; ++k) {
            const TNodeData& p = points[static_cast<size_t>(k)];
            const TNodeData& q = points[static_cast<size_t>(k == count ? 1 : k + 1)];
            const TPoint2D P{p.Y, p.Z}, Q{q.Y, q.Z};
            search.AddEdge(P, Q);
            if (chosen)
                search.AddChosenEdge(P, Q);
        }
    };
    int count = 0;
    TPuntArray points;
    BuildPolygonOutline(B, count, points, 0);
    addOutline(points, count, OwnChosen);
    if (TSectie* s = BarTable[B]->SectionObject) {
        // The parts are placed about the centroid of the whole section, as its own outline is.
        const double refY = s->GetYs(true, true, true);
        const double refZ = s->GetZs(true, true, true);
        for (int p = 1; p <= s->GetConnectedSectionCount(); ++p) {
            TSectie* part = s->GetConnectedSection(p);
            if (!part)
                continue;
            count = 0;
            BuildSectionOutlineOf(B, part, count, refY, refZ, points, 0);
            addOutline(points, count, p == Part1 || p == Part2);
        }
    }
    return search.ChosenOuterPerimeter() * 1000.0;
}

} // namespace veltrik
