#pragma once
// The messages with which the file readers refuse a file or a part of it, in the program's language
// (their own group of the text table). Each names the file and says what is wrong with it.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;

constexpr int ReaderTextGroup = 3127;
enum TReaderText : int {
    rtDamagedResults = 1,   // %s the file
    rtNewerVersion = 2,     // %s the file, %s its version
    rtNoProjectInArchive = 3, // %s the archive
    rtCutShort = 4,         // %s the file
    rtAssistantResult = 5,  // %s the file, %s what is wrong
    rtWrongDocument = 6,    // %s the file
    rtNodeListUnreadable = 7, // %s the file, %s what is wrong
    // What is wrong with a legacy model file.
    rtLegacyCounts = 8,
    rtLegacyNoNodes = 9,
    rtLegacyNodeOutOfBounds = 10,
    rtLegacySupport = 11,
    rtLegacyBarNode = 12,
    rtLegacyDesignType = 13,
    rtLegacyValueBeyondReals = 14,
};

// The text Number with its arguments put in.
std::string ReaderText(int Number, const std::vector<std::string>& Arguments = {});

// Whether Version can be the version of a file whose newest layout is Newest: above 0, and not beyond a
// thousand layouts ahead. A version is counted up by one at each change of a layout, so a number far
// beyond is no version but other bytes (a text file, random bytes, damage).
bool IsPlausibleFileVersion(int64_t Version, int64_t Newest);
// The damaged-file message for a count read just before F's position that claims more than F holds.
std::string CountBeyondFileText(const BlockFile& F);
// The damaged-file message for a value read just before F's position that the file cannot mean.
std::string DataMakeNoSenseText(const BlockFile& F);
// What a failed read of F says, in the program's language: a count beyond the file, a file that ends
// before its data, or (any other failure) the failure's own text.
std::string ReadFailureText(const BlockFile& F, const std::exception& Failure);
// Why the file FileName could not be read, in the program's language: the system's refusals (not found, no
// permission, a file that ends before its data) come with a fixed English text of their own, which is said
// here in words the user reads; any other failure gives its own text.
std::string FileReadFailureText(const std::string& FileName, const std::exception& Failure);

} // namespace veltrik
