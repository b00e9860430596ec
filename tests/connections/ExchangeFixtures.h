#pragma once
// Shared by the exchange tests: the hand-written material library in a private folder, an empty material
// cache before and after each test, and exchange objects written into text.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "TestEnvironment.h"
#include "connections/exchange/MaterialConversion.h"
#include "connections/exchange/TMaterial.h"

namespace veltrik::test {

inline std::string ExchangeFixture(const std::string& name)
{
    return std::string(VELTRIK_FIXTURES) + "/exchange/" + name;
}

// The library "User_Material_Library.mvm" copied into a private data folder that the path reader gives.
class TExchangeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearMaterialCache();
        std::filesystem::copy_file(ExchangeFixture("User_Material_Library.mvm"), Library());
        const std::string folder = FFolder.Path;
        FPrevious = SetConnectionDataFolderReader([folder] { return folder; });
    }
    void TearDown() override
    {
        SetConnectionDataFolderReader(FPrevious);
        ClearMaterialCache();
    }
    std::string Library() const { return FFolder.File("User_Material_Library.mvm"); }

    TTempFolder FFolder;
    TConnectionDataFolderReader FPrevious;
};

// The document text of what Write puts into a fresh element Root.
template <class Write>
std::string WrittenText(const char* Root, Write write)
{
    pugi::xml_document doc;
    write(doc.append_child(Root));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace veltrik::test
