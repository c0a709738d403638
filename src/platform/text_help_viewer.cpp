#include "text_help_viewer.h"

#include "help_file.h"

#include <QCursor>
#include <QMessageBox>
#include <QTextBrowser>
#include <QToolTip>

TextHelpViewer::TextHelpViewer(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

void TextHelpViewer::showContents(const QString& helpFile) {
    const std::optional<HelpFile> file = HelpFile::load(helpFile);
    if (!file) {
        QMessageBox::information(parent_(), QStringLiteral("Help"),
                                 QStringLiteral("Cannot open the help file %1.").arg(helpFile));
        return;
    }
    auto* browser = new QTextBrowser;
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle(file->title());
    browser->setPlainText(file->contents());
    browser->resize(600, 500);
    browser->show();
}

void TextHelpViewer::showTopic(const QString& helpFile, int topic) {
    const std::optional<HelpFile> file = HelpFile::load(helpFile);
    const QString text = file ? file->topic(topic).value_or(QString())
                              : QStringLiteral("Cannot open the help file %1.").arg(helpFile);
    QToolTip::showText(QCursor::pos(), text, parent_());
}
