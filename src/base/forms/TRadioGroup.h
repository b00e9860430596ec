#pragma once
// A framed group of mutually exclusive choices with a caption, addressed by item index.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace veltrik {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    int ItemCount() const;
    QString ItemText(int index) const;
    // Index outside 0 .. ItemCount() - 1: nothing.
    void SetItemText(int index, const QString& text);
    // -1 while nothing is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* FButtons;
    QVBoxLayout* FLayout;
};

} // namespace veltrik
