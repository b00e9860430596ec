// Writes the seed corpus of every fuzz target into the folder given, one subfolder per target, with the
// program's own writers: model blocks of every stored version, projects plain and packed, section and
// material records, library files, a preferences file and ini files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FuzzProject.h"
#include "FuzzSupport.h"
#include "base/BlockFile.h"
#include "base/Streams.h"
#include "base/WrappedArchive.h"
#include "files/ModelBlock.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ProjectFile.h"
#include "files/ModelBlockTestSupport.h"
#include "model/RecordCarrier.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile.h"
#include "platform/ZipArchive.h"

using namespace veltrik;
namespace fs = std::filesystem;

namespace {

// The stored versions the block reader takes, as the tests write them.
constexpr int32_t kBlockVersions[] = {250, 300, 320, 400, 403, 489, 500, 502, 505, 515, 517, 521, 522, 523};
constexpr int16_t kSectionShapes[] = {1, 2, 3, 4, 5, 6, 7, 8};

std::string gOut;

std::string Seed(const std::string& target, const std::string& name)
{
    fs::create_directories(gOut + "/" + target);
    return gOut + "/" + target + "/" + name;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteBlock(const std::string& path, const std::function<void(BlockFile&)>& write)
{
    BlockFile f;
    f.OpenWrite(path);
    write(f);
    f.Close();
}

void ModelBlocks()
{
    fuzz::ResetProject();
    WriteBlock(Seed("model_block", "empty.tv3"), [](BlockFile& f) { WriteModelBlock(f, false, true); });
    test::BuildSampleModel();
    WriteBlock(Seed("model_block", "sample.tv3"), [](BlockFile& f) { WriteModelBlock(f, false, false); });
    WriteBlock(Seed("model_block", "sample-in-project.tv3"), [](BlockFile& f) { WriteModelBlock(f, true, true); });
    for (int32_t v : kBlockVersions)
        WriteBlock(Seed("model_block", "version-" + std::to_string(v) + ".tv3"),
                   [v](BlockFile& f) { test::WriteBlockAsVersion(f, v); });
}

// The live project with Count structures, each the sample model.
void BuildSampleProject(int32_t count)
{
    fuzz::ResetProject();
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t k = 1; k <= count; ++k) {
        if (k > 1)
            project.AddStructure("Structure " + std::to_string(k));
        test::BuildSampleModel();
    }
    project.SwitchTo(1, false);
}

void Projects()
{
    for (int32_t count : {1, 3}) {
        BuildSampleProject(count);
        const std::string name = "project-" + std::to_string(count) + ".hqx";
        WriteProjectContainerFile(Seed("project", name), false);
        fs::copy_file(Seed("project", name), Seed("project_archive", name), fs::copy_options::overwrite_existing);
        const std::string bare = Seed("project_archive", "bare-" + name);
        CreateZipArchive(bare, {{name, Seed("project", name)}});
        const std::string wrapped = Seed("project_archive", "wrapped-" + name);
        CreateZipArchive(wrapped, {{name, Seed("project", name)}});
        WrapArchiveFile(wrapped);
    }
    fuzz::ResetProject();
    WriteProjectContainerFile(Seed("project", "empty.hqx"), false);
}

// Sections of every parametric shape, in steel, as a bar's fixed record describes them.
std::vector<std::unique_ptr<TSectie>> SampleSections()
{
    std::vector<std::unique_ptr<TSectie>> sections;
    for (int16_t shape : kSectionShapes) {
        TBarData bar{};
        test::SetSteelSection(bar, shape, 100.0 + 20 * shape);
        auto s = std::make_unique<TSectie>();
        s->FromFixedRecord(bar.Section);
        ComputeModelSectionProperties(*s);
        sections.push_back(std::move(s));
    }
    return sections;
}

std::vector<std::unique_ptr<TMateriaal>> SampleMaterials()
{
    std::vector<std::unique_ptr<TMateriaal>> materials;
    const struct {
        const char* name;
        int16_t kind;
        double e;
    } kinds[] = {{"S235", 1, 210000}, {"C30/37", 2, 33000}, {"C24", 3, 11000}, {"Aluminium", 4, 70000}};
    for (const auto& k : kinds) {
        auto m = std::make_unique<TMateriaal>();
        m->SetName(k.name);
        m->SetKind(k.kind);
        m->SetValue(1, k.e);
        m->SetValue(3, 0.000012);
        materials.push_back(std::move(m));
    }
    return materials;
}

void Records()
{
    const auto sections = SampleSections();
    for (size_t i = 0; i < sections.size(); ++i)
        for (TRecordBuild build : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
            TMemoryStream s;
            sections[i]->WriteToStream(s, nullptr, build);
            WriteBytes(Seed("section_stream", "section-" + std::to_string(i) +
                                                  (build == TRecordBuild::Program ? "-program" : "-module")),
                       s.Data());
        }
    const auto materials = SampleMaterials();
    for (size_t i = 0; i < materials.size(); ++i) {
        TMemoryStream s;
        materials[i]->WriteToStream(s, nullptr);
        WriteBytes(Seed("material_stream", "material-" + std::to_string(i)), s.Data());
    }
}

void Libraries()
{
    const std::vector<uint8_t> header(64, 0);
    const auto sections = SampleSections();
    const auto materials = SampleMaterials();
    {
        // The new section-library layout: no old groups, no materials of its own, two groups.
        TMemoryStream s;
        TStreamRecordWriter w(s);
        w.Int16(500);
        w.WriteBytes(header.data(), 64);
        w.Int16(0);
        w.Int32(1);
        w.Int16(2);
        for (int g = 0; g < 2; ++g) {
            w.String(g == 0 ? "IPE" : "HEA");
            w.Int16(4);
            for (int k = 0; k < 4; ++k)
                sections[static_cast<size_t>(4 * g + k)]->WriteToStream(s, nullptr, TRecordBuild::LibraryModule);
        }
        WriteBytes(Seed("section_library", "new-layout"), s.Data());
    }
    {
        // The material-library layouts: packed records only, then packed records and full records.
        for (int16_t marker : {int16_t{523}, int16_t{550}}) {
            TMemoryStream s;
            TStreamRecordWriter w(s);
            w.Int16(marker);
            w.WriteBytes(header.data(), 64);
            w.Int16(static_cast<int16_t>(materials.size()));
            for (const auto& m : materials) {
                const TFixedMaterialRecord record = m->ToFixedRecord();
                w.WriteBytes(record.Bytes.data(), 21);
                w.WriteBytes(record.Bytes.data() + 22, 26);
            }
            if (marker >= 550) {
                w.Int32(1);
                w.Int32(static_cast<int32_t>(materials.size()));
                for (const auto& m : materials)
                    m->WriteToStream(s, nullptr);
            }
            WriteBytes(Seed("material_library", "marker-" + std::to_string(marker)), s.Data());
        }
    }
}

void PreferencesFiles()
{
    SetScreenFonts({"Courier", "Helvetica", "Arial"});
    Instellingen = std::make_unique<TInstellingen>();
    ResetPreferences();
    PreferencesFileName = Seed("preferences", "defaults.prf");
    StandardPreferencesFileName = PreferencesFileName;
    WritePreferencesFile();
}

void IniFiles()
{
    TIniFile ini(Seed("ini", "definitions.ini"));
    ini.WriteString("Section 1", "Group", "IPE");
    ini.WriteString("Section 1", "Section", "IPE 200");
    ini.WriteBool("Section 1", "Compute", true);
    ini.WriteInteger("Section 1", "Shape", 4);
    for (int k = 1; k <= 10; ++k)
        ini.WriteFloat("Section 1", "Size " + std::to_string(k), 10.0 * k);
    ini.WriteString("Material", "Name", "S355");
    ini.WriteFloat("Material", "Value 1", 210000);
    ini.WriteInteger("Material", "mtype", 1);
    ini.WriteFloat("Material", "Flow", 355);
    ini.WriteInteger("Material", "Color", 0xFF0000);
    ini.WriteString("Options", "Quoted", "\"a value\"");
    ini.WriteInteger("Options", "Hex", 0x1F);
    TIniFile options(Seed("ini", "options.ini"));
    options.WriteBool("Save_File_Options", "Backup_Without_Results", true);
    options.WriteString("Save_File_Options", "Folder", "/tmp/x");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    gOut = argv[1];
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    ModelBlocks();
    Projects();
    Records();
    Libraries();
    PreferencesFiles();
    IniFiles();
    fuzz::ResetProject();
    FinalizeStructureModel();
    return 0;
}
