#pragma once
// What a printed check note and its RTF show, as text to compare: the preview's pages written as a PDF and
// read back by pdftotext (poppler-utils), the RTF's visible text, and the figures of either.

#include <QChar>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "base/TPreviewDocument.h"
#include "base/forms/PdfExport.h"

namespace veltrik::test {

// The text of the preview's pages as a PDF reader extracts it (empty when pdftotext could not run).
inline std::string PrintedPagesText(const TPreviewDocument& Document, const std::string& Folder)
{
    const std::string pdf = (std::filesystem::path(Folder) / "printed.pdf").string();
    const std::string text = (std::filesystem::path(Folder) / "printed.txt").string();
    std::filesystem::remove(text);
    WritePagesAsPdf(Document.Pages, pdf);
    QProcess::execute("pdftotext", {QString::fromStdString(pdf), QString::fromStdString(text)});
    return ReadFileBytes(text);
}

// How often Word stands on each page of a text that pdftotext read (pages end with a form feed).
inline std::vector<size_t> CountPerPage(const std::string& Printed, const std::string& Word)
{
    std::vector<size_t> counts;
    size_t begin = 0;
    while (begin < Printed.size()) {
        const size_t end = std::min(Printed.find('\f', begin), Printed.size());
        const std::string page = Printed.substr(begin, end - begin);
        begin = end + 1;
        if (page.find_first_not_of(" \n") == std::string::npos)
            continue; // what follows the last page's form feed
        size_t n = 0;
        for (size_t at = page.find(Word); at != std::string::npos; at = page.find(Word, at + 1))
            ++n;
        counts.push_back(n);
    }
    return counts;
}

// The text an RTF document shows, with its paragraphs, tabs and cells as blanks: the font table, pictures
// and other destinations are left out, escaped characters taken as they stand.
inline std::string RtfVisibleText(const std::string& Rtf)
{
    std::string text;
    std::vector<bool> skipped{false};
    for (size_t i = 0; i < Rtf.size(); ++i) {
        const char c = Rtf[i];
        if (c == '{') {
            skipped.push_back(skipped.back());
            continue;
        }
        if (c == '}') {
            if (skipped.size() > 1)
                skipped.pop_back();
            continue;
        }
        if (c == '\r' || c == '\n')
            continue;
        if (c != '\\') {
            if (!skipped.back())
                text += c;
            continue;
        }
        if (i + 1 >= Rtf.size())
            break;
        const char next = Rtf[i + 1];
        if (next == '\\' || next == '{' || next == '}') {
            if (!skipped.back())
                text += next;
            ++i;
            continue;
        }
        if (next == '\'') {
            if (!skipped.back())
                text += static_cast<char>(std::stoi(Rtf.substr(i + 2, 2), nullptr, 16));
            i += 3;
            continue;
        }
        if (next == '*') {
            skipped.back() = true;
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < Rtf.size() && std::isalpha(static_cast<unsigned char>(Rtf[end])))
            ++end;
        const std::string word = Rtf.substr(i + 1, end - i - 1);
        const size_t parameter = end;
        if (end < Rtf.size() && Rtf[end] == '-')
            ++end;
        while (end < Rtf.size() && std::isdigit(static_cast<unsigned char>(Rtf[end])))
            ++end;
        const std::string value = Rtf.substr(parameter, end - parameter);
        if (end < Rtf.size() && Rtf[end] == ' ')
            ++end;
        i = end - 1;
        if (word == "u" && !value.empty()) {
            // \uN: the character N, then its stand-in for readers without Unicode, which is skipped.
            const int code = std::stoi(value);
            if (!skipped.back())
                text += QString(QChar(static_cast<char16_t>(code < 0 ? code + 65536 : code))).toStdString();
            ++i;
            continue;
        }
        if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "pict" || word == "info")
            skipped.back() = true;
        else if (!skipped.back() &&
                 (word == "par" || word == "line" || word == "tab" || word == "cell" || word == "row"))
            text += ' ';
    }
    return text;
}

// The figures of Text (the values of a note: "235.00", "1264.6", "53.81"), each once.
inline std::set<std::string> Figures(const std::string& Text)
{
    std::set<std::string> figures;
    const std::regex figure("[0-9]+(\\.[0-9]+)*");
    for (auto it = std::sregex_iterator(Text.begin(), Text.end(), figure); it != std::sregex_iterator(); ++it)
        figures.insert(it->str());
    return figures;
}

// The figures of the RTF's text that Printed lacks, each after a blank (empty when every one is printed).
inline std::string FiguresNotPrinted(const std::string& Rtf, const std::string& Printed)
{
    const std::set<std::string> printed = Figures(Printed);
    std::string missing;
    for (const std::string& f : Figures(RtfVisibleText(Rtf)))
        if (!printed.contains(f))
            missing += " " + f;
    return missing;
}

} // namespace veltrik::test
