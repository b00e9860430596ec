#include "exchange/xml/TImportFunctionsIlvaro.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <stdexcept>

#include "base/FileNumbers.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "base/SaveFailureText.h"
#include "exchange/DxfImport.h"
#include "exchange/xml/XmlImportWindows.h"
#include "library/LibraryFiles.h"
#include "model/BarSectionRecord.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSectie.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {

TServiceSlot<TXmlImportWindows> XmlImportWindows;

namespace {

constexpr int kStandardTypeCount = 7;
constexpr size_t kMaxDesignTypes = 100;
constexpr int kFirstUserType = 101;

struct TStandardType {
    double Red, Green, Blue;
};
constexpr TStandardType kStandardTypes[kStandardTypeCount] = {
    {0.6, 0.6, 1.0}, {0.25, 0.25, 1.0}, {0.7, 0.7, 0.7}, {0.8, 0.8, 0.9},
    {0.75, 0.75, 0.8}, {0.6, 0.8, 0.9}, {0.9, 0.1, 0.8},
};

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

std::string XmlMessageText(int Number)
{
    return GetLanguageText(kXmlMessageGroup, Number, CurrentLanguage);
}

// Whether the document is a model at all: it holds a structure below its models, or the project's choice
// of design codes. A document of another kind (a drawing) or an empty project holds neither.
bool HoldsModel(pugi::xml_node Root)
{
    bool found = false;
    for (const char* code : {"ConcreteCode", "ConcreteNAD", "SteelCode", "SteelNAD"}) {
        FindXmlChild(Root, code, found);
        if (found)
            return true;
    }
    const pugi::xml_node models = FindXmlChild(Root, "Models", found);
    if (!found)
        return false;
    const pugi::xml_node model = FindXmlChild(models, "Model", found);
    if (!found)
        return false;
    FindXmlChild(model, "structure", found);
    return found;
}

// What a failed step says of its failure: the words of a reader that said it in the user's language, and the
// system's own shortage said in that language too.
std::string XmlImportFailureReason(const std::exception& E)
{
    if (dynamic_cast<const std::bad_alloc*>(&E))
        return MessageText(mtxReadOutOfMemory);
    return E.what();
}

} // namespace

std::vector<pugi::xml_node> XmlElementChildren(pugi::xml_node Node)
{
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            children.push_back(c);
    return children;
}

int32_t ImportColourValue(double Red, double Green, double Blue)
{
    const auto part = [](double v) { return static_cast<int32_t>(std::nearbyint(v * 255.0)) & 0xFF; };
    return part(Red) | (part(Green) << 8) | (part(Blue) << 16);
}

void ImportProgressStep(int Item, int Count, int Start, int End, double& Position)
{
    if (Count <= 0)
        return;
    const double next = Start + static_cast<double>((End - Start) * Item) / Count;
    if (std::floor(next) > std::floor(Position))
        XmlImportWindows.Get().SetProgress(static_cast<int>(std::floor(next)));
    Position = next;
}

TImportFunctionsIlvaro::TImportFunctionsIlvaro(TXmlImportLibraryHooks Hooks) : FHooks(std::move(Hooks)) {}

TImportFunctionsIlvaro::~TImportFunctionsIlvaro() = default;

void TImportFunctionsIlvaro::Progress(int Position)
{
    XmlImportWindows.Get().SetProgress(Position);
}

void TImportFunctionsIlvaro::StepFailed(const char* Step, const std::exception& E)
{
    // The innermost step is the one that failed; the steps around it only pass the end on.
    if (FFailedStep.empty() && !dynamic_cast<const EXmlImportStepFailed*>(&E)) {
        FFailedStep = Step;
        FFailedReason = XmlImportFailureReason(E);
    }
    throw EXmlImportStepFailed();
}

bool TImportFunctionsIlvaro::ReadFile(const std::string& FileName)
{
    // The whole document is parsed before the model is touched: a file that is missing, empty, no XML
    // or cut short stops here, with the model as the caller left it.
    std::string bytes;
    {
        // A file that cannot be opened says why in the user's language (a folder, not there, not to be read),
        // as File > Open does, rather than that it is no XML model.
        std::error_code ec;
        if (std::filesystem::is_directory(FileName, ec)) {
            ShowMessage(MessageText(mtxOpenedIsAFolder, {FileName}));
            return false;
        }
        std::ifstream in(FileName, std::ios::binary);
        if (!in) {
            constexpr int kNotFound = 2, kAccessDenied = 5;
            const int code = std::filesystem::exists(FileName, ec) ? kAccessDenied : kNotFound;
            ShowMessage(FileReadFailureText(FileName, EInOutError(code)));
            return false;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    pugi::xml_document doc;
    if (bytes.empty() || !LoadXmlText(doc, bytes) || !doc.document_element()) {
        ShowMessage(FormatCheckedArguments(XmlMessageText(kXmlFileUnreadableText), {FileName}));
        return false;
    }
    if (!HoldsModel(doc.document_element())) {
        // Another kind of XML document (a drawing, an empty project): nothing in it is a model.
        ShowMessage(FormatCheckedArguments(XmlMessageText(kXmlFileUnreadableText), {FileName}));
        return false;
    }
    TMalformedXmlValue malformed;
    TakeMalformedXmlValue(malformed); // a note of an earlier reader is none of this file's
    FFailedStep.clear();
    FFailedReason.clear();
    FLibraryChanged = false;
    ReadProject(doc.document_element());
    // The caller puts its model back when the file is refused here: the structure came in whole or not at all.
    const bool malformedSeen = TakeMalformedXmlValue(malformed);
    if (!FFailedStep.empty()) {
        FLibrary.reset();
        ShowMessage(FormatCheckedArguments(Text(kXmlStepFailedText), {FileName, FFailedStep, FFailedReason}));
        return false;
    }
    if (malformedSeen) {
        ShowMessage(
            FormatCheckedArguments(XmlMessageText(kXmlValueUnusableText), {FileName, malformed.Name, malformed.Text}));
        return false;
    }
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord& node = *NodeTable[n];
        if (!IsModelCoordinate(node.X) || !IsModelCoordinate(node.Y) || !IsModelCoordinate(node.Z)) {
            ShowMessage(FormatCheckedArguments(XmlMessageText(kXmlPointOutOfBoundsText), {FileName}));
            return false;
        }
    }
    if (FNodeTableFull || FBarTableFull) {
        ShowMessage(FormatCheckedArguments(XmlMessageText(kXmlTablesFullText), {FileName}));
        return false;
    }
    // Accepted: the materials of the file go into the library file now. A library that cannot be written
    // refuses the import too, the library file as it was.
    if (FLibrary && FLibraryChanged) {
        try {
            FLibrary->Save();
        } catch (const std::exception& e) {
            ShowMessage(
                FormatCheckedArguments(Text(kXmlStepFailedText), {FileName, "TMaterialLibrary.Save",
                                                                  FileNotSavedText(FLibrary->GetFileName(), e)}));
            return false;
        }
    }
    FLibrary.reset();
    const std::vector<std::string> log = LogLines();
    if (!log.empty())
        XmlImportWindows.Get().ShowLog(log);
    FUnrecognised.clear();
    FSections.clear();
    return true;
}

void TImportFunctionsIlvaro::ReadProject(pugi::xml_node Root)
{
    try {
        bool found = false;
        const pugi::xml_node models = FindXmlChild(Root, "Models", found);
        if (found) {
            const pugi::xml_node model = FindXmlChild(models, "Model", found);
            if (found)
                ReadModel(model);
        }
        // Stored as they stand: the code is not made current through the code choice, nothing redrawn.
        DesignCodeNumber = static_cast<int16_t>(ReadXmlInteger(Root, "ConcreteCode", DesignCodeNumber));
        DesignCodeVariant = static_cast<int16_t>(ReadXmlInteger(Root, "ConcreteNAD", DesignCodeVariant));
        const int32_t steel = ReadXmlInteger(Root, "SteelCode", 1);
        SteelCheckCode = steel == 2 ? 9 : steel == 3 ? 10 : 0;
        const int32_t annex = ReadXmlInteger(Root, "SteelNAD", 0);
        SteelCheckCountry = annex == 2 ? CountryAnnexB : annex == 3 ? CountryBelgium : annex == 4 ? 2 : CountryAnnexA;
    } catch (const std::exception& e) {
        // The end of the reading: a step below noted itself, or this one failed.
        if (FFailedStep.empty() && !dynamic_cast<const EXmlImportStepFailed*>(&e)) {
            FFailedStep = "TProject.ReadFromXMLDoc";
            FFailedReason = XmlImportFailureReason(e);
        }
    }
}

void TImportFunctionsIlvaro::ReadModel(pugi::xml_node Model)
{
    try {
        bool found = false;
        const pugi::xml_node structure = FindXmlChild(Model, "structure", found);
        if (found)
            ReadStructure(structure);
    } catch (const std::exception& e) {
        StepFailed("TModel.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::SetUpMaterialLibrary()
{
    FLibrary.reset();
    const std::string file = MaterialLibraryFileName;
    if (!file.empty() && !std::ifstream(file, std::ios::binary)) {
        // An empty library under that name, so that the materials of the import have a place to go; the
        // file is written only when the import is accepted.
        FLibrary = std::make_unique<TMateriaalBibliotheek>(CurrentLanguage);
        FLibrary->SetFileName(file);
        return;
    }
    const bool present = FHooks.EnsureMaterialLibraryFile ? FHooks.EnsureMaterialLibraryFile()
                                                          : !file.empty() && std::ifstream(file).good();
    if (!present)
        return;
    FLibrary = std::make_unique<TMateriaalBibliotheek>(CurrentLanguage);
    FLibrary->SetFileName(MaterialLibraryFileName);
    try {
        FLibrary->Load();
    } catch (const std::exception& e) {
        // The refusal names the library, not only what went wrong in it, in the user's language.
        const std::string reason = FileReadFailureText(MaterialLibraryFileName, e);
        throw std::runtime_error(reason.find(MaterialLibraryFileName) == std::string::npos
                                     ? MaterialLibraryFileName + ": " + reason
                                     : reason);
    }
}

void TImportFunctionsIlvaro::ReadStructure(pugi::xml_node S)
{
    try {
        Progress(45);
        FMaterials.clear();
        FSections.clear();
        FTapers.clear();
        FElementTypeMap.clear();
        FUnrecognised.clear();
        FSectionBars.clear();
        FPointNodes.clear();
        FMemberNodeBars.clear();
        FBarsRead = 0;
        FNodesBefore = NodeCount;
        FBarsBefore = BarCount;
        FJoinedNodes.clear();
        FJoinedBars.clear();
        SetUpMaterialLibrary();
        Progress(50);
        bool found = false;
        pugi::xml_node list = FindXmlChild(S, "ElementTypeList", found);
        if (found)
            ReadElementTypes(list);
        Progress(55);
        double position = 55;
        list = FindXmlChild(S, "sections", found);
        if (found) {
            const std::vector<pugi::xml_node> children = XmlElementChildren(list);
            const int n = static_cast<int>(children.size());
            for (int i = 0; i < n; ++i) {
                ImportProgressStep(i + 1, n, 55, 60, position);
                TSectie section;
                bool tapered = false, recognised = true;
                double own = 0, other = 0;
                ReadSection(section, children[static_cast<size_t>(i)], tapered, own, other, recognised);
                // Once more with the names as the reading left them (split at a blank, a marker given).
                if (MapSection(section)) {
                    recognised = true;
                    tapered = false;
                }
                AddImportedSection(section, tapered, recognised, own, other);
            }
        }
        Progress(60);
        position = 60;
        list = FindXmlChild(S, "materials", found);
        if (found) {
            const std::vector<pugi::xml_node> children = XmlElementChildren(list);
            const int n = static_cast<int>(children.size());
            for (int i = 0; i < n; ++i) {
                ImportProgressStep(i + 1, n, 60, 65, position);
                TMateriaal material;
                ReadMaterial(material, children[static_cast<size_t>(i)]);
                AddImportedMaterial(material);
            }
            FLibraryChanged = FLibrary != nullptr;
        }
        list = FindXmlChild(S, "AllLoadCases", found);
        if (found)
            ReadAllLoadCases(list);
        Progress(65);
        position = 65;
        list = FindXmlChild(S, "points", found);
        if (found) {
            const std::vector<pugi::xml_node> children = XmlElementChildren(list);
            const int n = static_cast<int>(children.size());
            FPointNodes.reserve(children.size());
            for (int i = 0; i < n; ++i) {
                ImportProgressStep(i + 1, n, 65, 70, position);
                ReadPoint(children[static_cast<size_t>(i)]);
            }
        }
        Progress(70);
        position = 70;
        list = FindXmlChild(S, "bars", found);
        if (found) {
            const std::vector<pugi::xml_node> children = XmlElementChildren(list);
            const int n = static_cast<int>(children.size());
            for (int i = 0; i < n; ++i) {
                ImportProgressStep(i + 1, n, 70, 75, position);
                ReadBar(children[static_cast<size_t>(i)]);
            }
        }
        if (AnalyseModel)
            AnalyseModel->ResetLinkedNodeNumbers();
        BuildMemberIndex();
        SplitMemberLineLoads();
        SplitMemberTaper();
        Progress(75);
        list = FindXmlChild(S, "Level_manager", found);
        if (found)
            ReadLevelManager(list);
        Progress(80);
        list = FindXmlChild(S, "AllCombinations", found);
        if (found)
            ReadAllCombinations(list);
        Progress(85);
        FMaterials.clear();
        FElementTypeMap.clear();
        FTapers.clear();
        Progress(90);
    } catch (const std::exception& e) {
        StepFailed("TStructure.ReadFromXMLDoc", e);
    }
}

void TImportFunctionsIlvaro::ReadElementTypes(pugi::xml_node List)
{
    try {
        for (int k = 0; k < kStandardTypeCount; ++k) {
            const TStandardType& t = kStandardTypes[k];
            FElementTypeMap.emplace_back(k + 1, FindOrAddDesignType(Text(kXmlStandardTypeFirstText + k), t.Red,
                                                                    t.Green, t.Blue));
        }
        bool found = false;
        const pugi::xml_node user = FindXmlChild(List, "UserElementTypeList", found);
        if (!found)
            return;
        const std::vector<pugi::xml_node> children = XmlElementChildren(user);
        for (size_t i = 0; i < children.size(); ++i) {
            const pugi::xml_node c = children[i];
            const int32_t type = FindOrAddDesignType(
                ReadXmlString(c, "Name", ""), ReadXmlReal(c, "ElementColor_Red", 0),
                ReadXmlReal(c, "ElementColor_Green", 0), ReadXmlReal(c, "ElementColor_Blue", 0));
            FElementTypeMap.emplace_back(kFirstUserType + static_cast<int32_t>(i), type);
        }
    } catch (const std::exception& e) {
        StepFailed("TElementTypeList.ReadFromXMLDoc", e);
    }
}

int32_t TImportFunctionsIlvaro::FindOrAddDesignType(const std::string& Name, double Red, double Green, double Blue)
{
    const int32_t colour = ImportColourValue(Red, Green, Blue);
    std::vector<TDesignTypeRecord>& types = MemberDesignSettings.DesignTypes;
    int32_t match = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        const int32_t held = types[i].Colour;
        if (held == colour && DesignTypeNameOf(types[i]) == Name)
            match = static_cast<int32_t>(i + 1);
    }
    if (match > 0)
        return match;
    if (types.size() >= kMaxDesignTypes) {
        if (!FDesignTypesFullReported)
            ShowMessage(XmlMessageText(kXmlDesignTypesFullText));
        FDesignTypesFullReported = true;
        return 0;
    }
    TDesignTypeRecord record{};
    SetDesignTypeNameOf(record, Name);
    record.Colour = colour;
    types.push_back(record);
    return static_cast<int32_t>(types.size());
}

void TImportFunctionsIlvaro::ReadLevelManager(pugi::xml_node E)
{
    try {
        for (int k = 0; k < 3; ++k) {
            static const char* const names[3] = {"DrawingPlanX", "DrawingPlanY", "DrawingPlanZ"};
            const double held = ModelViewState.DrawingPlane[k];
            ModelViewState.DrawingPlane[k] = ReadXmlReal(E, names[k], held);
        }
    } catch (const std::exception& e) {
        StepFailed("TLevelManager.ReadFromXMLDoc", e);
    }
}

std::vector<std::string> TImportFunctionsIlvaro::LogLines() const
{
    std::vector<std::string> lines;
    bool any = false;
    for (uint8_t flag : FUnrecognised)
        any = any || flag == 1;
    if (any) {
        lines.push_back(Text(kXmlLogHeadText));
        lines.emplace_back();
        for (size_t i = 0; i < FUnrecognised.size() && i < FSections.size(); ++i) {
            if (FUnrecognised[i] != 1)
                continue;
            const std::vector<int32_t> none;
            const std::vector<int32_t>& bars = i < FSectionBars.size() ? FSectionBars[i] : none;
            if (bars.empty())
                continue;
            std::string list;
            for (size_t k = 0; k < bars.size(); ++k)
                list += (k ? ", " : "") + std::to_string(bars[k]);
            const std::string section = SectionDisplayName(FSections[i]->GetGroupName(), FSections[i]->GetName(), " ");
            lines.push_back(
                FormatCheckedArguments(Text(bars.size() == 1 ? kXmlLogOneBarText : kXmlLogBarsText), {section, list}));
        }
    }
    std::vector<std::string> defaultMaterials;
    for (const auto& [material, bars] : FDefaultMaterialBars) {
        std::string list;
        for (size_t k = 0; k < bars.size(); ++k)
            list += (k ? ", " : "") + std::to_string(bars[k]);
        defaultMaterials.push_back(FormatCheckedArguments(
            GetLanguageText(kXmlMessageGroup, kXmlDefaultMaterialText, CurrentLanguage), {list, material}));
    }
    // An import into an open model: where its points and bars met the structure's.
    std::vector<std::string> joined;
    if (!FJoinedNodes.empty())
        joined.push_back(StructureNodesJoinedText(static_cast<int32_t>(FJoinedNodes.size())));
    if (!FJoinedBars.empty()) {
        std::string list;
        for (size_t k = 0; k < FJoinedBars.size(); ++k)
            list += (k ? ", " : "") + std::to_string(FJoinedBars[k]);
        std::string text = GetLanguageText(0, kXmlBarsJoinedText, CurrentLanguage);
        if (text.empty())
            text = "Bar(s) %s of the structure join the same points as bars of the file: they took the file's values.";
        joined.push_back(FormatCheckedArguments(text, {list}));
    }
    const std::vector<const std::vector<std::string>*> blocks = {&joined, &FSkippedBars, &FBarsWithoutArea,
                                                                 &defaultMaterials, &FDefaultFactorCases,
                                                                 &FLoadsNotTaken};
    for (const std::vector<std::string>* more : blocks) {
        if (more->empty())
            continue;
        if (!lines.empty())
            lines.emplace_back();
        lines.insert(lines.end(), more->begin(), more->end());
    }
    return lines;
}

bool SaveImportLog(const std::vector<std::string>& Lines, const std::string& FileName)
{
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    for (const std::string& line : Lines)
        out << line << '\n';
    out.close();
    if (out)
        return true;
    ShowMessage(FormatCheckedArguments(XmlMessageText(kXmlLogNotWrittenText), {FileName}));
    return false;
}

bool ImportXmlModel(const std::string& FileName, const TXmlImportLibraryHooks& Hooks)
{
    // The progress window closes on every way out.
    struct TProgressWindow {
        TProgressWindow()
        {
            XmlImportWindows.Get().OpenProgress();
            XmlImportWindows.Get().SetProgress(5);
        }
        ~TProgressWindow() { XmlImportWindows.Get().CloseProgress(); }
    } window;
    TImportFunctionsIlvaro importer(Hooks);
    return importer.ReadFile(FileName);
}

} // namespace veltrik
