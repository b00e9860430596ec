// The main window's project picture, the open dialog's preview and the opening of a file by its name.
#include "mainwindow/forms/TMainform.h"

#include <QWidget>

#include <filesystem>
#include <fstream>

#include "base/MessageTexts.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "files/OpenCommands.h"
#include "files/SaveCommands.h"
#include "mainwindow/ProjectPreview.h"
#include "model/FileState.h"
#include "platform/Messages.h"
#include "platform/WmfPlayer.h"
#include "platform/WmfWriter.h"
#include "platform/forms/QtMetafile.h"
#include "views/StructurePicture.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace {

constexpr int32_t kPictureInch = 96; // logical units per inch: the screen's pixels

// View 1 drawn into a placeable metafile.
std::vector<uint8_t> StructurePictureBytes(const TStructurePictureOptions& Options)
{
    const TSize size = StructurePictureSize();
    if (size.Cx <= 0 || size.Cy <= 0)
        return {};
    TWmfWriter wmf(size.Cx, size.Cy, kPictureInch, QtTextMeasure(), QtBitmapDecoder());
    DrawStructurePicture(wmf, Options);
    return wmf.PlaceableBytes();
}

} // namespace

bool TMainform::SaveStructurePicture(const std::string& FileName)
{
    // Window 1 shows the user's zoom again afterwards, also when the drawing fails.
    struct TRedraw {
        TMainform* Form;
        ~TRedraw() { Form->RedrawWindow(1); }
    } redraw{this};
    const std::vector<uint8_t> bytes = StructurePictureBytes({});
    if (bytes.empty())
        return false;
    std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void TMainform::OpenDialog2Paint(TPreviewOpenDialog* Sender)
{
    if (!Sender || !Sender->PaintBoxCanvas())
        return;
    const std::string file = Sender->FileName().toStdString();
    // The model a preview reads never reaches the user: it is dropped, also when drawing fails.
    struct TFinish {
        bool Active = false;
        ~TFinish()
        {
            if (Active)
                FinishProjectPreview();
        }
    } finish;
    TProjectPreview preview = PrepareProjectPreview(file);
    if (preview.Kind == TProjectPreview::None)
        return;
    finish.Active = true;
    ICanvas& box = *Sender->PaintBoxCanvas();
    const int32_t bw = Sender->PaintBox()->width(), bh = Sender->PaintBox()->height();
    int32_t w = 0, h = 0;
    if (preview.Kind == TProjectPreview::Picture && WmfPictureSize(preview.PictureBytes, w, h) &&
        PlayWmf(preview.PictureBytes, box, FitPictureInBox(w, h, bw, bh)))
        return;
    // No picture, or one that cannot be played: the first structure, drawn as the picture would be.
    if (preview.Kind == TProjectPreview::Picture)
        ReadPreviewStructure(file);
    const std::vector<uint8_t> bytes = StructurePictureBytes({false, false});
    if (WmfPictureSize(bytes, w, h))
        PlayWmf(bytes, box, FitPictureInBox(w, h, bw, bh));
}

void TMainform::OpenFileByName(const std::string& FileName)
{
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) {
        ShowMessageBox(MessageText(mtxDroppedFileGone, {FileName}), "Veltrik", TMsgDlgType::mtWarning,
                       {TMsgDlgBtn::mbOK}, mtxDroppedFileGone);
        return;
    }
    try {
        if (ModelChanged) {
            bool go = false;
            AskSaveChanges(go);
            if (!go)
                return;
        }
        LoadProjectFile(FileName);
        if (std::erase(RecentFiles, FileName) > 0)
            RebuildRecentFileMenu();
        PlaceViewScrollBars();
        RedrawAllWindows();
    } catch (const std::exception& e) {
        // Which file and why, not a bare "error": the engineer can tell a moved file from a damaged one.
        ShowMessage(MessageTextOr(mtxRecentFileNotOpened, "The file %s could not be opened: %s", {FileName, e.what()}));
    }
}

} // namespace veltrik
