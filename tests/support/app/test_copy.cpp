#include "test_copy.h"

#include "platform/profile.h"
#include "shell/frm_main.h"

#include <QDir>
#include <QFile>

TestCopy::TestCopy(const QString& settings) {
    if (!settings.isEmpty()) {
        QFile file(settingsPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(settings.toUtf8());
    }
    for (const char* name : {"ParlavoxUK.hlp", "ParlavoxGR.hlp"}) {
        QFile::copy(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(QLatin1String(name)),
                    QDir(folder_.path()).filePath(QLatin1String(name)));
    }
    Services services;
    services.prompter = &prompter;
    services.dialogs = &dialogs;
    services.help = &help;
    services.registry = &registry;
    services.starter = &starter;
    services.programFolder = folder_.path();
    services.settingsFolder = folder_.path();
    copy_ = std::make_unique<Parlavox>(services);
}

TestCopy::~TestCopy() = default;

void TestCopy::start() {
    copy_->start();
}

FrmMain& TestCopy::f() {
    return copy_->frmMain();
}

QString TestCopy::settingsPath() const {
    return QDir(folder_.path()).filePath(QStringLiteral("Parlavox.ini"));
}

QString TestCopy::settingsText() const {
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> TestCopy::setting(const QString& section, const QString& key) const {
    const QString missing = QStringLiteral("\x01missing");
    const QString value = GetPrivateProfileString(section, key, missing, 4096, settingsPath());
    if (value == missing)
        return std::nullopt;
    return value;
}

QString TestCopy::makeFolder(const QString& name) const {
    QDir(folder_.path()).mkpath(name);
    return QDir(folder_.path()).filePath(name) + QLatin1Char('/');
}

QString TestCopy::quietSettings(const QString& folder, const QString& extra) {
    QDir(folder).mkpath(QStringLiteral("macros"));
    return QStringLiteral("[General]\nLanguage=0\nNickname=Tester\nMacrosfolder=%1/macros/\n"
                          "[Logging]\nLogdialogue=False\n")
               .arg(folder) +
           extra;
}
