#pragma once
// "Knik- en Kiplengtes": the buckling lengths in and out of the plane and the lateral-torsional lengths
// for positive and negative moments of the selected bars or of one bar, each as an absolute length, a
// percentage of the system length or a percentage of the member-group length. An edit drawn in the
// inactive colour holds a value the selected bars do not share; it is left alone unless the user changes
// it or clicks its radio button.

#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace veltrik {

class TDlgKnikKip : public QDialog {
    Q_OBJECT
public:
    explicit TDlgKnikKip(QWidget* parent = nullptr);

    // Work on this bar only instead of the selected bars.
    void SetTargetBar(int32_t Bar) { FTargetBar = Bar; }
    void LoadFromBars();
    // Writes the lengths into the bars (after an undo snapshot); a mixed edit leaves that length alone, and
    // so does a length whose choice and edit stand as loaded (the edit shows the bars' value rounded: read
    // back, it would replace a computed length by its rounded text). False when no length was written.
    bool ApplyToBars();
    // The four lengths in the stored encoding and bits 1..4 of OptionMask.
    void ReadValues(double& Ly, double& Lz, int32_t& OptionMask, double& LltPositive, double& LltNegative) const;
    // The edit shows a value the bars do not share.
    bool IsMixed(int Length, int Way) const { return FMixed[static_cast<size_t>(Length)][static_cast<size_t>(Way)]; }

    // Per length (0 y, 1 z, 2 M > 0, 3 M < 0) and way (0 absolute, 1 % system, 2 % group).
    std::array<std::array<QRadioButton*, 3>, 4> Radio{};
    std::array<std::array<QLineEdit*, 3>, 4> Edit{};
    std::array<std::array<QLabel*, 3>, 4> UnitLabel{};
    QLabel* Label5;
    QLabel* Label6;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SetMixed(int Length, int Way, bool Mixed);
    void ApplyEnabling();
    int CheckedWay(int Length) const;

    int32_t FTargetBar = -1;
    bool FLoading = false;
    std::array<std::array<bool, 3>, 4> FMixed{};
    // What LoadFromBars showed: each length's checked way and its edits' texts.
    std::array<int, 4> FLoadedWay{};
    // A radio of the length was clicked since loading.
    std::array<bool, 4> FClicked{};
    std::array<std::array<QString, 3>, 4> FLoadedText{};
};

} // namespace veltrik
