// Materials on their way to the connection program and back: the library's equivalent, its default with
// the program's message when there is none, and the library values written back into the model material.

#include <gtest/gtest.h>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/TMaterial.h"
#include "model/TMateriaal.h"
#include "model/TMaterialProperties.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::TExchangeLibraryTest;

const char* const kSteelMessage =
    "Quenbol does not find a equivalent material in the new material library. The material was been modified.";
const char* const kConcreteMessage =
    "Quenbol does not find an equivalent material in the new material library. The material has been modified.";

TEST_F(TExchangeLibraryTest, ModelMaterialsFindTheirLibraryEquivalent)
{
    EXPECT_EQ(GetUserMaterialLibraryPath(), Library());
    const struct {
        const char* name;
        int16_t kind;
        double modulus;
        double yield;
        const char* expected;
        const char* message;
    } cases[] = {
        {"s235", kMaterialSteel, 200000, 1, "S235", nullptr},            // the name, in any case
        {"Staal", kMaterialSteel, 210000, 355, "S355", nullptr},         // modulus and fy at 16 mm
        {"Staal", kMaterialSteel, 210000, 355.002, "S235", kSteelMessage}, // fy beyond 0.001: the default
        {"Staal", kMaterialSteel, 205000, 355, "S235", kSteelMessage},
        {"Beton", kMaterialConcrete, 32837, 30, "C30/37", nullptr},       // modulus and fck of code 1
        {"c20/25 LIST", kMaterialConcrete, 1, 1, "C20/25 list", nullptr},
        {"Beton", kMaterialConcrete, 32837, 35, "C30/37", kConcreteMessage}, // the library's default
        {"C24", kMaterialTimber, 11000, 24, "S235", nullptr},              // timber goes as the default steel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.yield));
        TMateriaal model;
        model.SetKind(c.kind);
        model.SetName(c.name);
        model.SetValue(1, c.modulus);
        model.SetYieldStress(c.yield);
        TMaterial exchange;
        TRecordingMessageUi ui;
        ConvertMateriaalToMaterial(model, exchange);
        EXPECT_EQ(exchange.GetName(), c.expected);
        if (c.message) {
            ASSERT_EQ(ui.Shown.size(), 1u);
            EXPECT_EQ(ui.Shown[0].Text, c.message);
        } else {
            EXPECT_TRUE(ui.Shown.empty());
        }
    }
}

TEST_F(TExchangeLibraryTest, WithoutLibraryTheBuiltInMaterialIsTaken)
{
    SetConnectionDataFolderReader(nullptr);
    EXPECT_EQ(GetUserMaterialLibraryPath(), "");
    TMateriaal model;
    model.SetKind(kMaterialTimber);
    TMaterial exchange;
    TRecordingMessageUi ui;
    ConvertMateriaalToMaterial(model, exchange);
    EXPECT_EQ(exchange.GetName(), "S235");
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text, "No material library file found!");

    model.SetKind(kMaterialConcrete);
    ui.Clear();
    ConvertMateriaalToMaterial(model, exchange);
    EXPECT_EQ(exchange.GetName(), "C25/30");
    ASSERT_EQ(ui.Shown.size(), 3u); // the library read twice (equivalent, default), then the conversion
    EXPECT_EQ(ui.Shown[2].Text, kConcreteMessage);
}

TEST(MaterialConversion, LibraryValuesGoBackIntoTheModelMaterial)
{
    TMaterial steel;
    steel.SetDefaults(kExchangeSteel);
    TMateriaal model;
    ConvertMaterialToMateriaal(steel, model);
    EXPECT_EQ(model.GetName(), "S235");
    EXPECT_EQ(model.GetKind(), kMaterialSteel);
    EXPECT_EQ(model.GetYieldStress(), 235); // code 1, no annex, 16 mm
    EXPECT_EQ(model.GetStrength(), 360);
    EXPECT_EQ(model.GetValue(1), 210000);
    EXPECT_EQ(model.GetValue(2), 0.3);
    // The library's 7850 kg/m3 as the model holds densities: kg/mm3.
    EXPECT_DOUBLE_EQ(model.GetValue(3), 7.85e-6);
    EXPECT_EQ(model.GetValue(4), 1.2e-5);

    TMaterial concrete;
    concrete.SetDefaults(kExchangeConcrete);
    ConvertMaterialToMateriaal(concrete, model);
    EXPECT_EQ(model.GetKind(), kMaterialConcrete);
    EXPECT_DOUBLE_EQ(model.GetValue(3), 2452.5e-9);

    // Timber keeps the model's kind and strengths; name and values are overwritten.
    TMateriaal kept;
    kept.SetKind(kMaterialSteel);
    kept.SetYieldStress(275);
    kept.SetStrength(430);
    TMaterial timber;
    timber.SetDefaults(kExchangeTimber);
    ConvertMaterialToMateriaal(timber, kept);
    EXPECT_EQ(kept.GetName(), "C24");
    EXPECT_EQ(kept.GetKind(), kMaterialSteel);
    EXPECT_EQ(kept.GetYieldStress(), 275);
    EXPECT_EQ(kept.GetStrength(), 430);
    EXPECT_EQ(kept.GetValue(1), 11000);
    EXPECT_EQ(kept.GetValue(2), 0);
    EXPECT_EQ(kept.GetValue(4), 5e-6);
}

} // namespace
} // namespace veltrik
