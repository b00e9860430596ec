#pragma once
// "Visualisatie voor Relatieve Doorbuiging": a developer's plan view of the deflection bar groups of the
// live structure, per direction, where a click on a bar highlights its group and zooms to it.

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class QLabel;
class QRadioButton;
class QTimer;

namespace veltrik {

class TStavenGroeperenDoorbuiging;

class TStaafGroepVisualisatie : public QDialog {
    Q_OBJECT
public:
    explicit TStaafGroepVisualisatie(QWidget* Parent = nullptr);
    ~TStaafGroepVisualisatie() override;

    // The view: pixels per metre and the world point at the picture's lower left.
    struct TView {
        double Scale = 1, X = 0, Y = 0;
    };
    int32_t Direction() const { return FDirection; }
    int32_t Highlighted() const { return FHighlighted; }
    int32_t GreyLevel() const { return FGrey; }
    const TView& View() const { return FView; }
    const QImage& Picture() const { return FPicture; }
    bool Animating() const;
    const TStavenGroeperenDoorbuiging& Groups() const { return *FGroups; }

    // The fit of a box (x min, x max, y min, y max in metres) into the picture.
    TView Fit(double X0, double X1, double Y0, double Y1) const;
    // The box of every group of the shown direction.
    void GroupsBox(double& X0, double& X1, double& Y0, double& Y1) const;
    QPoint ToPixel(double X, double Y) const;
    // The group (1-based in the shown direction) whose bar lies under the point; -1 when none.
    int32_t GroupAt(const QPoint& P) const;
    // A click: the left button highlights the group under P, the right shows all groups again.
    void MouseDown(Qt::MouseButton Button, const QPoint& P);
    // One step of the animation.
    void TimerStep();
    void RadioButton1Click();
    void Draw();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::unique_ptr<TStavenGroeperenDoorbuiging> FGroups;
    int32_t FDirection = 2;
    int32_t FHighlighted = -1;
    int32_t FGrey = 0, FGreyStart = 0, FGreyTarget = 0;
    TView FView, FStart, FTarget;
    int32_t FStep = 0;
    QImage FPicture;
    QLabel* FImage1 = nullptr;
    QRadioButton* FRadioButton1 = nullptr;
    QRadioButton* FRadioButton2 = nullptr;
    QTimer* FTimer1 = nullptr;
};

} // namespace veltrik
