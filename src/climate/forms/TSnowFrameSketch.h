#pragma once
// The sketch of the frame being loaded in a snow or wind generator dialog: the selected bars thin and
// grey, the frame chain thick and black, scaled to fit the box.

#include <QPixmap>
#include <QWidget>

namespace veltrik {

class TSnowGenerator;

// The scale and centre that fit the selected bars' plane extent into a box of Width x Height pixels.
struct TSketchFit {
    double Scale = 1;
    double CentreU = 0, CentreV = 0;
    int HalfWidth = 0, HalfHeight = 0;
    QPoint Map(double u, double v) const;
};
TSketchFit FitFrameSketch(const TSnowGenerator& Generator, int Width, int Height);

// Three trees on the ground, upright (Bend 0) or bent by the wind (Bend > 0 blowing to the right, < 0 to
// the left): the pictures of the wind-side buttons.
QPixmap WindTreesPicture(int Bend);

class TSnowFrameSketch : public QWidget {
    Q_OBJECT
public:
    TSnowFrameSketch(const TSnowGenerator& Generator, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const TSnowGenerator& FGenerator;
};

} // namespace veltrik
