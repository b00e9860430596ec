#pragma once
// A framed group of radio buttons made from a list of item texts, with the index of the chosen one
// (-1: none).

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace veltrik {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& text);
    void DeleteItem(int index);
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* FButtons;
    QVBoxLayout* FLayout;
};

} // namespace veltrik
