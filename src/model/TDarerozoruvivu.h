#pragma once
// Fire-resistance data of a section: a set of values, a section and a material of its own, two flags, the
// temperature curves and the computation points. Held, copied and stored; nothing computes with it here.

#include <array>
#include <cstdint>
#include <memory>

#include "model/TBerekenBrandPunten.h"
#include "model/TTemperatuurCurves.h"

namespace veltrik {

class TSectie;
class TMateriaal;

class TDarerozoruvivu {
public:
    TDarerozoruvivu();
    ~TDarerozoruvivu();
    TDarerozoruvivu(const TDarerozoruvivu&) = delete;
    TDarerozoruvivu& operator=(const TDarerozoruvivu&) = delete;

    // Copies everything; the section and material by their own deep copy.
    void Assign(const TDarerozoruvivu& source);
    // Written with version 116. The same bytes go to a stream and to a block file; reading a block file
    // below version 105 stops before the twelve values and the points.
    void Write(TRecordWriter& writer) const;
    // False when the nested section fails to read.
    bool Read(TRecordReader& reader, int depth);

    std::array<double, 12> FireValues{};
    double FireValue1 = 0, FireValue2 = 0, FireValue3 = 0, FireValue4 = 0, FireValue5 = 0;
    double CurveStartValue = 0;
    double FireValue6 = 0;
    std::unique_ptr<TSectie> FireSection;
    std::unique_ptr<TMateriaal> FireMaterial;
    uint8_t FireFlag1 = 0, FireFlag2 = 0;
    TTemperatuurCurves Curves;
    double FireFactor1 = 1, FireFactor2 = 1;
    double FireValue7 = 20, FireValue8 = 20;
    TBerekenBrandPunten Points;
};

} // namespace veltrik
