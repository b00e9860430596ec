#include "mainwindow/VersionCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/StartupState.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

std::string IniFileName()
{
    return PreferenceFolder + ProgramIniName;
}

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The default server of the version list; an installation names its own in the ini file.
constexpr char DefaultServer[] = "https://www.veltrik.invalid/";

} // namespace

TVersionCheckSettings ReadVersionCheckSettings()
{
    TVersionCheckSettings s;
    try {
        const TIniFile ini(IniFileName());
        s.AutomaticCheck = ini.ReadBool(VersionCheckSection, "AutomaticCheck", true);
        s.UseProxy = ini.ReadBool(VersionCheckSection, "UseProxy", false);
        s.ProxyServer = ini.ReadString(VersionCheckSection, "ProxyServer", "");
        s.ProxyPort = ini.ReadString(VersionCheckSection, "ProxyPort", "");
    } catch (...) {
        // The defaults stand.
    }
    return s;
}

void WriteVersionCheckSettings(const TVersionCheckSettings& Settings)
{
    try {
        TIniFile ini(IniFileName());
        ini.WriteBool(VersionCheckSection, "AutomaticCheck", Settings.AutomaticCheck);
        ini.WriteBool(VersionCheckSection, "UseProxy", Settings.UseProxy);
        ini.WriteString(VersionCheckSection, "ProxyServer", Settings.ProxyServer);
        ini.WriteString(VersionCheckSection, "ProxyPort", Settings.ProxyPort);
    } catch (...) {
        // The settings of the next check stay as they were.
    }
}

bool VersionCheckAvailable()
{
    try {
        return TIniFile(IniFileName()).ReadBool(VersionCheckSection, "CheckDebug", false);
    } catch (...) {
        return false;
    }
}

bool AutomaticVersionCheckAtStart()
{
    try {
        return TIniFile(IniFileName()).ReadBool(VersionCheckSection, "AutomaticCheck", false);
    } catch (...) {
        return false;
    }
}

std::string VersionServerAddress()
{
    std::string address = DefaultServer;
    try {
        address = TIniFile(IniFileName()).ReadString(VersionCheckSection, "Server", DefaultServer);
    } catch (...) {
    }
    if (address.find("://") == std::string::npos)
        address = "https://" + address;
    if (address.back() != '/')
        address += '/';
    return address;
}

std::string SupportPageAddress(int Language)
{
    const char* folder = Language == 1 ? "nl" : Language == 2 ? "fr" : Language == 5 ? "es" : "eng";
    return VersionServerAddress() + folder + "/klantenzorg_software.php";
}

void SplitTabField(const std::string& Line, int Index, std::string& Field)
{
    std::string rest = Line;
    for (int i = 0; i < Index; ++i) {
        const size_t tab = rest.find('\t');
        rest = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
    }
    Field = rest.substr(0, rest.find('\t'));
}

bool ParseReleaseDate(const std::string& Text, std::time_t& Time)
{
    int a = 0, b = 0, c = 0, hour = 0, minute = 0, second = 0;
    char s1 = 0, s2 = 0;
    int used = 0;
    if (std::sscanf(Text.c_str(), " %d%c%d%c%d%n", &a, &s1, &b, &s2, &c, &used) != 5 || s1 != s2 ||
        (s1 != '-' && s1 != '/' && s1 != '.'))
        return false;
    const int year = a > 31 ? a : c;
    const int day = a > 31 ? c : a;
    const int month = b;
    std::string rest = Text.substr(static_cast<size_t>(used));
    rest.erase(0, rest.find_first_not_of(' '));
    if (!rest.empty()) {
        int timeUsed = 0;
        const int fields = std::sscanf(rest.c_str(), "%d:%d%n:%d%n", &hour, &minute, &timeUsed, &second, &timeUsed);
        if (fields < 2 || rest.find_first_not_of(' ', static_cast<size_t>(timeUsed)) != std::string::npos)
            return false;
    }
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != day) // 31-02 rolls over: no such date
        return false;
    Time = t;
    return true;
}

std::string ProgramVersionText()
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", (ProgramVersion / 10) / 10.0);
    return text;
}

std::string ShortDateText(std::time_t Time)
{
    std::tm tm{};
    localtime_r(&Time, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y", &tm);
    return text;
}

TVersionCheckOutcome EvaluateVersionList(bool Fetched, const std::vector<std::string>& Lines,
                                         const std::string& ProductWord, std::time_t ProgramDate)
{
    TVersionCheckOutcome o;
    o.ButtonTag = 1;
    if (!Fetched) {
        o.Failed = true;
        o.Message = Text(984);
        o.ButtonCaption = Text(985);
        return o;
    }
    bool matched = false;
    for (const std::string& line : Lines) {
        std::string word, date, version;
        SplitTabField(line, 0, word);
        if (Upper(word) != Upper(ProductWord))
            continue;
        SplitTabField(line, 1, date);
        SplitTabField(line, 2, version);
        std::time_t release = 0;
        if (!ParseReleaseDate(date, release)) {
            // A date that cannot be read ends the check as a failed one.
            TVersionCheckOutcome failed;
            failed.Failed = true;
            failed.Message = Text(984);
            failed.ButtonCaption = Text(985);
            return failed;
        }
        matched = true;
        o.ReleaseDate = release;
        o.VersionText = version;
        if (release > ProgramDate)
            o.Newer = true;
        o.Label1 = Text(986) + version;
        o.Label2 = Text(987) + ShortDateText(release);
        if (o.Newer) {
            o.Message = ApplyEditionName(Text(988));
            o.Label1 = Text(989) + ProgramVersionText();
            o.Label2 = Text(987) + ShortDateText(ProgramDate);
            o.Label5 = Text(990) + version;
            o.Label6 = Text(987) + ShortDateText(release);
            o.ButtonCaption = Text(991);
            o.ButtonTag = 0;
        } else {
            o.Message = ApplyEditionName(Text(992));
            o.ButtonCaption = Text(993);
            o.ButtonTag = 1;
        }
    }
    if (!matched) {
        o.Label1 = Text(986) + ProgramVersionText();
        o.Label2 = Text(987) + ShortDateText(ProgramDate);
        o.Message = ApplyEditionName(Text(992));
        o.ButtonCaption = Text(993);
        o.ButtonTag = 1;
    }
    return o;
}

} // namespace veltrik
