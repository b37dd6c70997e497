// Every command of the main window from each of its doors: the menu item, the toolbar
// button and the shortcut typed into the text, each observed by what it does (a
// dialog, a change of the document, of the clipboard or of a file). Also the keys
// the text handles itself, the items that do nothing, and the "Пример" button.
#include "app/frm_edit.h"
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
#include <QtTest>

using namespace penmark;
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
    struct Command {
        const char* name;
        const char* menu;
        const char* button;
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
        layout::pageSettings() = layout::PageSettings();
        search::searchState() = search::SearchState();
        prompter = std::make_unique<platform::ScriptedPrompter>();
        QSettings().clear();   // no recent files from the cases before
        window = std::make_unique<app::FrmEdit>();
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
        const QList<Command>& table = commands();
        for (int i = 0; i < table.size(); ++i) {
            const Command& c = table.at(i);
            if (c.menu)
                QTest::newRow(qPrintable(QStringLiteral("%1 menu").arg(c.name))) << i << Door::Menu;
            if (c.button)
                QTest::newRow(qPrintable(QStringLiteral("%1 button").arg(c.name))) << i << Door::Button;
            if (!c.shortcut.isEmpty())
                QTest::newRow(qPrintable(QStringLiteral("%1 shortcut").arg(c.name))) << i << Door::Shortcut;
        }
    }
    void everyCommandFromEveryDoor()
    {
        QFETCH(int, command);
        QFETCH(Door, door);
        const Command& c = commands().at(command);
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

    void toolbarKeysIgnoreCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Bold") << "Bold";
        QTest::newRow("bold") << "bold";
        QTest::newRow("BOLD") << "BOLD";
        QTest::newRow("bOlD") << "bOlD";
    }
    void toolbarKeysIgnoreCase()
    {
        QFETCH(QString, key);
        selectedWord();
        window->toolbarButtonClick(key);
        QCOMPARE(text()->selBold(), std::optional<bool>(true));
    }

    // The style keys did nothing; now each toggles as its button does, and the button follows.
    void styleKeysToggleOnAndOff_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+B") << "Bold" << QKeySequence(Qt::CTRL | Qt::Key_B);
        QTest::newRow("Ctrl+I") << "Italic" << QKeySequence(Qt::CTRL | Qt::Key_I);
        QTest::newRow("Ctrl+U") << "Underline" << QKeySequence(Qt::CTRL | Qt::Key_U);
    }
    void styleKeysToggleOnAndOff()
    {
        QFETCH(QString, button);
        QFETCH(QKeySequence, keys);
        selectedWord();
        const auto styled = [&] {
            return button == QLatin1String("Bold") ? text()->selBold()
                : button == QLatin1String("Italic") ? text()->selItalic() : text()->selUnderline();
        };
        QTest::keySequence(text(), keys);
        QCOMPARE(styled(), std::optional<bool>(true));
        QVERIFY(window->action(button)->isChecked());
        QTest::keySequence(text(), keys);
        QCOMPARE(styled(), std::optional<bool>(false));
        QVERIFY(!window->action(button)->isChecked());
        QCOMPARE(text()->text(), QStringLiteral("abc def"));
    }

    // Every menu opens with Alt and its underlined letter, and every item in it with its
    // letter: no letter twice in one menu, and the words shown stay the commands' own.
    void menusCarryTheirAltKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("captions");   // as the user reads them, separators left out
        QTest::newRow("menu bar") << QString()
                                  << QStringList{"Документ", "Редактор", "Вмъква", "Формат", "Формули"};
        QTest::newRow("Документ") << "mnuFile"
                                  << QStringList{"Нов", "Чете", "Запис", "Запис като", "Параметри на страница",
                                                 "Изглед за печат", "Печата документ", "Експорт в PDF…", "Изход"};
        QTest::newRow("Редактор") << "mnuEdit"
                                  << QStringList{"Възстановява", "Изтрива" + QString(20, ' '), "Копира" + QString(24, ' '),
                                                 "Вмъква" + QString(18, ' '), "Изчиства", "Маркира всичко", "Търси",
                                                 "Заменя", "DOS --> WIN", "WIN --> DOS", "Правопис"};
        QTest::newRow("Вмъква") << "mnuInsert" << QStringList{"Дата и час", "Символи", "Картина", "Файл"};
        QTest::newRow("Формат") << "mnuFormat"
                                << QStringList{"Шрифтове", "Параграф", "Колонтитули…", "Bullets and Numbering",
                                               "Подреждане", "Бордер", "Главни букви"};
        QTest::newRow("Подреждане") << "mnuAlignment" << QStringList{"Ляво", "Дясно", "Център"};
        QTest::newRow("Формули") << "mnuCalcFormula" << QStringList{"Формули", "Стартира изчисленията"};
    }
    void menusCarryTheirAltKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, captions);
        QList<QAction*> items;
        if (menu.isEmpty()) {
            items = window->menuBar()->actions();
        } else {
            auto* found = window->findChild<QMenu*>(menu);
            QVERIFY2(found, qPrintable(menu));
            items = found->actions();
        }
        QStringList shown;
        QList<QKeySequence> keys;
        for (QAction* item : items) {
            if (item->isSeparator())
                continue;
            shown << QString(item->text()).remove(QLatin1Char('&'));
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
        QMenu* file = window->findChild<QMenu*>(QStringLiteral("mnuFile"));
        QTRY_COMPARE(QApplication::activePopupWidget(), file);
        QTest::sendKeyEvent(QTest::Click, file, Qt::Key(0x041D), QStringLiteral("н"), Qt::NoModifier);
        QTRY_VERIFY(!prompter->shown.isEmpty());
        checkNew();
    }

    void aTwinKeyInAnyCaseStartsItsMenuItem()
    {
        const QString target = folder.filePath(QStringLiteral("twin.rtf"));
        window->documentState().setFileName(target);
        text()->setText(QStringLiteral("twin"));
        window->toolbarButtonClick(QStringLiteral("sAvE"));
        QVERIFY(QFileInfo::exists(target));
        QVERIFY(!window->documentState().isModified());
    }

    void itemsWithoutACommandDoNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Формули") << "frmFormula";
        QTest::newRow("Стартира изчисленията") << "mnuStart";
        QTest::newRow("placeholder slot") << "FormatPlaceholder";
        QTest::newRow("unknown toolbar key") << "NoSuchKey";
    }
    void itemsWithoutACommandDoNothing()
    {
        QFETCH(QString, item);
        selectedWord();
        QApplication::clipboard()->setText(QStringLiteral("на клипборда"));
        const QString html = text()->toHtml();
        const QString caption = window->windowTitle();
        const bool modified = window->documentState().isModified();
        const int windows = visibleTopLevels();
        {
            ModalCloser closer;
            if (item == QLatin1String("FormatPlaceholder")) {
                auto* placeholder = window->formatTools()->findChild<QWidget*>(item);
                QVERIFY(placeholder);
                QTest::mouseClick(placeholder, Qt::LeftButton);
            } else if (item == QLatin1String("NoSuchKey")) {
                window->toolbarButtonClick(item);
            } else {
                QAction* action = window->action(item);
                QVERIFY(action);
                action->trigger();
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
        QCOMPARE(search::searchState().FindText, QStringLiteral("abc"));
        QCOMPARE(text()->selStart(), 6);
        QCOMPARE(text()->selLength(), 3);
    }

    void theBorderToggles()
    {
        QAction* border = window->action(QStringLiteral("mnuBorder"));
        QCOMPARE(text()->borderStyle(), 0);
        border->trigger();
        QCOMPARE(text()->borderStyle(), 1);
        border->trigger();
        QCOMPARE(text()->borderStyle(), 0);
    }

    void editButtonsGiveTheFocusBackToTheText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Cut with nothing selected") << "Cut";
        QTest::newRow("Copy") << "Copy";
        QTest::newRow("Paste") << "Paste";
        QTest::newRow("Undo with nothing to undo") << "Undo";
        QTest::newRow("FontColor cancelled") << "FontColor";
    }
    void editButtonsGiveTheFocusBackToTheText()
    {
        QFETCH(QString, key);
        text()->setText(QStringLiteral("abc"));
        window->cFontName()->setFocus();
        QTRY_VERIFY(!text()->hasFocus());
        clickButton(key);
        QTRY_VERIFY(text()->hasFocus());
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

    void fire(const Command& c, Door door)
    {
        switch (door) {
        case Door::Menu:
            QVERIFY(window->action(QLatin1String(c.menu)));
            window->action(QLatin1String(c.menu))->trigger();
            break;
        case Door::Button:
            clickButton(QLatin1String(c.button));
            break;
        case Door::Shortcut:
            QCOMPARE(window->action(QLatin1String(c.menu ? c.menu : c.button))->shortcut(), c.shortcut);
            QTest::keySequence(text(), c.shortcut);
            break;
        }
    }

    void clickButton(const QString& key)
    {
        QAction* action = window->action(key);
        QVERIFY2(action, qPrintable(key));
        QWidget* button = nullptr;
        for (QToolBar* bar : {window->fileTools(), window->editTools(), window->formatTools()}) {
            if (!button)
                button = bar->widgetForAction(action);
        }
        QVERIFY2(qobject_cast<QToolButton*>(button), qPrintable(key));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Shown the first time; the second time the same dialog comes forward.
    void checkModeless(const Command& c, Door door)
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
        QCOMPARE(prompter->fileRequests.first().filter, document::DocumentFilter);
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
    void checkAlignment(platform::Alignment alignment, const char* menu, const char* button)
    {
        QCOMPARE(text()->selAlignment(), std::optional(alignment));
        for (int i = 0; i < 3; ++i) {
            const QString item = QStringLiteral("mnuAlign%1").arg(i);
            QCOMPARE(window->action(item)->isChecked(), item == QLatin1String(menu));
        }
        for (const char* key : {"LeftAlign", "CenterAlign", "RightAlign"})
            QCOMPARE(window->action(QLatin1String(key))->isChecked(), qstrcmp(key, button) == 0);
    }
    void checkLeft() { checkAlignment(platform::Alignment::Left, "mnuAlign0", "LeftAlign"); }
    void checkRight() { checkAlignment(platform::Alignment::Right, "mnuAlign1", "RightAlign"); }
    void checkCenter() { checkAlignment(platform::Alignment::Center, "mnuAlign2", "CenterAlign"); }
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

    static const QList<Command>& commands()
    {
        using T = TestFrmEditCommands;
        const QKeySequence none;
        static const QList<Command> table = {
            {"New", "mnuNew", "New", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr, nullptr, &T::arrangeOld, &T::checkNew},
            {"Open", "mnuOpen", "Open", QKeySequence(Qt::CTRL | Qt::Key_O), nullptr, nullptr, &T::arrangeOpen, &T::checkOpen},
            {"Save", "mnuSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), nullptr, nullptr, &T::arrangeSave, &T::checkSave},
            {"SaveAs", "mnuSaveAs", nullptr, none, nullptr, nullptr, &T::arrangeSaveAs, &T::checkSaveAs},
            {"PageSetup", "mnuPageSetup", "PageSetup", none, nullptr, "DlgPageSetup"},
            {"Preview", "mnuPreview", "Preview", none, nullptr, "frmDocPreview"},
            {"Print", "mnuPrint", "Print", none, "frmPrintDoc"},
            {"Undo", "mnuUndo", "Undo", none, nullptr, nullptr, &T::arrangeUndo, &T::checkUndo},
            {"Cut", "mnuCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), nullptr, nullptr, &T::arrangeSelection, &T::checkCut},
            {"Copy", "mnuCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), nullptr, nullptr, &T::arrangeSelection, &T::checkCopy},
            {"Paste", "mnuPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, nullptr, &T::arrangePaste, &T::checkPaste},
            {"Clear", "mnuClear", nullptr, QKeySequence(Qt::Key_Delete), nullptr, nullptr, &T::arrangeSelection, &T::checkClear},
            {"SelectAll", "mnuSelectAll", nullptr, QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, nullptr, &T::arrangeCaretAtStart,
             &T::checkSelectAll},
            {"Find", "mnuFind", nullptr, none, "frmFindWord"},
            {"Replace", "mnuReplace", nullptr, none, "frmReplace"},
            {"DosToWin", "mnuAU", nullptr, none, nullptr, nullptr, &T::arrangeDos, &T::checkDosToWin},
            {"WinToDos", "mnuUA", nullptr, none, nullptr, nullptr, &T::arrangeWin, &T::checkWinToDos},
            {"DateTime", "mnuDateTime", nullptr, none, "DlgDateTime"},
            {"Symbol", "mnuSymbol", nullptr, none, nullptr, "DlgSymbols"},
            {"Picture", "mnuPicture", nullptr, none, nullptr, nullptr, &T::arrangePicture, &T::checkPicture},
            {"InsertFile", "mnuInsertFile", nullptr, none, nullptr, nullptr, &T::arrangeInsertFile, &T::checkInsertFile},
            {"Fonts", "mnuFonts", nullptr, none, "DlgFont"},
            {"Paragraph", "mnuParagraph", nullptr, none, nullptr, "DlgParagraph"},
            {"BulletsNumbering", "mnuBulletNumber", nullptr, none, "DlgBulletsNumbering"},
            {"AlignLeft", "mnuAlign0", "LeftAlign", none, nullptr, nullptr, &T::arrangeCentered, &T::checkLeft},
            {"AlignRight", "mnuAlign1", "RightAlign", none, nullptr, nullptr, &T::arrangeLeft, &T::checkRight},
            {"AlignCenter", "mnuAlign2", "CenterAlign", none, nullptr, nullptr, &T::arrangeLeft, &T::checkCenter},
            {"Border", "mnuBorder", nullptr, none, nullptr, nullptr, nullptr, &T::checkBorder},
            {"ChangeCase", "mnuChangeCase", nullptr, none, nullptr, "DlgChangeCase"},
            {"Bold", nullptr, "Bold", QKeySequence(Qt::CTRL | Qt::Key_B), nullptr, nullptr, &T::arrangeLeft, &T::checkBold},
            {"Italic", nullptr, "Italic", QKeySequence(Qt::CTRL | Qt::Key_I), nullptr, nullptr, &T::arrangeLeft,
             &T::checkItalic},
            {"Underline", nullptr, "Underline", QKeySequence(Qt::CTRL | Qt::Key_U), nullptr, nullptr, &T::arrangeLeft,
             &T::checkUnderline},
            {"FontColor", nullptr, "FontColor", none, nullptr, nullptr, &T::arrangeColor, &T::checkColor},
        };
        return table;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    std::unique_ptr<app::FrmEdit> window;
};

QTEST_MAIN(TestFrmEditCommands)
#include "tst_frm_edit_commands.moc"
