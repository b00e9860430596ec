#pragma once
// Sections for the outline, property and drawing tests: built from a shape code and dimensions, with the
// closed-form values a section carries before its outline is computed.

#include <initializer_list>
#include <memory>
#include <string>

#include "model/ShapeProperties.h"
#include "model/TSectie.h"

namespace veltrik::test {

inline void SetSteel(TMateriaal& m, const std::string& name = "S235", double E = 210000, double fy = 235)
{
    m.SetName(name);
    m.SetKind(kMaterialSteel);
    m.SetValue(1, E);
    m.SetValue(3, 7.85e-6);
    m.SetYieldStress(fy);
}

// A section of the shape with dimensions D1.. and the shape formulas' A, Iy, Iz, IT.
inline std::unique_ptr<TSectie> MakeShape(TSectionShape code, std::initializer_list<double> dims,
                                          const std::string& material = "S235")
{
    auto s = std::make_unique<TSectie>();
    s->SetShape(code);
    TShapeDimensionValues d{};
    int k = 1;
    for (double v : dims) {
        s->SetDimension(k, v);
        d[static_cast<size_t>(k - 1)] = v;
        ++k;
    }
    SetSteel(s->GetMaterial(), material);
    const TShapeProperties p = ComputeShapeProperties(code, d, false, 0.0, 1);
    s->SetArea(p.A);
    s->SetIy(p.Iy);
    s->SetIz(p.Iz);
    s->SetIT(p.IT);
    return s;
}

} // namespace veltrik::test
