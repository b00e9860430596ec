#include "base/TTaalBox.h"

#include <filesystem>
#include <fstream>

#include "base/MathHelpers.h"
#include "base/MessageTexts.h"
#include "base/SaveFailureText.h"
#include "base/TLogBestand.h"
#include "platform/DevelopmentEnvironment.h"
#include "platform/Folders.h"
#include "platform/IoError.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

const char* const StringsSection = "Strings";

bool ValidLanguage(int language) { return InRangeInteger(language, 1, 10); }

// A text stored in double quotes loses them, and every doubled quote inside becomes one.
std::string Unquote(std::string text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return text;
    text = text.substr(1, text.size() - 2);
    for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\""))
        text.erase(at, 1);
    return text;
}

size_t CharacterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Item list rule: every item equal to one of the entry's ten texts goes (the first of each), an item line
// appends its text, and the selection stays where it was. Item lines come in list order, so the list ends
// in its first order in the new language.
void ApplyItemListRule(ITranslatableComponent& c, const TVertaling& e, const std::string& text)
{
    const int selected = c.ItemIndex();
    for (const auto& t : e.Texts) {
        const auto items = c.Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] == t) {
                c.DeleteItem(static_cast<int>(i));
                break;
            }
        }
    }
    if (e.Kind == "Item")
        c.AppendItem(text);
    c.SetItemIndex(selected);
}

// Entry Index (from 0) behind the current position; empty when the file ends first.
TVertaling ReadNthEntry(TLanguageFileReader& f, int index)
{
    TVertaling e;
    for (int i = 0; i <= index; ++i) {
        if (f.Eof())
            return {};
        e = ReadLanguageEntry(f);
    }
    return e;
}

} // namespace

bool HasCaptionText(TComponentClass c)
{
    return c != TComponentClass::ComboBox && c != TComponentClass::ListBox && c != TComponentClass::Other;
}

bool HasHintText(TComponentClass c)
{
    return HasCaptionText(c) && c != TComponentClass::TabSheet && c != TComponentClass::MenuItem;
}

bool HasItemList(TComponentClass c)
{
    return c == TComponentClass::RadioGroup || c == TComponentClass::ComboBox || c == TComponentClass::ListBox;
}

TTaalBox::TTaalBox(ITranslatableWindow* owner) : FOwner(owner) {}

void TTaalBox::SetLanguage(int language)
{
    Language = static_cast<uint8_t>(ValidLanguage(language) ? language : 1);
}

void TTaalBox::Translate(int language, const std::string& folder)
{
    Folder = folder.empty() ? ProgramFolder() : IncludeTrailingSlash(folder);
    if (Design && !IsDevelopmentEnvironmentRunning())
        Design = false;
    bool changed = true;
    if (!ValidLanguage(language)) {
        Language = 1;
    } else {
        changed = language != Language;
        Language = static_cast<uint8_t>(language);
    }
    if (Design) {
        RebuildFormSection();
        ShowMessage(MessageText(mtxLanguageFileUpdated, {FOwner ? FOwner->Name() : std::string()}));
        return;
    }
    TranslateWindow(!changed);
}

std::string TTaalBox::LanguageFileName() const
{
    const std::string own = Folder + TranslationFile();
    if (Design || FileExists(own))
        return own;
    const std::string shipped = ProgramFolder() + "lang/" + TranslationFile();
    return FileExists(shipped) ? shipped : own;
}

void TTaalBox::TranslateWindow(bool onlyIfNeeded)
{
    if (!FOwner)
        return;
    if (onlyIfNeeded && !((Language != 1 && !Translated) || (Language == 1 && Translated)))
        return;
    const std::string name = FOwner->Name();
    const std::string file = LanguageFileName();
    const int lineNr = ReadLanguageIndex(file, name);
    if (!FileExists(file)) {
        // A hint for the program's developers, of no use to the user: the window keeps its Dutch texts.
        LogDeveloperMessage("Taalbestand is niet aanwezig (" + file + "), zet de TaalBox opnieuw in Design-mode.");
        return;
    }
    TLanguageFileReader f;
    if (!SeekLanguageSection(f, file, lineNr, name))
        return;
    FOwner->SetBusy(true);
    while (!f.Eof()) {
        const TVertaling e = ReadLanguageEntry(f);
        if (e.Key != name)
            break;
        ApplyEntry(e);
    }
    FOwner->SetBusy(false);
    Translated = Language != 1;
}

void TTaalBox::ApplyEntry(const TVertaling& e)
{
    const std::string text = e.TextOrEnglish(Language);
    if (e.Name == FOwner->Name()) {
        if (e.Kind == "Caption" && FOwner->IsForm())
            FOwner->SetCaption(text);
        return;
    }
    for (auto& c : FOwner->Components()) {
        if (c->Name() != e.Name)
            continue;
        const TComponentClass cls = c->Class();
        if (e.Kind == "Caption" && HasCaptionText(cls))
            c->SetCaption(text);
        if (e.Kind == "Hint" && HasHintText(cls))
            c->SetHint(text);
        if (HasItemList(cls))
            ApplyItemListRule(*c, e, text);
        return;
    }
}

void TTaalBox::LoadStringEntries()
{
    if (FStringsLoaded)
        return;
    FStringsLoaded = true;
    TLanguageFileReader f;
    if (!SeekLanguageSection(f, LanguageFileName(), -1, StringsSection)) {
        ShowMessage("Problem while trying to acces the translation file");
        return;
    }
    // The section ends at the first line of another key: a window section rebuilt behind it holds no
    // numbered texts.
    while (!f.Eof()) {
        TVertaling e = ReadLanguageEntry(f);
        if (e.Key != StringsSection)
            break;
        StringEntries.push_back(std::move(e));
    }
}

void TTaalBox::GetString(int index, std::string& text)
{
    if (!ContainStrings) {
        TLanguageFileReader f;
        if (!SeekLanguageSection(f, LanguageFileName(), -1, StringsSection)) {
            ShowMessage("Problem while trying to acces the translationfile.\n\r" + LanguageFileName());
            return;
        }
        const TVertaling e = ReadNthEntry(f, index);
        const bool found = index >= 0 && e.Key == StringsSection && ValidLanguage(Language);
        text = found ? e.TextOrEnglish(Language) : std::string();
        return;
    }
    LoadStringEntries();
    const int count = static_cast<int>(StringEntries.size());
    if (index < 0 || index >= count) {
        ShowMessage("Invalid language file. You probably need an update.\n\rString number " + std::to_string(index) +
                    " is required, but only " + std::to_string(count) + " strings available.");
        text.clear();
        return;
    }
    if (!ValidLanguage(Language)) {
        ShowMessage("Language number is invalid : " + std::to_string(Language) + " (1 - 10)");
        text.clear();
        return;
    }
    text = Unquote(StringEntries[static_cast<size_t>(index)].TextOrEnglish(Language));
}

void TTaalBox::GetStringIn(int index, int lang, std::string& text)
{
    if (!ContainStrings) {
        TLanguageFileReader f;
        if (!SeekLanguageSection(f, LanguageFileName(), -1, StringsSection)) {
            ShowMessage("Problem while trying to acces the translationfile");
            return;
        }
        const TVertaling e = ReadNthEntry(f, index);
        const bool found = index >= 0 && e.Key == StringsSection && ValidLanguage(lang);
        text = found ? e.Text(lang) : std::string();
        return;
    }
    LoadStringEntries();
    const bool inRange = index >= 0 && index < static_cast<int>(StringEntries.size()) && ValidLanguage(lang);
    text = inRange ? StringEntries[static_cast<size_t>(index)].Text(lang) : std::string();
}

// ---- maintenance mode ----

bool TTaalBox::IsExcluded(const std::string& name) const
{
    return !ExclusionChars.empty() && name.find(ExclusionChars) != std::string::npos;
}

void TTaalBox::LoadAllEntries()
{
    TLanguageFileReader f;
    if (!FileExists(LanguageFileName()) || !f.Open(LanguageFileName()))
        return;
    while (!f.Eof()) {
        bool complete = false;
        TVertaling e = ReadLanguageFileLine(f, complete);
        if (complete && !e.Text(1).empty())
            AllEntries.push_back(std::move(e));
    }
}

namespace {

// A complete line for one text of a component; its translations come from the window's former section
// (same component and kind) and then from any line of the file with the same Dutch text, which wins.
TVertaling MakeSectionLine(const std::string& key, const std::string& name, const std::string& kind,
                           const std::string& dutch, const std::vector<TVertaling>& oldSection,
                           const std::vector<TVertaling>& all)
{
    TVertaling line;
    line.Key = key;
    line.Name = name;
    line.Kind = kind;
    auto takeTranslations = [&](const TVertaling& from) {
        for (int l = 2; l <= 10; ++l)
            line.Text(l) = from.Text(l);
    };
    if (kind != "Item") {
        for (const auto& e : oldSection) {
            if (e.Name == name && e.Kind == kind) {
                takeTranslations(e);
                break;
            }
        }
    }
    for (const auto& e : all) {
        if (e.Text(1) == dutch) {
            takeTranslations(e);
            break;
        }
    }
    line.Text(1) = dutch;
    return line;
}

} // namespace

void TTaalBox::WriteComponentLines(std::ostream& out, ITranslatableComponent& c)
{
    if (OnlyPositiveTag && c.Tag() < 0)
        return;
    const std::string key = FOwner->Name();
    auto write = [&](const std::string& kind, const std::string& text) {
        if (CharacterCount(text) < static_cast<size_t>(std::max(MinLength, 0)))
            return;
        WriteLanguageFileLine(out, MakeSectionLine(key, c.Name(), kind, text, OldSectionEntries, AllEntries), true);
    };
    const TComponentClass cls = c.Class();
    if (HasCaptionText(cls))
        write("Caption", c.Caption());
    if (HasHintText(cls))
        write("Hint", c.Hint());
    if (HasItemList(cls))
        for (const auto& item : c.Items())
            write("Item", item);
}

void TTaalBox::RebuildFormSection()
{
    if (!FOwner)
        return;
    LoadAllEntries();
    if (Translated) {
        ShowMessage(MessageText(mtxTranslatedWindowNotWritten));
        return;
    }
    const std::string file = LanguageFileName();
    const std::string temp = LanguageTempFileName(file);
    const std::string key = FOwner->Name();
    RemoveLanguageSection(file, OldSectionEntries, key);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::app);
        TVertaling header;
        header.Key = key;
        WriteLanguageFileLine(out, header, true);
        if (FOwner->IsForm() && CharacterCount(FOwner->Caption()) >= static_cast<size_t>(std::max(MinLength, 0)))
            WriteLanguageFileLine(
                out, MakeSectionLine(key, key, "Caption", FOwner->Caption(), OldSectionEntries, AllEntries), true);
        for (auto& c : FOwner->Components()) {
            if (IsExcluded(c->Name()))
                continue;
            try {
                WriteComponentLines(out, *c);
            } catch (const std::exception&) {
                ShowMessage("Mis");
            }
        }
    }
    std::error_code ec;
    if (FileExists(temp))
        std::filesystem::rename(temp, file, ec); // replaces the old file in one step
    if (ec) {
        const int failure = ec.value();
        std::filesystem::remove(temp, ec); // the language file stays as it was, and nothing beside it
        ShowMessage(FileNotSavedText(file, EInOutError(SystemIoErrorCode(failure))));
    }
}

} // namespace veltrik
