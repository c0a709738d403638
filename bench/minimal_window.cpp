// The floor of the start-up benchmark: the least a Qt program with Parlavox's kind of window
// does before it shows it, a main window with a menu bar and two text boxes, one above the other.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QTextEdit, 3);
    layout->addWidget(new QTextEdit, 1);
    window.setCentralWidget(central);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
