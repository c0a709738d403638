#include "next_modal.h"
#include "platform/prompter.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

namespace {

struct Shown {
    QRect box;
    QRect screen;
    QList<QRect> buttons;
    QString text;
};

// Shows the message as the program does and notes where the box and its buttons are.
Shown showMessage(const QString& text) {
    QtPrompter prompter([] { return false; }, [] { return nullptr; });
    Shown shown;
    NextModal<QMessageBox> person([&shown](QMessageBox& box) {
        shown.box = box.frameGeometry();
        shown.screen = box.screen()->availableGeometry();
        for (QAbstractButton* button : box.buttons())
            shown.buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        shown.text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QMetaObject::invokeMethod(box.buttons().constFirst(), "click", Qt::QueuedConnection);
    });
    prompter.messageBox(text, QStringLiteral("Parlavox, 241."), Prompt::Buttons::YesNo,
                        Prompt::Icon::Critical, Prompt::Answer::Yes);
    if (!person.done())
        qWarning("the message box was never shown");
    return shown;
}

QString withoutBreaks(QString text) {
    return text.remove(QChar(0x200B));
}

} // namespace

class QtPrompterTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxAndItsButtonsFitTheScreen_data() {
        QTest::addColumn<QString>("text");
        const QString report = QStringLiteral("An error occurred:\r\n\r\nPath not found: ");
        const QString question = QStringLiteral("\r\n\r\nDo you want to close the application?");
        QTest::newRow("a name of 300 letters")
            << report + QString(300, QLatin1Char('n')) + question;
        QTest::newRow("a name of 300 Greek letters") << report + QString(300, QChar(0x03B1));
        QTest::newRow("a long path") << report + QStringLiteral("/home/user").repeated(40);
        QTest::newRow("combining marks")
            << report + QStringLiteral("e\u0301").repeated(200) + question;
        QTest::newRow("surrogate pairs") << report + QStringLiteral("😀").repeated(200);
    }

    void theBoxAndItsButtonsFitTheScreen() {
        QFETCH(QString, text);
        const Shown shown = showMessage(text);
        QVERIFY2(shown.screen.contains(shown.box),
                 qPrintable(QStringLiteral("box %1 wide on a screen %2 wide")
                                .arg(shown.box.width())
                                .arg(shown.screen.width())));
        QCOMPARE(shown.buttons.size(), 2);
        for (const QRect& button : shown.buttons)
            QVERIFY(shown.screen.contains(button));
        QCOMPARE(withoutBreaks(shown.text), text);
    }

    void ordinaryWordsAreShownAsWritten() {
        const QString text =
            QStringLiteral("An error occurred:\r\n\r\nThe file C:\\chat\\notes.txt is too large.");
        QCOMPARE(showMessage(text).text, text);
    }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
