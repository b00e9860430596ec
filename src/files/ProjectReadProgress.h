#pragma once
// The progress window shown while a project is read: which structure of how many is being read, and the
// progress of the design runs started while reading. The logic lives here; the window form derives from
// it and shows the values on every repaint. Without forms (tests, headless runs) the plain object stands
// in, so the reader never depends on a window system.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace veltrik {

class TProjectReadProgress {
public:
    TProjectReadProgress();
    virtual ~TProjectReadProgress() = default;
    TProjectReadProgress(const TProjectReadProgress&) = delete;
    TProjectReadProgress& operator=(const TProjectReadProgress&) = delete;

    // Caption text 660; first bar 0 of Count; label text 661 with 0 and Count.
    void Start(int32_t Count);
    // First bar at Index - 1; label text 661 with Index and the bar's maximum.
    void Step(int32_t Index);
    // Second bar at Value unless Value is -1; the text is not shown.
    void SetSubProgress(int32_t Value, const std::string& Text);
    // Lets the program's pending events through between two steps of a read after which the model is
    // whole, when this window keeps the user's input from the rest of the program meanwhile; otherwise
    // nothing happens.
    void PassEvents();

    std::string Caption = "Inlezen bestand";
    std::string Label = "Inlezen structuur %s van %s";
    int32_t Bar1Max = 100;
    int32_t Bar1Position = 0;
    int32_t Bar2Max = 100;
    int32_t Bar2Position = 0;
    int32_t Repaints = 0;

protected:
    // Shows the values; the form updates its widgets and paints at once.
    virtual void Repaint() {}
    // Whether the window, while it is shown, keeps the user's input from the other windows.
    virtual bool BlocksInput() const { return false; }

private:
    void SetLabel(int32_t Index, int32_t Count);
    void Paint();
};

// Whether a project is being read. Events may pass between the steps of a read: a command that reaches
// the model or the project's windows then does nothing, as the read would find its work undone.
bool ProjectReadInProgress();

// Marks a read for the life of the object; reads may nest.
class TProjectReadScope {
public:
    TProjectReadScope();
    ~TProjectReadScope();
    TProjectReadScope(const TProjectReadScope&) = delete;
    TProjectReadScope& operator=(const TProjectReadScope&) = delete;
};

// Text 661 with its placeholders ("%s", "%d") replaced by the two numbers in order.
std::string FormatStructureCount(const std::string& Pattern, int32_t Index, int32_t Count);

// Makes the window: shown modeless for as long as the object lives. The forms install a factory that makes
// the window form; the default makes the plain object.
using TProjectReadProgressFactory = std::function<std::unique_ptr<TProjectReadProgress>()>;
void SetProjectReadProgressFactory(TProjectReadProgressFactory Factory); // empty restores the default
std::unique_ptr<TProjectReadProgress> CreateProjectReadProgress();

} // namespace veltrik
