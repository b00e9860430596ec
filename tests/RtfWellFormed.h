#pragma once
// A check of the RTF the writer makes, shared by the tests of every RTF document.

#include <cctype>
#include <set>
#include <string>

namespace veltrik {

// The bytes of s as an RTF picture holds them: two lower-case hex digits each.
inline std::string HexBytes(const std::string& s)
{
    static const char* const kHex = "0123456789abcdef";
    std::string h;
    for (unsigned char c : s) {
        h += kHex[c >> 4];
        h += kHex[c & 15];
    }
    return h;
}

// Every group closed again and no brace left over; escaped braces do not count.
inline bool BracesBalance(const std::string& rtf)
{
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// Every group closed, no brace left over (escaped braces do not count), and every control word one of
// those the writer is meant to use.
inline bool WellFormed(const std::string& rtf, std::string& unknown)
{
    static const std::set<std::string> known{
        "rtf",    "ansi",   "ansicpg", "deff",    "fonttbl", "f",       "fnil", "fprq", "ftech",   "paperw", "paperh",
        "margt",  "margb",  "margl",   "margr",   "pgnstart", "pard",   "plain",  "fs",      "par",    "b",
        "ul",     "sub",    "super",   "qc",      "qr",      "box",     "brdrs",  "brdrw",   "brsp",   "tab",
        "line",   "tx",     "tqr",     "tqc",     "tqdec",   "tldot",   "trowd",  "trgaph",  "clbrdrt", "clbrdrl",
        "clbrdrb", "clbrdrr", "cellx", "intbl",   "cell",    "row",     "keepn",  "pict",    "wmetafile", "picw",
        "pich",   "picwgoal", "pichgoal", "ql", "clvmgf", "clvmrg", "clvertalc", "brdrt", "brdrb", "brdrl", "brdrr",
        "deflang", "u",      "landscape", "trhdr"};
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                ++i;
                continue;
            }
            if (n == '\'') {
                i += 3;
                continue;
            }
            size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            if (!known.count(word)) {
                unknown = word;
                return false;
            }
            i = j - 1;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

} // namespace veltrik
