#include "input/SectionTools.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "platform/Messages.h"

namespace veltrik {

TServiceSlot<TQuarvexTool> QuarvexTool;

namespace {

constexpr const char* kComputedGroup = "@S@";
// Shapes whose change in the tool loses what the program knows of them (asked first).
constexpr int kShapeAskedA = 20;
constexpr int kShapeAskedB = 13;
constexpr double kLargePolygonDimension = 0.5;
constexpr int kQuestionCaption = 800;
constexpr int kQuestionShapeA = 537;
constexpr int kQuestionShapeB = 562;
constexpr int kQuestionLargePolygon = 796;
constexpr int kQuestionTail = 538;

std::function<bool(TSectie&)>& ProjectSectionHook()
{
    static std::function<bool(TSectie&)> hook;
    return hook;
}

void Tell(const std::string& Text)
{
    TMessageRequest r;
    r.Text = Text;
    r.Type = TMsgDlgType::mtError;
    MessageUi().Show(r);
}

std::string Text(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}

// The question before a section of these shapes goes to the tool; true to go on.
bool ConfirmHandOver(const TSectie& W)
{
    const int shape = W.GetShape();
    int question = 0;
    if (shape == kShapeAskedA)
        question = kQuestionShapeA;
    else if (shape == kShapeAskedB)
        question = kQuestionShapeB;
    else if (shape == shape::kUserPolygon && W.GetDimension(1) > kLargePolygonDimension)
        question = kQuestionLargePolygon;
    if (question == 0)
        return true;
    TMessageRequest r;
    r.Number = question;
    r.Caption = Text(kQuestionCaption);
    r.Text = Text(question) + " " + Text(kQuestionTail);
    r.Type = TMsgDlgType::mtWarning;
    r.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    r.ButtonCaptions = {Text(223), Text(224)};
    return MessageUi().Show(r) == mrYes;
}

std::string FolderOf(const std::string& Path)
{
    const size_t slash = Path.find_last_of('/');
    return slash == std::string::npos ? std::string() : Path.substr(0, slash + 1);
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::function<bool(std::unique_ptr<TSectie>&)>& LightingPoleHook()
{
    static std::function<bool(std::unique_ptr<TSectie>&)> hook;
    return hook;
}

} // namespace

bool EditLightingPoleSection(std::unique_ptr<TSectie>& Pole)
{
    return LightingPoleHook() ? LightingPoleHook()(Pole) : false;
}

bool LightingPoleDialogInstalled()
{
    return static_cast<bool>(LightingPoleHook());
}

void SetLightingPoleDialogHook(std::function<bool(std::unique_ptr<TSectie>&)> Hook)
{
    LightingPoleHook() = std::move(Hook);
}

void SetProjectSectionDialogHook(std::function<bool(TSectie&)> Hook)
{
    ProjectSectionHook() = std::move(Hook);
}

bool AddSectionFromProject(TSectie& Section)
{
    return ProjectSectionHook() ? ProjectSectionHook()(Section) : false;
}

void EditSectionWithQuarvex(std::unique_ptr<TSectie>& Section)
{
    try {
        TQuarvexTool& tool = QuarvexTool.Get();
        switch (tool.Locate()) {
        case TQuarvexTool::tsMissing: Tell(MessageText(mtxSectionToolMissing)); return;
        case TQuarvexTool::tsNotStartable: Tell(MessageText(mtxSectionToolNotStarted)); return;
        case TQuarvexTool::tsReady: break;
        }
        std::unique_ptr<TSectie> w;
        if (Section) {
            w = std::make_unique<TSectie>();
            w->Assign(Section.get());
            if (w->GetShape() != shape::kUserPolygon)
                w->ComputeProperties(false, true, true, true, true, -1);
            if (!ConfirmHandOver(*w))
                w.reset();
        }
        const bool declined = Section && !w;
        if (!declined) {
            TQuarvexArguments args;
            args.Language = CurrentLanguage;
            args.Units.assign(UnitTable.begin(), UnitTable.end());
            args.MaterialLibrary = MaterialLibraryFileName;
            args.SectionFolder = FolderOf(SectionLibraryFileName);
            tool.Run(w, args);
        }
        if (!w) {
            Section.reset();
            return;
        }
        TMateriaal& material = w->GetMaterial();
        material.SetName(Lower(material.GetName()));
        if (!Section)
            Section = std::make_unique<TSectie>();
        Section->Assign(w.get());
        w.reset();
        if (Section->GetGroupName() == kComputedGroup)
            Section->SetCompute(false);
        TFixedMaterialRecord rec = Section->GetMaterial().ToFixedRecord();
        MatchLibraryMaterial(rec, true, true, true, true, &Section->GetMaterial());
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

} // namespace veltrik
