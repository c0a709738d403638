// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

class Parlavox;

// A macro is one RTF file in the macros folder, named after the macro with ".rtf" added.
QString MacroPath(const Parlavox& p, const QString& name);
// True for a macro file: a normal file, not hidden, whose content lies in the macros folder
// itself (a link may stand there, but not lead out of it). Folders, special files and broken
// links are no macros.
bool IsMacroFile(const Parlavox& p, const QString& path);
// Whatever stands under a macro's file name and is no macro file (a folder, a link leading out
// of the folder, a device) is never written through: the Failure says so.
void RefuseNonMacroTarget(const Parlavox& p, const QString& path);
// The order of the macro list, at opening and for every name added while it is open: as a reader
// expects, letter case aside; names equal but for their case keep a fixed order.
class MacroListOrder {
public:
    MacroListOrder();
    bool operator()(const QString& a, const QString& b) const;

private:
    QCollator collator_;
};
// The names of the macros in the macros folder, in the macro list's order.
QStringList MacroNames(const Parlavox& p);
