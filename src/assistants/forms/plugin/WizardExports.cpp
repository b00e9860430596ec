// The exports every structure assistant plug-in shares (base/AssistantPluginAbi.h), built into each plug-in
// beside its own TWizardPlugin. The program keeps a plug-in mapped between runs, so every run puts back the
// values of a fresh start itself.
#include "base/AssistantPluginAbi.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/TAusgabeDC.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TWizardForm.h"
#include "assistants/forms/plugin/WizardPlugin.h"
#include "base/ProfbankAbi.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/SharedLibrary.h"
#include "platform/HelpViewer.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtHelpViewer.h"
#include "platform/forms/QtMessageUi.h"

#define WIZARD_EXPORT extern "C" __attribute__((visibility("default")))

// The section library the plug-in is linked with (beside it: rpath $ORIGIN).
extern "C" int32_t DLLKiesSectieUitBibliotheekStaalKwaliteit(uintptr_t AppHandle, uint8_t Language, const char* Folder,
                                                             char** Group, char** Name, char** LibraryName,
                                                             int32_t* MaterialKind, int32_t* SteelGrade,
                                                             int32_t* FabricationKind, const char* SteelGradeList,
                                                             const char* FabricationKindList, char** Error);
static_assert(
    std::is_same_v<decltype(&DLLKiesSectieUitBibliotheekStaalKwaliteit), TDLLKiesSectieUitBibliotheekStaalKwaliteit>);

namespace {

using namespace veltrik;

constexpr size_t kListLength = 255;
constexpr int kPictureWidth = 231;
constexpr int kPictureHeight = 66;

char* NewText(const std::string& Text)
{
    auto* block = static_cast<char*>(std::malloc(Text.size() + 1));
    if (block)
        std::memcpy(block, Text.c_str(), Text.size() + 1);
    return block;
}

std::string TakeText(char*& Text)
{
    std::string s = Text ? Text : "";
    std::free(Text);
    Text = nullptr;
    return s;
}

int32_t ChooseInSectionLibrary(TSectionChoice& c)
{
    char* group = c.Preselect ? NewText(c.Group) : nullptr;
    char* name = c.Preselect ? NewText(c.Name) : nullptr;
    char* library = nullptr;
    char* error = nullptr;
    const int32_t result = DLLKiesSectieUitBibliotheekStaalKwaliteit(
        0, static_cast<uint8_t>(c.Language), c.Folder.c_str(), &group, &name, &library, &c.MaterialKind, &c.SteelGrade,
        &c.FabricationKind, c.SteelGradeList.c_str(), c.FabricationKindList.c_str(), &error);
    if (error) {
        ShowErrorBox("DLL error : " + TakeText(error));
        std::free(group);
        std::free(name);
        std::free(library);
        return 0;
    }
    c.Group = TakeText(group);
    c.Name = TakeText(name);
    c.LibraryName = TakeText(library);
    return result;
}

// What every run starts from: the plug-in's files beside it, the user's preference folder and locale,
// and the values of a freshly loaded plug-in.
void StartRun()
{
    SetProgramFolder(ModuleFolderOf(reinterpret_cast<const void*>(&StartRun)));
    InitPreferenceFolder();
    ReadLocaleSeparators();
    ResetAssistantState();
    ThisWizardPlugin().ResetInputs();
    SystemModel() = TSystem();
    SetSectionChooser(ChooseInSectionLibrary);
}

int RunWizard(const TWizardRun& a)
{
    if (!qApp)
        return 0;
    TQtMessageUi boxes;
    IMessageUi* previous = SetMessageUi(&boxes);
    // The plug-in's own help viewer opens the program's help files (beside the plug-in) in the program's
    // language; its window closes with the run, before the program unloads the plug-in.
    TQtHelpViewer help;
    IHelpViewer* previousHelp = SetHelpViewer(&help);
    int result = 0;
    try {
        StartRun();
        TAssistantState& s = AssistantState();
        s.HideIntermediateNodes = a.HideIntermediateNodes == 1;
        std::string folder = a.RunFolder ? a.RunFolder : "";
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        s.RunFolder = folder;
        ThisWizardPlugin().RunForm(a);
        result = s.AssistantResult;
    } catch (const std::exception&) {
        ShowErrorBox(ThisWizardPlugin().StartError);
        result = 0;
    } catch (...) {
        ShowErrorBox(ThisWizardPlugin().StartError);
        result = 0;
    }
    SetHelpViewer(previousHelp);
    SetMessageUi(previous);
    return result;
}

} // namespace

void veltrik::StoreRunLists(const TWizardRun& a)
{
    TAssistantState& s = AssistantState();
    s.SteelGradeList = std::string(a.SteelGradeList ? a.SteelGradeList : "").substr(0, kListLength);
    s.FabricationKindList = std::string(a.FabricationKindList ? a.FabricationKindList : "").substr(0, kListLength);
}

void veltrik::PrepareWizardRun(TWizardForm& Form, const TWizardRun& a)
{
    Form.setWindowModality(Qt::ApplicationModal);
    Form.SetLanguage(PluginLanguageOf(a.Language));
    if (!a.Full)
        return;
    StoreRunLists(a);
    TAssistantState& s = AssistantState();
    s.SectionPageFlag = a.SectionPageFlag;
    s.LengthUnit = a.LengthUnit;
    s.AngleUnit = a.AngleUnit;
    s.AngleDecimals = a.AngleDecimals;
    Form.SetLengthDecimals(a.LengthDecimals);
    Form.ApplyRunUnits(a.LengthUnit, a.LengthDecimals, a.AngleUnit, a.AngleDecimals);
}

WIZARD_EXPORT int VeltrikAssistantAbi(void)
{
    return VELTRIK_ASSISTANT_ABI;
}

WIZARD_EXPORT const char* GetAssName(int Language)
{
    const int32_t language = PluginLanguageOf(Language);
    return NewText(language >= 1 && language <= 5 ? ThisWizardPlugin().Names[language - 1] : "");
}

// The list's picture: the assistant's structure as it starts, drawn.
WIZARD_EXPORT const unsigned char* GetAssPicture(size_t* Size)
{
    *Size = 0;
    try {
        TSystem system;
        ThisWizardPlugin().BuildListStructure(system);
        QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            TQtCanvas canvas(painter);
            TAusgabeDC device(1, 1, 1, 1, 1, 0);
            system.DrawPreview(device, canvas, kPictureWidth, kPictureHeight);
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        auto* block = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(png.size())));
        if (!block)
            return nullptr;
        std::memcpy(block, png.constData(), static_cast<size_t>(png.size()));
        *Size = static_cast<size_t>(png.size());
        return block;
    } catch (const std::exception& e) {
        ShowErrorBox(e.what());
        return nullptr;
    }
}

WIZARD_EXPORT void FreeAssMemory(const void* Block)
{
    std::free(const_cast<void*>(Block));
}

WIZARD_EXPORT int StartAss2(void* /*AppHandle*/, int HideIntermediateNodes, int /*Reserved*/, int Language,
                             const char* SteelGradeList, const char* FabricationKindList, int LengthUnit,
                             int LengthDecimals, int AngleUnit, int AngleDecimals,
                             unsigned char SectionPageFlag, const char* RunFolder)
{
    TWizardRun a;
    a.HideIntermediateNodes = HideIntermediateNodes;
    a.Language = Language;
    a.SteelGradeList = SteelGradeList;
    a.FabricationKindList = FabricationKindList;
    a.LengthUnit = LengthUnit;
    a.LengthDecimals = LengthDecimals;
    a.AngleUnit = AngleUnit;
    a.AngleDecimals = AngleDecimals;
    a.SectionPageFlag = SectionPageFlag;
    a.RunFolder = RunFolder;
    a.Full = true;
    return RunWizard(a);
}

WIZARD_EXPORT int StartAss(void* /*AppHandle*/, int HideIntermediateNodes, int /*Reserved*/, int Language)
{
    TWizardRun a;
    a.HideIntermediateNodes = HideIntermediateNodes;
    a.Language = Language;
    return RunWizard(a);
}
