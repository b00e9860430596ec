// The open dialog's preview of a project file: the stored picture without reading the model, the first
// structure of an archive without one, the read-only message, and archive member names that never become
// paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/ProjectTestSupport.h"
#include "base/WrappedArchive.h"
#include "mainwindow/ProjectPreview.h"
#include "platform/Folders.h"
#include "platform/WmfWriter.h"
#include "platform/ZipArchive.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;

class ProjectPreview : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        BuildProject(2, 1);
        Container = WriteProject("container.bin");
        TWmfWriter w(120, 80, 96);
        w.MoveTo(0, 0);
        w.LineTo(119, 79);
        Picture = w.PlaceableBytes();
        PictureFile = Dir.File("picture.wmf");
        std::ofstream(PictureFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(Picture.data()), static_cast<std::streamsize>(Picture.size()));
        FreeModelTables(true);
        ASSERT_EQ(NodeCount, 0);
    }
    std::string Archive(const std::string& name, const std::vector<TZipEntrySource>& entries, bool wrapped = true)
    {
        const std::string file = Dir.File(name);
        CreateZipArchive(file, entries);
        if (wrapped)
            WrapArchiveFile(file);
        return file;
    }
    std::string Container, PictureFile;
    std::vector<uint8_t> Picture;
};

TEST_F(ProjectPreview, StoredPictureIsShownWithoutReadingTheModel)
{
    const std::string file = Archive("saved.hqx", {{"saved.hqx", Container}, {"saved.wmf", PictureFile}});
    const TProjectPreview p = PrepareProjectPreview(file);
    EXPECT_EQ(p.Kind, TProjectPreview::Picture);
    EXPECT_EQ(p.PictureBytes, Picture);
    EXPECT_EQ(NodeCount, 0);
    EXPECT_EQ(CurrentFileName, file);
}

TEST_F(ProjectPreview, ArchiveWithoutPictureReadsItsFirstStructure)
{
    const std::string file = Archive("bare.hqx", {{"bare.hqx", Container}});
    const TProjectPreview p = PrepareProjectPreview(file);
    EXPECT_EQ(p.Kind, TProjectPreview::Structure);
    EXPECT_EQ(NodeCount, 2); // structure 1: two nodes
    EXPECT_EQ(BarCount, 1);
    FinishProjectPreview();
    EXPECT_EQ(NodeCount, 0);
    EXPECT_FALSE(ModelChanged);
    // A plain model file is read as it stands.
    const TProjectPreview plain = PrepareProjectPreview(Container);
    EXPECT_EQ(plain.Kind, TProjectPreview::Structure);
    EXPECT_EQ(NodeCount, 2);
}

TEST_F(ProjectPreview, PreviewedPlainZipIsLeftWrapped)
{
    for (bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture);
        std::vector<TZipEntrySource> entries{{"plain.hqx", Container}};
        if (withPicture)
            entries.push_back({"plain.wmf", PictureFile});
        const std::string file = Archive(withPicture ? "p1.hqx" : "p2.hqx", entries, false);
        const auto before = fs::file_size(file);
        ASSERT_TRUE(IsZipFile(file));
        PrepareProjectPreview(file);
        FinishProjectPreview();
        EXPECT_FALSE(IsZipFile(file));
        EXPECT_TRUE(IsZipOrWrappedFile(file));
        EXPECT_EQ(fs::file_size(file), before + kWrappedArchiveHeaderSize);
    }
}

TEST_F(ProjectPreview, NoPreviewOfMissingShortcutAndReadOnlyFiles)
{
    CurrentFileName = "kept";
    EXPECT_EQ(PrepareProjectPreview(Dir.File("missing.hqx")).Kind, TProjectPreview::None);
    const std::string link = Dir.File("project.Lnk");
    fs::copy_file(Container, link);
    EXPECT_EQ(PrepareProjectPreview(link).Kind, TProjectPreview::None);
    EXPECT_EQ(CurrentFileName, "kept");
    EXPECT_TRUE(Ui.Shown.empty());

    const std::string locked = Archive("locked.hqx", {{"locked.hqx", Container}, {"locked.wmf", PictureFile}});
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(PrepareProjectPreview(locked).Kind, TProjectPreview::None);
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Text, GetIndexedText(8, 15));
    EXPECT_EQ(Ui.Shown[0].Caption, GetIndexedText(8, 16));
    EXPECT_EQ(Ui.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(NodeCount, 0);
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ProjectPreview, MemberNamesNeverBecomePaths)
{
    const std::string outsideAbsolute = "/tmp/veltrik-preview-evil.wmf";
    const std::string outsideRelative = UserTempFolder() + "veltrik-preview-evil";
    std::error_code ec;
    fs::remove(outsideAbsolute, ec);
    fs::remove(outsideRelative, ec);
    fs::remove(UserTempFolder() + "veltrik-preview-evil.wmf", ec);
    // The first picture member has a climbing name: it is still the picture, read from a private copy.
    const std::string withPicture = Archive(
        "evil1.hqx", {{"../veltrik-preview-evil.wmf", PictureFile}, {outsideAbsolute, PictureFile}, {"p.hqx", Container}});
    const TProjectPreview p = PrepareProjectPreview(withPicture);
    EXPECT_EQ(p.Kind, TProjectPreview::Picture);
    EXPECT_EQ(p.PictureBytes, Picture);
    // Without a picture the project member is read; the climbing members after it are left alone.
    const std::string without =
        Archive("evil2.hqx", {{"p.hqx", Container}, {"../veltrik-preview-evil", Container}, {"/tmp/veltrik-preview-evil", Container}});
    EXPECT_EQ(PrepareProjectPreview(without).Kind, TProjectPreview::Structure);
    EXPECT_EQ(NodeCount, 2);
    FinishProjectPreview();
    // And it opens.
    EXPECT_TRUE(LoadProjectFile(without));
    EXPECT_EQ(NodeCount, 2);
    for (const std::string& f : {outsideAbsolute, outsideRelative, UserTempFolder() + "veltrik-preview-evil.wmf",
                                 std::string("/tmp/veltrik-preview-evil"), Dir.File("../veltrik-preview-evil.wmf")})
        EXPECT_FALSE(fs::exists(f)) << f;
}

TEST(PreviewPlacement, PictureKeepsItsProportionsInTheBox)
{
    struct Case {
        const char* name;
        int w, h, bw, bh;
        TRect expected;
    };
    const Case cases[] = {
        {"wider: full width, centred vertically", 400, 100, 200, 150, {0, 50, 200, 100}},
        {"taller: full height, centred horizontally", 100, 400, 200, 150, {81, 0, 119, 150}},
        {"same proportions: fills the box", 400, 300, 200, 150, {0, 0, 200, 150}},
        {"empty picture", 0, 100, 200, 150, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitPictureInBox(c.w, c.h, c.bw, c.bh), c.expected);
    }
}

} // namespace
} // namespace veltrik::test
