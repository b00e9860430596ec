#include "base/ReaderTexts.h"

#include "base/BlockFile.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "platform/IoError.h"

namespace veltrik {

std::string ReaderText(int Number, const std::vector<std::string>& Arguments)
{
    const std::string text = GetLanguageText(ReaderTextGroup, Number, CurrentLanguage);
    return Arguments.empty() ? text : FormatCheckedArguments(text, Arguments);
}

bool IsPlausibleFileVersion(int64_t Version, int64_t Newest)
{
    constexpr int64_t kLayoutsAhead = 1000;
    return Version > 0 && Version <= Newest + kLayoutsAhead;
}

std::string CountBeyondFileText(const BlockFile& F)
{
    return MessageText(mtxProjectCountBeyondFile, {F.FileName(), std::to_string(F.Position())});
}

std::string DataMakeNoSenseText(const BlockFile& F)
{
    return MessageText(mtxProjectDataMakeNoSense, {F.FileName(), std::to_string(F.Position())});
}

std::string ReadFailureText(const BlockFile& F, const std::exception& Failure)
{
    if (dynamic_cast<const ECountBeyondFile*>(&Failure))
        return CountBeyondFileText(F);
    const auto* io = dynamic_cast<const EInOutError*>(&Failure);
    if (io && io->ErrorCode == kReadBeyondEndOfFile)
        return ReaderText(rtCutShort, {F.FileName()});
    return Failure.what();
}

std::string FileReadFailureText(const std::string& FileName, const std::exception& Failure)
{
    const auto* io = dynamic_cast<const EInOutError*>(&Failure);
    if (!io || io->what() != std::string(EInOutError(io->ErrorCode).what()))
        return Failure.what();
    constexpr int kNotFound = 2, kAccessDenied = 5;
    switch (io->ErrorCode) {
    case kNotFound:
        return MessageText(mtxDroppedFileGone, {FileName});
    case kAccessDenied:
        return MessageText(mtxNoPermissionToRead, {FileName});
    case kReadBeyondEndOfFile:
        return ReaderText(rtCutShort, {FileName});
    default:
        return Failure.what();
    }
}

} // namespace veltrik
