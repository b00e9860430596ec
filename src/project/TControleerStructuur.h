#pragma once
// The structure check of a structure window: it looks for nodes that lie on a bar without being one of its
// end nodes ("PUNTSTAAF") and for bars that cross without a node ("STAAFSNIJDEN"), and keeps one marker per
// fault. Each marker offers four actions: repair this fault, repair every fault of its kind, ignore it,
// ignore every fault of its kind. A repair changes the live model as one undoable step.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik {

class TGeometry;
class TStructureW;
class THintStructuurControle;

// The kind names of the two faults.
extern const char* const NodeOnBarKind;  // "PUNTSTAAF"
extern const char* const CrossingKind;   // "STAAFSNIJDEN"

// The parameters of a marker: [1] its kind name, [2] and [3] two numbers (node and bar, or bar and bar),
// [4] to [6] the x, y and z of the fault (1-based as the marker reads them; element 0 of the vector is [1]).
using TMarkerParam = std::variant<std::string, int32_t, double>;
using TMarkerParams = std::vector<TMarkerParam>;
using TMarkerAction = std::function<void(const TMarkerParams&)>;

// The picture control of a marker in a window (the window system makes it). Destroying it takes the
// control and its menu away.
class IHintMarkerImage {
public:
    virtual ~IHintMarkerImage() = default;
    virtual void MoveTo(int32_t X, int32_t Y) = 0;
};

class THintStructuurControle {
public:
    THintStructuurControle() = default;
    ~THintStructuurControle();
    THintStructuurControle(const THintStructuurControle&) = delete;
    THintStructuurControle& operator=(const THintStructuurControle&) = delete;

    // Stores everything; Params gets the given values followed by the point's x, y and z; not ignored.
    void Setup(const std::string& Hint, const TVector3& Point, TMarkerAction RepairAction,
               TMarkerAction RepairAllAction, TMarkerAction IgnoreAllAction, TMarkerParams Params,
               const std::string& Caption1, const std::string& Caption2, const std::string& Caption3,
               const std::string& Caption4);
    // The same kind (ignoring case) with its point within 1e-5 of Point.
    bool SameAs(const std::string& Kind, const TVector3& Point) const;
    // Places (or, once ignored, removes) the marker's picture in Window's first view.
    void Show(TStructureW& Window);

    bool IsIgnored() const { return FIgnored; }
    // Params[1] when it is a text, else empty.
    std::string GetKind() const;
    const TVector3& GetPoint() const { return FPoint; }
    const std::string& GetHint() const { return FHint; }
    // The menu captions of the four actions (1 repair, 2 repair all, 3 ignore, 4 ignore all).
    const std::string& GetCaption(int Index) const;
    const TMarkerParams& GetParams() const { return FParams; }

    // The four menu actions.
    void Repair();
    void RepairAll();
    void Ignore();
    void IgnoreAll();

private:
    std::string FHint;
    std::string FCaptions[4];
    TMarkerParams FParams;
    TVector3 FPoint{};
    bool FIgnored = false;
    TMarkerAction FRepairAction, FRepairAllAction, FIgnoreAllAction;
    std::unique_ptr<IHintMarkerImage> FImage;
};

// A fingerprint of the live nodes' places and the bars' end nodes: a window need not check the structure
// again on a paint while it is unchanged.
uint64_t LiveGeometryFingerprint();

class TControleerStructuur {
public:
    explicit TControleerStructuur(TGeometry* Geometry);
    ~TControleerStructuur();
    TControleerStructuur(const TControleerStructuur&) = delete;
    TControleerStructuur& operator=(const TControleerStructuur&) = delete;

    void SetGeometry(TGeometry* Geometry);
    TGeometry* GetGeometry() const { return FGeometry; }
    // Frees every marker; not active, no repair-all running.
    void Clear();
    // Re-validates the markers, looks for new faults, and tells whether every marker is ignored.
    bool Check();
    // False while no check has run; otherwise (after a Check when Recheck) shows every marker in Window
    // and tells whether one is not ignored.
    bool ShowMarkers(TStructureW& Window, bool Recheck);

    // Node and Bar are 1-based numbers of the examined structure.
    bool IsNodeOnBar(int32_t Node, int32_t Bar) const;
    // The node nearest to Point (closer than 1e-5) and the first bar it lies on.
    bool FindNodeOnBar(const TVector3& Point, int32_t& Node, int32_t& Bar) const;
    // The pair of bars crossing nearest to Point (closer than 1e-5); BarA and BarB are tried first.
    bool FindCrossing(const TVector3& Point, int32_t& BarA, int32_t& BarB) const;

    void RepairNodeOnBar(const TMarkerParams& Params);
    void RepairCrossing(const TMarkerParams& Params);
    void RepairAllOfKind(const TMarkerParams& Params);
    void IgnoreAllOfKind(const TMarkerParams& Params);

    // One line per marker not ignored, in the chosen language: what it found, which nodes or bars, and
    // where; a node on a bar that lies where another node lies is named a duplicate of that node.
    std::string FaultLines() const;

    int32_t MarkerCount() const { return static_cast<int32_t>(FMarkers.size()); }
    // 1-based; nullptr out of range.
    THintStructuurControle* GetMarker(int32_t Index) const;
    bool IsActive() const { return FActive; }

    struct TModel;

private:
    // The node and bar positions the check examines: the live tables when bound to the live structure's
    // snapshot (whose copies are stale while it is live), otherwise the snapshot's copies.
    bool ReadsLiveModel() const;
    std::unique_ptr<TModel> LoadModel() const;
    void AddMarker(const std::string& Kind, int32_t First, int32_t Second, const TVector3& Point, int HintText,
                   TMarkerAction Repair);
    // Takes the live model into the bound snapshot after a repair, and redraws.
    void AfterRepair(int32_t BarCountBefore);

    TGeometry* FGeometry = nullptr;
    std::vector<std::unique_ptr<THintStructuurControle>> FMarkers;
    bool FActive = false;
    bool FBatch = false;
};

} // namespace veltrik
