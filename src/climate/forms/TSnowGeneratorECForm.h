#pragma once
// The dialogs of the Eurocode-family snow generators (EN 1991-1-3 and NBN ENV 1991-2-3): the parameters
// with a sketch of the frame, and the choice of the load case of each roof group by pictures. One form
// serves both codes; each binds it to its own generator and parameter object.

#include <QDialog>
#include <QPixmap>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class QHBoxLayout;

namespace veltrik {

class TQtTaalBox;
class TSnowFrameSketch;
class TSnowGenerator;
class TSnowGeneratorB;
class TSnowGeneratorEC;
struct TSnowECEntries;

// The load-case choice of a code: per roof group (slopes, ridges, valleys) the number of cases, and the
// stored choice of each group read and written at once.
struct TSnowLoadCaseBinding {
    std::vector<int> GroupSizes;
    std::function<int32_t(int Group)> Get;
    std::function<void(int Group, int32_t Case)> Set;
};

class TSnowLoadCaseDialog : public QDialog {
    Q_OBJECT
public:
    TSnowLoadCaseDialog(const char* Name, TSnowLoadCaseBinding Binding, QWidget* Parent);
    QToolButton* SpeedButton(int Index) const { return FButtons[static_cast<size_t>(Index - 1)]; }
    // The roof kinds (single slope, ridge, multiple roof) the dialog offers cases for.
    int GroupCount() const { return static_cast<int>(FBinding.GroupSizes.size()); }
    // The picture of the case stored for roof kind Group (from 1), with the snow as it lies; none where the
    // stored case has no button.
    QPixmap ChosenCasePicture(int Group) const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();

    TSnowLoadCaseBinding FBinding;
    std::vector<QToolButton*> FButtons;
    std::vector<std::pair<int, int32_t>> FChoices; // per button: group and case
    TQtTaalBox* FTaalBox = nullptr;
};

class TCasChargeNeigeEC : public TSnowLoadCaseDialog {
    Q_OBJECT
public:
    TCasChargeNeigeEC(TSnowGeneratorEC& Generator, QWidget* Parent);
};

class TCasChargeNeigeB : public TSnowLoadCaseDialog {
    Q_OBJECT
public:
    TCasChargeNeigeB(TSnowGeneratorB& Generator, QWidget* Parent);
};

// What the parameter form reads from and hands to its generator.
struct TSnowFormValues {
    double Sk = 0, Ce = 1, Ct = 1, Width = 1;
    bool Overhang = false;
};
struct TSnowFormBinding {
    const TSnowGenerator* Generator = nullptr;
    std::function<TSnowFormValues()> Values;
    // Reads and stores the entries and generates; false keeps the dialog open.
    std::function<bool(const TSnowECEntries&)> StoreAndGenerate;
};

class TSnowParameterForm : public QDialog {
    Q_OBJECT
public:
    TSnowParameterForm(const char* Name, TSnowFormBinding Binding, QWidget* Parent);

    QLineEdit* Edit1 = nullptr; // Ce
    QLineEdit* Edit2 = nullptr; // Ct
    QLineEdit* Edit3 = nullptr; // sk
    QLineEdit* Edit4 = nullptr; // width
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QToolButton* SBHelp = nullptr;
    TSnowFrameSketch* PaintBox1 = nullptr;
    TSnowLoadCaseDialog* LoadCaseDialog() const { return FLoadCases; }

protected:
    void showEvent(QShowEvent* Event) override;
    void SetLoadCaseDialog(TSnowLoadCaseDialog* Dialog) { FLoadCases = Dialog; }

private:
    void FormActivate();
    void Button1Click();
    // Under the sketch of the frame: the snow of the case chosen for each roof kind, as the load-case
    // dialog pictures it, again whenever that dialog closes.
    void ShowChosenCases();
    QHBoxLayout* FChosenRow = nullptr;

    TSnowFormBinding FBinding;
    TSnowLoadCaseDialog* FLoadCases = nullptr;
    TQtTaalBox* FTaalBox = nullptr;
};

class TSnowGeneratorECForm : public TSnowParameterForm {
    Q_OBJECT
public:
    TSnowGeneratorECForm(TSnowGeneratorEC& Generator, QWidget* Parent);
};

class TSnowGeneratorBForm : public TSnowParameterForm {
    Q_OBJECT
public:
    TSnowGeneratorBForm(TSnowGeneratorB& Generator, QWidget* Parent);
};

} // namespace veltrik
