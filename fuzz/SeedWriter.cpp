// Writes the seed corpus of every fuzz target into the folder given, one subfolder per target, with the
// program's own writers: model blocks of every stored version, projects plain and packed, section and
// material records, library files, a preferences file and ini files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzProject.h"
#include "FuzzSupport.h"
#include "base/BlockFile.h"
#include "base/Streams.h"
#include "base/WrappedArchive.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenKnoop.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "climate/LightingColumnWind.h"
#include "connections/exchange/ExchangeDocument.h"
#include "connections/exchange/ExchangeElements.h"
#include "climate/TParametreEurocodeTerrain.h"
#include "codes/SteelCheckRun.h"
#include "codes/TCheckNorm.h"
#include "files/CombinationFile.h"
#include "files/DesignData.h"
#include "files/MemberCheckBlock.h"
#include "files/ModelObjectBlock.h"
#include "files/PrintSettingsFile.h"
#include "files/ReinforcementData.h"
#include "files/ReportSettings.h"
#include "input/CombinationGenerationSettings.h"
#include "input/LoadDescent.h"
#include "files/ModelBlock.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ProjectFile.h"
#include "files/ModelBlockTestSupport.h"
#include "connections/model/JointElements.h"
#include "connections/library/TJointLibrary.h"
#include "connections/model/TNoeud.h"
#include "exchange/TDXFOutPUT.h"
#include "exchange/dstv/DstvExport.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/RecordCarrier.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TCombinaties.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "model/TSectie.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile.h"
#include "platform/TIniFile32.h"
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

// A block behind a first byte of 0: the targets that take the version from that byte read it at the
// current one.
void WriteVersionedBlock(const std::string& path, const std::function<void(BlockFile&)>& write)
{
    WriteBlock(path, write);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{0};
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), {});
    in.close();
    WriteBytes(path, bytes);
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
    // The model object's block of the sample structure, and the design data behind it: EN 1993-1-1 check
    // objects of the two checkable steel bars and the reinforcement part.
    WriteVersionedBlock(Seed("model_object", "sample"), [](BlockFile& f) { WriteModelObjectBlock(f, false); });
    SteelCheckCode = steelcode::scEN1993;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (IsCheckableSteelBar(*BarTable[b], FileVersion))
            BarCheckList.push_back(CreateSteelCheck(steelcode::scEN1993, b));
    WriteVersionedBlock(Seed("design_data", "en1993"), [](BlockFile& f) {
        WriteMemberCheckData(f);
        WriteReinforcementData(f);
    });
    ClearSteelDesignResults();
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
    fs::copy_file(Seed("project", "project-3.hqx"), Seed("project_preview", "project-3.hqx"),
                  fs::copy_options::overwrite_existing);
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
    {
        // The library writers themselves: a section library with both parts and its material block, its
        // text form, and a material library.
        TSektieBibliotheek library(lngEnglish);
        library.AddGroup("IPE");
        library.AddGroup("A group name longer than ten");
        for (size_t k = 0; k < sections.size(); ++k) {
            auto copy = std::make_unique<TSectie>();
            copy->Assign(sections[k].get());
            library.AddSection(k < 4 ? 1 : 2, std::move(copy));
        }
        TMemoryStream s;
        library.WriteStream(s);
        WriteBytes(Seed("section_library", "written.tvs"), s.Data());
        TSektieBibliotheek empty(lngEnglish);
        TMemoryStream e;
        empty.WriteStream(e);
        WriteBytes(Seed("section_library", "empty.tvs"), e.Data());
        fs::create_directories(gOut + "/library_text");
        library.ExportText(Seed("library_text", "written.txt"));
        // The import target's material library knows "S235".
        TSektieBibliotheek steel(lngEnglish);
        steel.AddGroup("IPE");
        for (size_t k = 0; k < 3; ++k) {
            auto copy = std::make_unique<TSectie>();
            copy->Assign(sections[k].get());
            copy->GetMaterial().SetName("S235");
            copy->GetMaterial().SetKind(1);
            copy->SetCompute(k == 1);
            steel.AddSection(1, std::move(copy));
        }
        steel.ExportText(Seed("library_import", "steel.txt"));

        TMateriaalBibliotheek materialLibrary(lngEnglish);
        for (const auto& m : materials)
            materialLibrary.AddCopy(*m);
        TMemoryStream m;
        materialLibrary.WriteStream(m);
        WriteBytes(Seed("material_library", "written.tvm"), m.Data());
        WriteBytes(Seed("material_records", "written.tvm"), m.Data());
    }
}

// A series of Bars bars and Nodes nodes holding Value everywhere.
std::unique_ptr<TResultatenReeks> FlatSeries(const std::string& name, int32_t bars, int32_t nodes, double value)
{
    auto series = std::make_unique<TResultatenReeks>(name, false);
    series->SetBarCount(bars);
    series->SetNodeCount(nodes);
    for (int32_t i = 1; i <= bars; ++i) {
        auto bar = std::make_unique<TResultatenStaaf>();
        for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
            for (int st = 1; st <= TResultatenStaaf::StationCount; ++st)
                bar->At(q, st) = value + q + 0.01 * st;
        series->SetBar(i, std::move(bar));
    }
    for (int32_t j = 1; j <= nodes; ++j) {
        auto node = std::make_unique<TResultatenKnoop>();
        for (int k = 0; k < TResultatenKnoop::ValueCount; ++k)
            node->At(k) = value - k;
        series->SetNode(j, std::move(node));
    }
    return series;
}

void Results()
{
    WriteBlock(Seed("results_block", "none"), [](BlockFile& f) { TResultaten().SaveToFile(f, false); });
    // Every kind of series, for the sample structure's 3 bars and 3 nodes: load cases, combinations,
    // limit-state envelopes and modes.
    TResultaten r;
    r.LoadCaseResults().SetCount(2, true);
    r.LoadCaseResults().SetSeries(1, FlatSeries("G", 3, 3, 1.0));
    r.LoadCaseResults().SetSeries(2, FlatSeries("Q", 3, 3, 2.0));
    r.CombinationResults().SetCount(1, true);
    r.CombinationResults().SetSeries(1, FlatSeries("C1", 3, 3, 10.0));
    auto envelope = FlatSeries("L1", 3, 3, -5.0);
    envelope->MergeEnvelope(*FlatSeries("x", 3, 3, 5.0));
    r.LimitStateResults().SetCount(1, true);
    r.LimitStateResults().SetSeries(1, std::move(envelope));
    r.LimitStateResults().SetFlags(true, false, false, true, false);
    r.LimitStateResults().SetSlot(1, 1, 2);
    r.DynamicResults().SetModeCount(2);
    r.DynamicResults().SetModeSeries(1, FlatSeries("Mode 1", 3, 3, 0.5));
    r.DynamicResults().SetModeSeries(2, FlatSeries("Mode 2", 3, 3, 0.25));
    r.DynamicResults().SetFrequency(1, 2.5);
    r.DynamicResults().SetParticipation(1, 2, 0.8);
    r.SetHasResults();
    WriteBlock(Seed("results_block", "every-kind"), [&](BlockFile& f) { r.SaveToFile(f, true); });
}

void Combinations()
{
    TCombinaties c;
    auto s = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*s);
    s->Name = "ULS 1";
    s->Kind = ckUltimate;
    s->LimitState = lsFundamental;
    s->MaxFactor[0] = 1.35;
    s->MinFactor[0] = 1.0;
    s->PsiFactor[3] = 0.7;
    s->GroupModes[5] = gmSeparate;
    c.AddCombination(std::move(s), false, false, false);
    auto d = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*d);
    d->Name = "Dyn";
    d->Kind = ckDynamic;
    d->DynamicCoefficients[2].AddInterval(2.0, 1.0, 0.0);
    c.AddCombination(std::move(d), false, false, false);
    c.AddDefaultMultimodal();
    // The block at the current version, dynamic part included.
    WriteVersionedBlock(Seed("combinations", "block.bin"), [&](BlockFile& f) { c.WriteToFile(f); });
    SaveCombinationFile(Seed("combination_file", "sample.tvc"), c);
    SaveCombinationFile(Seed("combination_file", "empty.tvc"), TCombinaties());
    SaveCombinationText(Seed("combination_text", "sample.txt"), c, {0, 1, 2, 3});
    SaveCombinationText(Seed("combination_text", "empty.txt"), TCombinaties(), {0, 1, 2, 3});
}

void PrintSettingsFiles()
{
    ResetReportSettings();
    const std::vector<std::string> names{"Eigen gewicht", "UGT 1", "GGT ZC 1"};
    TPrintSettingsWork work;
    work.Content.FurtherLoadEntries = {1, 0, 1};
    work.StructureChoice.StructureSelection = {1, 0};
    for (auto& list : work.SeriesLists)
        list = {1, 0, 1};
    {
        TIniFile32 ini(Seed("print_settings", "defaults.ini"));
        SavePrintSettingsFile(ini, work, names);
        ini.Save();
    }
    UseAdvancedHeader = true;
    AdvancedHeaderLines = {"&[Date]&[->]&[Page]", "Second line"};
    UseAdvancedFooter = true;
    AdvancedFooterLines = {"Footer"};
    {
        TIniFile32 ini(Seed("print_settings", "advanced-lines.ini"));
        SavePrintSettingsFile(ini, work, names);
        ini.Save();
    }
    ResetReportSettings();
}

void LoadDescentLibraries()
{
    WriteLoadDescentLibrary(Seed("load_descent", "Lastendaling.txt"),
                            {{"Concrete", 24.0, 0.0}, {"Screed", 20.0, 0.5}, {"Tiles", 0.0, 0.4}});
}

void SettingsFiles()
{
    const std::string path = Seed("settings_loaders", "Halbek.ini");
    for (bool second : {false, true}) {
        TParametreEurocodeTerrain terrain;
        terrain.LoadFromIni(second, path);
        terrain.SaveToIni(second, path);
    }
    TLightingColumnWind column;
    column.SavePreferences(path);
    TGenerationDialogSettings generation;
    generation.Eq = 1;
    SaveGenerationSettings(path, generation, true);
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

// Joints of the connection stream: a bare one, and two connections with members, loads, welds and elements.
void JointRecords()
{
    TNoeud bare;
    WriteBlock(Seed("joint_record", "bare"), [&](BlockFile& f) { bare.WriteToStream(f); });
    TNoeud joint;
    joint.SetNodeType(21);
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<TConnexion>();
        c->SetInteractionPointCount(4);
        for (int m = 0; m < 2; ++m) {
            auto bar = std::make_unique<TBarre>();
            bar->ResetLoads();
            bar->GetWeldGroup()->AddWeld(std::make_unique<TSoudure>());
            auto plate = std::make_unique<TPlaqueDeBout>(bar.get());
            auto row = std::make_unique<TRangeeBoulon>();
            row->GetBolts().push_back(std::make_unique<Tboulon>());
            row->GetAnchors().push_back(std::make_unique<TAncrage>());
            plate->GetBolts()->GetRows().push_back(std::move(row));
            bar->AddElement(std::move(plate));
            bar->AddElement(std::make_unique<TRaidisseur>(bar.get()));
            c->AddBar(std::move(bar));
        }
        auto tube = std::make_unique<TTubeFC>();
        tube->ResetLoads();
        c->AddTube(std::move(tube));
        joint.AddConnection(std::move(c));
    }
    WriteBlock(Seed("joint_record", "two-connections"), [&](BlockFile& f) { joint.WriteToStream(f); });
}

// Connection library blocks: an empty one, and one with a listed joint, two project entries (one without a
// joint) and comments.
void ConnectionLibraries()
{
    TJointLibrary empty;
    WriteBlock(Seed("connection_library", "empty"), [&](BlockFile& f) { empty.WriteToModelFile(f); });
    TJointLibrary library;
    TNoeud joint;
    joint.SetNodeType(22);
    joint.AddConnection(std::make_unique<TConnexion>());
    library.AddListedJoint(joint, "Listed", 1, {1, 2, 0, 0, 0, 0, 0, 0, 0});
    library.StoreProjectEntry("Knee", "{00000000-0000-4000-8000-000000000001}", &joint);
    library.StoreProjectEntry("Sketch", "{00000000-0000-4000-8000-000000000002}", nullptr);
    library.AddProjectEntryComment(0, "end plate");
    WriteBlock(Seed("connection_library", "entries"), [&](BlockFile& f) { library.WriteToModelFile(f); });
}

// A legacy model file: two nodes (one with a force), one bar stored backwards with a line load.
void LegacyModels()
{
    std::vector<uint8_t> b;
    const auto put = [&](const auto& v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + sizeof v);
    };
    const auto zeros = [&](size_t n) { b.insert(b.end(), n, 0); };
    put(int16_t{100});
    put(int32_t{2});
    put(int32_t{1});
    for (int n = 0; n < 2; ++n) {
        put(0.0), put(5.0 * n), put(0.0);
        b.push_back(1);
        zeros(7);
        put(-1.0), put(-1.0), put(-1.0), put(0.0), put(0.0), put(0.0);
        if (n == 0) {
            b.push_back(1);
            b.push_back('p');
            zeros(3);
            put(1.0), put(2.0), put(3.0), put(int32_t{0});
            b.push_back(0);
            zeros(19);
        } else {
            zeros(20);
        }
    }
    const size_t bar = b.size();
    zeros(580);
    const auto at = [&](size_t offset, const auto& v) { std::memcpy(b.data() + bar + offset, &v, sizeof v); };
    at(0, int32_t{2});
    at(4, int32_t{1});
    b[bar + 8] = 1;
    at(188, 1.0);
    at(196 + 34, int16_t{3});
    at(196 + 36, 190.0);
    b.push_back(1);
    b.push_back('Y');
    zeros(3);
    put(0.0), put(5.0), put(-2.0), put(-2.0), put(0.0), put(int32_t{0});
    b.push_back(0);
    zeros(19);
    WriteBytes(Seed("legacy_model", "two-nodes-one-bar"), b);
}

// DXF drawings: one written by the program's own writer (lines, an arc, a circle, a polyline, the layer
// table of two design types) and one of the entities other programs write (light-weight polylines, faces,
// object coordinates, a block reference).
void DxfDrawings()
{
    TDXFOutPUT writer;
    writer.SetDefaultLayerSource([] { return std::vector<TDXFOutPUT::TDefaultLayer>{{"Beams", 9}, {"Columns", 1}}; });
    const std::string own = writer.FileText(WriteNoBlocks, [](TDXFOutPUT& w) {
        entityOptionsRec o;
        w.WriteLine("Beams", {0, 0, 0}, {4000, 0, 0}, o);
        w.WriteLine("Columns", {2000, -500, 0}, {2000, 3000, 0}, o);
        w.WriteArc("Beams", {0, 0, 0}, 1000, 350, 10, o, true);
        w.WriteCircle("0", {5000, 0, 0}, 500, o, false);
        w.BeginPolyline("Columns", 1, 0, 0, o);
        vertexOptionsRec v;
        w.WriteVertex("Columns", {0, 0, 0}, v);
        w.WriteVertex("Columns", {0, 3000, 0}, v);
        w.WriteVertex("Columns", {1000, 3000, 500}, v);
        w.EndPolyline();
    });
    WriteBytes(Seed("dxf_drawing", "own-writer"), std::vector<uint8_t>(own.begin(), own.end()));
    const std::string other = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nSlab\n90\n3\n70\n1\n38\n300\n"
                              "10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n2000\n210\n0\n220\n0\n230\n-1\n"
                              "0\n3DFACE\n8\nRoof\n10\n0\n20\n0\n30\n3000\n11\n4000\n21\n0\n31\n3000\n"
                              "12\n4000\n22\n2000\n32\n3500\n13\n4000\n23\n2000\n33\n3500\n"
                              "0\nINSERT\n8\n0\n2\nCOLUMN\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
    WriteBytes(Seed("dxf_drawing", "other-writers"), std::vector<uint8_t>(other.begin(), other.end()));
}

// Exchange documents: a bare joint, and one connection with a member holding a bolted and a welded
// element.
void ExchangeDocuments()
{
    std::string bytes;
    ExchangeDocumentBytes(TDLL_Node(), bytes);
    WriteBytes(Seed("exchange_document", "bare.tbc"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TDLL_Node node;
    node.AddCombinationName("ULS 1");
    auto connection = std::make_unique<TDLL_Connection>();
    connection->ConnectionType = 100;
    connection->WithGeneralResults = true;
    auto bar = std::make_unique<TDLL_Bar>();
    bar->GetSection().Clear();
    bar->GetSection().SetSectionType(4);
    for (int32_t i = 1; i <= 6; ++i)
        bar->GetSection().SetDimension(i, std::vector<double>{100, 200, 5.6, 8.5, 12, 200}[i - 1]);
    bar->GetSection().ComputeProperties();
    bar->GetMaterial().SetDefaults(kExchangeSteel);
    bar->SetLoad(1, false, 12.5, -40, 8, 0, 0);
    bar->SetLoad(1, true, 6, -20, 4, 0, 0);
    auto plate = std::make_unique<TDLL_EndPlate>();
    auto row = std::make_unique<TDLL_BoltRow>();
    row->AddBolt(std::make_unique<TDLL_Bolt>(), 40);
    plate->BoltGroup().AddRow(std::move(row));
    bar->AddElement(std::move(plate));
    bar->AddElement(std::make_unique<TDLL_Haunch>());
    connection->AddBar(std::move(bar));
    node.AddConnection(std::move(connection));
    ExchangeDocumentBytes(node, bytes);
    WriteBytes(Seed("exchange_document", "end-plate.tbc"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The structure file of a structure assistant: two nodes, one bar, a support and a section.
void AssistantResults()
{
    const std::string text = "[Knoten]\n1        0.000000        0.000000\n2        5.000000        0.000000\n\n"
                             "[St\xE4" "be]\n1 1 1 2 0 1 1 0\n\n[Lager]\n1 1 1 0 0 0 0\n\n"
                             "[Querschnitte]\n1|HEA|HEA 200, 190\n\n[Ende]\n";
    WriteBytes(Seed("assistant_result", "one-bar"), std::vector<uint8_t>(text.begin(), text.end()));
}

// An XML model: two points, a bar with a section, a load case with a line load, a combination.
void XmlModels()
{
    const std::string text =
        "<?xml version=\"1.0\"?><PROJECT><Models><Model><structure>"
        "<sections><S><SectionName>IPE 300</SectionName><SectionType>4</SectionType>"
        "<cross-section_dimension><D>150</D><D>300</D><D>7.1</D><D>10.7</D><D>15</D></cross-section_dimension>"
        "</S></sections><materials><M><Name>S235</Name><MaterialType>1</MaterialType></M></materials>"
        "<AllLoadCases><List_With_LoadCases><L><LoadCaseNumber>1</LoadCaseNumber><Name>G</Name></L>"
        "<L><LoadCaseNumber>2</LoadCaseNumber><Name>Q</Name></L></List_With_LoadCases></AllLoadCases>"
        "<points><P><Coord3D><X>0</X><Y>0</Y><Z>0</Z></Coord3D><SupportkTranY>-1</SupportkTranY></P>"
        "<P><Coord3D><X>5</X><Y>0</Y><Z>0</Z></Coord3D></P></points>"
        "<bars><B><PB>1</PB><PE>2</PE><SectionIndex>0</SectionIndex><MaterialIndex>0</MaterialIndex>"
        "<groupPhysisch>1</groupPhysisch><All_loads><I><Index>1</Index><List_With_Load_Group><G><LinearLoads>"
        "<L><Axis>y</Axis><ValueBegin>10</ValueBegin><ValueEnd>10</ValueEnd></L></LinearLoads></G>"
        "</List_With_Load_Group></I></All_loads></B></bars>"
        "<AllCombinations><List_With_Combinations><C><Name>ULS</Name><List_With_Load_case_Coeff>"
        "<F><Coeff>1.35</Coeff></F><F><Coeff>1.5</Coeff></F></List_With_Load_case_Coeff></C>"
        "</List_With_Combinations></AllCombinations></structure></Model></Models>"
        "<SteelCode>2</SteelCode></PROJECT>";
    WriteBytes(Seed("xml_model", "one-beam"), std::vector<uint8_t>(text.begin(), text.end()));
}

// DSTV files of the three versions of a portal with a sloping beam, as the writers write them; the first
// byte picks the reader.
void DstvFiles()
{
    ResetStructureModel();
    MemberGroupCounter() = 0;
    AddModelNode(0, 0, 0);
    AddModelNode(0, 4, 0);
    AddModelNode(6, 5, 1);
    AddModelNode(6, 0, 1);
    int32_t bar = 0;
    AddBar(1, 2, 0, bar, true);
    AddBar(2, 3, 0, bar, true);
    AddBar(4, 3, 0, bar, true);
    BarTable[2]->RotationAngle = 0.3;
    BarTable[2]->EccentricityY = 50;
    BarTable[2]->OrientationPoint[1] = 6;
    const std::string texts[3] = {StepSteelFileText("portal.stp"), Dstv99FileText("portal.stp"),
                                  Dstv2000FileText("portal.stp", "2026-12-15T09:30:00")};
    const char* names[3] = {"stepsteel", "dstv-99", "dstv-2000"};
    for (int v = 0; v < 3; ++v) {
        std::vector<uint8_t> bytes(1, static_cast<uint8_t>(v));
        bytes.insert(bytes.end(), texts[v].begin(), texts[v].end());
        WriteBytes(Seed("dstv_import", names[v]), bytes);
    }
    ResetStructureModel();
    MemberGroupCounter() = 0;
}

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
    Results();
    Combinations();
    PreferencesFiles();
    IniFiles();
    PrintSettingsFiles();
    LoadDescentLibraries();
    SettingsFiles();
    JointRecords();
    ConnectionLibraries();
    LegacyModels();
    AssistantResults();
    XmlModels();
    DstvFiles();
    DxfDrawings();
    ExchangeDocuments();
    fuzz::ResetProject();
    FinalizeStructureModel();
    return 0;
}
