#include "seclib/SectionChoice.h"

#include <stdexcept>

#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {

namespace {

char LowerLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<std::string> SplitChoiceList(const std::string& List)
{
    std::vector<std::string> entries;
    if (List.empty())
        return entries;
    // The first entry is taken whatever the text holds: a text without any '|' gives one empty entry.
    if (List.find('|') == std::string::npos)
        return {std::string()};
    size_t start = 0;
    for (size_t bar = List.find('|'); bar != std::string::npos; bar = List.find('|', start)) {
        entries.push_back(List.substr(start, bar - start));
        start = bar + 1;
    }
    return entries;
}

bool SameTextIgnoringCase(const std::string& A, const std::string& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (LowerLetter(A[i]) != LowerLetter(B[i]))
            return false;
    return true;
}

TSectionChoiceLists::TSectionChoiceLists() = default;
TSectionChoiceLists::~TSectionChoiceLists() = default;

void TSectionChoiceLists::Clear()
{
    for (auto& groups : Groups)
        groups.clear();
    for (auto& sections : Sections)
        sections.clear();
}

void TSectionChoiceLists::LoadLibraryFile(const std::string& FileName, int Language, int FixedMaterialKind,
                                          const std::function<std::string()>& BadKindText)
{
    TSektieBibliotheek library(Language);
    library.SetFileName(FileName);
    library.LoadFromFile(true);
    for (int g = 1; g <= library.GetGroupCount(); ++g) {
        for (int s = 1; s <= library.GetSectionCount(g); ++s) {
            const TSectie* section = library.GetSection(g, s);
            const int kind = section->GetMaterial().GetKind();
            if (FixedMaterialKind != 0 && kind != FixedMaterialKind)
                continue;
            if (kind < 1 || kind > kSectionChoiceKinds)
                throw std::runtime_error(BadKindText());
            auto copy = std::make_unique<TSectie>();
            copy->Assign(section);
            copy->SetLibraryName(FileName);
            Sections[static_cast<size_t>(kind - 1)].push_back(std::move(copy));
        }
    }
}

void TSectionChoiceLists::BuildGroups()
{
    for (size_t k = 0; k < Sections.size(); ++k) {
        std::vector<TSectionChoiceGroup>& groups = Groups[k];
        groups.clear();
        for (const auto& section : Sections[k]) {
            int g = FindGroup(groups, section->GetGroupName());
            if (g < 0) {
                groups.push_back({section->GetGroupName(), {}});
                g = static_cast<int>(groups.size()) - 1;
            }
            groups[static_cast<size_t>(g)].Sections.emplace_back(section->GetName(), section.get());
        }
    }
}

bool TSectionChoiceLists::SectionsFound() const
{
    for (const auto& sections : Sections)
        if (!sections.empty())
            return true;
    return false;
}

int TSectionChoiceLists::FindGroup(const std::vector<TSectionChoiceGroup>& Groups, const std::string& Name)
{
    for (size_t i = 0; i < Groups.size(); ++i)
        if (SameTextIgnoringCase(Groups[i].Name, Name))
            return static_cast<int>(i);
    return -1;
}

int TSectionChoiceLists::FindSection(const TSectionChoiceGroup& Group, const std::string& Name)
{
    for (size_t i = 0; i < Group.Sections.size(); ++i)
        if (SameTextIgnoringCase(Group.Sections[i].first, Name))
            return static_cast<int>(i);
    return -1;
}

} // namespace veltrik
