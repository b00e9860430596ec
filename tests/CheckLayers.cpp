// The layers of the source tree, checked on every test run: reads each #include "folder/..." under src/
// and fails on an include of a higher layer, of a folder to the right on the same row, of a form from the
// logic, of another folder's forms, or on any cycle between folders. Known reaches that are still being
// taken apart stand in the allow-list file, one a line with its reason; an entry that no longer matches
// an include fails too, so the list only shrinks.
//
// Usage: check_layers <src folder> <allow-list file>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers, lowest first; within a row, a folder may include only the folders to its left. Every
// forms folder (and main.cpp) is the top layer. Keep in step with the table in the top CMakeLists.txt.
const std::vector<std::vector<std::string>> kRows = {
    {"platform"},
    {"base"},
    {"model"},
    {"library", "analysis", "codes", "concrete", "climate", "connections", "exchange", "design", "seclib"},
    {"report", "project", "files"},
    {"views", "input", "mainwindow", "assistants"},
};
constexpr int kFormsLayer = 7;
const std::string kFormsSuffix = "/forms";
const std::string kMain = "main.cpp";

struct TPlace {
    int Layer = 0;    // 1..7; 0: not in the table
    int Position = 0; // within the row
};

bool IsForms(const std::string& folder)
{
    return folder.size() > kFormsSuffix.size() &&
           folder.compare(folder.size() - kFormsSuffix.size(), kFormsSuffix.size(), kFormsSuffix) == 0;
}

std::string LogicFolderOf(const std::string& formsFolder)
{
    return formsFolder.substr(0, formsFolder.size() - kFormsSuffix.size());
}

TPlace PlaceOf(const std::string& folder)
{
    if (folder == kMain || IsForms(folder))
        return {kFormsLayer, 0};
    for (size_t r = 0; r < kRows.size(); ++r)
        for (size_t p = 0; p < kRows[r].size(); ++p)
            if (kRows[r][p] == folder)
                return {static_cast<int>(r) + 1, static_cast<int>(p)};
    return {};
}

// "model/TSectie.h" -> "model"; "input/forms/TDlg.h" -> "input/forms"; "main.cpp" -> "main.cpp".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find('/');
    if (slash == std::string::npos)
        return path == kMain ? kMain : std::string();
    const std::string top = path.substr(0, slash);
    const size_t next = path.find('/', slash + 1);
    if (next != std::string::npos && path.compare(slash + 1, next - slash - 1, "forms") == 0)
        return top + kFormsSuffix;
    return top;
}

std::string Describe(const std::string& folder)
{
    const TPlace p = PlaceOf(folder);
    return folder + " (layer " + std::to_string(p.Layer) + ")";
}

// Empty when From may include To; otherwise the rule it breaks.
std::string BrokenRule(const std::string& from, const std::string& to)
{
    if (from == to || from == kMain)
        return {};
    const TPlace a = PlaceOf(from);
    const TPlace b = PlaceOf(to);
    if (a.Layer == 0)
        return "the folder " + from + " is not in the layer table";
    if (b.Layer == 0)
        return "the folder " + to + " is not in the layer table";
    if (IsForms(from)) {
        if (!IsForms(to))
            return {}; // a form may use the logic of every layer
        const std::string own = LogicFolderOf(from);
        const std::string other = LogicFolderOf(to);
        if (own == "mainwindow")
            return {}; // the main window's forms know the others
        const bool shared = other == "platform" || other == "base";
        if (shared && PlaceOf(other).Layer < PlaceOf(own).Layer)
            return {};
        return "a form of " + own + " may include only its own forms and those of base/forms and platform/forms, not " +
               to;
    }
    if (IsForms(to))
        return "the logic of " + from + " may not include a form (" + to + ", layer 7)";
    if (b.Layer > a.Layer)
        return "reaches up: " + Describe(from) + " may not include " + Describe(to);
    if (b.Layer == a.Layer && b.Position > a.Position)
        return "same row, to the right: " + from + " may not include " + to + " (layer " + std::to_string(a.Layer) +
               ": left may not include right)";
    return {};
}

struct TInclude {
    std::string File; // relative to src/
    int Line = 0;
    std::string Header; // as written
    std::string From, To;
};

struct TAllowed {
    std::string File, Header, Reason;
    int ListLine = 0;
    bool Used = false;
};

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Lines "file -> header : reason"; '#' starts a comment line.
bool ReadAllowList(const fs::path& path, std::vector<TAllowed>& list)
{
    std::ifstream in(path);
    if (!in) {
        std::cout << path.string() << ": cannot read the allow-list\n";
        return false;
    }
    bool ok = true;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = Trim(line);
        if (text.empty() || text[0] == '#')
            continue;
        const size_t arrow = text.find(" -> ");
        const size_t colon = arrow == std::string::npos ? arrow : text.find(" : ", arrow);
        TAllowed entry;
        if (colon != std::string::npos) {
            entry.File = Trim(text.substr(0, arrow));
            entry.Header = Trim(text.substr(arrow + 4, colon - arrow - 4));
            entry.Reason = Trim(text.substr(colon + 3));
        }
        if (entry.File.empty() || entry.Header.empty() || entry.Reason.empty()) {
            std::cout << path.string() << ":" << number << ": expected \"file -> header : reason\"\n";
            ok = false;
            continue;
        }
        entry.ListLine = number;
        list.push_back(entry);
    }
    return ok;
}

std::vector<TInclude> ReadIncludes(const fs::path& src)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<TInclude> result;
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, src).generic_string();
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, includeLine))
                continue;
            const std::string header = m[1].str();
            if (header.find('/') == std::string::npos)
                continue; // beside the file: its own folder
            result.push_back({relative, number, header, FolderOf(relative), FolderOf(header)});
        }
    }
    return result;
}

// The folders From reaches over one or more edges (From itself only through a cycle).
std::set<std::string> Reachable(const std::map<std::string, std::set<std::string>>& edges, const std::string& from)
{
    std::set<std::string> seen;
    std::queue<std::string> open;
    open.push(from);
    while (!open.empty()) {
        const auto out = edges.find(open.front());
        open.pop();
        if (out == edges.end())
            continue;
        for (const std::string& next : out->second)
            if (seen.insert(next).second)
                open.push(next);
    }
    return seen;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cout << "usage: check_layers <src folder> <allow-list file>\n";
        return 2;
    }
    const fs::path src = argv[1];
    std::vector<TAllowed> allowed;
    int failures = ReadAllowList(argv[2], allowed) ? 0 : 1;

    const std::vector<TInclude> includes = ReadIncludes(src);
    const auto allowedEntry = [&](const TInclude& inc) -> TAllowed* {
        for (TAllowed& a : allowed)
            if (a.File == inc.File && a.Header == inc.Header)
                return &a;
        return nullptr;
    };

    std::map<std::string, std::set<std::string>> edges; // folder -> folders it includes (allowed reaches left out)
    for (const TInclude& inc : includes) {
        if (inc.From == inc.To)
            continue;
        if (TAllowed* a = allowedEntry(inc)) {
            a->Used = true;
            continue;
        }
        edges[inc.From].insert(inc.To);
        const std::string rule = BrokenRule(inc.From, inc.To);
        if (rule.empty())
            continue;
        std::cout << "src/" << inc.File << ":" << inc.Line << ": #include \"" << inc.Header << "\": " << rule << "\n";
        ++failures;
    }

    // Folders that reach each other form a cycle; each is printed once, with the first include of every
    // reach between its folders.
    std::map<std::string, std::set<std::string>> reaches;
    for (const auto& [folder, out] : edges)
        reaches[folder] = Reachable(edges, folder);
    std::set<std::string> placed;
    for (const auto& [folder, reached] : reaches) {
        if (placed.count(folder) || !reached.count(folder))
            continue;
        std::set<std::string> cycle;
        for (const std::string& other : reached)
            if (reaches[other].count(folder))
                cycle.insert(other);
        placed.insert(cycle.begin(), cycle.end());
        std::cout << "cycle between folders:";
        for (const std::string& f : cycle)
            std::cout << " " << f;
        std::cout << "\n";
        std::set<std::pair<std::string, std::string>> shown;
        for (const TInclude& inc : includes) {
            if (inc.From == inc.To || !cycle.count(inc.From) || !cycle.count(inc.To) || allowedEntry(inc))
                continue;
            if (!shown.emplace(inc.From, inc.To).second)
                continue;
            std::cout << "  src/" << inc.File << ":" << inc.Line << ": #include \"" << inc.Header << "\": " << inc.From
                      << " -> " << inc.To << (BrokenRule(inc.From, inc.To).empty() ? "" : "   <- against the layers")
                      << "\n";
        }
        ++failures;
    }

    for (const TAllowed& a : allowed) {
        if (a.Used)
            continue;
        std::cout << argv[2] << ":" << a.ListLine << ": " << a.File << " -> " << a.Header
                  << ": no such include any more: remove the entry\n";
        ++failures;
    }

    if (failures > 0) {
        std::cout << failures << " layer rule(s) broken. A lower layer that must call a higher one declares a hook "
                  << "that the higher layer installs at start-up (TServiceSlot).\n";
        return 1;
    }
    std::cout << "layers hold: " << includes.size() << " includes naming a folder checked, " << allowed.size()
              << " allowed reach(es) still to be taken apart\n";
    return 0;
}
