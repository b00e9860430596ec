#include "library/SectionLibraryFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace veltrik {

namespace {

namespace fs = std::filesystem;

std::string LowerAscii(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> FilesWithExtension(const std::string& Folder, const std::string& Ext)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(Folder.empty() ? "." : Folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        if (LowerAscii(it->path().extension().string()) == Ext)
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& A, const std::string& B) { return LowerAscii(A) < LowerAscii(B); });
    return names;
}

std::string LowerStem(const std::string& Name)
{
    return LowerAscii(fs::path(Name).stem().string());
}

} // namespace

std::vector<std::string> SectionLibraryFiles(const std::string& Folder)
{
    std::vector<std::string> files = FilesWithExtension(Folder, ".mvl");
    std::vector<std::string> newer;
    for (const std::string& mvl : files)
        newer.push_back(LowerStem(mvl));
    for (const std::string& tvs : FilesWithExtension(Folder, ".tvs"))
        if (std::find(newer.begin(), newer.end(), LowerStem(tvs)) == newer.end())
            files.push_back(tvs);
    return files;
}

std::string SectionLibraryFileOf(const std::string& Folder, const std::string& Name)
{
    for (const std::string& file : SectionLibraryFiles(Folder))
        if (LowerStem(file) == LowerAscii(Name))
            return file;
    return Name + ".tvs";
}

} // namespace veltrik
