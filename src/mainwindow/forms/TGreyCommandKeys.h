#pragma once
// The key of a grey menu command says why the command is grey, as a click on a grey button does: the
// toolkit passes the key of a disabled item by in silence, and the user who pressed F3 would not know
// whether the key was heard. Before any key is looked up among the shortcuts the window's command states
// are brought in line with the model, so that a key never meets a state the model has left.

#include <QObject>

#include <functional>

class QWidget;

namespace veltrik {

class TGreyCommandKeys : public QObject {
public:
    // Watches the keys of the whole program that go to Window; Refresh brings the command states in
    // line with the model. Lives as long as Window.
    TGreyCommandKeys(QWidget* Window, std::function<void()> Refresh);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool ForWindow(QObject* Watched) const;

    QWidget* FWindow;
    std::function<void()> FRefresh;
};

} // namespace veltrik
