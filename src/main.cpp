#include "core/parlavox.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlavox"));
    Parlavox copy;
    QObject::connect(
        &copy, &Parlavox::ended, &app, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    copy.start();
    if (copy.isEnded())
        return 0;
    return app.exec();
}
