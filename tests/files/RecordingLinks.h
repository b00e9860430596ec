#pragma once
// Stand-ins for the main window in the tests of the file commands, and a fixture around them: they record
// what the logic asks of the main window and its file menu, and answer with what a test sets.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik::test {

class TRecordingMainWindow : public IMainWindowLink {
public:
    TRecordingMainWindow() : FPrevious(SetMainWindowLink(this)) {}
    ~TRecordingMainWindow() override { SetMainWindowLink(FPrevious); }
    TRecordingMainWindow(const TRecordingMainWindow&) = delete;
    TRecordingMainWindow& operator=(const TRecordingMainWindow&) = delete;

    int GetCurrentStep() override { return Step; }
    void RebuildUsedMaterialsMenu() override { ++MaterialMenuRebuilds; }
    void RebuildUsedSectionsMenu() override { ++SectionMenuRebuilds; }
    void RemoveCraneRunwayPath(int32_t bar, int32_t group) override { CraneRunwayRemovals.push_back({bar, group}); }
    void RemoveUndoCraneRunwayPath(int32_t bar, int32_t group) override { ++UndoCraneRunwayRemovals; }
    // "message N", or with TableMessages the text of the table in the current language, as the main window
    // answers.
    std::string GetMessageText(int number) override
    {
        return TableMessages ? GetLanguageText(0, number, CurrentLanguage) : "message " + std::to_string(number);
    }
    void FillStructureList() override { ++StructureListFills; }
    void UpdateViewButtons() override { ++ViewButtonUpdates; }
    std::string ResultSeriesText() override { return SeriesText; }
    bool ResultsMainTitleButtonVisible() override { return MainTitleButton; }

    int Step = 1;
    bool TableMessages = false;
    std::string SeriesText;
    bool MainTitleButton = false;

    int MaterialMenuRebuilds = 0, SectionMenuRebuilds = 0, UndoCraneRunwayRemovals = 0;
    int StructureListFills = 0, ViewButtonUpdates = 0;
    std::vector<std::pair<int32_t, int32_t>> CraneRunwayRemovals;

private:
    IMainWindowLink* FPrevious;
};

class TRecordingFileMenu : public IFileMenuLink {
public:
    TRecordingFileMenu() : FPrevious(SetFileMenuLink(this)) {}
    ~TRecordingFileMenu() override { SetFileMenuLink(FPrevious); }
    TRecordingFileMenu(const TRecordingFileMenu&) = delete;
    TRecordingFileMenu& operator=(const TRecordingFileMenu&) = delete;

    void SetSaveItemEnabled(bool enabled) override { SaveItemStates.push_back(enabled); }
    void RebuildRecentFileMenu() override { ++RecentMenuRebuilds; }
    void RefreshMenuCheckMarks() override { ++CheckMarkRefreshes; }

    std::vector<bool> SaveItemStates;
    int RecentMenuRebuilds = 0, CheckMarkRefreshes = 0;

private:
    IFileMenuLink* FPrevious;
};

// Makes plain structure windows that report their cascades and, by the order of creation, which window
// was destroyed when.
class TRecordingWindowFactory : public IStructureWindowFactory {
public:
    TRecordingWindowFactory() : FPrevious(SetStructureWindowFactory(this)) {}
    ~TRecordingWindowFactory() override { SetStructureWindowFactory(FPrevious); }
    TRecordingWindowFactory(const TRecordingWindowFactory&) = delete;
    TRecordingWindowFactory& operator=(const TRecordingWindowFactory&) = delete;

    std::unique_ptr<TStructureW> CreateStructureWindow(int32_t Number) override
    {
        auto window = std::make_unique<TWindow>(*this, ++Created);
        window->SetStructureNumber(Number);
        return window;
    }
    void Cascade() override { ++Cascades; }

    int Created = 0, Cascades = 0;
    std::vector<int> Destroyed; // creation numbers in the order of destruction

private:
    class TWindow : public TStructureW {
    public:
        TWindow(TRecordingWindowFactory& owner, int id) : FOwner(owner), FId(id) {}
        ~TWindow() override { FOwner.Destroyed.push_back(FId); }

    private:
        TRecordingWindowFactory& FOwner;
        int FId;
    };
    IStructureWindowFactory* FPrevious;
};

// A fresh model and file state, the shipped texts in English and a project of one structure whose
// windows and main window are recorded.
class TProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetFileState();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        InitProjectStructures();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        ResetStructureModel();
        ResetFileState();
    }

    TRecordingWindowFactory FWindows;
    TRecordingMainWindow FWindow;
};

} // namespace veltrik::test
