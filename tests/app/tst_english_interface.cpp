// The interface under an English locale: the menus, the messages and every window the main
// window opens speak English, and so do the conversion's errors. Its CTest entry runs it with
// LANG=en_US.UTF-8 and LANGUAGE=en; tst_english_c_locale checks that a C locale keeps Bulgarian.
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "app/command_line.h"
#include "app/translation.h"
#include "document/document_commands.h"
#include "document/file_messages.h"
#include "document/insert_commands.h"
#include "document/recovery_offer.h"
#include "document/recovery_store.h"
#include "document/text_file_encoding.h"
#include "platform/data_files.h"
#include "platform/dlg_text_encoding.h"
#include "platform/printer_setup_dialog.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "platform/text_encoding.h"
#include "print/pdf_export_command.h"
#include "search/dialog_search.h"
#include "spelling/spell_checker.h"
#include "spelling/spelling_controller.h"

#include "interface_captions.h"
#include "modal_closer.h"
#include "isolated_settings.h"
#include "session_window.h"
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace penmark;
using penmark::testing::cyrillicCaptions;

namespace {

// Commands that end the session rather than open anything.
const QStringList NotTriggered = {QStringLiteral("mnuexit")};

QString listed(const QStringList& found)
{
    return found.join(QStringLiteral("\n  "));
}

// Notes the Cyrillic captions of each modal window that opens, then closes it as Escape would.
struct ModalReader {
    QStringList found;
    QStringList titles;
    QStringList messageTexts;
    penmark::testing::ModalCloser closer{[this](QWidget* modal) {
        found += cyrillicCaptions(modal);
        titles.append(modal->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            messageTexts.append(box->text());
    }};
};

QList<QAction*> commandsOf(QMenu* menu)
{
    QList<QAction*> commands;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            commands += commandsOf(action->menu());
        else if (!action->isSeparator() && !NotTriggered.contains(action->objectName()))
            commands.append(action);
    }
    return commands;
}

} // namespace

class TestEnglishInterface : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        QCOMPARE(app::interfaceLanguage(QLocale::system()), app::InterfaceLanguage::English);
        QVERIFY2(!platform::findDataFile(app::EnglishTranslationFile).isEmpty(), "the English translation is not built");
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void init()
    {
        window.open();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window->text()->document()->setModified(false);
        window.reset();
    }

    void menusAreInEnglish()
    {
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions())
            titles.append(menu->text());
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Insert", "F&ormat", "Fo&rmulas"}));
        const QMenu* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QCOMPARE(file->actions().first()->text(), QStringLiteral("&New"));
    }

    // In English too, each item has its Alt key, and no two items of a menu (or of the bar) share one.
    void menusCarryTheirAltKeys()
    {
        QList<QList<QAction*>> menus{window->menuBar()->actions()};
        for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>())
            menus.append(menu->actions());
        for (const QList<QAction*>& items : menus) {
            QList<QKeySequence> keys;
            for (const QAction* item : items) {
                if (item->isSeparator() || item->objectName().startsWith(QLatin1String("mnuRecent")))
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
                QVERIFY2(!keys.contains(key), qPrintable(item->text()));
                keys << key;
            }
        }
    }

    void theMainWindowHasNoBulgarianCaption()
    {
        const QStringList found = cyrillicCaptions(window.get());
        QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
    }

    // The save question through the real message box: its text and its three buttons.
    void aMessageIsInEnglish()
    {
        window->text()->setText(QStringLiteral("Some text"));
        ModalReader reader;
        window->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
        QCOMPARE(reader.messageTexts, QStringList{QStringLiteral("Do you want to save your changes?")});
        QVERIFY2(reader.found.isEmpty(), qPrintable(listed(reader.found)));
        QCOMPARE(window->text()->text(), QStringLiteral("Some text"));   // Escape is Cancel: nothing lost
    }

    // The messages and captions the commands word, each as the user reads it.
    void theMessagesAreInEnglish_data()
    {
        using document::FileOutcome;
        const QString file = QStringLiteral("notes.rtf");
        QTest::addColumn<QString>("message");
        QTest::newRow("save question") << document::saveQuestion();
        QTest::newRow("overwrite question") << document::overwriteQuestion(file);
        QTest::newRow("in place question") << document::inPlaceQuestion(file);
        QTest::newRow("loss question") << document::lossQuestion({platform::UnkeptPart::EmbeddedObjects}, file);
        for (const FileOutcome outcome :
             {FileOutcome::CannotRead, FileOutcome::CannotWrite, FileOutcome::ReadInPart, FileOutcome::Gone})
            QTest::addRow("file outcome %d", int(outcome)) << document::fileOutcomeSentence(outcome, file);
        QTest::newRow("left behind, unnamed") << document::leftBehindQuestion(document::RecoveryCopy{});
        QTest::newRow("left behind, named") << document::leftBehindQuestion(document::RecoveryCopy{{}, file});
        QTest::newRow("missing characters")
            << document::missingCharactersWarning({U'中', U'文', U'字', U'體', U'書', U'寫', U'說'},
                                                  platform::TextEncoding::DosBulgarian);
        QTest::newRow("one paragraph split") << document::splitParagraphsMessage(1);
        QTest::newRow("paragraphs split") << document::splitParagraphsMessage(3);
        QTest::newRow("paragraph too long") << document::paragraphTooLongMessage(2'000'000);
        QTest::newRow("nothing to find") << search::nothingToFindMessage();
        QTest::newRow("nothing to replace") << search::nothingToReplaceMessage();
        QTest::newRow("not found") << search::notFoundMessage();
        QTest::newRow("spelling language") << spelling::languageName(spelling::Language::Bulgarian);
        QTest::newRow("spelling menu") << spelling::ignoreAllCaption() + spelling::addToDictionaryCaption()
                                              + spelling::noSuggestionsCaption();
        QTest::newRow("file dialogs") << document::documentFilter() + document::insertFileFilter()
                                             + document::pictureFilter() + document::insertFileTitle()
                                             + print::exportPdfTitle() + print::pdfFilter();
        QTest::newRow("new document caption") << document::newDocumentCaption();
        QTest::newRow("command line help") << app::commandLineHelp();
    }
    void theMessagesAreInEnglish()
    {
        QFETCH(QString, message);
        QVERIFY(!message.isEmpty());
        const QStringList found = cyrillicCaptions(QString::fromLatin1(QTest::currentDataTag()), message);
        QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
    }

    // Every command of every menu, with some text selected: the windows it opens, the messages it
    // shows and the file dialogs it asks for carry no Bulgarian caption.
    void everyWindowTheCommandsOpenIsInEnglish()
    {
        QStringList found;
        QStringList titles;
        QList<QAction*> commands;
        // The window again, its questions answered here.
        window.open(prompter);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (QAction* menu : window->menuBar()->actions())
            commands += commandsOf(menu->menu());
        QVERIFY(commands.size() > 30);
        for (QAction* command : commands) {
            prompter = platform::ScriptedPrompter();
            prompter.answers.enqueue(platform::Answer::Cancel);   // the save question, where one comes
            window->text()->setText(QStringLiteral("Some text to work on"));
            window->text()->selectAll();
            {
                ModalReader reader;
                command->trigger();
                QCoreApplication::processEvents();
                found += cyrillicCaptions(QApplication::topLevelWidgets());
                found += reader.found;
                titles += reader.titles;
                titles += openWindowTitles();
            }
            for (const auto& message : prompter.shown)
                found += cyrillicCaptions(command->objectName() + QStringLiteral(" message"), message.text);
            for (const auto& request : prompter.fileRequests)
                found += cyrillicCaptions(command->objectName() + QStringLiteral(" file dialog"),
                                          request.title + QLatin1Char(' ') + request.filter);
            closeOtherWindows();
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
        // The walk reached the dialogs, modal and modeless alike.
        for (const QString& title : {"Page Setup", "Print Preview", "Print Document", "Find", "Replace", "Date and Time",
                                     "Symbol", "Font", "Paragraph", "Headers and Footers", "Bullets and Numbering",
                                     "Change Case"})
            QVERIFY2(titles.contains(title), qPrintable(titles.join(QStringLiteral(", "))));
    }

    // Windows that other windows open, and Qt's own buttons: English, without Qt's Bulgarian.
    void windowsOpenedFromOthersAreInEnglish()
    {
        platform::PrinterSetupDialog printer(window.session().printer(), platform::Orientation::Portrait, window.get());
        platform::DlgTextEncoding encoding(QStringLiteral("notes.txt"), platform::TextEncoding::Windows1251,
                                           QByteArray("plain words"), window.get());
        QDialogButtonBox qtButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QStringList found = cyrillicCaptions(&printer) + cyrillicCaptions(&encoding) + cyrillicCaptions(&qtButtons);
        QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
        QCOMPARE(qtButtons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    // The program itself, run as the user runs it: its translation is found beside it.
    void conversionErrorsAreInEnglish_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown format") << QStringList{"--convert-to", "docx", "a.rtf"}
                                        << QStringLiteral("Unknown format “docx”; the formats are txt, rtf, odt, html and pdf.");
        QTest::newRow("no files") << QStringList{"--convert-to", "txt"}
                                  << QStringLiteral("No files to convert were given.");
        QTest::newRow("missing file") << QStringList{"--convert-to", "txt", "missing.rtf"}
                                      << QStringLiteral("The file “missing.rtf” does not exist.");
    }
    void conversionErrorsAreInEnglish()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        QTemporaryDir folder;
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(PENMARK_BINARY_DIR "/penmark"), arguments);
        QVERIFY(program.waitForFinished(60000));
        QVERIFY(program.exitCode() != 0);
        const QString told = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(told.contains(error), qPrintable(told));
        const QStringList found = cyrillicCaptions(QStringLiteral("standard error"), told);
        QVERIFY2(found.isEmpty(), qPrintable(listed(found)));
    }

private:
    QStringList openWindowTitles() const
    {
        QStringList titles;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible())
                titles.append(top->windowTitle());
        }
        return titles;
    }
    void closeOtherWindows()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible())
                top->close();
        }
        QCoreApplication::processEvents();
    }

    platform::ScriptedPrompter prompter;   // answers where a test lets the session's questions be scripted
    SessionWindow window;
};

QTEST_MAIN(TestEnglishInterface)
#include "tst_english_interface.moc"
