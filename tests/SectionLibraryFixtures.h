#pragma once
// Small section libraries written for the section-choice tests: named sections of one material kind each,
// in groups, saved as a library file.

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Streams.h"
#include "model/RecordCarrier.h"
#include "model/TDarerozoruvivu.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik::test {

struct TFixtureSection {
    std::string Group;
    std::string Name;
    int16_t Kind = 1; // 1 steel, 2 concrete, 3 timber, 4 other
    double Area = 1000;
};

inline std::unique_ptr<TSectie> FixtureSection(const TFixtureSection& s)
{
    auto section = std::make_unique<TSectie>();
    section->SetGroupName(s.Group);
    section->SetName(s.Name);
    section->SetArea(s.Area);
    section->GetMaterial().SetName(s.Kind == 1 ? "S235" : s.Kind == 3 ? "C24" : "M" + std::to_string(s.Kind));
    section->GetMaterial().SetKind(s.Kind);
    return section;
}

// Saves the sections as a library file (the program's own form), groups in the order of their first section.
inline void WriteFixtureLibrary(const std::string& path, const std::vector<TFixtureSection>& sections)
{
    TSektieBibliotheek library(1);
    for (const TFixtureSection& s : sections) {
        library.AddGroup(s.Group);
        library.AddSection(library.FindGroup(s.Group), FixtureSection(s));
    }
    library.Save(path);
}

// A library file of one group whose sections are stored in the section-library module's form (with
// further outlines and fire-resistance data), without a material block.
inline void WriteModuleFormLibrary(const std::string& path, const std::string& group,
                                   const std::vector<const TSectie*>& sections)
{
    TMemoryStream stream;
    TStreamRecordWriter w(stream);
    w.Int16(500);
    const uint8_t header[64] = {};
    w.WriteBytes(header, sizeof header);
    w.Int16(0); // no groups in the old part
    w.Int32(1); // new part without a material block
    w.Int16(1);
    w.String(group);
    w.Int16(static_cast<int16_t>(sections.size()));
    for (const TSectie* s : sections)
        s->WriteToStream(stream, nullptr, TRecordBuild::LibraryModule);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(stream.Data().data()), static_cast<std::streamsize>(stream.Data().size()));
}

// A steel section with a second outline and fire-resistance data, which only the module's form carries.
inline std::unique_ptr<TSectie> SectionWithFireData(const std::string& group, const std::string& name)
{
    auto section = FixtureSection({group, name, 1, 5381});
    section->ExtraOutline(1) = {{0, 0}, {150, 0}, {150, 300}, {0, 300}};
    auto fire = std::make_unique<TDarerozoruvivu>();
    fire->FireValue1 = 30;
    fire->FireValues[3] = 0.7;
    section->SetFireResistance(std::move(fire));
    return section;
}

} // namespace veltrik::test
