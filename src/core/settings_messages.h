#pragma once

#include <QString>

class Parlavox;

// The message boxes of the settings file, in English and Greek.
namespace SettingsMessages {

enum class Id {
    CannotSave,
};

// Shows a message box in the interface language; the path fills %1 of its text.
void show(Parlavox& p, Id id, const QString& path);

} // namespace SettingsMessages
