#pragma once
// The drawing primitives of one member's sketch in joint coordinates (mm, x to the right, y upwards, the
// node at the origin). Rebuilt whenever a joint is shown; never stored or copied.

#include <string>
#include <vector>

namespace veltrik {

struct TDoubleXY {
    double X = 0;
    double Y = 0;
};
using arrayofdoublexy = std::vector<TDoubleXY>;

struct TextInDraw {
    std::string Text;
    TDoubleXY Position;
};

class TJointSketch {
public:
    int PolygonCount() const { return static_cast<int>(Polygons.size()); }
    int SolidSegmentCount() const { return static_cast<int>(SolidSegments.size()); }
    int DashedSegmentCount() const { return static_cast<int>(DashedSegments.size()); }
    int TextCount() const { return static_cast<int>(Texts.size()); }
    // Position stays unchanged for an index out of range (the text then comes back empty).
    void GetSketchText(int index, TDoubleXY& position, std::string& text) const;
    void AddPolygon(const arrayofdoublexy& points) { Polygons.push_back(points); }
    void AddSolidSegment(const arrayofdoublexy& points) { SolidSegments.push_back(points); }
    void AddDashedSegment(const arrayofdoublexy& points) { DashedSegments.push_back(points); }
    void AddSketchText(const std::string& text, const TDoubleXY& position) { Texts.push_back({text, position}); }
    void ClearSketch();

    std::vector<arrayofdoublexy> Polygons;
    std::vector<arrayofdoublexy> SolidSegments;
    std::vector<TextInDraw> Texts;
    std::vector<arrayofdoublexy> DashedSegments;
};

inline void TJointSketch::GetSketchText(int index, TDoubleXY& position, std::string& text) const {
    if (index < 0 || index >= TextCount()) {
        text.clear();
        return;
    }
    text = Texts[index].Text;
    position = Texts[index].Position;
}

inline void TJointSketch::ClearSketch() {
    Polygons.clear();
    SolidSegments.clear();
    Texts.clear();
    DashedSegments.clear();
}

} // namespace veltrik
