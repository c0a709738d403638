#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The few system values the About box looks up, and the start of another program.
class Registry {
public:
    virtual ~Registry() = default;

    // A text value under a key of the machine's settings; nullopt when absent.
    virtual std::optional<QString> value(const QString& key, const QString& name) const = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // Starts the program in a normal window with the focus; false when it cannot be started.
    virtual bool start(const QString& path) = 0;
};
