#pragma once
// The link window: the elements (nodes with equal joint proposals) of the selected bars, one row each
// with its proposals as thumbnails, the picture of the chosen joint, and the steps of its design: the
// combination choice, the design through the outside program, storing, assigning and saving.

#include <array>
#include <cstdint>
#include <memory>

#include <QDialog>

#include "connections/link/ConnectionLink.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace veltrik {

class TQtTaalBox;
class TQuenbolLinkForm;

// The element list: rows of 65 pixels, one per element, each with its thumbnails.
class TLinkElementList : public QWidget {
    Q_OBJECT
public:
    explicit TLinkElementList(TQuenbolLinkForm& Form, QWidget* Parent);
    int Row = 0;      // the current row
    int TopRow = 0;   // the first row shown
    static constexpr int kRowHeight = 65;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    TQuenbolLinkForm& FForm;
};

// The picture of the current row's chosen joint.
class TLinkJointPicture : public QWidget {
    Q_OBJECT
public:
    explicit TLinkJointPicture(TQuenbolLinkForm& Form, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TQuenbolLinkForm& FForm;
};

class TQuenbolLinkForm : public QDialog {
    Q_OBJECT
public:
    explicit TQuenbolLinkForm(QWidget* Parent = nullptr);
    ~TQuenbolLinkForm() override;

    void AddBar(int32_t BarNumber) { Link.AddBar(BarNumber); }
    bool BuildNodeGroups() { return Link.BuildNodeGroups(); }
    bool BuildElementList() { return Link.BuildElementList(); }
    void FillList();
    void UpdateElementState(int Row);
    int CurrentRow() const { return List->Row; }
    void SetCurrentRow(int Row);
    // The handlers of the list and the buttons.
    void ListMouseDown(int X, int Y);
    void Button4Click();
    void Button5Click();
    void Button2Click();
    void Button6Click();
    void SpeedButton4Click();

    TConnectionLink Link;

    TLinkElementList* List = nullptr;
    QScrollBar* ListScroll = nullptr;
    QFrame* Panel1 = nullptr;
    TLinkJointPicture* PaintBox1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button1 = nullptr;
    std::array<QLabel*, 4> Image{};
    QFrame* Panel3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    std::array<QLabel*, 4> ValueLabel{}; // Label3, Label4, Label7, Label8
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SBHelp = nullptr;

    // Escape and the close box do nothing while the outside program runs.
    void reject() override;
    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void LayOut();
    void ShowStiffness(int Row);
    TQtTaalBox* TaalBox1 = nullptr;
    QWidget* FContent = nullptr;
};

// The link command: the window for the bars selected in the current view (the main window has checked
// the view, the selection, the results and the ultimate combinations).
void ShowQuenbolLinkForm();

} // namespace veltrik
