#include "platform/forms/QtHelpViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace veltrik {

namespace {

// Whether the page holds an anchor of that name (id="..." or name="...").
bool HasAnchor(const QString& file, const QString& topic)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString page = QString::fromUtf8(f.readAll());
    const QRegularExpression anchor(
        QStringLiteral("\\b(id|name)\\s*=\\s*\"%1\"").arg(QRegularExpression::escape(topic)));
    return anchor.match(page).hasMatch();
}

} // namespace

TQtHelpViewer::~TQtHelpViewer()
{
    delete FBrowser;
}

QTextBrowser* TQtHelpViewer::Window()
{
    if (!FBrowser) {
        FBrowser = new QTextBrowser;
        FBrowser->setObjectName(QStringLiteral("HelpWindow"));
        FBrowser->setOpenExternalLinks(true);
        FBrowser->resize(640, 560);
    }
    return FBrowser;
}

bool TQtHelpViewer::Open(const std::string& helpFile, const QString& topic)
{
    const QString file = QString::fromStdString(helpFile);
    if (!QFileInfo(file).isFile())
        return false;
    if (!topic.isEmpty() && !HasAnchor(file, topic))
        return false;
    QUrl url = QUrl::fromLocalFile(file);
    if (!topic.isEmpty())
        url.setFragment(topic);
    QTextBrowser* browser = Window();
    browser->setSource(url);
    if (!topic.isEmpty())
        browser->scrollToAnchor(topic);
    browser->setWindowTitle(browser->documentTitle());
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

bool TQtHelpViewer::ShowContents(const std::string& helpFile)
{
    return Open(helpFile, QString());
}

bool TQtHelpViewer::ShowTopic(const std::string& helpFile, const std::string& topic)
{
    return Open(helpFile, QString::fromStdString(topic));
}

} // namespace veltrik
