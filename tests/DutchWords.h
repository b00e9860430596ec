#pragma once
// Dutch left on a window in English mode. The shipped language tables give every text in Dutch and in
// English; a word that only their Dutch texts use ("Buiging", "Annuleer", "rekenhart") is Dutch, and a
// window made in English that shows one shows a text no translation reached: a layout text without its
// line in the language file, or a text the program put together in Dutch after the window was translated.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/forms/WindowTranslation.h"

namespace veltrik::test {

// The words of Text of at least three letters, lower-cased.
inline std::vector<std::string> WordsOf(const QString& Text)
{
    std::vector<std::string> words;
    QString word;
    const auto flush = [&] {
        if (word.size() >= 3)
            words.push_back(word.toLower().toStdString());
        word.clear();
    };
    for (const QChar c : Text) {
        if (c.isLetter())
            word += c;
        else
            flush();
    }
    flush();
    return words;
}

// The words that the Dutch texts of the shipped form language files and numbered text table use and
// none of their English texts does, nor, for a window in another language (French), that language's texts.
// (The assistants' file is left out: its first text is German.)
inline const std::set<std::string>& DutchOnlyWords(int Language = lngEnglish)
{
    static std::map<int, std::set<std::string>> byLanguage;
    if (const auto at = byLanguage.find(Language); at != byLanguage.end())
        return at->second;
    std::set<std::string>& words = byLanguage[Language];
    words = [Language] {
        std::set<std::string> dutch, shown; // shown: the words of the texts in English and in Language
        const auto add = [](std::set<std::string>& to, const std::string& text) {
            for (std::string& w : WordsOf(QString::fromStdString(text)))
                to.insert(std::move(w));
        };
        for (const char* file : {"/lang/TaalStr.Txt", "/lang/TaalStrDLL.Txt"}) {
            TLanguageFileReader f;
            EXPECT_TRUE(f.Open(std::string(VELTRIK_DATA) + file)) << file;
            while (f.IsOpen() && !f.Eof()) {
                const TVertaling e = ReadLanguageEntry(f);
                add(dutch, e.Text(lngDutch));
                add(shown, e.Text(lngEnglish));
                add(shown, e.Text(Language));
            }
        }
        std::ifstream table(std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt", std::ios::binary);
        EXPECT_TRUE(table.good());
        for (std::string line; std::getline(table, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            add(dutch, GetTabField(line, 3));
            add(shown, GetTabField(line, 6));
            add(shown, GetTabField(line, Language + 2)); // the columns behind group and number
        }
        std::set<std::string> only;
        for (const std::string& w : dutch)
            if (!shown.count(w))
                only.insert(w);
        return only;
    }();
    return words;
}

// What Window shows as text, hidden controls included (a hidden one may show later): its caption, and
// the captions, titles, tips, list items, tab texts and column titles of its controls. Edit fields and
// table cells hold the engineer's data and are left out.
inline std::vector<QString> ShownTexts(QWidget* Window)
{
    std::vector<QString> texts{Window->windowTitle()};
    for (QWidget* w : Window->findChildren<QWidget*>()) {
        texts.push_back(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.push_back(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.push_back(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.push_back(g->title());
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts.push_back(t->tabText(i));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts.push_back(c->itemText(i));
        else if (auto* lw = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < lw->count(); ++i)
                texts.push_back(lw->item(i)->text());
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < table->columnCount(); ++c)
                if (QTableWidgetItem* h = table->horizontalHeaderItem(c))
                    texts.push_back(h->text());
    }
    return texts;
}

// The texts of Window, made in Language, that hold a Dutch word, each as "text" [word].
inline std::vector<std::string> DutchTextsOf(QWidget* Window, int Language = lngEnglish)
{
    std::vector<std::string> found;
    for (const QString& text : ShownTexts(Window))
        for (const std::string& w : WordsOf(text))
            if (DutchOnlyWords(Language).count(w)) {
                found.push_back("\"" + text.toStdString() + "\" [" + w + "]");
                break;
            }
    return found;
}

// Windows translate themselves as they first show, as at the program's start, for the life of the object.
class TTranslatedWindows {
public:
    TTranslatedWindows()
    {
        ForgetFormLanguageFile();
        InstallWindowTranslation();
    }
    ~TTranslatedWindows() { RemoveWindowTranslation(); }
    TTranslatedWindows(const TTranslatedWindows&) = delete;
    TTranslatedWindows& operator=(const TTranslatedWindows&) = delete;
};

} // namespace veltrik::test
