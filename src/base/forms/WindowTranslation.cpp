#include "base/forms/WindowTranslation.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/LanguageTable.h"
#include "base/TTaalBox.h"
#include "base/forms/QtWindowTexts.h"
#include "base/forms/TRadioGroup.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

// The language a window's texts were last put into (Dutch while unset).
constexpr char kTranslatedLanguageProperty[] = "veltrikTextLanguage";

struct TFormLanguageFile {
    std::string FileName;
    bool Loaded = false;
    std::map<std::string, std::vector<TVertaling>> Sections;
};

TFormLanguageFile& LanguageFile()
{
    static TFormLanguageFile file;
    return file;
}

const std::vector<TVertaling>* SectionOf(const std::string& Key)
{
    TFormLanguageFile& file = LanguageFile();
    const std::string name = FormLanguageFileName();
    if (!file.Loaded || file.FileName != name) {
        file = TFormLanguageFile{};
        file.FileName = name;
        file.Loaded = true;
        TLanguageFileReader f;
        if (FileExists(name) && f.Open(name)) {
            while (!f.Eof()) {
                TVertaling e = ReadLanguageEntry(f);
                if (!e.Key.empty() && !e.Name.empty())
                    file.Sections[e.Key].push_back(std::move(e));
            }
        }
    }
    const auto at = file.Sections.find(Key);
    return at == file.Sections.end() ? nullptr : &at->second;
}

bool ValidLanguage(int Language) { return Language >= 1 && Language <= 10; }

void ReplaceListItem(QObject* Control, const std::string& From, const std::string& To)
{
    const QString from = QString::fromStdString(From);
    const QString to = QString::fromStdString(To);
    if (auto* c = qobject_cast<QComboBox*>(Control)) {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i) == from)
                c->setItemText(i, to);
    } else if (auto* l = qobject_cast<QListWidget*>(Control)) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text() == from)
                l->item(i)->setText(to);
    } else if (auto* r = qobject_cast<TRadioGroup*>(Control)) {
        for (int i = 0; i < r->ItemCount(); ++i)
            if (r->ItemText(i) == from)
                r->SetItemText(i, to);
    } else if (auto* t = qobject_cast<QTableWidget*>(Control)) {
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* h = t->horizontalHeaderItem(c); h && h->text() == from)
                h->setText(to);
    }
}

// Translates each window as it first shows: a top-level window, or the window of a structure inside the
// main window's work area.
class TTranslationFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Show || !Watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(Watched);
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            TranslateWindow(w);
        return false;
    }
};

QPointer<TTranslationFilter>& Filter()
{
    static QPointer<TTranslationFilter> filter;
    return filter;
}

} // namespace

std::string FormLanguageFileName()
{
    TTaalBox box(nullptr);
    box.Folder = PreferenceFolder;
    return box.LanguageFileName();
}

void ForgetFormLanguageFile() { LanguageFile() = TFormLanguageFile{}; }

void InstallWindowTranslation()
{
    if (Filter() || !qApp)
        return;
    Filter() = new TTranslationFilter(qApp);
    qApp->installEventFilter(Filter());
}

void RemoveWindowTranslation()
{
    if (!Filter())
        return;
    qApp->removeEventFilter(Filter());
    delete Filter();
}

void TranslateWindow(QWidget* Window)
{
    if (!Window || Window->objectName().isEmpty())
        return;
    const QVariant previous = Window->property(kTranslatedLanguageProperty);
    const int from = previous.isValid() ? previous.toInt() : lngDutch;
    const int to = ValidLanguage(CurrentLanguage) ? CurrentLanguage : lngDutch;
    if (from == to)
        return;
    Window->setProperty(kTranslatedLanguageProperty, to);
    const std::vector<TVertaling>* section = SectionOf(Window->objectName().toStdString());
    if (!section)
        return;
    TQtWindowTexts texts(Window);
    std::vector<std::unique_ptr<ITranslatableComponent>> components = texts.Components();
    // A menu and the action that opens it may share a name: every component of the name is offered the text.
    std::multimap<std::string, ITranslatableComponent*> byName;
    for (auto& c : components)
        byName.emplace(c->Name(), c.get());
    const std::string windowName = texts.Name();
    for (const TVertaling& e : *section) {
        const std::string old = e.TextOrEnglish(from);
        const std::string text = e.TextOrEnglish(to);
        if (old.empty() || text.empty() || old == text)
            continue;
        if (e.Name == windowName) {
            if (e.Kind == "Caption" && texts.IsForm() && texts.Caption() == old)
                texts.SetCaption(text);
            continue;
        }
        const auto [first, last] = byName.equal_range(e.Name);
        for (auto at = first; at != last; ++at) {
            ITranslatableComponent& c = *at->second;
            if (c.Tag() < 0)
                continue;
            const TComponentClass cls = c.Class();
            if (e.Kind == "Caption" && HasCaptionText(cls) && c.Caption() == old)
                c.SetCaption(text);
            else if (e.Kind == "Hint" && HasHintText(cls) && c.Hint() == old)
                c.SetHint(text);
        }
        if (e.Kind == "Item")
            for (QObject* o : Window->findChildren<QObject*>(QString::fromStdString(e.Name)))
                if (o->property("Tag").toInt() >= 0)
                    ReplaceListItem(o, old, text);
    }
}

std::string TranslatedFormText(const std::string& Window, const std::string& Name, const std::string& Kind,
                               const std::string& Dutch)
{
    const std::vector<TVertaling>* section = SectionOf(Window);
    if (!section)
        return Dutch;
    const int to = ValidLanguage(CurrentLanguage) ? CurrentLanguage : lngDutch;
    for (const TVertaling& e : *section)
        if (e.Name == Name && e.Kind == Kind && e.Text(lngDutch) == Dutch) {
            const std::string text = e.TextOrEnglish(to);
            return text.empty() ? Dutch : text;
        }
    return Dutch;
}

} // namespace veltrik
