#pragma once
// Design values of a timber material.

#include <array>
#include <string>

#include "model/TMaterialProperties.h"

namespace veltrik {

class THoutGegevens final : public TMaterialProperties {
public:
    THoutGegevens() { Reset(); }
    int16_t Kind() const override { return kMaterialTimber; }
    void Reset() override;
    // Copies the name, values 1 to 7 and value 12; values 8 to 11 keep their defaults.
    void Assign(const THoutGegevens& source);
    std::unique_ptr<TMaterialProperties> Clone() const override { return CloneRecord(*this); }
    // Names exactly, values 1 to 7 and 12.
    bool IsEqualTo(const TMaterialProperties& other) const override;
    void Write(TRecordWriter& writer) const override;
    void Read(TRecordReader& reader) override;

    // Value(k) for k = 1..12.
    double& Value(int k) { return Values[static_cast<size_t>(k - 1)]; }
    double Value(int k) const { return Values[static_cast<size_t>(k - 1)]; }

    std::string Name;
    std::array<double, 12> Values{};
};

} // namespace veltrik
