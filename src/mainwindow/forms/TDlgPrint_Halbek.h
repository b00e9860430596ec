#pragma once
// The print dialog of the calculation report: page set-up with header and footer, the general content,
// the loads, and per plot quantity the result series to draw. From it the user previews, prints or saves
// the report as RTF, and saves or loads the whole set-up as a print settings file. It works on copies:
// the lists, the content and the structure choice are written back on OK; the page fields, margins, font,
// RTF page size and the advanced header and footer are program-wide and applied at every preview, print,
// export, save, load and "Instellen".

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "files/PrintSettingsFile.h"
#include "mainwindow/PrintDialogRun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

namespace veltrik {

class TDlgPrint_Halbek : public QDialog {
    Q_OBJECT
public:
    // Series: the list of result series to offer (nullptr: built from the project's results).
    explicit TDlgPrint_Halbek(QWidget* parent = nullptr, const TPrintSeriesList* Series = nullptr);

    const TPrintSettingsWork& Work() const { return FWork; }
    const TPrintSeriesList& Series() const { return FSeries; }
    int32_t CurrentQuantity() const { return FQuantity; }

    void ChooseQuantity(int32_t Quantity);
    // The controls and lists into the settings and the working copies (before every run and on OK).
    void ApplyControls();
    void ApplyLists();
    void ShowSettings();

    void Preview();
    void Print();
    void ExportRtf();
    void SaveSettingsFile();
    void LoadSettingsFile();
    // "Instellen" of the header (1) or footer (2).
    void EditAdvancedLines(int Mode);

    // The header and footer text dialog on Lines; true on OK (tests replace it).
    std::function<bool(int Mode, std::vector<std::string>& Lines)> EditLines;
    // The body of the RTF export: the RTF report when empty (tests put in a stand-in).
    TRtfReportBody RtfBody;

    QTabWidget* Pages = nullptr;

protected:
    void done(int result) override;

private:
    void BuildSetupPage(QWidget* page);
    void BuildGeneralPage(QWidget* page);
    void BuildLoadsPage(QWidget* page);
    void BuildPlotPage(QWidget* page);
    void ShowFieldEdits(int Field);
    void ShowSeriesList();
    void StoreShownList();
    void EnablePlot();
    void EnableSimpleFields();
    void Run(bool Direct);
    std::string DialogFolder() const;

    TPrintSettingsWork FWork;
    TPrintSeriesList FSeries;
    std::vector<int32_t> FLoadGroups;
    std::vector<size_t> FEntryMap; // positions in the series list of the one-entry list's entries
    int32_t FQuantity = 1;
    int32_t FSavedLoadGroup = 0;
    bool FShowing = false;

    QComboBox* FFieldKinds[6] = {};
    QLineEdit* FFieldPages[6] = {};
    QLineEdit* FFieldTexts[6] = {};
    QLineEdit* FMargins[4] = {}; // Edit2 left, Edit3 top, Edit4 right, Edit5 bottom
    QCheckBox* FUseAdvanced[2] = {};
    QComboBox* FFont = nullptr;
    QLineEdit* FFontSize = nullptr;
    QLineEdit* FRtfWidth = nullptr;
    QLineEdit* FRtfHeight = nullptr;
    QListWidget* FStructures = nullptr; // CheckListBox1
    QListWidget* FSeriesBox = nullptr;  // CheckListBox2
    QListWidget* FOneEntry = nullptr;   // CheckListBox2Fictief
    QListWidget* FLoads = nullptr;      // CheckListBox3
    QLabel* FTitle = nullptr;           // ID_118
    QToolButton* FQuantityButtons[23] = {};
};

// The menu's "Print berekeningsnota": the dialog over the active window with the views and the report
// font put back afterwards.
void OpenPrintDialog();

// Installs the print dialog, the list definitions dialog and the windows' print data for the report
// commands.
void InstallReportDialogs();

} // namespace veltrik
