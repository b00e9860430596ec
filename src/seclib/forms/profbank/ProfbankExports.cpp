// The exports of the section library "libprofbank.so" (base/ProfbankAbi.h). Each call creates the
// section-choice dialog, shows it modally over the caller's window and destroys it again; nothing is kept
// between calls. No exception leaves an export: its text goes back to the caller.
#include "base/ProfbankAbi.h"

#include <QApplication>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "model/TSectie.h"
#include "platform/Messages.h"
#include "platform/SharedLibrary.h"
#include "platform/forms/QtMessageUi.h"
#include "seclib/SectionRecordBytes.h"
#include "seclib/forms/TDLLKeuzeSectieForm.h"

#define PROFBANK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace veltrik;

char* NewText(const std::string& text)
{
    auto* block = static_cast<char*>(std::malloc(text.size() + 1));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, text.c_str(), text.size() + 1);
    return block;
}

void ReportError(char** Error, const char* text)
{
    if (!Error)
        return;
    const size_t length = std::strlen(text);
    *Error = static_cast<char*>(std::malloc(length + 1));
    if (*Error)
        std::memcpy(*Error, text, length + 1);
}

std::string TextOf(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Runs the body of an export: the dialog's own errors show in Qt message boxes (the library has its own
// message layer, not the caller's), and an error of the call itself comes back as text with result 0.
template <typename TBody>
int32_t Guarded(char** Error, TBody&& Body)
{
    if (Error)
        *Error = nullptr;
    TQtMessageUi boxes;
    IMessageUi* previous = SetMessageUi(&boxes);
    int32_t result = 0;
    try {
        result = Body();
    } catch (const std::exception& e) {
        ReportError(Error, e.what());
    } catch (...) {
        ReportError(Error, "Unknown error in the section choice.");
    }
    SetMessageUi(previous);
    return result;
}

QWidget* CallerWindow(uintptr_t AppHandle)
{
    if (!qApp)
        throw std::runtime_error("The section choice needs the calling program's application object.");
    QWidget* window = AppHandle ? QWidget::find(static_cast<WId>(AppHandle)) : nullptr;
    return window ? window->window() : QApplication::activeWindow();
}

std::unique_ptr<TDLLKeuzeSectieForm> NewDialog(uintptr_t AppHandle, uint8_t Language)
{
    auto dialog = std::make_unique<TDLLKeuzeSectieForm>(CallerWindow(AppHandle));
    dialog->setWindowModality(Qt::ApplicationModal);
    // "TaalStrDLL.Txt" ships in the language folder beside the library (and the program).
    dialog->SetLanguageFolder(ModuleFolderOf(reinterpret_cast<const void*>(&NewDialog)) + "lang/");
    dialog->SetLanguage(Language);
    return dialog;
}

int32_t RunDialog(TDLLKeuzeSectieForm& dialog)
{
    return dialog.exec() == mrOk && dialog.SelectedSection ? mrOk : mrCancel;
}

// The choice-list settings of the steel tab; Given false for the exports without them.
struct TSteelChoices {
    bool Given = false;
    std::string SteelGradeList;
    std::string FabricationKindList;
};

struct TTextResult {
    char** Group;
    char** Name;
    char** LibraryName;
    int32_t* MaterialKind;
    int32_t* SteelGrade;
    int32_t* FabricationKind;
};

int32_t ChooseByTexts(uintptr_t AppHandle, uint8_t Language, const char* Folder, const TTextResult& Out,
                      const TSteelChoices& Steel)
{
    // Texts passed in for the preselection are the library's from here on, whatever the outcome: read,
    // freed, and the caller's pointers cleared so that nothing dangles.
    const bool preselect = Out.Group && Out.Name && *Out.Group && *Out.Name;
    std::string group, name;
    if (preselect) {
        group = *Out.Group;
        name = *Out.Name;
        std::free(*Out.Group);
        std::free(*Out.Name);
        *Out.Group = nullptr;
        *Out.Name = nullptr;
    }
    auto dialog = NewDialog(AppHandle, Language);
    if (Steel.Given) {
        dialog->SetSteelGradeList(Steel.SteelGradeList);
        dialog->SetFabricationKindList(Steel.FabricationKindList);
    }
    dialog->SetGroupName(group);
    dialog->SetSectionName(name);
    dialog->SetMaterialKind(static_cast<uint8_t>(preselect && Out.MaterialKind ? *Out.MaterialKind : 0));
    if (Steel.Given && preselect) {
        dialog->SetSteelGrade(Out.SteelGrade ? *Out.SteelGrade : 0);
        dialog->SetFabricationKind(Out.FabricationKind ? *Out.FabricationKind : -1);
    }
    dialog->SetFolder(TextOf(Folder));
    const int32_t result = RunDialog(*dialog);
    if (result != mrOk)
        return result;

    const TSectie& chosen = *dialog->SelectedSection;
    // Every text is made before any output is written, so that a failure writes none.
    std::unique_ptr<char, decltype(&std::free)> groupText(NewText(dialog->GetGroupName()), &std::free);
    std::unique_ptr<char, decltype(&std::free)> nameText(NewText(dialog->GetSectionName()), &std::free);
    std::unique_ptr<char, decltype(&std::free)> libraryText(NewText(chosen.GetLibraryName()), &std::free);
    if (Out.Group)
        *Out.Group = groupText.release();
    if (Out.Name)
        *Out.Name = nameText.release();
    if (Out.LibraryName)
        *Out.LibraryName = libraryText.release();
    if (Out.MaterialKind)
        *Out.MaterialKind = chosen.GetMaterial().GetKind();
    if (Out.SteelGrade)
        *Out.SteelGrade = chosen.GetSteelGrade();
    if (Out.FabricationKind)
        *Out.FabricationKind = static_cast<int32_t>(std::lround(chosen.GetSS()));
    return result;
}

struct TObjectSettings {
    TSteelChoices Steel;
    bool Fixed = false;
    std::string FixedLibraryName;
    int32_t FixedMaterialKind = 0;
};

int32_t ChooseSectionObject(uintptr_t AppHandle, uint8_t Language, const char* Folder, TProfbankSection* Section,
                            const TObjectSettings& Settings)
{
    if (!Section)
        throw std::invalid_argument("No section argument was passed to the section choice.");
    // The section passed in is the library's from here on: read for the preselection and freed.
    std::unique_ptr<unsigned char, decltype(&std::free)> input(Section->Bytes, &std::free);
    const size_t inputSize = Section->Size;
    Section->Bytes = nullptr;
    Section->Size = 0;
    std::unique_ptr<TSectie> preselection;
    if (input) {
        preselection = std::make_unique<TSectie>();
        SectionFromRecordBytes(input.get(), inputSize, *preselection);
        input.reset();
    }

    auto result = std::make_unique<TSectie>();
    auto dialog = NewDialog(AppHandle, Language);
    if (Settings.Steel.Given) {
        dialog->SetSteelGradeList(Settings.Steel.SteelGradeList);
        dialog->SetFabricationKindList(Settings.Steel.FabricationKindList);
    }
    if (preselection) {
        dialog->SetGroupName(preselection->GetGroupName());
        dialog->SetSectionName(preselection->GetName());
        dialog->SetMaterialKind(static_cast<uint8_t>(preselection->GetMaterial().GetKind()));
        if (Settings.Steel.Given) {
            dialog->SetSteelGrade(preselection->GetSteelGrade());
            dialog->SetFabricationKind(static_cast<int>(std::lround(preselection->GetSS())));
        }
    }
    dialog->FixedMaterialKind = Settings.FixedMaterialKind;
    dialog->SetFolder(TextOf(Folder));
    dialog->SetFixedLibrary(Settings.Fixed);
    dialog->SetFixedLibraryName(Settings.FixedLibraryName);
    const int32_t answer = RunDialog(*dialog);
    if (answer == mrOk)
        result->Assign(dialog->SelectedSection);
    dialog.reset();

    const std::vector<uint8_t> bytes = SectionToRecordBytes(*result);
    auto* block = static_cast<unsigned char*>(std::malloc(bytes.size()));
    if (!block)
        throw std::bad_alloc();
    std::memcpy(block, bytes.data(), bytes.size());
    Section->Bytes = block;
    Section->Size = bytes.size();
    return answer;
}

} // namespace

PROFBANK_EXPORT int32_t ProfbankAbiVersion(void)
{
    return VELTRIK_PROFBANK_ABI;
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheek(uintptr_t AppHandle, uint8_t Language, const char* Folder,
                                                    char** Group, char** Name, char** LibraryName,
                                                    int32_t* MaterialKind, char** Error)
{
    return Guarded(Error, [&] {
        return ChooseByTexts(AppHandle, Language, Folder, {Group, Name, LibraryName, MaterialKind, nullptr, nullptr},
                             TSteelChoices{});
    });
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheekStaalKwaliteit(uintptr_t AppHandle, uint8_t Language,
                                                                  const char* Folder, char** Group, char** Name,
                                                                  char** LibraryName, int32_t* MaterialKind,
                                                                  int32_t* SteelGrade, int32_t* FabricationKind,
                                                                  const char* SteelGradeList,
                                                                  const char* FabricationKindList, char** Error)
{
    return Guarded(Error, [&] {
        return ChooseByTexts(AppHandle, Language, Folder,
                             {Group, Name, LibraryName, MaterialKind, SteelGrade, FabricationKind},
                             TSteelChoices{true, TextOf(SteelGradeList), TextOf(FabricationKindList)});
    });
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheekEx(uintptr_t AppHandle, uint8_t Language, const char* Folder,
                                                      TProfbankSection* Section, char** Error)
{
    return Guarded(Error, [&] { return ChooseSectionObject(AppHandle, Language, Folder, Section, {}); });
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheekExFixedBibName(uintptr_t AppHandle, uint8_t Language,
                                                                  const char* Folder, uint8_t Fixed,
                                                                  const char* FixedLibraryName,
                                                                  TProfbankSection* Section, char** Error)
{
    return Guarded(Error, [&] {
        TObjectSettings settings;
        settings.Fixed = Fixed != 0;
        settings.FixedLibraryName = TextOf(FixedLibraryName);
        return ChooseSectionObject(AppHandle, Language, Folder, Section, settings);
    });
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheekExStaalKwaliteit(uintptr_t AppHandle, uint8_t Language,
                                                                    const char* Folder, TProfbankSection* Section,
                                                                    const char* SteelGradeList,
                                                                    const char* FabricationKindList, char** Error)
{
    return Guarded(Error, [&] {
        TObjectSettings settings;
        settings.Steel = {true, TextOf(SteelGradeList), TextOf(FabricationKindList)};
        return ChooseSectionObject(AppHandle, Language, Folder, Section, settings);
    });
}

PROFBANK_EXPORT int32_t DLLKiesSectieUitBibliotheekExFixedMaterial(uintptr_t AppHandle, uint8_t Language,
                                                                   const char* Folder, int32_t MaterialKind,
                                                                   TProfbankSection* Section, char** Error)
{
    return Guarded(Error, [&] {
        TObjectSettings settings;
        settings.FixedMaterialKind = MaterialKind;
        return ChooseSectionObject(AppHandle, Language, Folder, Section, settings);
    });
}

PROFBANK_EXPORT void ShowIets(const char* Text)
{
    if (!qApp)
        return;
    Guarded(nullptr, [&] {
        ShowMessageBox(TextOf(Text), QApplication::applicationDisplayName().toStdString());
        return 0;
    });
}

// The exports keep the signatures the callers look them up with.
static_assert(std::is_same_v<decltype(&ProfbankAbiVersion), TProfbankAbiVersion>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheek), TDLLKiesSectieUitBibliotheek>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekStaalKwaliteit),
                             TDLLKiesSectieUitBibliotheekStaalKwaliteit>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekEx), TDLLKiesSectieUitBibliotheekEx>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekExFixedBibName),
                             TDLLKiesSectieUitBibliotheekExFixedBibName>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekExStaalKwaliteit),
                             TDLLKiesSectieUitBibliotheekExStaalKwaliteit>);
static_assert(std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekExFixedMaterial),
                             TDLLKiesSectieUitBibliotheekExFixedMaterial>);
static_assert(std::is_same_v<decltype(&ShowIets), TShowIets>);
