#include "files/ImportExportCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "exchange/DataExchange.h"
#include "exchange/dstv/DstvImport.h"
#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "files/FileCommandSettings.h"
#include "files/ModelMaterials.h"
#include "files/ModelBlock.h"
#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/ProjectFileGuard.h"
#include "files/StructureCaptions.h"
#include "files/TKeptProject.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

std::string LastImportFileName;

namespace {

constexpr int kTitleList = 300;
constexpr int kImportTitleEntry = 8;
constexpr int kExportTitleEntry = 9;
// The entries in the order of the import format numbers, so that the chosen entry is the format.
constexpr char kImportFilter[] = "DXF (*.dxf)|*.DXF|XML (*.mvf)|*.MVF|STEPSTEEL (*.stp)|*.stp|DSTV-99 (*.stp)|*.stp|"
                                 "DSTV-2000 (*.stp)|*.stp|VQE (*.vqe)|*.vqe";
constexpr char kExportFilter[] =
    "DXF (*.dxf)|*.DXF|Veltrik (*.tv3)|*.tv3|STEPSTEEL (*.stp)|*.stp|DSTV-99 (*.stp)|*.stp|DSTV-2000 (*.stp)|*.stp";
constexpr int kAnalysisStep = 3;

// Every format has its number; the text model file (import and export) and the export of the legacy
// binary file have no reader or writer and no filter entry, so their numbers read and write nothing.
enum TImportFormat { ifDxf = 1, ifXml, ifStepsteel, ifDstv99, ifDstv2000, ifLegacy, ifText };
enum TExportFormat { efDxf = 1, efModel, efStepsteel, efDstv99, efDstv2000, efQbp, efLegacy, efText };

std::string UpperExtension(const std::string& FileName)
{
    std::string ext = std::filesystem::path(FileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    return ext;
}

// The texts of what an export leaves out.
constexpr int kExportLeavesOutText = 34716;
constexpr int kNotCarriedFirst = 34717; // hinges .. materials, in the order of TNotCarried
constexpr int kListAndText = 34724;
constexpr int kModelFileNotReadText = 34725;
constexpr int kModelFileIsNoProjectText = 34726;

enum TNotCarried { ncHinges, ncSupports, ncLoads, ncCombinations, ncRepetition, ncSections, ncMaterials };

bool AnyHinge()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n]->NodeType == 1)
            return true;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        for (int e = 0; e < 2; ++e)
            for (const double release : {bar.TorsionRelease[e], bar.BendingReleaseY[e], bar.BendingReleaseZ[e],
                                         bar.AxialRelease[e], bar.ShearReleaseY[e], bar.ShearReleaseZ[e]})
                if (release != RigidEndSpring)
                    return true;
    }
    return false;
}

bool AnySupport()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (const double fixity : NodeTable[n]->Support)
            if (fixity != 0.0)
                return true;
    return false;
}

bool AnyLoad()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (const auto* head : NodeTable[n]->LoadChain)
            if (head)
                return true;
    for (int32_t b = 1; b <= BarCount; ++b)
        for (const auto* head : BarTable[b]->LoadChain)
            if (head)
                return true;
    return false;
}

bool AnyCombination()
{
    return CurrentCombinaties && (CurrentCombinaties->Count() > 0 || CurrentCombinaties->DynamicCount() > 0 ||
                                  CurrentCombinaties->MultimodalCount() > 0);
}

bool IsRepeating()
{
    const TGeometry* geometry = GetGeometryCollection().ActiveGeometry();
    return geometry && geometry->StructureKind == RepeatingStructure;
}

// What the live structure holds that a file of Format cannot carry.
std::vector<TNotCarried> NotCarried(int Format)
{
    std::vector<TNotCarried> lost;
    const bool drawing = Format == efDxf;
    if (Format != efStepsteel && Format != efDstv99 && Format != efDstv2000 && !drawing)
        return lost;
    if (AnyHinge())
        lost.push_back(ncHinges);
    if (AnySupport())
        lost.push_back(ncSupports);
    if (AnyLoad())
        lost.push_back(ncLoads);
    if (AnyCombination())
        lost.push_back(ncCombinations);
    if (IsRepeating())
        lost.push_back(ncRepetition);
    // A drawing holds the bars as lines on the layers of their design types, nothing of their sections.
    if (drawing && BarCount > 0) {
        lost.push_back(ncSections);
        lost.push_back(ncMaterials);
    }
    return lost;
}

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

// After a successful export: what the file leaves out, or that the program does not read it.
void SayWhatTheExportLeavesOut(int Format, const std::string& FileName)
{
    if (Format == efModel) {
        ShowMessageBox(FormatOneString(Text(kModelFileNotReadText), FileName), "Veltrik", TMsgDlgType::mtInformation,
                       {TMsgDlgBtn::mbOK}, kModelFileNotReadText);
        return;
    }
    const std::string list = ExportLeavesOutList(Format);
    if (list.empty())
        return;
    ShowMessageBox(FormatCheckedArguments(Text(kExportLeavesOutText), {FileName, list}), "Veltrik",
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kExportLeavesOutText);
}

// The steps after a reader that replaced the model: a model read from outside counts as unchanged, and
// the undo level is emptied.
void AfterModelReplaced(bool DisableSave)
{
    ModelChanged = false;
    if (DisableSave)
        FileMenuLink().SetSaveItemEnabled(false);
    UpdateStructureCaptions();
    RefreshAfterRead(true);
    UndoActionCode = 0;
    SaveUndoSnapshot();
}

} // namespace

bool ImportXmlModelOverProject(const std::string& FileName)
{
    // The reader starts from an empty model: a file it cannot read must not cost the user the model,
    // nor the undo step.
    TKeptUndoStep undo(0);
    TKeptProject kept;
    FreeModelTables(false);
    ResetModelState();
    TXmlImportLibraryHooks hooks;
    hooks.EnsureMaterialLibraryFile = [] { return EnsureMaterialLibraryFile(); };
    hooks.MatchCurrentLibrary = [](TFixedMaterialRecord& Record, const TMateriaal* Material) {
        MatchLibraryMaterial(Record, true, false, false, false, Material);
    };
    hooks.MatchInLibrary = [](TFixedMaterialRecord& Record, TMateriaal* Material,
                              const TMateriaalBibliotheek& Library) {
        MatchLibraryMaterialIn(Record, true, false, false, false, Material, Library);
    };
    if (!ImportXmlModelFile(FileName, hooks)) {
        kept.Restore(kept.Name());
        undo.PutBack();
        return false;
    }
    AfterModelReplaced(false);
    undo.Release();
    // The project read in its place has no file yet: the file of the one it replaced is no longer open here.
    ForgetProjectFile();
    return true;
}

namespace {

void RunImport(int Format, const std::string& FileName)
{
    switch (Format) {
    case ifDxf:
        ImportDxfFile(FileName);
        break;
    case ifXml:
        ImportXmlModelOverProject(FileName);
        break;
    case ifStepsteel:
    case ifDstv99:
    case ifDstv2000: {
        TDstvImportHooks hooks;
        hooks.EnsureMaterialLibraryFile = [] { return EnsureMaterialLibraryFile(); };
        if (Format == ifStepsteel)
            ImportStepsteelFile(FileName, hooks);
        else if (Format == ifDstv99)
            ImportDstv99File(FileName, hooks);
        else
            ImportDstv2000File(FileName, hooks);
        break;
    }
    case ifLegacy: {
        // The reader leaves the model as it was when it refuses the file; so does it leave the undo step.
        TKeptUndoStep undo(0);
        BlockFile F;
        F.OpenRead(FileName);
        if (ReadLegacyModelFile(F)) {
            AfterModelReplaced(true);
            undo.Release();
        } else {
            undo.PutBack();
        }
        F.Close();
        break;
    }
    default:
        break;
    }
}

// The single-structure model file: one model block without results, with its own print settings. Written
// beside the target and put in its place when complete.
void WriteSingleStructureFile(const std::string& FileName)
{
    std::string name = FileName;
    TNetwerkSaveOpenObject save(name, TSaveRoute::NetworkSafe);
    BlockFile F;
    F.OpenWrite(name);
    WriteModelBlock(F, false, false);
    F.Close();
    save.Finish(name);
}

// True when the file was written (a writer that fails says so itself).
bool RunExport(int Format, const std::string& FileName)
{
    switch (Format) {
    case efDxf:
        if (MainWindowLink().GetCurrentStep() == kAnalysisStep)
            return ExportSizingDxf(FileName, false);
        return ExportFrameDxf(FileName);
    case efModel:
        WriteSingleStructureFile(FileName);
        return true;
    case efStepsteel:
        return ExportStepsteelFile(FileName);
    case efDstv99:
        return ExportDstv99File(FileName);
    case efDstv2000:
        return ExportDstv2000File(FileName);
    case efQbp:
        return WriteQbpTextFile(FileName);
    default:
        return false;
    }
}

// The first bytes of a file, enough for any header the import formats write; empty when it cannot be read.
std::string FileHead(const std::string& FileName)
{
    constexpr std::streamsize kHeadBytes = 4096;
    std::ifstream in(FileName, std::ios::binary);
    if (!in)
        return {};
    std::string head(static_cast<size_t>(kHeadBytes), '\0');
    in.read(head.data(), kHeadBytes);
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

std::string UpperText(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char c) { return std::toupper(c); });
    return Text;
}

// The lines of Head without their blanks at either end, the empty ones left out.
std::vector<std::string> TrimmedLines(const std::string& Head, size_t Most)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < Head.size() && lines.size() < Most) {
        size_t end = Head.find('\n', at);
        if (end == std::string::npos)
            end = Head.size();
        std::string line = Head.substr(at, end - at);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
        at = end + 1;
    }
    return lines;
}

// The format the file's own first lines name: 0 when they name none.
int ImportFormatFromHead(const std::string& Head)
{
    std::string text = Head;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3); // a UTF-8 byte order mark
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return 0;
    if (text[first] == '<')
        return ifXml;
    const std::string upper = UpperText(text.substr(first));
    if (upper.rfind("STEPSTEEL-START;", 0) == 0)
        return ifStepsteel;
    if (upper.rfind("ISO-10303-21;", 0) == 0) {
        // The version stands in the header: its description and its schema.
        const size_t data = upper.find("DATA;");
        const std::string header = upper.substr(0, data);
        if (header.find("DSTV-2000") != std::string::npos || header.find("PSS_2000") != std::string::npos)
            return ifDstv2000;
        if (header.find("DSTV-99") != std::string::npos || header.find("PSS_1_99") != std::string::npos)
            return ifDstv99;
        return 0;
    }
    // A drawing: pairs of a group code and a value, opening with a section (or a comment).
    const std::vector<std::string> lines = TrimmedLines(text, 2);
    if (lines.size() == 2 && ((lines[0] == "0" && UpperText(lines[1]) == "SECTION") || lines[0] == "999"))
        return ifDxf;
    return 0;
}

} // namespace

int ImportFormatOfFile(const std::string& FileName, int Chosen)
{
    // Binary: its first bytes could pass for anything.
    if (IsSingleStructureModelFile(FileName))
        return SingleStructureModelFormat;
    const std::string head = FileHead(FileName);
    // A file that cannot be read goes to the reader chosen, which says so.
    if (head.empty())
        return Chosen;
    if (const int named = ImportFormatFromHead(head))
        return named;
    const std::string ext = UpperExtension(FileName);
    if (ext == ".DXF")
        return ifDxf;
    if (ext == ".MVF" || ext == ".XML")
        return ifXml;
    if (ext == ".STP")
        return Chosen == ifStepsteel || Chosen == ifDstv99 || Chosen == ifDstv2000 ? Chosen : ifStepsteel;
    if (ext == ".VQE")
        return ifLegacy;
    return Chosen;
}

int ImportFormatFromName(const std::string& FileName)
{
    const std::string ext = UpperExtension(FileName);
    if (ext == ".DXF")
        return ifDxf;
    if (ext == ".MVF")
        return ifXml;
    if (ext == ".STP")
        return ifStepsteel;
    if (ext == ".VQE")
        return ifLegacy;
    return ifDxf;
}

std::string ExportExtension(int Format)
{
    switch (Format) {
    case efDxf:
        return ".dxf";
    case efModel:
        return ".tv3";
    case efStepsteel:
    case efDstv99:
    case efDstv2000:
        return ".stp";
    case efQbp:
        return ".qbp";
    case efLegacy:
        return ".vqe";
    case efText:
        return ".txt";
    default:
        return "";
    }
}

namespace {

bool ConfirmProjectReplaced(const std::string& FileName)
{
    const TGeometryCollection& project = GetGeometryCollection();
    if (project.Count() <= 1 && NodeCount == 0 && BarCount == 0)
        return true;
    TMessageRequest question;
    question.Number = mtxImportReplacesProject;
    question.Text = MessageText(mtxImportReplacesProject, {FileName, std::to_string(project.Count())});
    question.Caption = "Veltrik";
    question.Type = TMsgDlgType::mtConfirmation;
    question.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    question.ButtonCaptions = {MessageText(mtxYesKey), MessageText(mtxNoKey)};
    question.EscapeButton = TMsgDlgBtn::mbNo;
    return MessageUi().Show(question) == mrYes;
}

} // namespace

void ImportModel()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Title = GetIndexedText(kTitleList, kImportTitleEntry);
    request.Filter = kImportFilter;
    request.FilterIndex = ImportFormatFromName(LastImportFileName);
    request.FileName = LastImportFileName;
    request.InitialDir = StoredDialogFolder();
    if (!FileDialogs().Execute(request))
        return;
    LastImportFileName = request.FileName;
    // The file says what it is where its header or its extension names a format: a drawing chosen under
    // another entry of the list is read as a drawing all the same.
    const int format = ImportFormatOfFile(request.FileName, request.FilterIndex);
    if (format == SingleStructureModelFormat) {
        ShowMessageBox(ModelFileIsNoProjectText(request.FileName), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       kModelFileIsNoProjectText);
        return;
    }
    // A model file read over the project takes the place of every structure (the other formats add to the
    // live one): the engineer hears so first, and Escape or "No" leaves the project as it is.
    if (format == ifXml && !ConfirmProjectReplaced(request.FileName))
        return;
    try {
        // Each reader takes its own undo step once the file is read, and keeps the user's when it is refused.
        RunImport(format, request.FileName);
    } catch (const std::exception& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return;
    }
    GetGeometryCollection().RepaintAll();
    StoreDialogFolder(request.FileName);
}

void ExportModel()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Title = GetIndexedText(kTitleList, kExportTitleEntry);
    request.Filter = kExportFilter;
    request.FilterIndex = 1;
    request.DefaultExt = "DXF";
    request.InitialDir = StoredDialogFolder();
    request.FileName = std::filesystem::path(CurrentFileName).replace_extension().string();
    if (!FileDialogs().Execute(request))
        return;
    std::string name = request.FileName;
    const int format = request.FilterIndex;
    if (std::filesystem::path(name).extension().empty())
        name += ExportExtension(format);
    bool written = false;
    try {
        TBusyCursor busy;
        // A file not written keeps the folder of the last one that was.
        written = RunExport(format, name);
    } catch (const std::exception& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return;
    }
    if (!written)
        return;
    // The drawing of the analysis step is a picture of the results, not the structure passed on.
    const bool sizingDrawing = format == efDxf && MainWindowLink().GetCurrentStep() == kAnalysisStep;
    if (written && !sizingDrawing)
        SayWhatTheExportLeavesOut(format, name);
    StoreDialogFolder(name);
}

std::string ExportLeavesOutList(int Format)
{
    const std::vector<TNotCarried> lost = NotCarried(Format);
    std::string list;
    for (size_t i = 0; i < lost.size(); ++i) {
        if (i > 0)
            list += i + 1 == lost.size() ? " " + Text(kListAndText) + " " : ", ";
        list += Text(kNotCarriedFirst + static_cast<int>(lost[i]));
    }
    return list;
}

bool IsSingleStructureModelFile(const std::string& FileName)
{
    return UpperExtension(FileName) == ".TV3";
}

std::string ModelFileIsNoProjectText(const std::string& FileName)
{
    return FormatOneString(Text(kModelFileIsNoProjectText), FileName);
}

void ResetImportExportCommands()
{
    LastImportFileName.clear();
}

} // namespace veltrik
