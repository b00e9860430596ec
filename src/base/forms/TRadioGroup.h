#pragma once
// A framed group of radio buttons made from a list of item texts, addressed by item index, with the index
// of the chosen one (-1: none).

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace veltrik {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& text);
    void DeleteItem(int index);
    int ItemCount() const;
    QString ItemText(int index) const;
    // Index outside 0 .. ItemCount() - 1: nothing.
    void SetItemText(int index, const QString& text);
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* FButtons;
    QVBoxLayout* FLayout;
};

} // namespace veltrik
