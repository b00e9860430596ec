#pragma once
// The result dialog of one bar for the American codes, on the shared result dialog. The codes differ only in
// the points of one table row (TAmericanFormKind): caption, help context, note writer, the captions of four
// buttons, whether torsion is checked, and which check class the dialog takes (an exact-class cast, so
// that a code derived from another opens only its own dialog) with how its governing results are cleared.
//
// The stability page has four lengths: buckling about y and z and the lateral restraint spacings for
// positive and negative moments. A bar whose slenderness or web limit is exceeded (a governing stability
// ratio of exactly 10) is not re-checked from here: the engineer is asked whether the results shall be
// discarded for a new design run instead; they are discarded once the dialog has closed.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

struct TAmericanFormKind {
    const char* ObjectName;
    const char* Caption;
    int HelpContext;
    uint8_t Code; // the check code, whose note writer draws the details
    // Captions of DB (bending with axial force), TKS (torsional-flexural), KS (lateral-torsional) and KDBN
    // (buckling with bending).
    const char* DBCaption;
    const char* TKSCaption;
    const char* KSCaption;
    const char* KDBNCaption;
    // The torsion buttons Torsion (section) and TS (torsional stability).
    bool Torsion;
    // The object as this code's check class, or nullptr.
    TCheckNorm* (*Cast)(TCheckNorm* Check);
    // Clears the governing results before a re-check with edited lengths.
    void (*ResetGoverning)(TCheckNorm& Check);
};

// ANSI/AISC 360-10, NSR-10 (the American dialog captioned "NSR-10") and AISC-LRFD (1993).
extern const TAmericanFormKind AISCFormKind;
extern const TAmericanFormKind NSR10FormKind;
extern const TAmericanFormKind AMSFormKind;

class TAmericanForm : public TCheckResultForm {
    Q_OBJECT
public:
    TAmericanForm(const TAmericanFormKind& Kind, QWidget* parent);

    TCheckNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;
    const TAmericanFormKind& Kind() const { return FKind; }

    // Cleared for good once a governing stability ratio of buckling about y or z, buckling with bending or
    // lateral-torsional buckling reads exactly 10.
    bool RecheckAllowed = true;
    // The engineer chose to discard the results for a new design run; the opener discards them after the
    // dialog has closed (they hold the check object shown here).
    bool DiscardResults = false;

    // The ratio labels and RecheckAllowed.
    void ShowResults();

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    void ResetResults(TCheckNorm& Check) override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
    TRecheckAnswer MayRecheck() override;

private:
    const TAmericanFormKind& FKind;
};

class TAISCForm : public TAmericanForm {
    Q_OBJECT
public:
    explicit TAISCForm(QWidget* parent = nullptr) : TAmericanForm(AISCFormKind, parent) {}
};

class TNSR10Form : public TAmericanForm {
    Q_OBJECT
public:
    explicit TNSR10Form(QWidget* parent = nullptr) : TAmericanForm(NSR10FormKind, parent) {}
};

class TAMSForm : public TAmericanForm {
    Q_OBJECT
public:
    explicit TAMSForm(QWidget* parent = nullptr) : TAmericanForm(AMSFormKind, parent) {}
};

// Shows Form for Check (Kind 1 the section page, 2 the stability page) modally, and discards the design
// results afterwards when the engineer chose so.
void ShowAmericanResultDialog(TAmericanForm& Form, TCheckNorm& Check, int Kind);

// Installs the dialogs as the American check objects' result dialogs.
void InstallAmericanResultDialogs();

} // namespace veltrik
