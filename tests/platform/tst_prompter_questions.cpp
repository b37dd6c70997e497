// The real message box behind the prompter's questions: the save question's three
// buttons in the program's own words, and what each way of answering it means.
// Esc and the close box must go back to the work, never discard it.
#include "platform/prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace penmark;
using platform::Answer;

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(platform::Buttons)

namespace {

const QString SaveQuestion = QStringLiteral("Ще запишете ли промените?");

QAbstractButton* buttonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Runs once the question's box is open, inside its own event loop.
void whenTheBoxOpens(std::function<void(QMessageBox&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(*box);
        else
            whenTheBoxOpens(act);
    });
}

} // namespace

class TestPrompterQuestions : public QObject {
    Q_OBJECT
private slots:
    void theSaveQuestionOffersThreeAnswers()
    {
        QStringList texts;
        QString shownText;
        QString defaultText;
        whenTheBoxOpens([&](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                texts << button->text();
            shownText = box.text();
            defaultText = box.defaultButton() ? box.defaultButton()->text() : QString();
            box.button(QMessageBox::Cancel)->click();
        });
        platform::DialogPrompter dialogs;
        dialogs.message(nullptr, SaveQuestion, platform::Buttons::SaveDiscardCancel, platform::Icon::None);
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Запис"), QStringLiteral("Не записвай"), QStringLiteral("Отказ")}));
        QCOMPARE(shownText, SaveQuestion);
        QCOMPARE(defaultText, QStringLiteral("Запис"));
    }

    // Each question with buttons of its own, answered every way a user can: the
    // save question, the recovery question at start (whose Esc puts it off and never
    // deletes the copy) and the encoding warning (whose Esc writes nothing).
    void eachWayOfAnsweringAQuestion_data()
    {
        QTest::addColumn<platform::Buttons>("buttons");
        QTest::addColumn<QString>("way");
        QTest::addColumn<Answer>("answer");
        const auto save = platform::Buttons::SaveDiscardCancel;
        QTest::newRow("click Запис") << save << "Запис" << Answer::Save;
        QTest::newRow("click Не записвай") << save << "Не записвай" << Answer::Discard;
        QTest::newRow("click Отказ") << save << "Отказ" << Answer::Cancel;
        QTest::newRow("Enter takes the default") << save << "Enter" << Answer::Save;
        QTest::newRow("Esc goes back") << save << "Esc" << Answer::Cancel;
        QTest::newRow("the close box goes back") << save << "close box" << Answer::Cancel;
        const auto restore = platform::Buttons::RestoreDeclineLater;
        QTest::newRow("recovery: click Възстанови") << restore << "Възстанови" << Answer::Yes;
        QTest::newRow("recovery: click Откажи") << restore << "Откажи" << Answer::Discard;
        QTest::newRow("recovery: click По-късно") << restore << "По-късно" << Answer::Cancel;
        QTest::newRow("recovery: Enter restores") << restore << "Enter" << Answer::Yes;
        QTest::newRow("recovery: Esc puts it off") << restore << "Esc" << Answer::Cancel;
        QTest::newRow("recovery: the close box puts it off") << restore << "close box" << Answer::Cancel;
        const auto utf8 = platform::Buttons::Utf8Cancel;
        QTest::newRow("encoding: click Запис в UTF-8") << utf8 << "Запис в UTF-8" << Answer::Yes;
        QTest::newRow("encoding: click Отказ") << utf8 << "Отказ" << Answer::Cancel;
        QTest::newRow("encoding: Esc goes back") << utf8 << "Esc" << Answer::Cancel;
    }
    void eachWayOfAnsweringAQuestion()
    {
        QFETCH(platform::Buttons, buttons);
        QFETCH(QString, way);
        QFETCH(Answer, answer);
        bool found = true;
        QString title;
        whenTheBoxOpens([&](QMessageBox& box) {
            title = box.windowTitle();
            if (way == QLatin1String("Enter")) {
                QTest::keyClick(&box, Qt::Key_Return);
            } else if (way == QLatin1String("Esc")) {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else if (way == QLatin1String("close box")) {
                box.close();
            } else if (QAbstractButton* button = buttonWithText(box, way)) {
                button->click();
            } else {
                found = false;
                box.done(QMessageBox::Cancel);
            }
        });
        platform::DialogPrompter dialogs;
        const Answer given = dialogs.message(nullptr, SaveQuestion, buttons, platform::Icon::None);
        QVERIFY2(found, qPrintable(way));
        QCOMPARE(given, answer);
        QVERIFY(platform::offers(buttons, given));
        QCOMPARE(title, buttons == platform::Buttons::RestoreDeclineLater ? QStringLiteral("Възстановяване на документи")
                                                                          : QStringLiteral("Penmark"));
    }
};

QTEST_MAIN(TestPrompterQuestions)
#include "tst_prompter_questions.moc"
