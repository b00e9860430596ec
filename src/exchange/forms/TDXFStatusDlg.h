#pragma once
// The small window shown while a DXF drawing is read: a picture, the text "Veltrik is bezig met het inlezen
// van DXF-bestand. Eventjes geduld, a.u.b." and the progress 0..100. A tool window centred on the screen,
// without a cancel button: the import runs to its end.

#include <string>

#include "base/forms/TProgressForm.h"
#include "exchange/DxfImport.h"

namespace veltrik {

class TDXFStatusDlg : public TProgressForm, public IDxfStatus {
    Q_OBJECT
public:
    explicit TDXFStatusDlg(QWidget* parent = nullptr);

    // The program's name in Text becomes the edition's.
    void SetText(const std::string& Text) override;
    void SetProgress(int32_t Position) override;
};

} // namespace veltrik
