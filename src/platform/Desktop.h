#pragma once
// Opening a document, a web address or a mail link with the program the desktop chooses for it. The
// program installs the desktop layer; without one every request fails as "no program for it".

#include <string>

namespace veltrik {

// Results of an open request: above kOpenFailedLimit the request succeeded; the failures carry the codes
// the program's messages name.
constexpr int kOpenOutOfMemory = 0;
constexpr int kOpenFileNotFound = 2;
constexpr int kOpenPathNotFound = 3;
constexpr int kOpenBadFormat = 11;
constexpr int kOpenNoAssociation = 31;
constexpr int kOpenFailedLimit = 32;
constexpr int kOpenDone = 42;

class IDesktop {
public:
    virtual ~IDesktop() = default;
    // Opens Target, a file path or an address with a scheme ("https:", "mailto:"), and returns one of
    // the codes above.
    virtual int Open(const std::string& target) = 0;
    // The user's documents folder; empty when the desktop names none.
    virtual std::string DocumentsFolder() { return {}; }
};

// The program maker's support mail address: the Help menu's mail item and the concrete dialog's support
// shortcut write to it.
inline constexpr const char* SupportMailAddress = "support@veltrik.invalid";
// The program maker's web address: the start-up window's link opens it.
inline constexpr const char* MakerWebAddress = "https://www.veltrik.invalid/";

IDesktop& Desktop();
IDesktop* SetDesktop(IDesktop* desktop); // not owned; nullptr restores the layer that opens nothing

} // namespace veltrik
