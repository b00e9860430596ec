#pragma once
// The dialogs of the French snow codes: the Règles NV 65 generator dialog (site and roof data, the snow
// load Pn of the site, a sketch of the frame), its load-case choice, the load-case choice of the Règles
// N 84 generator, and the snow map of France from which a region is picked.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace veltrik {

class TParametreNeigeF;
class TParametreNeigeFNV65;
class TQtTaalBox;
class TSnowFrameSketch;
class TSnowGeneratorFNV65;

// The load case of the NV 65 generator, stored at every click: uniform snow, uniform snow reduced by
// wind, or snow redistributed by wind from the left or from the right.
class TCasChargeNeigeFAvecNV65 : public QDialog {
    Q_OBJECT
public:
    TCasChargeNeigeFAvecNV65(TParametreNeigeFNV65& Params, QWidget* Parent);

    QToolButton* SpeedButton1 = nullptr; // wind from the left
    QToolButton* SpeedButton2 = nullptr; // wind from the right
    QToolButton* SpeedButton3 = nullptr; // uniform
    QToolButton* SpeedButton4 = nullptr; // uniform, reduced by wind
    QToolButton* SpeedButton5 = nullptr; // redistributed by wind
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();
    void SpeedButton5Click();

    TParametreNeigeFNV65& FParams;
    TQtTaalBox* FTaalBox = nullptr;
};

// The snow map of France: a click on one of the six regions chooses it and closes the map.
class TCarteNeigeFranceForm : public QDialog {
    Q_OBJECT
public:
    explicit TCarteNeigeFranceForm(QWidget* Parent);

    // The region 1..6 (IA, IB, IIA, IIB, III, IV) of the last area clicked; 0 when none was, or after
    // "&Annuleer".
    int GetRegion() const { return FRegion; }
    QToolButton* RegionButton(int Region) const;
    QPushButton* Button2 = nullptr; // Annuleer

protected:
    void showEvent(QShowEvent* Event) override;

private:
    int FRegion = 0;
    QToolButton* FRegions[6] = {};
    TQtTaalBox* FTaalBox = nullptr;
};

class TSnowGeneratorFNV65Form : public QDialog {
    Q_OBJECT
public:
    TSnowGeneratorFNV65Form(TSnowGeneratorFNV65& Generator, QWidget* Parent);

    QComboBox* ComboBox1 = nullptr;      // region
    QComboBox* ComboBox2 = nullptr;      // load kind
    QToolButton* SpeedButton1 = nullptr; // the snow map
    QLineEdit* Edit1 = nullptr;          // Pn, computed
    QLineEdit* Edit2 = nullptr;          // altitude
    QLineEdit* Edit3 = nullptr;          // increase, %
    QLineEdit* Edit4 = nullptr;          // width taken by the frame
    QLineEdit* Edit6 = nullptr;          // snow-guard height
    QCheckBox* CheckBox1 = nullptr;      // snow guards
    QCheckBox* CheckBox2 = nullptr;      // slide barrier
    QPushButton* Button1 = nullptr;      // OK
    QPushButton* Button2 = nullptr;      // Annuleer
    QPushButton* Button3 = nullptr;      // the load case
    TSnowFrameSketch* PaintBox1 = nullptr;
    TCasChargeNeigeFAvecNV65* LoadCaseForm = nullptr;

    // Recomputes Pn from region, load kind, altitude and increase into Edit1. Accidental loads that do
    // not hold at the site are reported and replaced by normal loads.
    void UpdateSnowLoad();
    // The Pn behind Edit1, unrounded (kN/m2); OK stores it.
    double SnowLoad() const { return FSnowLoad; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormActivate();
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton1Click();
    void Button3Click();
    void Button1Click();

    TSnowGeneratorFNV65& FGenerator;
    QLabel* FLoadUnit = nullptr;
    QLabel* FLengthUnits[3] = {};
    TQtTaalBox* FTaalBox = nullptr;
    bool FUpdatesEnabled = false;
    double FSnowLoad = 0;
};

// The load case of the N 84 generator: cases I, II, III, each alone or with case IV, and for the cases
// that the wind redistributes the side it comes from. Every click is stored at once.
class TCasChargeNeigeF : public QDialog {
    Q_OBJECT
public:
    TCasChargeNeigeF(TParametreNeigeF& Params, QWidget* Parent);

    QFrame* Panel(int Index) const { return FPanels[Index - 1]; } // 1..6
    bool IsMarked(int Index) const;
    // A click on panel Index (or on its label).
    void PanelClick(int Index);
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormActivate();
    void SetMarked(int Index, bool Marked);
    void SetLongLayout(bool Long);
    int MarkedCase() const; // 1..3 after the marked panel among Panel1..Panel3

    TParametreNeigeF& FParams;
    QFrame* FPanels[6] = {};
    QFrame* FBevel1 = nullptr;
    TQtTaalBox* FTaalBox = nullptr;
};

} // namespace veltrik
