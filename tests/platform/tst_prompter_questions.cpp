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
        platform::prompter().message(nullptr, SaveQuestion, platform::Buttons::SaveDiscardCancel,
                                     platform::Icon::None);
        texts.sort();
        QCOMPARE(texts, (QStringList{QStringLiteral("Запис"), QStringLiteral("Не записвай"), QStringLiteral("Отказ")}));
        QCOMPARE(shownText, SaveQuestion);
        QCOMPARE(defaultText, QStringLiteral("Запис"));
    }

    void eachWayOfAnsweringTheSaveQuestion_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("click Запис") << "Запис" << Answer::Save;
        QTest::newRow("click Не записвай") << "Не записвай" << Answer::Discard;
        QTest::newRow("click Отказ") << "Отказ" << Answer::Cancel;
        QTest::newRow("Enter takes the default") << "Enter" << Answer::Save;
        QTest::newRow("Esc goes back") << "Esc" << Answer::Cancel;
        QTest::newRow("the close box goes back") << "close box" << Answer::Cancel;
    }
    void eachWayOfAnsweringTheSaveQuestion()
    {
        QFETCH(QString, way);
        QFETCH(Answer, answer);
        bool found = true;
        whenTheBoxOpens([&](QMessageBox& box) {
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
        const Answer given = platform::prompter().message(nullptr, SaveQuestion, platform::Buttons::SaveDiscardCancel,
                                                          platform::Icon::None);
        QVERIFY2(found, qPrintable(way));
        QCOMPARE(given, answer);
    }
};

QTEST_MAIN(TestPrompterQuestions)
#include "tst_prompter_questions.moc"
