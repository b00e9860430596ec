#pragma once
// Design values of a steel material.

#include <array>
#include <string>

#include "model/TMaterialProperties.h"

namespace veltrik {

class TStaalGegevens final : public TMaterialProperties {
public:
    TStaalGegevens() { Reset(); }
    int16_t Kind() const override { return kMaterialSteel; }
    void Reset() override;
    void Assign(const TStaalGegevens& source);
    std::unique_ptr<TMaterialProperties> Clone() const override { return CloneRecord(*this); }
    // The grade integer does not count; names compare exactly.
    bool IsEqualTo(const TMaterialProperties& other) const override;
    void Write(TRecordWriter& writer) const override;
    void Read(TRecordReader& reader) override;

    std::string GradeName;
    int32_t GradeInteger = 1;
    std::array<double, 6> Strengths{};
    std::array<double, 8> Factors{};
};

} // namespace veltrik
