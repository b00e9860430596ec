#pragma once
// "Selecteren combinaties op basis van een filter": picks the combinations whose value lies in a band of
// percentages of the largest value, leaving out chosen kinds and limit states; shows how many match as
// the bounds and boxes change. "Selecteer" closes with OK; the filter window then checks the matches.

#include <QDialog>

#include <cstdint>
#include <string>

#include "base/forms/TRangeSpinBox.h"

class QCheckBox;
class QLabel;

namespace veltrik {


class TCombinaties;
class TFilterGegevens;

class TFilterCriteriaForm : public QDialog {
    Q_OBJECT
public:
    TFilterCriteriaForm(QWidget* parent, TFilterGegevens& Data, const TCombinaties& Combinations);

    void SetUpperBound(int32_t Value);
    void SetLowerBound(int32_t Value);
    void SetResultKindName(const std::string& Name);
    void SetMaximumText(const std::string& Text);
    void SetResultKind(uint8_t Kind) { FKind = Kind; }
    void SetMaximum(double Value) { FMaximum = Value; }
    // Load group, ULS, SLS quasi-permanent, SLS frequent, SLS characteristic.
    void SetExclusions(uint8_t LoadGroup, uint8_t Uls, uint8_t QuasiPermanent, uint8_t Frequent,
                       uint8_t Characteristic);

    void FormActivate();
    void UpdateMatches();

    TRangeSpinBox* LowerBound;
    TRangeSpinBox* UpperBound;
    QCheckBox* UlsBox;
    QCheckBox* CharacteristicBox;
    QCheckBox* LoadGroupBox;
    QCheckBox* QuasiPermanentBox;
    QCheckBox* FrequentBox;
    QLabel* StatusText;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFilterGegevens& FData;
    const TCombinaties& FCombinations;
    QLabel* FHeading;
    QLabel* FMaximumLabel;
    uint8_t FKind = 0;
    double FMaximum = 0.0;
    bool FReady = false;
};

} // namespace veltrik
