#pragma once
// The connection library window: the project ("internal") and user ("external") libraries as a list of
// cards; the current entry's name, comments, library flags and resistances beside it; deletion marks,
// export and import; and, for bars selected in the current view, the entries that fit them with the
// button that assigns one (or removes the assignment they carry). The work itself is done by
// TConnectionLibraryEditor; this window moves it to and from the controls.

#include <QDialog>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "connections/library/ConnectionLibraryEditor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltrik {

class TAdvStringGrid;
class TQtTaalBox;

class TConnectionLibraryForm : public QDialog {
    Q_OBJECT
public:
    // Library: the live structure's; Selected: the bars selected in the current view.
    TConnectionLibraryForm(TJointLibrary& Library, std::vector<int32_t> Selected, QWidget* Parent = nullptr);
    ~TConnectionLibraryForm() override;

    TConnectionLibraryEditor& Editor() { return *FEditor; }
    int32_t CurrentRow() const;
    void SetCurrentRow(int32_t Row);

    void ListClick();
    void FillList();
    void ShowEntryDetails();
    void Edit1Change();
    void UpdateEntryFlags();
    // Backspace and Delete mark the current entry, Escape and Insert unmark it; true when the key acted.
    bool ListKeyDown(int Key);
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void ToolButton1Click();
    void ToolButton2Click();

    TAdvStringGrid* List;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button4;
    QWidget* CheckPanel;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QPushButton* Button5;
    QPushButton* Button6;
    QGroupBox* RightConnectionPanel;
    QGroupBox* LeftConnectionPanel;
    std::array<QLabel*, 6> RightLabels{};
    std::array<QLabel*, 6> LeftLabels{};
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QPushButton* Button3;
    QPushButton* Button1;
    QPushButton* Button2;
    QToolButton* SBHelp;

    int32_t EditRow = -1;
    bool EditEnabled = true;
    bool UpdatingChecks = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    void LoadFormSettings();
    void SaveFormSettings();
    void UpdateDeleteButtons();
    void UpdateViewImages();
    void MarkCurrent(bool Marked);
    void ShowPanel(QGroupBox* Panel, std::array<QLabel*, 6>& Labels, const TResistancePanel& Values);
    QGroupBox* MakeConnectionPanel(const char* Name, const char* Caption, const char* Side,
                                   std::array<QLabel*, 6>& Labels);

    std::unique_ptr<TConnectionLibraryEditor> FEditor;
    TQtTaalBox* TaalBox1 = nullptr;
    bool FFilling = false;
    bool FClosed = false;
};

// Opens the window for the bars selected in the current view (the main window's connection library
// command), when the live structure holds a connection library.
void ShowConnectionLibraryWindow();
// Makes the main window's command open the window.
void InstallConnectionLibraryWindow();

} // namespace veltrik
