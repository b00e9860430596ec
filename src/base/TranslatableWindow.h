#pragma once
// What the translation component needs of a window: its name and caption, and the components it owns with
// their captions, hints and item lists. The Qt forms adapt their widgets to it (base/forms/QtWindowTexts.h);
// tests use plain objects.

#include <memory>
#include <string>
#include <vector>

namespace veltrik {

// The kinds of control whose texts the language files hold.
enum class TComponentClass {
    Label,
    GroupBox,
    RadioGroup,
    StaticText,
    TabSheet,
    MenuItem,
    Button,
    SpeedButton,
    ToolButton,
    RadioButton,
    CheckBox,
    ComboBox,
    ListBox,
    Other
};

class ITranslatableComponent {
public:
    virtual ~ITranslatableComponent() = default;
    virtual std::string Name() const = 0;
    virtual TComponentClass Class() const = 0;
    // Controls whose text the program sets at run time carry -1.
    virtual int Tag() const = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& text) = 0;
    virtual std::string Hint() const = 0;
    virtual void SetHint(const std::string& text) = 0;
    virtual std::vector<std::string> Items() const = 0;
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;
    virtual void DeleteItem(int index) = 0;
    virtual void AppendItem(const std::string& text) = 0;
};

class ITranslatableWindow {
public:
    virtual ~ITranslatableWindow() = default;
    virtual std::string Name() const = 0;
    // A form has a caption of its own; a frame has none.
    virtual bool IsForm() const = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& text) = 0;
    // The components the window owns, at any depth, in the order they were created.
    virtual std::vector<std::unique_ptr<ITranslatableComponent>> Components() = 0;
    // The hourglass while a long translation runs.
    virtual void SetBusy(bool busy) {}
};

bool HasCaptionText(TComponentClass c);
bool HasHintText(TComponentClass c);
bool HasItemList(TComponentClass c);

} // namespace veltrik
