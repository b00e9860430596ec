// A beam-to-column joint and a tube joint drawn on an image through the Qt canvas: the members' grey
// fill, their black outlines and the red bar numbers all land inside the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "connections/model/JointPicture.h"
#include "connections/model/TNoeud.h"
#include "model/TSectie.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {
namespace {

std::unique_ptr<TBarre> PictureMember(double b, double h, double tw, double tf, int bar, double angle) {
    auto m = std::make_unique<TBarre>();
    for (auto [k, v] : {std::pair{1, b}, {2, h}, {3, tw}, {4, tf}, {5, 15.0}})
        m->GetSection()->SetDimension(k, v);
    m->SetFirstBar(bar);
    m->SetAngle(angle);
    return m;
}

std::unique_ptr<TNoeud> BeamToColumn() {
    auto joint = std::make_unique<TNoeud>();
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<TConnexion>();
        auto column = PictureMember(200, 200, 9, 15, 1, 1.5707963267948966);
        column->SetSecondBar(2);
        column->SetUpperLength(3);
        c->AddBar(std::move(column));
        c->AddBar(PictureMember(150, 300, 7.1, 10.7, 3 + i, 1.5707963267948966 + (i == 0 ? 0 : 0.15)));
        if (i == 1) {
            c->SetWithVariableSection(true);
            c->SetLengthVariableSection(600);
            c->SetAddedHeightVariableSection(200);
        }
        joint->AddConnection(std::move(c));
    }
    return joint;
}

std::unique_ptr<TNoeud> TubeJoint() {
    auto joint = std::make_unique<TNoeud>();
    joint->SetTubular(true);
    auto c = std::make_unique<TConnexion>();
    const struct {
        int Shape;
        double D1, D2;
        int Role, Orientation;
        double Angle;
    } tubes[] = {{11, 100, 5, 1, 1, 0}, {11, 60, 4, 2, 4, 0.9}, {11, 60, 4, 2, 5, 3.14159265 - 0.9}, {13, 0, 50, 2, 3, 0}};
    int bar = 1;
    for (const auto& t : tubes) {
        auto tube = std::make_unique<TTubeFC>();
        tube->GetSection()->SetShape(static_cast<TSectionShape>(t.Shape));
        tube->GetSection()->SetDimension(1, t.D1);
        tube->GetSection()->SetDimension(2, t.D2);
        tube->GetSection()->SetDimension(4, 4);
        tube->SetTubeRole(t.Role);
        tube->SetTubeOrientation(t.Orientation);
        tube->SetAngle1(t.Angle);
        tube->SetFirstBar(bar++);
        tube->SetSecondBar(bar++);
        c->AddTube(std::move(tube));
    }
    joint->AddConnection(std::move(c));
    return joint;
}

QImage Render(TNoeud& joint) {
    joint.BuildSketches();
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    TQtCanvas canvas(painter);
    DrawJointPicture(canvas, 10, 10, 390, 290, joint, 1.0, true);
    painter.end();
    return picture;
}

TEST(JointPictureImage, BothJointsDrawTheirMembersAndNumbers) {
    const std::pair<const char*, std::unique_ptr<TNoeud>> joints[] = {{"beam-to-column", BeamToColumn()},
                                                                       {"tube", TubeJoint()}};
    for (const auto& [name, joint] : joints) {
        const QImage picture = Render(*joint);
        int grey = 0, black = 0, red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                grey += p == qRgb(128, 128, 128);
                black += p == qRgb(0, 0, 0);
                red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
            }
        EXPECT_GT(grey, 2000) << name;
        EXPECT_GT(black, 300) << name;
        EXPECT_GT(red, 10) << name;
        if (const char* folder = std::getenv("VELTRIK_JOINT_PICTURES"))
            picture.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
}

} // namespace
} // namespace veltrik
