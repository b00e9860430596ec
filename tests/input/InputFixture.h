#pragma once
// The editing fixture with the view state of a front view (type 3: u = x, v = y, depth z) in all three
// views, no drawing grid and a snap distance of 10 pixels.

#include "EditingFixtures.h"

#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"

namespace veltrik::test {

class InputFixture : public EditingFixture {
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        ResetModelBlockSettings();
        for (int v = 0; v < 3; ++v) {
            ModelViewState.ViewProjectionTypes[v] = 3;
            ModelViewState.DrawingPlane[v] = 0;
        }
        ModelViewState.SimpleGridOn = 0;
        TruePerspective = 0;
        Instellingen->SnapDistance = 10;
    }
    void TearDown() override
    {
        ResetModelBlockSettings();
        EditingFixture::TearDown();
    }
};

} // namespace veltrik::test
