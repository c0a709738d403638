// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "core/stamps.h"
#include "platform/failure.h"
#include "platform/label.h"
#include "platform/line_breaks.h"
#include "shell/frm_main.h"
#include "shell/main_window_texts.h"

#include <QAction>
#include <QMenu>

namespace {

using MainWindowTexts::ElementText;

// Finds the element by object name and lets its class choose where the text goes; the row's kind
// is not read. QMenu has to be tested before QWidget, which it derives from, or a menu would get a
// tooltip in place of its title. A name that matches nothing gives null, fails all three casts and
// ends in the throw.
void show(FrmMain& f, const ElementText& entry, bool greek) {
    QObject* element = f.findChild<QObject*>(QLatin1String(entry.element));
    const QString& text = entry.in(greek);
    if (auto* menu = qobject_cast<QMenu*>(element))
        menu->setTitle(text);
    else if (auto* item = qobject_cast<QAction*>(element))
        item->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(element))
        widget->setToolTip(text);
    else
        throw Failure(ErrorNumber::Internal,
                      QStringLiteral("No element ") + QLatin1String(entry.element));
}

void showTexts(Parlavox& p) {
    FrmMain& f = p.frmMain();
    show(f, MainWindowTexts::text("picCopyright"), p.IsGreek);
    for (const ElementText& entry : MainWindowTexts::texts()) {
        if (qstrcmp(entry.element, "picCopyright") != 0)
            show(f, entry, p.IsGreek);
    }
}

} // namespace

void ApplyLanguage(Parlavox& p) {
    RunHandler(p, "219", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        const int language = p.IsGreek ? 1 : 0;
        // setChecked emits toggled but not triggered, so marking the items here does not run the
        // language handlers again.
        f.mnuToolsLanguageGreek->setChecked(p.IsGreek);
        f.mnuToolsLanguageEnglish->setChecked(!p.IsGreek);
        p.ProgramTitle = QStringLiteral("Parlavox");
        p.HelpFile = p.IsGreek ? p.GreekHelpFile : p.EnglishHelpFile;
        p.dialogTranslation().use(p.IsGreek);
        p.AuthorName = MainWindowTexts::authorName(p.IsGreek);
        showTexts(p);
        f.setWindowTitle(p.ProgramTitle);
        // Needs the AuthorName set above, since it forms the label's second line.
        f.lblCopyright->setText(MainWindowTexts::copyrightNotice() + DateStamp() +
                                LineBreaks::CrLf + p.AuthorName);
        // Stored last: a throw from showTexts skips this line and leaves the stored language as it
        // was.
        Settings::write(p, Settings::Language, QString::number(language));
    });
}
