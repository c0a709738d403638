// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "next_modal.h"
#include "platform/prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// Drives QtPrompter's message box on a live event loop and checks that it fits the screen, shows
// text literally, and holds back keys typed too soon. messageBox returns once the box is answered,
// so a helper is set up before each call: one reads the box and clicks a button, the other filters
// the application's events and types keys. Both copy what they see into plain fields, which the
// test slots check after the call returns.
struct Shown {
    QRect box;
    QRect screen;
    QList<QRect> buttons;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows the message as the program does and notes where the box and its buttons are.
Shown showMessage(const QString& text) {
    QtPrompter prompter([] { return false; }, [] { return nullptr; });
    Shown shown;
    // Set up before messageBox is called, because that call does not come back until something
    // answers the box.
    NextModal<QMessageBox> person([&shown](QMessageBox& box) {
        // The frame geometry counts the title bar and borders, and the available geometry leaves
        // out space kept for panels, so the comparison is between what is really taken and what is
        // really free.
        shown.box = box.frameGeometry();
        shown.screen = box.screen()->availableGeometry();
        for (QAbstractButton* button : box.buttons())
            shown.buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        // Qt gives this object name to the label holding the main text. Reading the label shows
        // what reached the screen side, including its text format.
        const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown.text = label->text();
        shown.format = label->textFormat();
        // Queued, so the click comes after this callback has returned and not while the box is
        // still being read. Which button answers does not matter, as the result is dropped.
        QMetaObject::invokeMethod(box.buttons().constFirst(), "click", Qt::QueuedConnection);
    });
    prompter.messageBox(text, QStringLiteral("Parlavox, 241."), Prompt::Buttons::YesNo,
                        Prompt::Icon::Critical, Prompt::Answer::Yes);
    if (!person.done())
        qWarning("the message box was never shown");
    return shown;
}

// Removes zero-width spaces (U+200B), which let a long word wrap without being visible. What
// remains must equal the text passed in.
QString withoutBreaks(QString text) {
    return text.remove(QChar(0x200B));
}

// The text is used for the auto-repeated press, which is built by hand; QTest::keyClick works from
// the key and modifiers.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Watches for the message box: the moment it is shown, before its event loop runs, it queues the
// keys of someone who was typing; once the box takes answers again it types one more key.
class Typist final : public QObject {
public:
    Typist(QList<Key> typedAhead, Key later)
        : typedAhead_(std::move(typedAhead))
        , later_(std::move(later)) {
        // The box does not exist yet, so the filter goes on the application, which sees the events
        // of its widgets.
        qApp->installEventFilter(this);
    }
    ~Typist() override { qApp->removeEventFilter(this); }

    bool answeredEarly = false;
    bool openWhenAnswerable = false;
    bool openAfterRepeat = false;
    bool laterKeyTyped = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first message box shown is taken; the check on box_ keeps a second Show event from
        // queueing the keys again.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) && !box_) {
            box_ = static_cast<QMessageBox*>(watched);
            connect(box_, &QMessageBox::buttonClicked, this,
                    [this] { answeredEarly = !laterKeyTyped; });
            for (const Key& k : typedAhead_)
                queue(k, false);
            // Whatever happens, the box does not stay open past the test.
            QTimer::singleShot(10'000, box_, [box = box_] { box->done(-1); });
        }
        // A change to enabled on the default button marks the end of the guard. The event also
        // comes when the button is disabled, hence the isEnabled check. If it never comes,
        // laterKeyTyped stays false and the timer closes the box.
        if (event->type() == QEvent::EnabledChange && box_ && watched == box_->defaultButton() &&
            box_->defaultButton()->isEnabled()) {
            // Queued, so the code that is enabling the button can finish before more keys arrive.
            QMetaObject::invokeMethod(this, &Typist::typeLater, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The key goes to whatever has the focus in the box when its turn comes.
    void queue(const Key& k, bool autoRepeat) {
        // The key is captured by value, since the reference would be gone by the time the call
        // runs. Queued calls to this object run in the order posted, so keys arrive in the order
        // typed.
        QMetaObject::invokeMethod(
            this,
            [this, k, autoRepeat] {
                QWidget* target = box_->focusWidget() ? box_->focusWidget() : box_.data();
                if (autoRepeat) {
                    // Built by hand because keyClick cannot mark a press as auto-repeated. There
                    // is no release, as for a key still held down.
                    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text, true);
                    QApplication::sendEvent(target, &press);
                    return;
                }
                QTest::keyClick(target, k.key, k.modifiers);
            },
            Qt::QueuedConnection);
    }

    // The held-down key goes first and the fresh press in a later queued call, so openAfterRepeat
    // is read after the repeat has been delivered and before the real answer.
    void typeLater() {
        openWhenAnswerable = box_->isVisible();
        queue(later_, true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                openAfterRepeat = box_->isVisible();
                // Set before the click, because buttonClicked is emitted while keyClick runs; set
                // afterwards, the proper answer would count as early.
                laterKeyTyped = true;
                QTest::keyClick(box_->focusWidget(), later_.key, later_.modifiers);
            },
            Qt::QueuedConnection);
    }

    QList<Key> typedAhead_;
    Key later_;
    QPointer<QMessageBox> box_;
};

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
        // Ten characters repeated 40 times give a path of 400 without a blank.
        QTest::newRow("a long path") << report + QStringLiteral("/home/user").repeated(40);
        // Each letter is two UTF-16 units, e and its accent, so 200 letters make 400 units.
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
        // Checked before the loop, which would pass without testing anything on an empty list.
        QCOMPARE(shown.buttons.size(), 2);
        for (const QRect& button : shown.buttons)
            QVERIFY(shown.screen.contains(button));
        QCOMPARE(withoutBreaks(shown.text), text);
    }

    void ordinaryWordsAreShownAsWritten() {
        const QString text =
            QStringLiteral("An error occurred:\r\n\r\nThe file C:\\chat\\notes.txt is too large.");
        // Compared without removing breaks: ordinary words must not gain zero-width spaces.
        QCOMPARE(showMessage(text).text, text);
    }

    // What Qt would take for markup: a peer's nickname, a file name the person typed.
    void textThatLooksLikeMarkupIsShownAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a peer's nickname in the key warning")
            << QStringLiteral("WARNING: the remote computer goes by the nickname "
                              "<span style=\"font-size:1px\">Eve</span>, but its key is not the "
                              "one of your earlier chats.");
        QTest::newRow("a file name in a failure report")
            << QStringLiteral("Error condition 76 with the description 'Path not found: "
                              "/home/ann/<b>notes</b>.rtf' has occured.");
        QTest::newRow("a picture") << QStringLiteral("<img src=\"/etc/hostname\">");
    }

    void textThatLooksLikeMarkupIsShownAsWritten() {
        QFETCH(QString, text);
        // Makes sure the row is text Qt would take for markup; otherwise the checks below would
        // prove little.
        QVERIFY(Qt::mightBeRichText(text));
        const Shown shown = showMessage(text);
        QCOMPARE(shown.format, Qt::PlainText);
        QCOMPARE(withoutBreaks(shown.text), text);
    }

    void keysTypedBeforeTheQuestionDoNotAnswerIt_data();
    void keysTypedBeforeTheQuestionDoNotAnswerIt();
};

void QtPrompterTest::keysTypedBeforeTheQuestionDoNotAnswerIt_data() {
    QTest::addColumn<Key>("typedAhead");
    QTest::addColumn<Key>("later");
    QTest::addColumn<Prompt::Answer>("answer");
    const Key enter{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    QTest::newRow("return") << enter << enter << Prompt::Answer::Yes;
    QTest::newRow("keypad enter") << Key{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")}
                                  << enter << Prompt::Answer::Yes;
    QTest::newRow("space") << Key{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")} << enter
                           << Prompt::Answer::Yes;
    QTest::newRow("letter of yes")
        << Key{Qt::Key_Y, Qt::NoModifier, QStringLiteral("y")} << enter << Prompt::Answer::Yes;
    // The expected answer differs from the default Yes, so this row shows that the later key
    // itself chose the button.
    QTest::newRow("letter of no") << Key{Qt::Key_N, Qt::NoModifier, QStringLiteral("n")}
                                  << Key{Qt::Key_N, Qt::NoModifier, QStringLiteral("n")}
                                  << Prompt::Answer::No;
    QTest::newRow("escape") << Key{Qt::Key_Escape, Qt::NoModifier, QString()}
                            << Key{Qt::Key_Escape, Qt::NoModifier, QString()} << Prompt::Answer::No;
}

void QtPrompterTest::keysTypedBeforeTheQuestionDoNotAnswerIt() {
    QFETCH(Key, typedAhead);
    QFETCH(Key, later);
    QFETCH(Prompt::Answer, answer);
    QtPrompter prompter([] { return false; }, [] { return nullptr; });
    // The key is typed ahead twice, so swallowing just the first is not enough to pass.
    Typist typist({typedAhead, typedAhead}, later);

    const Prompt::Answer given =
        prompter.messageBox(QStringLiteral("Will you accept it?"), QStringLiteral("Incoming call"),
                            Prompt::Buttons::YesNo, Prompt::Icon::Question, Prompt::Answer::Yes,
                            Prompt::Guard::TypeAhead);

    // Checked first because an early answer also leaves the later key untyped, and this message
    // names the actual cause.
    QVERIFY2(!typist.answeredEarly, "a key typed before the box was seen answered it");
    QVERIFY(typist.laterKeyTyped);
    QVERIFY(typist.openWhenAnswerable);
    QVERIFY2(typist.openAfterRepeat, "an auto-repeated key answered the box");
    QCOMPARE(given, answer);
}

// Creates the QApplication that the widgets and Typist's use of qApp depend on.
QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
