#include <algorithm>
#include <cctype>

#include "connections/model/TConnectionElement.h"
#include "connections/model/JointElements.h"
#include "connections/model/TConnectingParts.h"

namespace veltrik {

namespace {

template <class T>
std::unique_ptr<TConnectionElement> CreateOwnedElement(TBarre* owner) {
    return std::make_unique<T>(owner);
}
template <class T>
std::unique_ptr<TConnectionElement> CreateFreeElement(TBarre*) {
    return std::make_unique<T>();
}

// Codes as stored: the member's writer, reader, copy and lookup all go by this one table.
const TElementClass kElementClasses[] = {
    {11, "TPlaqueDeBout", true, CreateOwnedElement<TPlaqueDeBout>},
    {12, "TCorniere", true, CreateOwnedElement<TCorniere>},
    {13, "TPlaqueDeBase", true, CreateOwnedElement<TPlaqueDeBase>},
    {14, "TPlatBoulonneSemelle", true, CreateOwnedElement<TPlatBoulonneSemelle>},
    {15, "TPlatBoulonneAme", true, CreateOwnedElement<TPlatBoulonneAme>},
    {16, "TRaidisseur", true, CreateOwnedElement<TRaidisseur>},
    {17, "TPlaqueSurAme", true, CreateOwnedElement<TPlaqueSurAme>},
    {18, "TPlaqueArriere", true, CreateOwnedElement<TPlaqueArriere>},
    {19, "TJarret", true, CreateOwnedElement<TJarret>},
    {20, "TRaidisseurPlaqueDeFin", true, CreateOwnedElement<TRaidisseurPlaqueDeFin>},
    {21, "TBeche", true, CreateOwnedElement<TBeche>},
    {22, "TBaseDePoteau", true, CreateOwnedElement<TBaseDePoteau>},
    {23, "TRaidisseurPoteau", true, CreateOwnedElement<TRaidisseurPoteau>},
    {24, "TPlatDeFin", true, CreateOwnedElement<TPlatDeFin>},
    {25, "TPlatTransverse", true, CreateOwnedElement<TPlatTransverse>},
    {26, "TPlaqueDeBase2", true, CreateOwnedElement<TPlaqueDeBase2>},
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
