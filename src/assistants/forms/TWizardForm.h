#pragma once
// What every assistant's wizard shares: a preview of the structure on the left, a stack of input pages on
// the right, Help, Cancel, Back, Next and Finish below. Every input change rebuilds the structure and
// redraws the preview; sections are chosen in the section library's dialog; Finish writes the two files
// that hand the structure to the program. A wizard adds its pages and its generator.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace veltrik {

class TAusgabeDC;
class TMySpinEdit;
class TQtTaalBox;
struct TKvrQuer;
enum class TValueType;

// One call of the section library's choice dialog: what goes in and, on result 1, what comes back.
struct TSectionChoice {
    int32_t Language = 0; // the program's numbering
    std::string Folder;
    bool Preselect = false;
    std::string Group, Name, LibraryName;
    int32_t MaterialKind = 0, SteelGrade = 0, FabricationKind = 0;
    std::string SteelGradeList, FabricationKindList;
};
// Returns the dialog's result (1: a section chosen). The plug-in binds it to the section library.
using TSectionChooser = std::function<int32_t(TSectionChoice&)>;
void SetSectionChooser(TSectionChooser Chooser);
// Group and name of a section record's "slot|group|name"; both empty when it has not two bars.
void SplitSectionId(const std::string& Id, std::string& Group, std::string& Name);

// The plug-in's language (1 German, 2 Dutch, 3 French, 4 English, 5 Spanish) from the program's (1 Dutch,
// 2 French, 3 German, 4 English, 5 Spanish), and back.
int32_t PluginLanguageOf(int32_t HostLanguage);
int32_t HostLanguageOf(int32_t PluginLanguage);

// The controls of the wizard pages, named for the translation: one with a caption (label, button, group
// box, radio button, check box), and a numeric input that shows zeros.
template <class T>
T* WizardControl(QWidget* Owner, const char* Name, const QString& Caption)
{
    auto* control = new T(Caption, Owner);
    control->setObjectName(QString::fromLatin1(Name));
    return control;
}
// A button of a page: Enter in an input goes to the wizard's default button, never to it.
QPushButton* WizardPushButton(QWidget* Owner, const char* Name, const QString& Caption);
class TWizardPaintBox;

class TWizardForm : public QDialog {
    Q_OBJECT
public:
    // Creates the common parts, reads the settings file and starts without sections.
    TWizardForm(QWidget* parent, const QString& Name, const QString& Caption);
    // Writes the settings file back (finished or cancelled).
    ~TWizardForm() override;

    QStackedWidget* Notebook;
    QPushButton* BtnHelp;
    QPushButton* BtnCancel;
    QPushButton* BtnZurueck;
    QPushButton* BtnWeiter;
    QPushButton* BtnEnde;
    QComboBox* CBProjekt = nullptr;
    QLineEdit* EdPosition = nullptr;
    QPushButton* BtnBemerk = nullptr;
    TQtTaalBox* TaalBox1;
    TWizardPaintBox* PaintBox;

    void SetLanguage(int32_t Number) { FLanguage = Number; }
    int32_t Language() const { return FLanguage; }
    int32_t GetSectionLibraryLanguage() const { return HostLanguageOf(FLanguage); }
    void SetLengthDecimals(int32_t Number) { FLengthDecimals = Number; }
    // The program's units of a run on the wizard's inputs (labels, decimals, limits, steps).
    virtual void ApplyRunUnits(int32_t /*LengthUnit*/, int32_t /*LengthDecimals*/, int32_t /*AngleUnit*/,
                               int32_t /*AngleDecimals*/)
    {
    }
    int32_t LengthDecimals() const { return FLengthDecimals; }
    // A numbered text of the language file in the form's language; Default when the file has none.
    std::string Text(int Index, const std::string& Default);

    void UpdateButtons();
    // Runs the generator and repaints the preview, only while the form is shown.
    void Changed();
    // Runs the generator and repaints the preview, shown or not (wizards whose inputs act while hidden).
    void Rebuild();
    // Lets the user choose the section of slot K (1-based) into Record; true when one was chosen.
    bool ChooseSection(int K, TKvrQuer& Record, QLabel* Label, int32_t MaterialKind);
    // Slot To (1-based) takes slot From's section with its own slot number in the Id, and shows it on Label.
    void CopySection(int From, const TKvrQuer& Source, int To, TKvrQuer& Target, QLabel* Label);
    // Gives slot To the choice of slot From while slot To has none: the section, the library's values
    // and the label.
    void ShareSectionChoice(int From, const TKvrQuer& Source, int To, TKvrQuer& Target, QLabel* Label);
    // A chosen section's label: its group, a blank and its name.
    static void ShowSection(QLabel* Label, const TKvrQuer& Record);
    // Writes the files and closes; a write that fails is told and the wizard stays open. A structure
    // with a bar of no length (an input of zero) is refused with the input's name, the wizard stays open.
    void Finish();
    // Asks text 4; Yes closes without a result.
    void Cancel();
    void Bemerkungen();

protected:
    // The wizard's own part of showing: fill the inputs from the assistant's state.
    virtual void FormShow() = 0;
    virtual void GenerateStructure() = 0;
    // An empty page of the notebook, named for the translation.
    QWidget* NewPage(const char* Name);
    // Whether the inputs build a structure that can be handed over; when not, the wizard has told the
    // user which input stands in the way, and stays open with every input.
    virtual bool InputsBuildable() { return true; }
    // The page "Allgemeines" with project, position and remarks: every wizard's last.
    QWidget* MakeGeneralPage();
    // Keeps Value to the number in Edit: every change stores it and rebuilds the structure; with
    // OnlyWhileShown, changes made while the form is hidden are let pass.
    void BindInput(TMySpinEdit* Edit, float& Value, bool OnlyWhileShown);
    void BindInput(TMySpinEdit* Edit, int32_t& Value, bool OnlyWhileShown);
    // Puts the project, the position and the project list on the general page.
    void FillGeneralPage();
    // The caption of the input whose zero value made bar Bar without length; empty lets Finish go on.
    virtual QString InputOfZeroLengthBar(int32_t /*Bar*/) const { return {}; }
    // Translates the form whenever it becomes the active window again, not only when it is first shown.
    bool TranslateOnActivation = false;
    void changeEvent(QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TAusgabeDC> FDevice;
    int32_t FLanguage = 1;
    int32_t FLengthDecimals = 0;
    bool FShown = false;

    friend class TWizardPaintBox;
};

// The preview: the structure fitted into the box, on white.
class TWizardPaintBox : public QWidget {
    Q_OBJECT
public:
    TWizardPaintBox(TWizardForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TWizardForm* FForm;
};

} // namespace veltrik
