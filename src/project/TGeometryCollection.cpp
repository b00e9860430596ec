#include "project/TGeometryCollection.h"

#include "analysis/TResultaten.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "design/RelativeDeflection.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "project/CollectionReportProject.h"
#include "project/DesignRunUndoStep.h"

namespace veltrik {

namespace {

// "Structure %s": the name of a new structure.
constexpr int kStructureNameText = 573;
// The display option that rendering sets (the eighth, full drawing), in view 1.
constexpr size_t kRenderedDisplayByte = 3 * 7;

std::unique_ptr<TGeometryCollection> Collection;

std::string StructureNameKey(const std::string& Name)
{
    std::string key = Name;
    for (char& ch : key)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return key;
}

} // namespace

std::string DefaultStructureName(int32_t Number)
{
    return FormatOneString(GetLanguageText(0, kStructureNameText, CurrentLanguage), std::to_string(Number));
}

std::string NewStructureName(const TGeometryCollection& Project)
{
    // At most Count names are taken, so one of the Count + 1 numbers from Count + 1 on is free.
    for (int32_t n = Project.Count() + 1;; ++n) {
        std::string name = DefaultStructureName(n);
        if (!Project.HasStructureNamed(name))
            return name;
    }
}

std::string CopyStructureName(const TGeometryCollection& Project, const std::string& SourceName)
{
    std::string name = SourceName + " (copy)";
    for (int32_t n = 2; Project.HasStructureNamed(name); ++n)
        name = SourceName + " (copy " + std::to_string(n) + ")";
    return name;
}

TGeometryCollection::~TGeometryCollection()
{
    Clear();
}

void TGeometryCollection::Clear()
{
    FGeometries.clear();
    FActiveIndex = 0;
    FWindows.clear(); // a released window is no longer reachable through the collection
}

void TGeometryCollection::Reset()
{
    Clear();
    AppendStructure(DefaultStructureName(1));
    FActiveIndex = 1;
    MakeLive(1);
    if (TStructureW* window = GetWindow(1)) {
        window->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, false);
        // The first window of the fresh project is the active one: bound to the views, it takes the mouse
        // at once, as a window added later does.
        window->FormActivate();
    }
}

void TGeometryCollection::AppendStructure(const std::string& Name)
{
    if (Count() >= MaxStructures)
        return;
    auto geometry = std::make_unique<TGeometry>(true);
    geometry->SetName(Name);
    FGeometries.push_back(std::move(geometry));
    const int32_t number = Count();
    std::unique_ptr<TStructureW> window = StructureWindowFactory().CreateStructureWindow(number);
    window->SetStructureNumber(number);
    window->GetStructureCheck().SetGeometry(GetGeometry(number));
    FWindows.push_back(std::move(window));
}

void TGeometryCollection::StoreActive()
{
    if (TGeometry* geometry = ActiveGeometry())
        geometry->StoreFromModel();
    TStructureW* window = ActiveWindow();
    if (!window)
        return;
    TScreensettings& settings = window->GetScreensettings();
    settings.SaveFromGlobals(BarTable, BarCount, false, false);
    if (!settings.GetSettings().GetRenderedView())
        return;
    Instellingen->SetRenderedView(0);
    Instellingen->SetBlackBackground(1, window->RenderSavedBlackBackground);
    ModelViewState.DisplayOptions[kRenderedDisplayByte] = window->RenderSavedDisplayOption;
}

void TGeometryCollection::MakeLive(int32_t Index)
{
    if (TGeometry* geometry = GetGeometry(Index))
        geometry->RestoreToModel();
}

void TGeometryCollection::AddStructure(const std::string& Name)
{
    StoreActive();
    if (Count() >= MaxStructures)
        return;
    auto geometry = std::make_unique<TGeometry>(true);
    geometry->SetName(Name);
    FGeometries.push_back(std::move(geometry));
    FActiveIndex = Count();
    MakeLive(FActiveIndex);
    std::unique_ptr<TStructureW> window = StructureWindowFactory().CreateStructureWindow(FActiveIndex);
    window->SetStructureNumber(FActiveIndex);
    window->GetStructureCheck().SetGeometry(ActiveGeometry());
    FWindows.push_back(std::move(window));

    TStructureW* active = ActiveWindow();
    TScreensettings& settings = active->GetScreensettings();
    settings.Reset();
    settings.SaveFromGlobals(BarTable, BarCount, true, false);
    settings.RestoreToGlobals(BarTable, BarCount);
    active->FormActivate();
}

void TGeometryCollection::SwitchTo(int32_t Index, bool KeepScreen)
{
    TGeometry* active = ActiveGeometry();
    if (FActiveIndex <= 0 || Index < 1 || Index > Count() || !active)
        return;
    active->StoreFromModel();
    if (TStructureW* window = ActiveWindow())
        window->GetScreensettings().SaveFromGlobals(BarTable, BarCount, false, true);
    FActiveIndex = Index;
    MakeLive(Index);
    if (KeepScreen)
        return;
    TStructureW* window = GetWindow(Index);
    if (!window)
        return;
    window->GetScreensettings().RestoreToGlobals(BarTable, BarCount);
    window->FormActivate();
}

void TGeometryCollection::CopyStructure(int32_t Source, int32_t Position, const std::string& Name)
{
    if (Position < 1 || Position > Count() + 1 || Source < 1 || Source > Count())
        return;
    StoreActive();

    auto geometry = std::make_unique<TGeometry>(true);
    TGeometry* copy = geometry.get();
    FGeometries.insert(FGeometries.begin() + (Position - 1), std::move(geometry));
    if (Source >= Position)
        ++Source;
    const TGeometry* source = GetGeometry(Source);
    copy->Assign(*source);
    copy->SetName(Name);
    // The combinations belong to the structure they were made for: the copy gets a list of its own with
    // the same combinations, which it then changes without touching the source's.
    if (const TCombinaties* combinations = source->StoredCombinations())
        copy->Combinaties()->Assign(*combinations);
    FActiveIndex = Position;
    MakeLive(Position);

    std::unique_ptr<TStructureW> made = StructureWindowFactory().CreateStructureWindow(Position);
    TStructureW* window = made.get();
    window->GetStructureCheck().SetGeometry(copy);
    FWindows.insert(FWindows.begin() + (Position - 1), std::move(made));
    for (int32_t i = Position + 1; i <= static_cast<int32_t>(FWindows.size()); ++i)
        FWindows[static_cast<size_t>(i - 1)]->SetStructureNumber(i);

    TScreensettings& settings = window->GetScreensettings();
    TScreensettings& sourceSettings = GetWindow(Source)->GetScreensettings();
    settings.Assign(sourceSettings, BarTable, BarCount);
    sourceSettings.RestoreToGlobals(BarTable, BarCount);
    settings.SaveFromGlobals(BarTable, BarCount, true, false);
    settings.RestoreToGlobals(BarTable, BarCount);
    MainWindowLink().ProjectAllViews();

    window->SetStructureNumber(Position);
    window->FormActivate();
}

void TGeometryCollection::DeleteStructure(int32_t Index)
{
    if (Index == FActiveIndex) {
        if (FActiveIndex < 2 && FActiveIndex < Count())
            SwitchTo(FActiveIndex + 1, false);
        else if (FActiveIndex < 2)
            AddStructure(DefaultStructureName(1));
        else
            SwitchTo(FActiveIndex - 1, false);
    }
    if (Index < 1 || Index > Count())
        return;
    FGeometries.erase(FGeometries.begin() + (Index - 1));
    FWindows.erase(FWindows.begin() + (Index - 1));
    for (int32_t i = Index; i <= static_cast<int32_t>(FWindows.size()); ++i)
        FWindows[static_cast<size_t>(i - 1)]->SetStructureNumber(i);
    if (Index < FActiveIndex)
        --FActiveIndex;
}

// The bars a structure gives back hold their section records but no section objects; the live model still
// lists which of its sections each bar uses. A bar of a polygon section (a lighting pole, a drawn outline)
// has no other form of its outline: without its object the checks that read it cannot.
void TGeometryCollection::ReattachLiveSections()
{
    if (AnalyseModel)
        AnalyseModel->ReattachBarSections();
}

void TGeometryCollection::ForEachStructure(const std::function<void()>& Proc)
{
    TGeometry* active = ActiveGeometry();
    if (!active)
        return; // needs a live structure
    active->StoreFromModel();
    for (int32_t i = 1; i <= Count(); ++i) {
        TGeometry* geometry = GetGeometry(i);
        geometry->RestoreToModel();
        try {
            Proc();
        } catch (...) {
            // The active structure comes back live also when a visit fails.
            geometry->StoreFromModel();
            MakeLive(FActiveIndex);
            ReattachLiveSections();
            throw;
        }
        geometry->StoreFromModel();
    }
    MakeLive(FActiveIndex);
    ReattachLiveSections();
}

int32_t TGeometryCollection::Count() const
{
    return static_cast<int32_t>(FGeometries.size());
}

int32_t TGeometryCollection::ActiveIndex() const
{
    return FActiveIndex >= 1 && FActiveIndex <= Count() ? FActiveIndex : -1;
}

void TGeometryCollection::SetActiveIndex(int32_t Value)
{
    FActiveIndex = Value;
}

TGeometry* TGeometryCollection::ActiveGeometry() const
{
    return GetGeometry(FActiveIndex);
}

TStructureW* TGeometryCollection::ActiveWindow() const
{
    return GetWindow(FActiveIndex);
}

TGeometry* TGeometryCollection::GetGeometry(int32_t Index) const
{
    if (Index < 1 || Index > Count())
        return nullptr;
    return FGeometries[static_cast<size_t>(Index - 1)].get();
}

TStructureW* TGeometryCollection::GetWindow(int32_t Index) const
{
    if (Index < 1 || Index > static_cast<int32_t>(FWindows.size()))
        return nullptr;
    return FWindows[static_cast<size_t>(Index - 1)].get();
}

bool TGeometryCollection::HasStructureNamed(const std::string& Name, int32_t Except) const
{
    const std::string key = StructureNameKey(Name);
    for (int32_t i = 1; i <= Count(); ++i)
        if (i != Except && StructureNameKey(GetGeometry(i)->GetName()) == key)
            return true;
    return false;
}

bool TGeometryCollection::AnyHasResults() const
{
    for (const auto& g : FGeometries)
        if (g->HasResults())
            return true;
    return false;
}

// The live structure answers from the live model: its snapshot is only brought up to date when the
// structure is stored (a switch, a save, the structure check before a run), so it does not know of a run
// that has ended since.
bool TGeometryCollection::AnyHasReinforcementResults() const
{
    for (const auto& g : FGeometries)
        if (g.get() == ActiveGeometry() ? ReinforcementDesignDone : g->HasReinforcementResults())
            return true;
    return false;
}

bool TGeometryCollection::AnyHasMemberCheckResults() const
{
    for (const auto& g : FGeometries)
        if (g.get() == ActiveGeometry() ? MemberChecksDone : g->HasMemberCheckResults())
            return true;
    return false;
}

void TGeometryCollection::RepaintAll()
{
    for (const auto& window : FWindows)
        window->FormPaint();
}

void TGeometryCollection::RefreshSeriesNames(bool UseLive,
                                             const std::array<std::string, LoadGroupTableSize>* FormerGroupNames)
{
    // The live structure's snapshot renames the objects the live model works on: it shares them.
    if (TGeometry* active = UseLive && FActiveIndex > 0 ? ActiveGeometry() : nullptr) {
        if (CurrentCombinaties)
            active->SetCombinaties(CurrentCombinaties);
        active->SetResultaten(ModelResults);
    }
    for (const auto& g : FGeometries)
        g->RefreshSeriesNames(FormerGroupNames);
}

TGeometryCollection& GetGeometryCollection()
{
    if (!Collection)
        InitProjectStructures();
    return *Collection;
}

TGeometryCollection* FindGeometryCollection()
{
    return Collection.get();
}

bool IsLiveGeometry(const TGeometry* Geometry)
{
    return Geometry && Collection && Collection->ActiveGeometry() == Geometry;
}

void InitProjectStructures()
{
    // The relative deflections read the bar groups of the project's structures.
    SetDeflectionGroupsLookup([](int32_t Structure) -> TStavenGroeperenDoorbuiging* {
        const TGeometryCollection* project = FindGeometryCollection();
        if (!project)
            return nullptr;
        const TGeometry* geometry = Structure == -1 ? project->ActiveGeometry() : project->GetGeometry(Structure);
        return geometry ? &geometry->BarGroups() : nullptr;
    });
    // The step of a command that changes the model keeps the results and checks as a design run's step.
    SetCommandStepHooks({&AddDesignRunStateToUndoStep, &SettleDesignRunUndoStep});
    Collection = std::make_unique<TGeometryCollection>();
    Collection->Reset();
    SetReportProject(&CollectionReportProject());
}

void FreeProjectStructures()
{
    SetCommandStepHooks({});
    Collection.reset();
}

} // namespace veltrik
