#pragma once
// The BS 6399-3 snow generator: Sb, the altitude and the wind case are kept in the preferences with the
// width shared by every snow code; each bar gets up to three linear pieces of its plane's coefficient
// profile.

#include <functional>

#include "climate/SnowShapeGB.h"
#include "climate/TSnowGenerator.h"

namespace veltrik {

class TSnowGeneratorGB : public TSnowGenerator {
public:
    TSnowGeneratorGB();           // the parameters from the preferences
    ~TSnowGeneratorGB() override; // back into the preferences, whatever closed the dialog

    void ShowForm() override;
    void Generate(int32_t Bar, TSnowPieceRecord& Loads) override;
    void GenerateExtra(int32_t Bar, TSnowPieceRecord& Loads) override; // none for this code

    TParametreNeigeGB& Params() { return FParams; }
    const TParametreNeigeGB& Params() const { return FParams; }

private:
    TParametreNeigeGB FParams;
};

// The generator of the running generation (nullptr outside one).
extern TSnowGeneratorGB* SnowGeneratorGB;

using TSnowGBFormRunner = std::function<void(TSnowGeneratorGB&)>;
void SetSnowGBFormRunner(TSnowGBFormRunner Runner);

} // namespace veltrik
