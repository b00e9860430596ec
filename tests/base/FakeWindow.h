#pragma once
// A window of plain objects for the translation component's tests.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/TranslatableWindow.h"

namespace veltrik::test {

struct TFakeControl {
    std::string Name;
    TComponentClass Class = TComponentClass::Label;
    int Tag = 0;
    std::string Caption, Hint;
    std::vector<std::string> Items;
    int ItemIndex = -1;
};

class TFakeComponent : public ITranslatableComponent {
public:
    explicit TFakeComponent(TFakeControl& c) : C(c) {}
    std::string Name() const override { return C.Name; }
    TComponentClass Class() const override { return C.Class; }
    int Tag() const override { return C.Tag; }
    std::string Caption() const override { return C.Caption; }
    void SetCaption(const std::string& t) override { C.Caption = t; }
    std::string Hint() const override { return C.Hint; }
    void SetHint(const std::string& t) override { C.Hint = t; }
    std::vector<std::string> Items() const override { return C.Items; }
    int ItemIndex() const override { return C.ItemIndex; }
    void SetItemIndex(int i) override { C.ItemIndex = i; }
    void DeleteItem(int i) override { C.Items.erase(C.Items.begin() + i); }
    void AppendItem(const std::string& t) override { C.Items.push_back(t); }

private:
    TFakeControl& C;
};

class TFakeWindow : public ITranslatableWindow {
public:
    std::string WindowName = "DlgTest";
    bool Form = true;
    std::string WindowCaption;
    std::vector<TFakeControl> Controls;

    std::string Name() const override { return WindowName; }
    bool IsForm() const override { return Form; }
    std::string Caption() const override { return WindowCaption; }
    void SetCaption(const std::string& t) override { WindowCaption = t; }
    std::vector<std::unique_ptr<ITranslatableComponent>> Components() override
    {
        std::vector<std::unique_ptr<ITranslatableComponent>> list;
        for (auto& c : Controls)
            list.push_back(std::make_unique<TFakeComponent>(c));
        return list;
    }
    TFakeControl& Control(const std::string& name)
    {
        return *std::find_if(Controls.begin(), Controls.end(), [&](const auto& c) { return c.Name == name; });
    }
};

// The test dialog of the fixture language file, with its Dutch layout texts.
inline void FillTestDialog(TFakeWindow& w)
{
    w.WindowCaption = "Testvenster";
    w.Controls = {
        {"Label1", TComponentClass::Label, 0, "Lengte", "Lengte van de staaf", {}, -1},
        {"CheckBox1", TComponentClass::CheckBox, 0, "Alleen knopen", "", {}, -1},
        {"ComboBox1", TComponentClass::ComboBox, 0, "", "", {"Staal", "Hout", "Beton"}, 1},
        {"Button1", TComponentClass::Button, 0, "&Annuleer", "", {}, -1},
        {"RadioGroup1", TComponentClass::RadioGroup, 0, "Zijde", "", {"Links", "Rechts"}, 0},
        {"TabSheet1", TComponentClass::TabSheet, 0, "Algemeen", "", {}, -1},
        {"MenuItem1", TComponentClass::MenuItem, 0, "&Bestand", "", {}, -1},
    };
}

} // namespace veltrik::test
