// Drives a modal dialog while its exec() runs: the steps act on the real dialog as
// the user would (typing, clicking), and a dialog the steps leave open is closed
// afterwards so that a failing test cannot hang; the test is told it stayed open.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace penmark::testing {

struct DialogRun {
    bool opened = false;
    bool leftOpen = false;
};

inline QPushButton* button(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

inline QLineEdit* textBox(QDialog* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
}

inline void click(QDialog* dialog, const char* name)
{
    QPushButton* target = button(dialog, name);
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Key events carrying the text, one character (or surrogate pair) each, since
// QTest::keyClicks knows only Latin-1.
inline void type(QDialog* dialog, const char* name, const QString& text)
{
    QLineEdit* box = textBox(dialog, name);
    QVERIFY2(box, name);
    box->setFocus();
    box->clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype count = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, count));
        QApplication::sendEvent(box, &press);
        i += count - 1;
    }
    QCOMPARE(box->text(), text);
}

// Arms steps for the next modal dialog; call it just before the command that opens it.
inline std::shared_ptr<DialogRun> whenDialogOpens(std::function<void(QDialog*)> steps)
{
    auto run = std::make_shared<DialogRun>();
    QTimer::singleShot(0, qApp, [run, steps] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        run->opened = true;
        steps(dialog);
        if (dialog->isVisible()) {
            run->leftOpen = true;
            dialog->reject();
        }
    });
    return run;
}

} // namespace penmark::testing
