#pragma once
// Reading back the DXF files the tests write: a plain split into (code, value) groups, and what an
// independent reader (python3-ezdxf, a test dependency, with the system python) makes of the file.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace veltrik::test {

struct TDxfGroup {
    int Code = 0;
    std::string Value;
};

// The groups of a DXF text: a code line and a value line each (CR LF), the code read as a number.
inline std::vector<TDxfGroup> DxfGroups(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    std::vector<TDxfGroup> groups;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        groups.push_back({std::stoi(lines[i]), lines[i + 1]});
    return groups;
}

inline bool EzdxfAvailable()
{
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// The reader's view of the file, one line per table entry and entity; the exit status in Status.
inline std::string EzdxfReading(const std::string& file, int& Status)
{
    const std::string command =
        "/usr/bin/python3 '" + std::string(VELTRIK_FIXTURES) + "/dxf/read_dxf.py' '" + file + "' 2>&1";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        Status = -1;
        return out;
    }
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    Status = pclose(p);
    return out;
}

} // namespace veltrik::test
