// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encryption_commands.h"

#include "connection/encryption.h"
#include "core/dialogue.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/rtf_writer.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <QAction>

// Switches encrypted calls on and off and writes the safety number of the chat into the dialogue
// box. The menu click is a toggle that does the whole change: the socket, the menu's check mark
// and the stored setting. The two commands reuse it by first setting the flag to the opposite of
// what they want.
void CommEncryptClick(Parlavox& p) {
    RunHandler(p, "272", Closing::Focus, [&] {
        Encryption::setEncryptCalls(p, !p.EncryptCalls);
        p.frmMain().mnuCommEncrypt->setChecked(p.EncryptCalls);
        Settings::write(p, Settings::EncryptCalls, Settings::fromBoolean(p.EncryptCalls));
    });
}

void EncryptCommand(Parlavox& p) {
    // False here becomes true in the click, so the command ends with encryption on even if it was
    // on before.
    p.EncryptCalls = false;
    CommEncryptClick(p);
}

void NotEncryptCommand(Parlavox& p) {
    // The reverse: true is toggled to false, whatever the setting was.
    p.EncryptCalls = true;
    CommEncryptClick(p);
}

// A notice without a label, as an action line shows, so that it is read as the program's own.
void SafetyNumberCommand(Parlavox& p) {
    RunHandler(p, "273", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        const QString number = p.IsConnected ? Encryption::safetyNumber(*f.sckControl) : QString();
        // The arg call belongs to the second branch only. It takes nickname and number together,
        // so a %2 inside a nickname is not replaced by the number.
        const QString notice =
            number.isEmpty()
                ? QString::fromUtf16(p.IsGreek ? u"*** Δεν υπάρχει κρυπτογραφημένη συνομιλία σε "
                                                 u"εξέλιξη: αριθμός ασφαλείας υπάρχει μόνο όσο "
                                                 u"διαρκεί μία."
                                               : u"*** There is no encrypted chat under way: a "
                                                 u"safety number exists only while one lasts.")
                : QString::fromUtf16(p.IsGreek ? u"*** Αριθμός ασφαλείας της συνομιλίας με το %1: "
                                                 u"%2 (ίδιος και στις δύο οθόνες, αν κανείς δεν "
                                                 u"παρεμβάλλεται)"
                                               : u"*** Safety number of the chat with %1: %2 (the "
                                                 u"same on both screens when nobody sits between)")
                      .arg(p.RemoteNickname, number);
        p.NextEntryIsAction = true;
        // Only the notice is escaped: a brace or backslash in the nickname must show as text,
        // while the header and the closing paragraph mark must stay RTF.
        AppendToDialogue(p, *f.rtbData,
                         QStringLiteral("{\\rtf1\\ansi\\ansicpg1253 ") + Rtf::escape(notice) +
                             QStringLiteral("\\par}"),
                         *f.rtbCommands, false, *f.sckControl);
    });
}
