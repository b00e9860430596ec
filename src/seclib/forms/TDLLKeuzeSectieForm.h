#pragma once
// "Sectiebibliotheek": the modal choice of one section from the section libraries of a folder (or of one
// fixed library). Copies of every section are sorted by material into four tabs; the user picks a group and
// a section, on the steel tab also a steel grade and a fabrication kind. The dialog fills itself once, when
// it is first shown: coming back to it from another window keeps the user's choices.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

#include "seclib/SectionChoice.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace veltrik {

class TQtTaalBox;
class TSectie;

class TDLLKeuzeSectieForm : public QDialog {
    Q_OBJECT
public:
    explicit TDLLKeuzeSectieForm(QWidget* parent = nullptr);
    ~TDLLKeuzeSectieForm() override;

    // The settings an export hands in before the dialog is shown.
    void SetFolder(const std::string& v) { FFolder = v; }
    void SetGroupName(const std::string& v) { FGroupName = v; }
    void SetSectionName(const std::string& v) { FSectionName = v; }
    void SetMaterialKind(uint8_t v) { FMaterialKind = v; }
    void SetLanguage(uint8_t v) { FLanguage = v; }
    void SetSteelGradeList(const std::string& v) { FSteelGradeList = v; }
    void SetFabricationKindList(const std::string& v) { FFabricationKindList = v; }
    void SetSteelGrade(int v) { FSteelGrade = v; }
    void SetFabricationKind(int v) { FFabricationKind = v; }
    void SetFixedLibrary(bool v) { FFixedLibrary = v; }
    void SetFixedLibraryName(const std::string& v) { FFixedLibraryName = v; }
    // Where "TaalStrDLL.Txt" is looked for first (empty: the program's folder).
    void SetLanguageFolder(const std::string& v) { FLanguageFolder = v; }
    // Not 0: only sections of this material kind are loaded.
    int FixedMaterialKind = 0;

    // After the modal run: the chosen copy (owned by the dialog; null when nothing was found), and the
    // texts selected in the group and name lists of the active tab.
    TSectie* SelectedSection = nullptr;
    std::string GetGroupName() const;
    std::string GetSectionName() const;
    bool SectionsFound() const { return FSectionsFound; }

    // Handlers.
    void FormActivate();
    void FillLibraryList();
    void FillLists();
    void GroepClick(int Kind);
    void NaamClick();
    void PageControl1Change();
    void CheckListBox1Click();
    void SpeedButton1Click();
    void Label1DblClick();
    void BitBtn1Click();
    void UpdateOkButton();

    // The controls, by their names in the language file.
    QTabWidget* PageControl1;
    std::array<QWidget*, kSectionChoiceKinds> Tabs{};        // StaalTab, BetonTab, HoutTab, AndereTab
    std::array<QListWidget*, kSectionChoiceKinds> GroupLists{}; // StaalBox, BetonBox, HoutBox, AndereBox
    std::array<QListWidget*, kSectionChoiceKinds> NameLists{};  // StaalBox2 ..
    QLabel* StaticText2; // "Secties in staal"
    QLabel* StaticText5; // "Geen secties gevonden"
    QComboBox* ComboBox1; // steel grade
    QComboBox* ComboBox2; // fabrication kind
    QToolButton* SpeedButton1;
    QLabel* Label1;
    QPushButton* BitBtn2; // "Annuleer"
    QPushButton* BitBtn1; // "OK"
    QFrame* Panel1;
    QLabel* Label2;
    QListWidget* CheckListBox1;
    TQtTaalBox* TaalBox1;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override; // closing the window cancels: result 2
    // The lists are filled before the window first shows, so that it never shows as an empty frame while
    // the libraries are read.
    void setVisible(bool visible) override;

private:
    void Translate();
    void FillChoiceBoxes();
    void ApplyHeight();
    void ShowGroupSections(int Kind);
    bool PreselectOnTab(int Kind);
    void ApplyPreselection();
    int ActiveKind() const; // 1..4
    static bool HasSelection(const QListWidget* List);
    std::string NumberedText(int Index);

    TSectionChoiceLists FLists;
    // The group whose sections each name list shows (index into FLists.Groups), -1 for none.
    std::array<int, kSectionChoiceKinds> FShownGroup{-1, -1, -1, -1};
    bool Filling = false;
    bool FFilled = false;
    bool FSectionsFound = false;

    std::string FFolder, FGroupName, FSectionName, FSteelGradeList, FFabricationKindList, FFixedLibraryName;
    std::string FLanguageFolder;
    uint8_t FMaterialKind = 0;
    uint8_t FLanguage = 0;
    int FSteelGrade = 0;
    int FFabricationKind = -1;
    bool FFixedLibrary = false;
};

} // namespace veltrik
