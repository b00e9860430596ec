#pragma once
// The national wind maps and the terrain category chooser: small modal dialogs in which the user picks
// the reference wind speed of a site by zone, speed contour or worded choice. Each map shows a drawn
// picture of the country's zones with a button where each zone lies; a zone button closes the dialog
// with OK after it set the choice. The caller reads the zone or speed only after OK.

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace veltrik {

class TQtTaalBox;
class TWindMapPicture;

// What every map dialog has: its picture, its zone buttons and the translation on activation.
class TCarteVentForm : public QDialog {
    Q_OBJECT
public:
    TCarteVentForm(const char* Name, const char* Caption, QWidget* parent);
    TWindMapPicture* Picture() const { return FPicture; }
    QPushButton* CancelButton() const { return FCancel; }

protected:
    void showEvent(QShowEvent* e) override;
    // A button on the picture at (X, Y), fractions of the picture's width and height; a press runs
    // Chosen and closes the dialog with OK.
    QPushButton* AddZoneButton(const QString& Text, double X, double Y, std::function<void()> Chosen);
    // The picture on top, Extra (if any) below it, then "&Annuleer" (without it: no cancel button).
    void FinishLayout(QWidget* Extra, bool WithCancel);
    virtual void FormActivate() {}

    TQtTaalBox* TaalBox1;

private:
    TWindMapPicture* FPicture;
    QPushButton* FCancel = nullptr;
    int FButtons = 0;
};

class TCarteVentFranceForm : public TCarteVentForm {
    Q_OBJECT
public:
    explicit TCarteVentFranceForm(QWidget* parent = nullptr);
    int GetZone() const { return FZone; } // 0 before a choice and after cancel

private:
    int FZone = 0;
};

class TCarteVentAllemagneForm : public TCarteVentForm {
    Q_OBJECT
public:
    explicit TCarteVentAllemagneForm(QWidget* parent = nullptr);
    void SetFromWindSpeed(double Speed);
    int GetZone() const { return FZone; }

private:
    int FZone = 1;
};

// A map whose choices give the speed itself (Greece, Ireland, Portugal, Sweden, Switzerland, the United
// Kingdom, Spain): the speed starts at StartSpeed, the one a dialog left alone gives after OK.
class TCarteVentSpeedForm : public TCarteVentForm {
    Q_OBJECT
public:
    double GetWindSpeed() const { return FSpeed; }

protected:
    TCarteVentSpeedForm(const char* Name, const char* Caption, double StartSpeed, QWidget* parent);
    // A zone button (as AddZoneButton) that chooses speed Speed.
    void AddSpeedButton(const QString& Text, double X, double Y, double Speed);

    double FSpeed;
};

class TCarteVentGreceForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentGreceForm(QWidget* parent = nullptr);
    void SetFromWindSpeed(double Speed);

private:
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
};

class TCarteVentIrlandeForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentIrlandeForm(QWidget* parent = nullptr);
};

// IniFileName: the program ini file that keeps the altitude; empty: the one in the preference folder.
class TCarteVentItalieForm : public TCarteVentForm {
    Q_OBJECT
public:
    explicit TCarteVentItalieForm(QWidget* parent = nullptr, std::string IniFileName = {});
    double GetWindSpeed() const;
    int GetZone() const { return FZone; }
    double GetAltitude() const { return FAltitude; }
    void done(int r) override;

protected:
    void FormActivate() override;

private:
    void Edit1Change();
    std::string FIniFileName;
    int FZone = 1;
    double FAltitude = 0;
    QLineEdit* Edit1;
};

class TCarteVentPaysBasForm : public TCarteVentForm {
    Q_OBJECT
public:
    explicit TCarteVentPaysBasForm(QWidget* parent = nullptr);
    void SetCodeNENEN(bool Value) { FCodeNENEN = Value; }
    void SetFromWindSpeed(double Speed);
    double GetWindSpeed() const;

private:
    bool FCodeNENEN = false;
    int FZone = 3;
};

class TCarteVentPortugalForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentPortugalForm(QWidget* parent = nullptr);
    void SetFromWindSpeed(double Speed);

private:
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
};

class TCarteVentSuedeForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentSuedeForm(QWidget* parent = nullptr);
};

class TCarteVentSuisseForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentSuisseForm(QWidget* parent = nullptr);
};

class TCarteVentRoyaumeUniForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentRoyaumeUniForm(QWidget* parent = nullptr);
};

// SE-AE: zones A, B, C. No cancel button; closing the frame cancels.
class TCarteVentEspagneForm : public TCarteVentSpeedForm {
    Q_OBJECT
public:
    explicit TCarteVentEspagneForm(QWidget* parent = nullptr);
};

// "Terrein type": four worded rows; in NEN-EN mode the first three carry the NEN-EN wording (row 1 then
// stands for category 0) and row 4 is hidden.
class TTerreinTypeVoorWind : public QDialog {
    Q_OBJECT
public:
    explicit TTerreinTypeVoorWind(QWidget* parent = nullptr);
    void ApplyCodeMode(bool CodeNENEN);
    void SetCategory(int Category);
    int GetCategory() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QRadioButton*> FRadios;
    std::vector<QLabel*> FTexts;
    TQtTaalBox* TaalBox1;
};

// Shows the chooser with row Category checked; on OK Category := the row chosen. False after cancel.
bool ChooseTerrainCategory(int& Category, bool CodeNENEN, QWidget* parent = nullptr);

// The reference wind speed of country Pays (1..14): the fixed speed of a country without a map, or the
// speed chosen on its map (the maps that can start from a speed start from CurrentSpeed; the Dutch map
// in the NEN-EN set when CodeNENEN). None when the map was cancelled or gave no zone.
std::optional<double> ChooseCountryWindSpeed(int Pays, double CurrentSpeed, bool CodeNENEN, QWidget* parent);

} // namespace veltrik
