#include "platform/forms/QtToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace veltrik {

namespace {

// The language menu's numbering: Dutch, French, German, English, Spanish, Polish.
const char* LocaleName(int Language)
{
    static const char* const kNames[] = {"nl", "fr", "de", "en", "es", "pl"};
    return Language >= 1 && Language <= 6 ? kNames[Language - 1] : "en";
}

std::unique_ptr<QTranslator>& InstalledTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallToolkitTranslation(int Language)
{
    std::unique_ptr<QTranslator>& installed = InstalledTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString name = QString::fromLatin1(LocaleName(Language));
    if (name == QLatin1String("en"))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace veltrik
