#include <algorithm>
#include <cctype>

#include "connections/model/TConnectionElement.h"
#include "connections/model/TConnectingParts.h"

namespace veltrik {

namespace {

template <class T>
std::unique_ptr<TConnectionElement> CreateFreeElement(TBarre*) {
    return std::make_unique<T>();
}

// Codes as stored; a class whose record is not yet available has no factory, and reading it fails.
const TElementClass kElementClasses[] = {
    {11, "TPlaqueDeBout", true, nullptr},
    {12, "TCorniere", true, nullptr},
    {13, "TPlaqueDeBase", true, nullptr},
    {14, "TPlatBoulonneSemelle", true, nullptr},
    {15, "TPlatBoulonneAme", true, nullptr},
    {16, "TRaidisseur", true, nullptr},
    {17, "TPlaqueSurAme", true, nullptr},
    {18, "TPlaqueArriere", true, nullptr},
    {19, "TJarret", true, nullptr},
    {20, "TRaidisseurPlaqueDeFin", true, nullptr},
    {21, "TBeche", true, nullptr},
    {22, "TBaseDePoteau", true, nullptr},
    {23, "TRaidisseurPoteau", true, nullptr},
    {24, "TPlatDeFin", true, nullptr},
    {25, "TPlatTransverse", true, nullptr},
    {26, "TPlaqueDeBase2", true, nullptr},
    {27, "TConnectingTee", false, CreateFreeElement<TConnectingTee>},
    {28, "TConnectingPlate", false, CreateFreeElement<TConnectingPlate>},
};

} // namespace

bool SameClassName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

const TElementClass* FindElementClass(const std::string& className) {
    for (const auto& c : kElementClasses)
        if (SameClassName(className, c.Name))
            return &c;
    return nullptr;
}

const TElementClass* FindElementClass(int32_t code) {
    for (const auto& c : kElementClasses)
        if (c.Code == code)
            return &c;
    return nullptr;
}

std::unique_ptr<TConnectionElement> CopyElement(const TConnectionElement& source, TBarre* owner) {
    const TElementClass* cls = FindElementClass(source.ClassName());
    if (!cls || !cls->Create)
        return nullptr;
    auto copy = cls->Create(owner);
    copy->AssignElement(source);
    return copy;
}

} // namespace veltrik
