#pragma once
// "Wapeningsschets": the reinforcement sketches of the concrete bars of one, several or all structures of
// the project, member group after member group on a long white sheet, with a preview and a print of the
// same sketches.

#include <QDialog>

#include <string>
#include <vector>

#include "mainwindow/ReinforcementSheet.h"

class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace veltrik {

class TWapeningsSchets : public QDialog {
    Q_OBJECT
public:
    explicit TWapeningsSchets(QWidget* Parent = nullptr);
    ~TWapeningsSchets() override;

    TSketchSheetChoice Choice() const;
    // The choice changed: the list follows and the sheet is drawn again.
    void RadioButton1Click();
    // Draws the sheet (only once the window is set up); the height follows the drawing.
    void PaintSheet(class QPainter& Painter);
    QWidget* Sheet() const { return PaintBox1; }

    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QPushButton* SpeedButton1;
    QListWidget* CheckListBox1;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QToolButton *SpeedButton8, *ID_1, *SBHelp;
    QPushButton* Button1;

protected:
    // The wheel over any part of the window scrolls the sheet.
    void wheelEvent(class QWheelEvent* Event) override;

private:
    void Print(bool DirectToPrinter);
    std::vector<std::string> FNames;
    bool FDrawing = false;
};

// The toolbar's reinforcement sketch opens this window modally.
void InstallReinforcementSketchWindow();

} // namespace veltrik
