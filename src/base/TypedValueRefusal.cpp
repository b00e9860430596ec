#include "base/TypedValueRefusal.h"

#include <cmath>
#include <cstdio>

#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

std::string Shown(double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", Value);
    return text;
}

} // namespace

std::optional<double> RealOfText(const std::string& Typed)
{
    try {
        const double v = TextToReal(Typed);
        if (std::isfinite(v))
            return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<double> AcceptTypedValue(const std::string& Field, const std::string& Typed, std::optional<double> Value,
                                       double Least, double Most)
{
    if (Value && std::isfinite(*Value) && *Value >= Least && *Value <= Most)
        return Value;
    const std::string text = Value ? MessageText(mtxValueOutOfRange, {Field, Typed, Shown(Least), Shown(Most)})
                                   : MessageText(mtxFieldNotANumberInRange, {Field, Typed, Shown(Least), Shown(Most)});
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK},
                   Value ? mtxValueOutOfRange : mtxFieldNotANumberInRange);
    return std::nullopt;
}

std::string FieldNameOfCaption(std::string Caption)
{
    while (!Caption.empty() && (Caption.back() == ' ' || Caption.back() == ':'))
        Caption.pop_back();
    return Caption;
}

} // namespace veltrik
