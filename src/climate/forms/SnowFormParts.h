#pragma once
// The pieces the snow generator dialogs are built of: named labels, boxes and buttons (the translation
// finds a control by its name), the sunken panel with the sketch of the frame, the wind-side picture
// buttons, the help and OK/Cancel row, and whether the active structure is computed per metre of width.

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace veltrik {

class TSnowFrameSketch;
class TSnowGenerator;

QLabel* NamedLabel(QWidget* Parent, const char* Name, const char* Text);
QLineEdit* NamedEdit(QWidget* Parent, const char* Name, const char* Text = "");
QPushButton* NamedButton(QWidget* Parent, const char* Name, const char* Text);
// A checkable tool button.
QToolButton* NamedToolButton(QWidget* Parent, const char* Name);

// The sunken "Panel1" holding the frame sketch (Sketch set to it); White fills it with white.
QFrame* SketchPanel(QWidget* Parent, const TSnowGenerator& Generator, TSnowFrameSketch*& Sketch, bool White = false);

// A checkable button with the trees of WindTreesPicture(Bend), joined to Group under Id (-1: the next free).
QToolButton* WindSideButton(QWidget* Parent, const char* Name, const char* Hint, int Bend, QButtonGroup* Group,
                            int Id = -1);

// "Button1" (OK, the default) and "Button2" (Cancel, rejects); a row with Help (when given) on the left
// and the two on the right.
struct TSnowFormButtons {
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    QHBoxLayout* Row = nullptr;
};
TSnowFormButtons OkCancelRow(QWidget* Parent, QToolButton* Help = nullptr);
// The "?" button "SBHelp" (the caller decides whether it shows).
QToolButton* SnowHelpButton(QWidget* Parent);

// A repeating structure or a concrete slab is computed per metre of width.
bool SnowWidthPerMetre();

} // namespace veltrik
