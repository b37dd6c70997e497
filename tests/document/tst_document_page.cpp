// A document's page travels with it: opening a file gives the page settings its
// paper and margins, the window and the pages follow, saving names them again, and
// "Нов" goes back to the start-up page.
#include "test_files.h"
#include "frm_edit_document_window.h"
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "layout/page_settings.h"
#include "platform/printer.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "print/page_geometry.h"
#include "session_window.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace penmark;

namespace {

// Word's landscape US letter with its own margins.
const QByteArray LetterLandscape = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                                   "\\paperw15840\\paperh12240\\margl1080\\margr1080\\margt720\\margb720\\landscape"
                                   "\\f0\\fs24 Eleven columns fit across\\par}";

using TestWindow = FrmEditDocumentWindow;

} // namespace

class TestDocumentPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(folder.isValid());
    }

    void theFilesPageComesAndGoes()
    {
        platform::ScriptedPrompter prompter;
        SessionWindow opened;
        app::FrmEdit& frm = opened.open(prompter);
        app::Session& session = opened.session();
        TestWindow window(frm);
        document::DocumentState state(*frm.text()->document());
        document::DocumentCommands commands(window, state, session.pageSettings(), session.printer(), prompter);
        const QString letter = folder.filePath(QStringLiteral("letter.rtf"));
        QVERIFY(test_files::writeFile(letter, LetterLandscape));

        QVERIFY(commands.openFile(letter));
        const layout::PageSettings& settings = session.pageSettings();
        QCOMPARE(settings.orientation, platform::Orientation::Landscape);
        QCOMPARE(settings.marginLeftTwips, 1080);
        QCOMPARE(settings.marginTopTwips, 720);
        const print::PageGeometry pages = print::currentGeometry(session.printer(), settings);
        QCOMPARE(pages.paperWidth, 15840);
        QCOMPARE(pages.paperHeight, 12240);
        QCOMPARE(pages.textWidth(), 15840 - 2 * 1080);
        frm.drawMeAgain();
        QCOMPARE(session.printer().width(), 15840);

        // Saved under another name, the file names the same page.
        const QString copy = folder.filePath(QStringLiteral("copy.rtf"));
        prompter.fileNames.enqueue(copy);
        QCOMPARE(commands.saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Saved);
        const QByteArray saved = test_files::readFile(copy);
        QVERIFY2(saved.contains("\\paperw15840\\paperh12240\\margl1080\\margr1080\\margt720\\margb720\\landscape"),
                 saved.constData());

        // "Нов" goes back to the printer's paper and the start-up margins.
        prompter.answers.enqueue(platform::Answer::Yes);
        commands.newDocument();
        QCOMPARE(settings.marginLeftTwips, 850);
        QCOMPARE(settings.paperWidthTwips, 0);

        // A file that names no page gets the start-up page, whatever the one before had.
        QVERIFY(commands.openFile(letter));
        const QString plain = folder.filePath(QStringLiteral("plain.rtf"));
        QVERIFY(test_files::writeFile(plain, "{\\rtf1 plain\\par}"));
        QVERIFY(commands.openFile(plain));
        QCOMPARE(settings.marginLeftTwips, 850);
        QCOMPARE(settings.paperWidthTwips, 0);
    }

private:
    QTemporaryDir folder;
};

QTEST_MAIN(TestDocumentPage)
#include "tst_document_page.moc"
