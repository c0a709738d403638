#include "macro_actions.h"

#include "core/interpreter.h"
#include "core/parlavox.h"
#include "files/file_messages.h"
#include "files/folder_actions.h"
#include "files/folders.h"
#include "macros/macro_files.h"
#include "macros/macro_names.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

#include <optional>

namespace {

const QString crlf = QStringLiteral("\r\n");
constexpr int Enter = 13;

QString saveMacroTitle(bool greek) {
    return greek ? QStringLiteral("Αποθήκευση μακροεντολής") : QStringLiteral("Save macro");
}

QString macroNameTitle(bool greek) {
    return greek ? QStringLiteral("Όνομα μακροεντολής") : QStringLiteral("Macro name");
}

QString namePrompt(bool greek) {
    const QString request =
        greek ? QStringLiteral("Πληκτρολογήστε το όνομα με το οποίο θέλετε να αποθηκευθεί "
                               "αυτή η μακροεντολή.")
              : QStringLiteral("Type the name under which this macro will be saved.");
    return request + crlf + crlf + ForbiddenCharactersLine(greek);
}

QString noNameQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Δεν πληκτρολογήσατε το όνομα με το οποίο θέλετε "
                              "να αποθηκευθεί αυτή η μακροεντολή.") +
               crlf + crlf +
               QStringLiteral("Θέλετε πράγματι να ακυρώσετε την αποθήκευση αυτής "
                              "της μακροεντολής;");
    }
    return QStringLiteral("You didn't type the name under which this macro will "
                          "be saved.") +
           crlf + crlf + QStringLiteral("Are you sure you don't want to save this macro?");
}

QString replaceQuestion(bool greek, const QString& name) {
    if (greek) {
        return QStringLiteral("Υπάρχει ήδη μακροεντολή με το όνομα «") + name +
               QStringLiteral("».") + crlf + crlf +
               QStringLiteral("Μήπως θέλετε να την αντικαταστήσετε;");
    }
    return QStringLiteral("A macro named '") + name + QStringLiteral("', already exists.") + crlf +
           crlf + QStringLiteral("Would you like to replace it?");
}

QString noMacroQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Δεν υπάρχει μακροεντολή προς αποθήκευση.") + crlf + crlf +
               QStringLiteral("Μήπως θέλετε να επεξεργασθείτε τις μακροεντολές σας;");
    }
    return QStringLiteral("There is no macro to save.") + crlf + crlf +
           QStringLiteral("Would you like to edit your macros?");
}

Prompt::Answer show(Parlavox& p, const QString& text, const QString& title, Prompt::Buttons buttons,
                    Prompt::Icon icon, Prompt::Answer defaultButton) {
    return p.prompter().messageBox(text, title, buttons, icon, defaultButton);
}

// Asks for the name until the person gives a usable one; nothing when the person gives up.
std::optional<QString> askName(Parlavox& p) {
    const bool greek = p.IsGreek;
    QString name;
    for (;;) {
        name = p.prompter().inputBox(namePrompt(greek), macroNameTitle(greek), name);
        if (name.isEmpty()) {
            if (show(p, noNameQuestion(greek), saveMacroTitle(greek), Prompt::Buttons::YesNo,
                     Prompt::Icon::Question, Prompt::Answer::Yes) == Prompt::Answer::Yes)
                return std::nullopt;
            continue;
        }
        if (!IsValidName(name)) {
            show(p,
                 greek ? QStringLiteral("Το όνομα που πληκτρολογήσατε είναι λανθασμένο.")
                       : QStringLiteral("The name you typed is incorrect."),
                 macroNameTitle(greek), Prompt::Buttons::Ok, Prompt::Icon::Critical,
                 Prompt::Answer::Ok);
            continue;
        }
        if (!IsMacroFile(p, MacroPath(p, name)))
            return name;
        if (show(p, replaceQuestion(greek, name), macroNameTitle(greek), Prompt::Buttons::YesNo,
                 Prompt::Icon::Critical, Prompt::Answer::No) == Prompt::Answer::Yes)
            return name;
    }
}

void saveMacro(Parlavox& p) {
    const bool greek = p.IsGreek;
    RichTextBox& commands = *p.frmMain().rtbCommands;
    if (!EnsureMacrosFolder(p)) {
        show(p,
             greek ? QStringLiteral("Η τρέχουσα μακροεντολή είναι αδύνατον να αποθηκευθεί.")
                   : QStringLiteral("The current macro cannot be saved."),
             saveMacroTitle(greek), Prompt::Buttons::Ok, Prompt::Icon::Information,
             Prompt::Answer::Ok);
        return;
    }
    if (commands.Text().isEmpty()) {
        if (show(p, noMacroQuestion(greek), saveMacroTitle(greek), Prompt::Buttons::YesNo,
                 Prompt::Icon::Information, Prompt::Answer::Yes) == Prompt::Answer::Yes)
            EditMacrosAction(p);
        return;
    }
    const std::optional<QString> name = askName(p);
    if (!name)
        return;
    const QString path = MacroPath(p, *name);
    RefuseNonMacroTarget(p, path);
    commands.SaveFile(path, RichTextBox::FileType::RichText);
    commands.setText(QString());
}

// A copy ended by one of the editor's handlers unwinds this operation once the editor has closed.
void showEditor(Parlavox& p) {
    const EventLoopScope editor(p);
    p.runMacroEditor(p);
    editor.closed();
}

void editMacros(Parlavox& p) {
    FrmMain& f = p.frmMain();
    if (!EnsureMacrosFolder(p)) {
        show(p,
             p.IsGreek ? QStringLiteral("Δεν μπορείτε να ανακαλέσετε ή/και να αποθηκεύσετε "
                                        "τις μακροεντολές σας.")
                       : QStringLiteral("You cannot save and/or recall your macros."),
             p.IsGreek ? QStringLiteral("Επεξεργασία μακροεντολών") : QStringLiteral("Edit macros"),
             Prompt::Buttons::Ok, Prompt::Icon::Information, Prompt::Answer::Ok);
    } else if (p.runMacroEditor) {
        showEditor(p);
        if (!p.MacroToRun.isEmpty()) {
            f.rtbCommands->setTextRTF(p.MacroToRun);
            p.MacroToRun.clear();
            int key = Enter;
            CommandBoxKeyPress(p, key);
        }
    }
    f.rtbCommands->setFocus();
}

} // namespace

bool EnsureMacrosFolder(Parlavox& p) {
    while (p.MacrosFolder.isEmpty() || !FolderExists(p.MacrosFolder)) {
        if (FileMessages::show(p, FileMessages::Id::MacrosFolderNeeded) != Prompt::Answer::Yes) {
            p.MacrosFolder.clear();
            return false;
        }
        MacrosFolderAction(p);
        if (p.isEnded())
            return false;
    }
    return true;
}

void SaveMacroAction(Parlavox& p) {
    RunHandler(p, "245", Closing::Focus, [&] {
        saveMacro(p);
        p.frmMain().rtbCommands->setFocus();
    });
}

void EditMacrosAction(Parlavox& p) {
    // No error branch of its own: the editor, the folder choice and the command box report
    // their failures. Only the end of the copy inside one of them is passed on.
    const HandlerScope scope(p);
    try {
        editMacros(p);
    } catch (const ProgramEnded&) {
        if (scope.nested())
            throw;
    }
}
