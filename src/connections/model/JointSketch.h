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
    // Points / Position stay unchanged for an index out of range (a text then comes back empty).
    void GetPolygon(int index, arrayofdoublexy& points) const { CopyEntry(Polygons, index, points); }
    void GetSolidSegment(int index, arrayofdoublexy& points) const { CopyEntry(SolidSegments, index, points); }
    void GetDashedSegment(int index, arrayofdoublexy& points) const { CopyEntry(DashedSegments, index, points); }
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

private:
    static void CopyEntry(const std::vector<arrayofdoublexy>& list, int index, arrayofdoublexy& points) {
        if (index >= 0 && index < static_cast<int>(list.size()))
            points = list[index];
    }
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
