#pragma once
// The translation component of a window. The layouts hold the Dutch texts (language 1); Translate reads
// the window's section of its language file and puts the texts of the chosen language on the window's
// components; a language without a text falls back to English, and only then to the nearest lower
// language that has one. The same component serves the
// numbered texts of the file's "Strings" section (GetString).
//
// In maintenance mode (Design set, on a developer's machine) Translate instead rewrites the window's
// section of the language file from the window's current Dutch texts, keeping the translations the file
// already held for them.

#include <cstdint>
#include <string>
#include <vector>

#include "base/LanguageFile.h"
#include "base/TranslatableWindow.h"

namespace veltrik {

class TTaalBox {
public:
    // Owner: the window the component translates (not owned); nullptr for a component that only serves texts.
    explicit TTaalBox(ITranslatableWindow* owner);
    virtual ~TTaalBox() = default;

    // "TaalStr.Txt" while empty.
    std::string TranslationFile() const { return FTranslationFile.empty() ? "TaalStr.Txt" : FTranslationFile; }
    void SetTranslationFile(const std::string& name) { FTranslationFile = name; }
    bool ContainStrings = false;

    // Language 1 to 10 (any other value: 1); Folder with a trailing separator, empty for the program's folder.
    void Translate(int language, const std::string& folder);
    void SetLanguage(int language);
    // Text Index of the "Strings" section in Language, with the same fallback as the windows' texts.
    void GetString(int index, std::string& text);
    // Text Index in column Lang exactly as the file has it.
    void GetStringIn(int index, int lang, std::string& text);

    std::string Folder;
    uint8_t Language = 0;
    bool Translated = false;

    // Maintenance mode.
    bool Design = false;
    int MinLength = 2;
    bool OnlyPositiveTag = true;
    std::string ExclusionChars;
    std::vector<TVertaling> OldSectionEntries;
    std::vector<TVertaling> AllEntries;
    void RebuildFormSection();
    void LoadAllEntries();
    bool IsExcluded(const std::string& name) const;

    std::vector<TVertaling> StringEntries;

    // The file in Folder (the preference folder), or else the one the program ships in its "lang" folder.
    std::string LanguageFileName() const;

private:
    void TranslateWindow(bool onlyIfNeeded);
    void ApplyEntry(const TVertaling& entry);
    void LoadStringEntries();
    void WriteComponentLines(std::ostream& out, ITranslatableComponent& c);

    ITranslatableWindow* FOwner;
    std::string FTranslationFile = "TaalStr.Txt";
    bool FStringsLoaded = false;
};

} // namespace veltrik
