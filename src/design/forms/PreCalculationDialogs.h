#pragma once
// The dialogs of the checks that precede every analysis: a bar too short (5008), two nodes too close
// (5007), too few supports (5006, or with the reinforcement texts a section too small for its cover) and
// too many independently acting loads (147).

#include <cstdint>

#include "base/forms/TMyDialog.h"

class QPushButton;

namespace veltrik {

// 5008 and 5007: a sentence naming the bar or the two nodes and the length tested, an edit of that
// length, "Ja" (modal result Yes: repair with the edited length) and "Neen" (OK, the default).
class TRepairQuestionDialog : public TMyDialog {
    Q_OBJECT
public:
    // Dialog 5008 for Bar, or 5007 for the nodes A and B; Length in m. OfferRepair false hides "Ja".
    static TRepairQuestionDialog* ShortBar(int32_t Bar, double Length, bool OfferRepair, QWidget* parent = nullptr);
    static TRepairQuestionDialog* CloseNodes(int32_t A, int32_t B, double Length, bool OfferRepair,
                                             QWidget* parent = nullptr);
    // The length the edit holds, in m (whatever button closed the dialog).
    double EditedLength() const;
    QPushButton* YesButton() const { return FYes; }

private:
    TRepairQuestionDialog(int Group, int SentenceItem, int StaticItem, int EditItem, int MainText, QWidget* parent);
    void Fill(double Length, bool OfferRepair);

    int FGroup, FSentenceItem, FStaticItem, FEditItem, FMainText;
    QPushButton* FYes = nullptr;
};

// 5006 (or its reinforcement texts, group 5011) and 147: a message with an OK button.
class TCheckMessageDialog : public TMyDialog {
    Q_OBJECT
public:
    // Group 5006, 5011 or 147.
    explicit TCheckMessageDialog(int Group, QWidget* parent = nullptr);
};

// Installs the four dialogs where the checks call them.
void InstallPreCalculationDialogs();

} // namespace veltrik
