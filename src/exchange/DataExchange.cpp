#include "exchange/DataExchange.h"

#include "base/MessageTexts.h"
#include "exchange/BarsDxfExport.h"
#include "exchange/DxfImport.h"
#include "exchange/QbpExchangeText.h"
#include "exchange/TDXFHalbekDimensionering.h"
#include "exchange/dstv/DstvExport.h"
#include "exchange/dstv/DstvImport.h"
#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "platform/Messages.h"

#include <cstdio>
#include <fstream>

namespace veltrik {

bool ImportDxfFile(const std::string& FileName)
{
    return ImportDxf(FileName);
}

bool ImportXmlModelFile(const std::string& FileName, const TXmlImportLibraryHooks& Hooks)
{
    return ImportXmlModel(FileName, Hooks);
}

bool ImportStepsteelFile(const std::string& FileName, const TDstvImportHooks& Hooks)
{
    return ImportDstvFile(FileName, TDstvVersion::StepSteel, Hooks);
}

bool ImportDstv99File(const std::string& FileName, const TDstvImportHooks& Hooks)
{
    return ImportDstvFile(FileName, TDstvVersion::Dstv99, Hooks);
}

bool ImportDstv2000File(const std::string& FileName, const TDstvImportHooks& Hooks)
{
    return ImportDstvFile(FileName, TDstvVersion::Dstv2000, Hooks);
}

bool ExportFrameDxf(const std::string& FileName)
{
    return ExportBarsDxf(FileName);
}

bool ExportSizingDxf(const std::string& FileName, bool AskFileName)
{
    return RunSizingDxfExport(FileName, AskFileName);
}

bool ExportStepsteelFile(const std::string& FileName)
{
    return WriteDstvFile(FileName, StepSteelFileText(FileName));
}

bool ExportDstv99File(const std::string& FileName)
{
    return WriteDstvFile(FileName, Dstv99FileText(FileName));
}

bool ExportDstv2000File(const std::string& FileName)
{
    return WriteDstvFile(FileName, Dstv2000FileText(FileName));
}

bool WriteQbpTextFile(const std::string& FileName)
{
    const std::string text = WriteQbpClipboardText();
    if (text.empty()) {
        ShowMessageBox(MessageText(mtxQbpNoBeam, {FileName}), "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK},
                       mtxQbpNoBeam);
        return false;
    }
    const auto notWritten = [&FileName] {
        ShowMessageBox(MessageText(mtxFileNotSaved, {FileName}), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       mtxFileNotSaved);
        return false;
    };
    if (FileName.empty())
        return notWritten();
    // Written beside the file and renamed onto it: a failed write leaves an earlier file whole.
    const std::string part = FileName + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::remove(part.c_str());
            return notWritten();
        }
    }
    if (std::rename(part.c_str(), FileName.c_str()) != 0) {
        std::remove(part.c_str());
        return notWritten();
    }
    return true;
}

} // namespace veltrik
