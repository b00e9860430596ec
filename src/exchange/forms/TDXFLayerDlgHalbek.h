#pragma once
// "Importeren DXF - bestand": which layers of a drawing to import, into how many pieces a quarter circle
// is cut, which length unit the drawing's numbers are in (and to how many decimals they are rounded) and
// whether drawing x, y, z become model z, x, y. The unit is the drawing's only: the program shows lengths
// in its own unit afterwards. Choosing another unit moves the decimals along so that the rounding stays as
// fine as it was (cm with 0 decimals becomes m with 2, not m with 0). OK refuses a number of pieces that is
// no whole number from 0 to 90 with message 338, keeping the dialog open.

#include <QDialog>

#include <cstdint>

#include "exchange/DxfReader.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QShowEvent;

namespace veltrik {

class TQtTaalBox;

class TDXFLayerDlgHalbek : public QDialog {
    Q_OBJECT
public:
    explicit TDXFLayerDlgHalbek(QWidget* parent = nullptr);

    // Shows the layers, checked where they are to be imported, and 8 pieces.
    void FillLayers(const dxfread::TLayerArray& Layers);
    // Layer I (from 1) as the dialog closed.
    bool LayerImported(int32_t I) const;
    int32_t ArcSegments() const;
    bool AxisMapping() const;
    int32_t Decimals() const { return FDecimals; }
    // The drawing's length unit (1 mm .. 5 ft).
    int32_t LengthChoice() const;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void FillUnits(int Selected);
    void SetAllChecked(bool Checked);
    void ID_85Change();
    void CO_6Change(int Index);
    void Button3Click();
    bool FormCloseQuery();

    dxfread::TLayerArray FLayers;
    int32_t FDecimals = 0;
    int FShownUnit = -1; // the unit index the decimals were last set for
    QListWidget* CheckListBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QComboBox* CO_6 = nullptr;
    QLineEdit* ID_85 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    TQtTaalBox* TaalBox1 = nullptr;
};

// The status window of a DXF import installs itself with the layer dialog.
void InstallDxfImportDialogs();

} // namespace veltrik
