#include "report/forms/TKoptekstDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/LanguageTable.h"

namespace veltrik {

namespace {

const std::string kSeparator = "&[->]";
// The window's caption by what it edits: the page header or the page footer.
constexpr int kHeaderCaption = 231;
constexpr int kFooterCaption = 232;

std::vector<std::string> MemoLines(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    if (text.isEmpty())
        return lines;
    for (const QString& l : text.split('\n'))
        lines.push_back(l.toStdString());
    return lines;
}

} // namespace

std::array<std::vector<std::string>, 3> SplitHeaderFooterLines(const std::vector<std::string>& Lines)
{
    std::array<std::vector<std::string>, 3> memos;
    for (const std::string& line : Lines) {
        std::string parts[3];
        const size_t first = line.find(kSeparator);
        if (first == std::string::npos) {
            parts[0] = line;
        } else {
            parts[0] = line.substr(0, first);
            const std::string rest = line.substr(first + kSeparator.size());
            const size_t second = rest.find(kSeparator);
            parts[1] = rest.substr(0, second);
            if (second != std::string::npos)
                parts[2] = rest.substr(second + kSeparator.size());
        }
        for (int i = 0; i < 3; ++i)
            memos[static_cast<size_t>(i)].push_back(parts[i]);
    }
    for (auto& memo : memos)
        while (!memo.empty() && memo.back().empty())
            memo.pop_back();
    return memos;
}

std::vector<std::string> JoinHeaderFooterLines(const std::array<std::vector<std::string>, 3>& Memos)
{
    size_t n = 0;
    for (const auto& m : Memos)
        n = std::max(n, m.size());
    std::vector<std::string> lines;
    for (size_t i = 0; i < n; ++i) {
        const auto part = [&](int k) {
            const auto& m = Memos[static_cast<size_t>(k)];
            return i < m.size() ? m[i] : std::string();
        };
        lines.push_back(part(0) + kSeparator + part(1) + kSeparator + part(2));
    }
    return lines;
}

std::string PageNumberCode(const std::string& StartText)
{
    int64_t n = 0;
    const QString t = QString::fromStdString(StartText).trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (ok && v >= 0 && v <= 9999)
        n = v;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(n));
    return std::string("&[Page") + digits + "]";
}

TKoptekstDlg::TKoptekstDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("KoptekstDlg");
    const char* const titles[3] = {"Links", "Midden", "Rechts"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf8(titles[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setMinimumSize(180, 120);
        FMemos[static_cast<size_t>(i)] = memo;
        grid->addWidget(label, 0, i);
        grid->addWidget(memo, 1, i);
    }
    auto* date = new QToolButton(this);
    date->setObjectName("SpeedButton1");
    date->setText(QStringLiteral("Datum"));
    auto* page = new QToolButton(this);
    page->setObjectName("SpeedButton2");
    page->setText(QStringLiteral("Paginanummer"));
    auto* fromLabel = new QLabel(QStringLiteral("Vanaf"), this);
    fromLabel->setObjectName("Label4");
    FStart = new QLineEdit(QStringLiteral("1"), this);
    FStart->setObjectName("Edit1");
    FStart->setMaximumWidth(60);
    auto* file = new QToolButton(this);
    file->setObjectName("SpeedButton3");
    file->setText(QStringLiteral("Bestandsnaam"));
    FWithoutPath = new QCheckBox(QStringLiteral("zonder pad"), this);
    FWithoutPath->setObjectName("CheckBox1");
    for (QToolButton* b : {date, page, file})
        b->setFocusPolicy(Qt::NoFocus);
    connect(date, &QToolButton::clicked, this, [this] { InsertCode("&[Date]"); });
    connect(page, &QToolButton::clicked, this, [this] { InsertCode(PageNumberCode(FStart->text().toStdString())); });
    connect(file, &QToolButton::clicked, this,
            [this] { InsertCode(FWithoutPath->isChecked() ? "&[FileN]" : "&[File]"); });
    auto* codes = new QHBoxLayout;
    codes->addWidget(date);
    codes->addSpacing(12);
    codes->addWidget(page);
    codes->addWidget(fromLabel);
    codes->addWidget(FStart);
    codes->addSpacing(12);
    codes->addWidget(file);
    codes->addWidget(FWithoutPath);
    codes->addStretch();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("Button17");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    cancel->setObjectName("Button1");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addLayout(codes);
    main->addLayout(grid, 1);
    main->addLayout(buttons);
    SetCaptionByMode();
}

void TKoptekstDlg::SetCaptionByMode()
{
    // Set again after each translation of the window (it shows in the chosen language); the design texts
    // only stand where the language table has none.
    std::string caption = GetLanguageText(0, FMode == 2 ? kFooterCaption : kHeaderCaption, CurrentLanguage);
    if (caption.empty())
        caption = FMode == 2 ? "Voettekst" : "Koptekst";
    setWindowTitle(QString::fromStdString(caption));
}

void TKoptekstDlg::LoadLines(int Mode, const std::vector<std::string>& Lines)
{
    FMode = Mode == 2 ? 2 : 1;
    SetCaptionByMode();
    const auto memos = SplitHeaderFooterLines(Lines);
    for (size_t i = 0; i < 3; ++i) {
        QStringList lines;
        for (const std::string& l : memos[i])
            lines << QString::fromStdString(l);
        FMemos[i]->setPlainText(lines.join('\n'));
    }
}

std::vector<std::string> TKoptekstDlg::SaveLines() const
{
    std::array<std::vector<std::string>, 3> memos;
    for (size_t i = 0; i < 3; ++i)
        memos[i] = MemoLines(FMemos[i]);
    return JoinHeaderFooterLines(memos);
}

void TKoptekstDlg::InsertCode(const std::string& Code)
{
    QPlainTextEdit* memo = nullptr;
    for (QPlainTextEdit* m : FMemos)
        if (m->hasFocus())
            memo = m;
    if (!memo)
        return;
    QTextCursor c = memo->textCursor();
    c.setPosition(c.selectionStart()); // selected text is not replaced
    c.insertText(QString::fromStdString(Code));
    memo->setTextCursor(c);
}

void TKoptekstDlg::showEvent(QShowEvent* event)
{
    SetCaptionByMode();
    QDialog::showEvent(event);
}

} // namespace veltrik
