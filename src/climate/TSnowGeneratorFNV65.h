#pragma once
// The Règles NV 65 snow generator: region, altitude, increase, Pn, load case, snow guards, slide barrier,
// load kind and guard height are kept in the preferences with the width shared by every snow code. Each
// bar gets up to three linear pieces of its plane's coefficient profile and, at free eaves, the extra load
// of snow guards or a slide barrier.

#include <functional>

#include "climate/SnowShapeNV65.h"
#include "climate/TSnowGenerator.h"

namespace veltrik {

class TSnowGeneratorFNV65 : public TSnowGenerator {
public:
    TSnowGeneratorFNV65();           // the parameters from the preferences
    ~TSnowGeneratorFNV65() override; // back into the preferences, whatever closed the dialog

    void ShowForm() override;
    void Generate(int32_t Bar, TSnowPieceRecord& Loads) override;
    void GenerateExtra(int32_t Bar, TSnowPieceRecord& Loads) override;

    TParametreNeigeFNV65& Params() { return FParams; }
    const TParametreNeigeFNV65& Params() const { return FParams; }

private:
    TParametreNeigeFNV65 FParams;
};

// The generator of the running generation (nullptr outside one).
extern TSnowGeneratorFNV65* SnowGeneratorFNV65;

using TSnowNV65FormRunner = std::function<void(TSnowGeneratorFNV65&)>;
void SetSnowNV65FormRunner(TSnowNV65FormRunner Runner);

} // namespace veltrik
