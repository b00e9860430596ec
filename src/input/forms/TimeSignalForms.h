#pragma once
// The editor of one dynamic load coefficient ("Verloop dynamische lastencoëfficient") and its dialogs:
// adding a piece or a generated signal ("Toevoegen dynamisch verloop"), the alternating square signal
// ("Wisselend tijdsignaal") and the staircase ("Trapvormig tijdsignaal").

#include <QDialog>

#include <memory>
#include <string>

#include "base/forms/TRangeSpinBox.h"
#include "model/DynamicLoadPatterns.h"
#include "model/TDynamischeLastenCoefficient.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;

namespace veltrik {


// The message of a signal dialog with a field that holds no valid number.
extern const char* const InvalidSignalValuesMessage; // "Niet alle waarden werden correct ingevoerd."
extern const char* const InvalidSignalValuesCaption; // "Ongeldige waarden..."

class TWisselendeBelastingForm : public QDialog {
    Q_OBJECT
public:
    explicit TWisselendeBelastingForm(QWidget* parent = nullptr);
    void Button2Click(); // "OK"

    int16_t PeriodCount = 4;
    double PeriodTime = 1.0, MinAmplitude = -1.0, MaxAmplitude = 1.0, StartTime = 0.0;

private:
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5;
    TRangeSpinBox* Edit3;
};

class TTrapvormigeBelastingForm : public QDialog {
    Q_OBJECT
public:
    explicit TTrapvormigeBelastingForm(QWidget* parent = nullptr);
    void Button2Click(); // "OK"

    double TotalDuration = 1.0, EndAmplitude = 1.0, BeginAmplitude = 0.0, StartTime = 0.0;
    int32_t StepCount = 5;

private:
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5;
    TRangeSpinBox* Edit3;
};

class TAddDynamicPatternForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddDynamicPatternForm(QWidget* parent = nullptr);

    // What the dialog gives after "Toevoegen".
    TDynamicPattern Pattern;

    void RadioButton1Click();
    void Edit1Change();
    void Edit3Change();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Button1Click(); // "Toevoegen"

private:
    QRadioButton *RadioButton1, *RadioButton2;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *SpeedButton4, *SpeedButton5;
};

class TDynamischeLastenCoefficientForm : public QDialog {
    Q_OBJECT
public:
    explicit TDynamischeLastenCoefficientForm(QWidget* parent = nullptr);

    void LoadCoefficient(const TDynamischeLastenCoefficient& Source) { WorkingCoefficient->Assign(Source); }
    // A new copy of the edited coefficient; the caller owns it.
    std::unique_ptr<TDynamischeLastenCoefficient> CopyCoefficient() const;
    void SetCaptionText(const std::string& Text);

    void SpeedButton1Click(); // "x2"
    void SpeedButton2Click(); // ":2"
    void SpeedButton3Click(); // "Verwijder alles"
    void Button1Click();      // "Aanvullen huidig verloop"
    // Adds a pattern as "Aanvullen huidig verloop" does after its dialog.
    void AddPattern(const TDynamicPattern& Pattern);

    std::unique_ptr<TDynamischeLastenCoefficient> WorkingCoefficient;
    int32_t TimeDecimals = 1;
    int32_t ZoomLevel = 1;
    std::string CaptionText;
    QWidget* PaintBox1;

protected:
    // The drawing fills the scroll box's view, as wide as it times the zoom.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FitPaintBox();
    QLabel* Label4;
    QScrollArea* ScrollBox1;
    QPushButton *Button1, *SaveButton;
};

} // namespace veltrik
