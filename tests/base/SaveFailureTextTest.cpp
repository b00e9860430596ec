// Why a save failed, in the chosen language: each refusal the system gives a writer is told in words of the
// table (never the system's English), the place itself is asked where it can answer (a folder where the file
// should be, a folder that is not there), and a writer's own words stay.

#include "base/SaveFailureText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>

#include "EnglishTexts.h"
#include "TestEnvironment.h"
#include "base/MessageTexts.h"
#include "platform/IoError.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

TEST(SaveFailureText, EachRefusalIsToldInTheChosenLanguage)
{
    test::TEnglishTexts texts;
    test::TTempFolder dir;
    const std::string file = dir.File("Profiles.tvs");
    fs::create_directory(dir.File("a folder.tvs"));
    const std::string folder = dir.Path.substr(0, dir.Path.size() - 1);
    struct TCase {
        const char* Name;
        std::string Target;
        std::function<void()> Raise;
        std::function<std::string()> Expected;
    };
    const TCase cases[] = {
        {"no right to write", file, [] { throw EInOutError(SystemIoErrorCode(EACCES)); },
         [&] { return MessageText(mtxNoRightToWriteInFolder, {folder}); }},
        {"a read-only disk", file, [] { throw EInOutError(SystemIoErrorCode(EROFS)); },
         [&] { return MessageText(mtxNoRightToWriteInFolder, {folder}); }},
        {"a full disk", file, [] { throw EInOutError(SystemIoErrorCode(ENOSPC)); },
         [] { return MessageText(mtxDiskFull); }},
        {"a full quota", file, [] { throw EInOutError(SystemIoErrorCode(EDQUOT)); },
         [] { return MessageText(mtxDiskFull); }},
        {"a name too long", file, [] { throw EInOutError(SystemIoErrorCode(ENAMETOOLONG)); },
         [] { return MessageText(mtxNoValidFileName, {"Profiles.tvs"}); }},
        {"too many files open", file, [] { throw EInOutError(SystemIoErrorCode(EMFILE)); },
         [] { return MessageText(mtxTooManyFilesOpen); }},
        {"beyond the size the system allows", file, [] { throw EInOutError(SystemIoErrorCode(EFBIG)); },
         [] { return MessageText(mtxFileTooLarge); }},
        // The disk's own error is no refused access, though the system numbers it 5 too.
        {"an error of the disk", file, [] { throw EInOutError(SystemIoErrorCode(EIO)); },
         [] { return MessageText(mtxDiskReportedError); }},
        {"a file the system holds busy", file, [] { throw EInOutError(SystemIoErrorCode(EBUSY)); },
         [] { return MessageText(mtxSystemRefusedWrite, {std::to_string(EBUSY)}); }},
        {"no memory", file, [] { throw std::bad_alloc(); }, [] { return MessageText(mtxSaveOutOfMemory); }},
        // The rename over a folder fails as a bad name would: the folder is what the user must hear.
        {"a folder in the file's place", dir.File("a folder.tvs"), [] { throw EInOutError(SystemIoErrorCode(EISDIR)); },
         [&] { return MessageText(mtxOpenedIsAFolder, {dir.File("a folder.tvs")}); }},
        {"a folder that is not there", dir.File("gone/Profiles.tvs"),
         [] { throw EInOutError(SystemIoErrorCode(ENOENT)); },
         [&] { return MessageText(mtxSaveFolderMissing, {dir.File("gone")}); }},
        // A writer that refused in words of its own keeps them.
        {"a writer's own words", file, [] { throw EInOutError(kDiskFull, "No more than 32767 groups."); },
         [] { return std::string("No more than 32767 groups."); }},
    };
    for (const int language : {static_cast<int>(lngEnglish), static_cast<int>(lngDutch), static_cast<int>(lngFrench)}) {
        CurrentLanguage = language;
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", language " + std::to_string(language));
            try {
                c.Raise();
            } catch (const std::exception& e) {
                const std::string reason = SaveFailureReason(c.Target, e);
                EXPECT_EQ(reason, c.Expected());
                EXPECT_EQ(reason.find('['), std::string::npos) << "a text missing from the table";
                const std::string message = FileNotSavedText(c.Target, e);
                EXPECT_EQ(message, MessageText(mtxFileNotSavedBecause, {c.Target, reason}));
            }
        }
    }
    // The system's English never reaches the user in Dutch or French.
    CurrentLanguage = lngFrench;
    const std::string french = FileNotSavedText(file, EInOutError(SystemIoErrorCode(EACCES)));
    EXPECT_NE(french.find("n'a PAS été enregistré"), std::string::npos) << french;
    EXPECT_EQ(french.find("denied"), std::string::npos) << french;
}

TEST(SaveFailureText, ACopySaysWhichSideFailed)
{
    test::TEnglishTexts texts;
    test::TTempFolder dir;
    const std::string source = dir.File("mine.prf");
    std::ofstream(source) << "preferences";
    fs::create_directory(dir.File("folder.prf"));
    // The source that is not there, that is a folder, and a target in a folder that is not there.
    EXPECT_EQ(CopyFailureReason(dir.File("none.prf"), dir.File("Halbek.prf"),
                                EInOutError(SystemIoErrorCode(ENOENT), "Cannot open " + dir.File("none.prf"))),
              MessageText(mtxDroppedFileGone, {dir.File("none.prf")}));
    EXPECT_EQ(CopyFailureReason(dir.File("folder.prf"), dir.File("Halbek.prf"), EInOutError(3)),
              MessageText(mtxOpenedIsAFolder, {dir.File("folder.prf")}));
    EXPECT_EQ(CopyFailureReason(source, dir.File("gone/Halbek.prf"),
                                EInOutError(SystemIoErrorCode(ENOENT), "Cannot create file in " + dir.File("gone"))),
              MessageText(mtxSaveFolderMissing, {dir.File("gone")}));
    EXPECT_EQ(CopyFailureReason(source, dir.File("Halbek.prf"), EInOutError(SystemIoErrorCode(ENOSPC))),
              MessageText(mtxDiskFull));
}

} // namespace
} // namespace veltrik
