#pragma once
// The numeric inputs of the assistants' wizards: TZahlEdit reads and writes its text as an integer or a
// real with fixed decimals (the locale's separator); TMySpinEdit adds an up/down button pair that steps
// the value within optional limits (123456 in a limit: not set) and clamps a typed value when it is left.

#include <QLineEdit>

namespace veltrik {

class TMySpinButton;

class TZahlEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZahlEdit(QWidget* parent = nullptr);

    int32_t ZLaenge = 0;
    int32_t ZNachkomma = 0;

    int32_t ZahlInt() const;
    void SetZahlInt(int32_t Value);
    float ZahlReal() const;
    void SetZahlReal(float Value);
    void SetZNullAnzeigen(bool Show);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetZero();
    bool FNullAnzeigen = false;
};

enum class TValueType { tInteger, tReal };

class TMySpinEdit : public TZahlEdit {
    Q_OBJECT
public:
    static constexpr float kNoLimit = 123456;

    explicit TMySpinEdit(QWidget* parent = nullptr);

    TValueType ValueType = TValueType::tReal;
    int32_t IncrementInt = 1;
    float IncrementReal = 1.0f;
    float MinValue = 0;
    float MaxValue = 0;
    bool EditorEnabled = true;

    virtual bool AcceptsChar(QChar C) const;
    virtual void StepUp();
    virtual void StepDown();
    // Brings a typed value within the limits (what leaving the input does).
    void Clamp();
    TMySpinButton* Button() const { return FButton; }

signals:
    // Leaving the input brought the typed value up to the least value (Below) or down to the largest.
    void LimitApplied(bool Below);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HasMax() const { return MaxValue != kNoLimit; }
    bool HasMin() const { return MinValue != kNoLimit; }
    // One step up (1) or down (-1).
    void Step(int Direction);
    TMySpinButton* FButton;
};

} // namespace veltrik
