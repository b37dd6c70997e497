// Every command of the main window from each of its doors: the menu item, the toolbar
// button and the shortcut typed into the text, each observed by what it does (a
// dialog, a change of the document, of the clipboard or of a file). Also the keys
// the text handles itself, the items that do nothing, the "Пример" button, and that
// each command is one action wherever it shows.
#include "app/commands.h"
#include "app/frm_edit.h"
#include "app/recent_files_menu.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "layout/page_settings.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "search/search_state.h"
#include "tools/code_page_conversion.h"
#include "../platform/document_probe.h"
#include "../reliability/reliability_support.h"
#include "modal_closer.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

using namespace penmark;
using app::Command;
using app::CommandTable;
using platform::Answer;
using reliability::readFile;
using testing::ModalCloser;

namespace {

enum class Door { Menu, Button, Shortcut };

} // namespace

Q_DECLARE_METATYPE(Door)

namespace {

QWidget* topLevel(const QString& objectName, int* count = nullptr)
{
    QWidget* found = nullptr;
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName) {
            found = widget;
            ++n;
        }
    }
    if (count)
        *count = n;
    return found;
}

} // namespace

class TestFrmEditCommands : public QObject {
    Q_OBJECT

    // One command of the dispatch table: its doors, what the test prepares, and how
    // its effect shows. A modal or modeless dialog is named by its objectName.
    struct Case {
        const char* name;
        Command command;
        bool inMenu;
        bool onToolbar;
        QKeySequence shortcut;
        const char* modal = nullptr;
        const char* modeless = nullptr;
        void (TestFrmEditCommands::*arrange)() = nullptr;
        void (TestFrmEditCommands::*check)() = nullptr;
    };

private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder.isValid());
        // The sample takes its picture from the working folder.
        const QString picture = QStringLiteral(PENMARK_BINARY_DIR "/demo.jpg");
        if (QFileInfo::exists(picture))
            QFile::copy(picture, folder.filePath(QStringLiteral("demo.jpg")));
        QDir::setCurrent(folder.path());
    }

    void init()
    {
        prompter = std::make_unique<platform::ScriptedPrompter>();
        QSettings().clear();   // no recent files from the cases before
        window.open(*prompter);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        text()->setFocus();
        QTRY_VERIFY(text()->hasFocus());
    }

    void cleanup()
    {
        window.reset();
        prompter.reset();
    }

    void everyCommandFromEveryDoor_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<Door>("door");
        const QList<Case>& table = cases();
        for (int i = 0; i < table.size(); ++i) {
            const Case& c = table.at(i);
            if (c.inMenu)
                QTest::newRow(qPrintable(QStringLiteral("%1 menu").arg(c.name))) << i << Door::Menu;
            if (c.onToolbar)
                QTest::newRow(qPrintable(QStringLiteral("%1 button").arg(c.name))) << i << Door::Button;
            if (!c.shortcut.isEmpty())
                QTest::newRow(qPrintable(QStringLiteral("%1 shortcut").arg(c.name))) << i << Door::Shortcut;
        }
    }
    void everyCommandFromEveryDoor()
    {
        QFETCH(int, command);
        QFETCH(Door, door);
        const Case& c = cases().at(command);
        if (c.arrange)
            (this->*c.arrange)();
        if (c.modal) {
            ModalCloser closer;
            fire(c, door);
            QCOMPARE(closer.objectName, QString::fromLatin1(c.modal));
            QVERIFY(!closer.title.isEmpty());
        } else if (c.modeless) {
            checkModeless(c, door);
        } else {
            fire(c, door);
        }
        if (c.check)
            (this->*c.check)();
    }

    // The menu item, the toolbar button and the shortcut of a command are one action:
    // there is no second action behind a button, and nothing in the menus or on the
    // toolbars that the table does not make.
    void eachCommandIsOneActionInItsMenuAndOnItsButton()
    {
        QSet<QAction*> made;
        for (const app::CommandRow& row : CommandTable::commands()) {
            QAction* action = window->action(row.command);
            QVERIFY2(action, row.objectName);
            QCOMPARE(action->objectName(), QString::fromLatin1(row.objectName));
            made.insert(action);
            for (QAction* item : menuItemsNamed(QString::fromLatin1(row.objectName)))
                QCOMPARE(item, action);
            if (*row.toolKey) {
                const QList<QToolButton*> buttons = window->findChildren<QToolButton*>(QString::fromLatin1(row.toolKey));
                QCOMPARE(buttons.size(), 1);
                QCOMPARE(buttons.first()->defaultAction(), action);
            }
        }
        QCOMPARE(made.size(), app::CommandCount);
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator() && !item->menu() && !window->recentFilesMenu().entries().contains(item))
                    QVERIFY2(made.contains(item), qPrintable(item->text()));
            }
        }
        for (QToolBar* bar : {window->fileTools(), window->editTools(), window->formatTools()}) {
            for (QAction* button : bar->actions()) {
                if (!qobject_cast<QWidgetAction*>(button))
                    QVERIFY2(made.contains(button), qPrintable(button->objectName()));
            }
        }
    }

    // Each command run straight from the table, as its action fires, ends without a
    // warning or an error message, whatever dialog it opens (closed unanswered).
    void eachCommandRunsFromTheTable_data()
    {
        QTest::addColumn<int>("command");
        for (const app::CommandRow& row : CommandTable::commands())
            QTest::newRow(row.objectName) << int(row.command);
    }
    void eachCommandRunsFromTheTable()
    {
        QFETCH(int, command);
        selectedWord();
        window->documentState().markSaved();   // leaving asks nothing
        // The offscreen platform's own notes are no fault of a command.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
        {
            ModalCloser closer;
            window->action(Command(command))->trigger();
            QCoreApplication::processEvents();
        }
        for (const platform::ScriptedPrompter::Shown& message : prompter->shown)
            QVERIFY2(message.icon != platform::Icon::Critical, qPrintable(message.text));
        QCOMPARE(window->isVisible(), Command(command) != Command::Exit);
    }

    // The style keys did nothing; now each toggles as its button does, and the button follows.
    void styleKeysToggleOnAndOff_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+B") << int(Command::Bold) << QKeySequence(Qt::CTRL | Qt::Key_B);
        QTest::newRow("Ctrl+I") << int(Command::Italic) << QKeySequence(Qt::CTRL | Qt::Key_I);
        QTest::newRow("Ctrl+U") << int(Command::Underline) << QKeySequence(Qt::CTRL | Qt::Key_U);
    }
    void styleKeysToggleOnAndOff()
    {
        QFETCH(int, button);
        QFETCH(QKeySequence, keys);
        selectedWord();
        const auto styled = [&] {
            return Command(button) == Command::Bold ? text()->selBold()
                : Command(button) == Command::Italic ? text()->selItalic() : text()->selUnderline();
        };
        QTest::keySequence(text(), keys);
        QCOMPARE(styled(), std::optional<bool>(true));
        QVERIFY(window->action(Command(button))->isChecked());
        QTest::keySequence(text(), keys);
        QCOMPARE(styled(), std::optional<bool>(false));
        QVERIFY(!window->action(Command(button))->isChecked());
        QCOMPARE(text()->text(), QStringLiteral("abc def"));
    }

    // Every menu opens with Alt and its underlined letter, and every item in it with its
    // letter: no letter twice in one menu, and the words shown are the commands' own.
    void menusCarryTheirAltKeys_data()
    {
        QTest::addColumn<int>("menu");   // -1 for the menu bar
        QTest::newRow("menu bar") << -1;
        for (const app::MenuRow& row : CommandTable::menus())
            QTest::newRow(row.objectName) << int(row.menu);
    }
    void menusCarryTheirAltKeys()
    {
        QFETCH(int, menu);
        QList<QAction*> items;
        QStringList captions;   // as the user reads them, separators left out
        if (menu < 0) {
            items = window->menuBar()->actions();
            for (const app::MenuRow& row : CommandTable::menus()) {
                if (row.onMenuBar)
                    captions << app::captionOf(row);
            }
        } else {
            const app::MenuRow& row = CommandTable::row(app::Menu(menu));
            auto* found = window->findChild<QMenu*>(QString::fromLatin1(row.objectName));
            QVERIFY2(found, row.objectName);
            items = found->actions();
            for (const app::MenuEntry& entry : row.entries) {
                if (entry.kind == app::MenuEntry::Kind::Command)
                    captions << app::captionOf(CommandTable::row(entry.command));
                else if (entry.kind == app::MenuEntry::Kind::Submenu)
                    captions << app::captionOf(CommandTable::row(entry.submenu));
            }
        }
        QStringList shown;
        QList<QKeySequence> keys;
        for (QAction* item : items) {
            if (item->isSeparator())
                continue;
            shown << item->text();
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
            QVERIFY2(!keys.contains(key), qPrintable(item->text()));
            keys << key;
        }
        QCOMPARE(shown, captions);
    }

    // The user's way in: Alt+Д opens "Документ", then Н chooses "Нов".
    void altKeysReachACommand()
    {
        arrangeOld();
        // Keys of the Bulgarian layout, with the letters they type.
        QTest::sendKeyEvent(QTest::Click, text(), Qt::Key(0x0414), QStringLiteral("д"), Qt::AltModifier);
        QMenu* file = window->findChild<QMenu*>(QString::fromLatin1(CommandTable::row(app::Menu::File).objectName));
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::sendKeyEvent(QTest::Click, file, Qt::Key(0x041D), QStringLiteral("н"), Qt::NoModifier);
        QTRY_VERIFY(!prompter->shown.isEmpty());
        checkNew();
    }

    void itemsWithoutACommandDoNothing_data()
    {
        QTest::addColumn<int>("item");   // a command, or -1 for the placeholder slot
        QTest::newRow("Формули") << int(Command::Formulas);
        QTest::newRow("Стартира изчисленията") << int(Command::StartCalculations);
        QTest::newRow("placeholder slot") << -1;
    }
    void itemsWithoutACommandDoNothing()
    {
        QFETCH(int, item);
        selectedWord();
        QApplication::clipboard()->setText(QStringLiteral("на клипборда"));
        const QString html = text()->toHtml();
        const QString caption = window->windowTitle();
        const bool modified = window->documentState().isModified();
        const int windows = visibleTopLevels();
        {
            ModalCloser closer;
            if (item < 0) {
                auto* placeholder = window->formatTools()->findChild<QWidget*>(QStringLiteral("FormatPlaceholder"));
                QVERIFY(placeholder);
                QTest::mouseClick(placeholder, Qt::LeftButton);
            } else {
                QAction* menuItem = menuItemOf(Command(item));
                QVERIFY(menuItem);
                menuItem->trigger();
            }
            QTest::qWait(50);
            QVERIFY2(closer.objectName.isEmpty(), qPrintable(closer.objectName));
        }
        QCOMPARE(text()->toHtml(), html);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("на клипборда"));
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->documentState().isModified(), modified);
        QCOMPARE(visibleTopLevels(), windows);
        QVERIFY(prompter->shown.isEmpty());
        QVERIFY(prompter->fileRequests.isEmpty());
    }

    void tabPutsSixBlanksInPlaceOfTheSelection()
    {
        selectedWord();
        QTest::keyClick(text(), Qt::Key_Tab);
        QCOMPARE(text()->text(), QString(6, QLatin1Char(' ')) + QStringLiteral(" def"));
        QCOMPARE(text()->selStart(), 6);
        QVERIFY(text()->hasFocus());
    }

    void f3FindsTheSelectionAgainFurtherOn()
    {
        text()->setText(QStringLiteral("abc x abc"));
        text()->setSelStart(0);
        text()->setSelLength(3);
        QTest::keyClick(text(), Qt::Key_F3);
        QTest::keyClick(text(), Qt::Key_F3);
        QCOMPARE(window.session().searchState().FindText, QStringLiteral("abc"));
        QCOMPARE(text()->selStart(), 6);
        QCOMPARE(text()->selLength(), 3);
    }

    void theBorderToggles()
    {
        QAction* border = window->action(app::Command::Border);
        QCOMPARE(text()->borderStyle(), 0);
        border->trigger();
        QCOMPARE(text()->borderStyle(), 1);
        border->trigger();
        QCOMPARE(text()->borderStyle(), 0);
    }

    void editButtonsGiveTheFocusBackToTheText_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Cut with nothing selected") << int(Command::Cut);
        QTest::newRow("Copy") << int(Command::Copy);
        QTest::newRow("Paste") << int(Command::Paste);
        QTest::newRow("Undo") << int(Command::Undo);
        QTest::newRow("FontColor cancelled") << int(Command::FontColor);
    }
    void editButtonsGiveTheFocusBackToTheText()
    {
        QFETCH(int, button);
        text()->setText(QStringLiteral("abc"));
        QTextCursor(text()->document()).insertText(QStringLiteral("x"));   // something to undo
        window->cFontName()->setFocus();
        QTRY_VERIFY(!text()->hasFocus());
        clickButton(Command(button));
        QTRY_VERIFY(text()->hasFocus());
    }

    // "Възстановява" and its button are offered while the document has an edit to undo:
    // not at start, after a load or once everything is undone. "Запис" is offered
    // throughout: a clean document may be written to its file again.
    void undoFollowsTheEditsAndSaveStaysOffered()
    {
        QAction* undo = window->action(Command::Undo);
        QWidget* button = toolButtonOf(Command::Undo);
        QVERIFY(!undo->isEnabled());
        QVERIFY(!button->isEnabled());
        QVERIFY(window->action(Command::Save)->isEnabled());
        QTest::keyClicks(text(), QStringLiteral("ab"));
        QVERIFY(undo->isEnabled());
        QVERIFY(button->isEnabled());
        while (text()->document()->isUndoAvailable())
            undo->trigger();
        QCOMPARE(text()->text(), QString());
        QVERIFY(!undo->isEnabled());
        QTest::keyClicks(text(), QStringLiteral("cd"));
        QVERIFY(undo->isEnabled());
        window->documentState().markSaved();   // the open asks nothing first
        arrangeOpen();
        window->action(Command::Open)->trigger();
        QCOMPARE(text()->text(), QStringLiteral("opened"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(window->action(Command::Save)->isEnabled());
    }

    void theSampleOnAModifiedDocumentAsksFirst()
    {
        QTest::keyClicks(text(), QStringLiteral("work"));
        QVERIFY(window->documentState().isModified());
        prompter->answers.enqueue(Answer::Discard);
        QTest::mouseClick(window->cmdPrimer(), Qt::LeftButton);
        QVERIFY(!prompter->shown.isEmpty());
        QCOMPARE(prompter->shown.first().text, QStringLiteral("Ще запишете ли промените?"));
        QCOMPARE(prompter->shown.first().buttons, platform::Buttons::SaveDiscardCancel);
        QVERIFY(text()->text().contains(QStringLiteral("Заглавие")));
        QVERIFY(!text()->text().contains(QStringLiteral("work")));
        QVERIFY(!window->documentState().isModified());
    }

    void leavingRightAfterTheSampleAsksNothing()
    {
        QTest::mouseClick(window->cmdPrimer(), Qt::LeftButton);
        QVERIFY(text()->text().contains(QStringLiteral("Заглавие")));
        QVERIFY(!window->documentState().isModified());
        const qsizetype shown = prompter->shown.size();   // a missing picture would have been told
        QVERIFY(window->close());
        QCOMPARE(prompter->shown.size(), shown);
        QVERIFY(!window->isVisible());
    }

    // The user answered OK to the save question: the sample may replace the work only
    // once it has been saved.
    void theSampleWaitsForTheSaveTheUserAskedFor_data()
    {
        QTest::addColumn<QString>("fileName");   // relative to the test folder; empty for none
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("saved") << "work.rtf" << false << true;
        QTest::newRow("save fails in a missing folder") << "gone/work.rtf" << false << false;
        QTest::newRow("overwrite declined") << "kept.rtf" << true << false;
        QTest::newRow("save dialog cancelled") << "" << false << false;
    }
    void theSampleWaitsForTheSaveTheUserAskedFor()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, existing);
        QFETCH(bool, replaced);
        const QString path = fileName.isEmpty() ? QString() : folder.filePath(fileName);
        if (existing)
            QVERIFY(reliability::writeFile(path, "{\\rtf1 old}"));
        window->documentState().setFileName(path);
        QTest::keyClicks(text(), QStringLiteral("work"));
        prompter->answers.enqueue(Answer::Save);     // save the changes
        if (existing)
            prompter->answers.enqueue(Answer::Cancel);   // but do not overwrite
        QTest::mouseClick(window->cmdPrimer(), Qt::LeftButton);
        QCOMPARE(prompter->shown.first().text, QStringLiteral("Ще запишете ли промените?"));
        if (replaced) {
            QVERIFY(readFile(path).contains("work"));
            QVERIFY(text()->text().contains(QStringLiteral("Заглавие")));
            return;
        }
        QVERIFY2(text()->text() == QStringLiteral("work") && window->documentState().isModified(),
                 "the work is still there, unsaved");
    }

private:
    platform::RichTextBox* text() const { return window->text(); }

    void fire(const Case& c, Door door)
    {
        switch (door) {
        case Door::Menu: {
            QAction* item = menuItemOf(c.command);
            QVERIFY2(item, c.name);
            item->trigger();
            break;
        }
        case Door::Button:
            clickButton(c.command);
            break;
        case Door::Shortcut:
            QCOMPARE(window->action(c.command)->shortcut(), c.shortcut);
            QTest::keySequence(text(), c.shortcut);
            break;
        }
    }

    // The items of the menus that carry the name, wherever they stand.
    QList<QAction*> menuItemsNamed(const QString& name) const
    {
        QList<QAction*> found;
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == name)
                    found << item;
            }
        }
        return found;
    }
    QAction* menuItemOf(Command command) const
    {
        const QList<QAction*> items = menuItemsNamed(QString::fromLatin1(CommandTable::row(command).objectName));
        return items.size() == 1 ? items.first() : nullptr;
    }
    // The toolbar button is found by the key it carries as its name.
    QToolButton* toolButtonOf(Command command) const
    {
        return window->findChild<QToolButton*>(QString::fromLatin1(CommandTable::row(command).toolKey));
    }

    void clickButton(Command command)
    {
        QToolButton* button = toolButtonOf(command);
        QVERIFY2(button, CommandTable::row(command).toolKey);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Shown the first time; the second time the same dialog comes forward.
    void checkModeless(const Case& c, Door door)
    {
        const QString name = QLatin1String(c.modeless);
        fire(c, door);
        QTRY_VERIFY(topLevel(name) && topLevel(name)->isVisible());
        QPointer<QWidget> first = topLevel(name);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        fire(c, door);
        int count = 0;
        QCOMPARE(topLevel(name, &count), first.data());
        QCOMPARE(count, 1);
        QVERIFY(first->isVisible());
        QTRY_VERIFY(first->isActiveWindow());
    }

    int visibleTopLevels() const
    {
        int n = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            n += widget->isVisible() ? 1 : 0;
        return n;
    }

    void selectedWord()
    {
        text()->setText(QStringLiteral("abc def"));
        text()->setSelStart(0);
        text()->setSelLength(3);
    }

    // What each command is prepared with and how its effect shows.
    void arrangeOld()
    {
        text()->setText(QStringLiteral("старо"));
        window->documentState().markSaved();   // unsaved work is the save question's matter
    }
    void checkNew()
    {
        QCOMPARE(prompter->texts(), QStringList{QStringLiteral("Нов документ?")});
        QCOMPARE(text()->text(), QString());
        QCOMPARE(window->windowTitle(), QStringLiteral("Редактор"));
    }
    void arrangeOpen()
    {
        QVERIFY(reliability::writeFile(folder.filePath(QStringLiteral("opened.rtf")), "{\\rtf1\\ansi opened}"));
        prompter->fileNames.enqueue(folder.filePath(QStringLiteral("opened.rtf")));
    }
    void checkOpen()
    {
        QCOMPARE(prompter->fileRequests.size(), 1);
        QCOMPARE(prompter->fileRequests.first().filter, document::documentFilter());
        QCOMPARE(text()->text(), QStringLiteral("opened"));
        QCOMPARE(window->windowTitle(), folder.filePath(QStringLiteral("opened.rtf")));
    }
    void arrangeSave()
    {
        QFile::remove(folder.filePath(QStringLiteral("saved.rtf")));
        window->documentState().setFileName(folder.filePath(QStringLiteral("saved.rtf")));
        QTest::keyClicks(text(), QStringLiteral("saved text"));
    }
    void checkSave()
    {
        QVERIFY(prompter->fileRequests.isEmpty());
        QVERIFY(readFile(folder.filePath(QStringLiteral("saved.rtf"))).contains("saved text"));
        QVERIFY(!window->documentState().isModified());
    }
    void arrangeSaveAs()
    {
        QFile::remove(folder.filePath(QStringLiteral("saved as.rtf")));
        QTest::keyClicks(text(), QStringLiteral("saved as"));
        prompter->fileNames.enqueue(folder.filePath(QStringLiteral("saved as.rtf")));
    }
    void checkSaveAs()
    {
        QCOMPARE(prompter->fileRequests.size(), 1);
        QCOMPARE(prompter->fileRequests.first().fileName, QStringLiteral("Noname.rtf"));
        QVERIFY(readFile(folder.filePath(QStringLiteral("saved as.rtf"))).contains("saved as"));
        QCOMPARE(window->windowTitle(), folder.filePath(QStringLiteral("saved as.rtf")));
    }
    void arrangeUndo()
    {
        text()->setText(QStringLiteral("base"));
        window->documentState().reset();
        QTextCursor cursor = text()->textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" more"));
    }
    void checkUndo() { QCOMPARE(text()->text(), QStringLiteral("base")); }
    void arrangeSelection()
    {
        selectedWord();
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void checkCut()
    {
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
        QCOMPARE(text()->text(), QStringLiteral(" def"));
    }
    void checkCopy()
    {
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
        QCOMPARE(text()->text(), QStringLiteral("abc def"));
    }
    void arrangePaste()
    {
        text()->setText(QStringLiteral("abc"));
        text()->setSelStart(3);
        QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    }
    void checkPaste() { QCOMPARE(text()->text(), QStringLiteral("abcXYZ")); }
    void checkClear()
    {
        QCOMPARE(text()->text(), QStringLiteral(" def"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
    void arrangeCaretAtStart()
    {
        text()->setText(QStringLiteral("abc def"));
        text()->setSelStart(0);
    }
    void checkSelectAll() { QCOMPARE(text()->selText(), QStringLiteral("abc def")); }
    void arrangeDos() { text()->setText(QString(tools::windows1251Character(128)) + QStringLiteral("x")); }
    void checkDosToWin() { QCOMPARE(text()->text(), QString(tools::windows1251Character(192)) + QStringLiteral("x")); }
    void arrangeWin() { text()->setText(QString(tools::windows1251Character(192)) + QStringLiteral("x")); }
    void checkWinToDos() { QCOMPARE(text()->text(), QString(tools::windows1251Character(128)) + QStringLiteral("x")); }
    void arrangePicture()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("dot.png"))));
        text()->setText(QStringLiteral("ab"));
        text()->setSelStart(1);
        prompter->fileNames.enqueue(folder.filePath(QStringLiteral("dot.png")));
    }
    void checkPicture()
    {
        QCOMPARE(probe::pictures(*text()->document()).size(), 1);
        QVERIFY(prompter->fileRequests.first().filter.contains(QStringLiteral("Файлове Gif (*.gif)|*.gif")));
    }
    void arrangeInsertFile()
    {
        QVERIFY(reliability::writeFile(folder.filePath(QStringLiteral("insert.rtf")), "{\\rtf1\\ansi {\\b inserted}}"));
        text()->setText(QStringLiteral("ab"));
        text()->setSelStart(1);
        prompter->fileNames.enqueue(folder.filePath(QStringLiteral("insert.rtf")));
    }
    void checkInsertFile()
    {
        QCOMPARE(text()->text(), QStringLiteral("a\ninserted\nb"));
    }
    void arrangeCentered()
    {
        selectedWord();
        text()->setSelAlignment(platform::Alignment::Center);
    }
    void arrangeLeft() { selectedWord(); }
    // The chosen alignment alone is checked in the menu and pressed on the toolbar.
    void checkAlignment(platform::Alignment alignment, Command chosen)
    {
        QCOMPARE(text()->selAlignment(), std::optional(alignment));
        for (const Command item : {Command::AlignLeft, Command::AlignRight, Command::AlignCenter}) {
            QCOMPARE(menuItemOf(item)->isChecked(), item == chosen);
            QCOMPARE(toolButtonOf(item)->isChecked(), item == chosen);
        }
    }
    void checkLeft() { checkAlignment(platform::Alignment::Left, Command::AlignLeft); }
    void checkRight() { checkAlignment(platform::Alignment::Right, Command::AlignRight); }
    void checkCenter() { checkAlignment(platform::Alignment::Center, Command::AlignCenter); }
    void checkBorder() { QCOMPARE(text()->borderStyle(), 1); }
    void checkBold() { QCOMPARE(text()->selBold(), std::optional<bool>(true)); }
    void checkItalic() { QCOMPARE(text()->selItalic(), std::optional<bool>(true)); }
    void checkUnderline() { QCOMPARE(text()->selUnderline(), std::optional<bool>(true)); }
    void arrangeColor()
    {
        selectedWord();
        prompter->colors.enqueue(QColor(Qt::red));
    }
    void checkColor() { QCOMPARE(text()->selColor(), std::optional<int>(platform::rgbFromColor(Qt::red))); }

    static const QList<Case>& cases()
    {
        using T = TestFrmEditCommands;
        using C = Command;
        const QKeySequence none;
        static const QList<Case> table = {
            {"New", C::New, true, true, QKeySequence(Qt::CTRL | Qt::Key_N), nullptr, nullptr, &T::arrangeOld, &T::checkNew},
            {"Open", C::Open, true, true, QKeySequence(Qt::CTRL | Qt::Key_O), nullptr, nullptr, &T::arrangeOpen, &T::checkOpen},
            {"Save", C::Save, true, true, QKeySequence(Qt::CTRL | Qt::Key_S), nullptr, nullptr, &T::arrangeSave, &T::checkSave},
            {"SaveAs", C::SaveAs, true, false, none, nullptr, nullptr, &T::arrangeSaveAs, &T::checkSaveAs},
            {"PageSetup", C::PageSetup, true, true, none, nullptr, "DlgPageSetup"},
            {"Preview", C::Preview, true, true, none, nullptr, "frmDocPreview"},
            {"Print", C::Print, true, true, none, "frmPrintDoc"},
            {"Undo", C::Undo, true, true, none, nullptr, nullptr, &T::arrangeUndo, &T::checkUndo},
            {"Cut", C::Cut, true, true, QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, nullptr, &T::arrangeSelection, &T::checkCut},
            {"Copy", C::Copy, true, true, QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, nullptr, &T::arrangeSelection, &T::checkCopy},
            {"Paste", C::Paste, true, true, QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, nullptr, &T::arrangePaste, &T::checkPaste},
            {"Clear", C::Clear, true, false, QKeySequence(Qt::Key_Delete), nullptr, nullptr, &T::arrangeSelection, &T::checkClear},
            {"SelectAll", C::SelectAll, true, false, QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, nullptr, &T::arrangeCaretAtStart,
             &T::checkSelectAll},
            {"Find", C::Find, true, false, none, "frmFindWord"},
            {"Replace", C::Replace, true, false, none, "frmReplace"},
            {"DosToWin", C::DosToWin, true, false, none, nullptr, nullptr, &T::arrangeDos, &T::checkDosToWin},
            {"WinToDos", C::WinToDos, true, false, none, nullptr, nullptr, &T::arrangeWin, &T::checkWinToDos},
            {"DateTime", C::DateTime, true, false, none, "DlgDateTime"},
            {"Symbol", C::Symbol, true, false, none, nullptr, "DlgSymbols"},
            {"Picture", C::Picture, true, false, none, nullptr, nullptr, &T::arrangePicture, &T::checkPicture},
            {"InsertFile", C::InsertFile, true, false, none, nullptr, nullptr, &T::arrangeInsertFile, &T::checkInsertFile},
            {"Fonts", C::Fonts, true, false, none, "DlgFont"},
            {"Paragraph", C::Paragraph, true, false, none, nullptr, "DlgParagraph"},
            {"BulletsNumbering", C::BulletsNumbering, true, false, none, "DlgBulletsNumbering"},
            {"AlignLeft", C::AlignLeft, true, true, none, nullptr, nullptr, &T::arrangeCentered, &T::checkLeft},
            {"AlignRight", C::AlignRight, true, true, none, nullptr, nullptr, &T::arrangeLeft, &T::checkRight},
            {"AlignCenter", C::AlignCenter, true, true, none, nullptr, nullptr, &T::arrangeLeft, &T::checkCenter},
            {"Border", C::Border, true, false, none, nullptr, nullptr, nullptr, &T::checkBorder},
            {"ChangeCase", C::ChangeCase, true, false, none, nullptr, "DlgChangeCase"},
            {"Bold", C::Bold, false, true, QKeySequence(Qt::CTRL | Qt::Key_B), nullptr, nullptr, &T::arrangeLeft, &T::checkBold},
            {"Italic", C::Italic, false, true, QKeySequence(Qt::CTRL | Qt::Key_I), nullptr, nullptr, &T::arrangeLeft,
             &T::checkItalic},
            {"Underline", C::Underline, false, true, QKeySequence(Qt::CTRL | Qt::Key_U), nullptr, nullptr, &T::arrangeLeft,
             &T::checkUnderline},
            {"FontColor", C::FontColor, false, true, none, nullptr, nullptr, &T::arrangeColor, &T::checkColor},
        };
        return table;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    SessionWindow window;
};

QTEST_MAIN(TestFrmEditCommands)
#include "tst_frm_edit_commands.moc"
