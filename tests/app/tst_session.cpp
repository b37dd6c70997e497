// A session is the whole of what a run of the program shares: two main windows, each
// over a session of its own, keep apart the paper they print on, the text F3 looks
// for and the questions they put.
#include "app/application_setup.h"
#include "app/commands.h"
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "layout/page_settings.h"
#include "platform/printer.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QApplication>
#include <QtTest>

using namespace penmark;

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void twoSessionsShareNothing()
    {
        platform::ScriptedPrompter firstAnswers;
        platform::ScriptedPrompter secondAnswers;
        SessionWindow first;
        SessionWindow second;
        first.open(firstAnswers);
        second.open(secondAnswers);

        first.session().pageSettings().orientation = platform::Orientation::Landscape;
        first->drawMeAgain();
        second->drawMeAgain();
        QCOMPARE(first.session().printer().orientation(), platform::Orientation::Landscape);
        QCOMPARE(second.session().printer().orientation(), platform::Orientation::Portrait);
        QVERIFY(first->text()->width() > second->text()->width());

        for (SessionWindow* window : {&first, &second})
            (*window)->text()->setText(QStringLiteral("abc x abc"));
        first->text()->setSelStart(0);
        first->text()->setSelLength(3);
        QTest::keyClick(first->text(), Qt::Key_F3);
        QCOMPARE(first.session().searchState().FindText, QStringLiteral("abc"));
        QVERIFY(second.session().searchState().FindText.isEmpty());

        secondAnswers.answers.enqueue(platform::Answer::Cancel);
        second->action(app::Command::New)->trigger();
        QCOMPARE(secondAnswers.texts(), QStringList{document::saveQuestion()});
        QVERIFY(firstAnswers.shown.isEmpty());
        QCOMPARE(second->text()->text(), QStringLiteral("abc x abc"));
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
