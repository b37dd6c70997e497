// Spelling as the user types, with the system's real dictionaries: which words are
// marked, that the marks never reach the file, the clipboard or the modified state,
// the context menu's commands, the switch, and a missing dictionary.
#include "document/document_state.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "spelling/spell_checker.h"
#include "spelling/spelling_controller.h"
#include "isolated_settings.h"
#include "test_files.h"
#include "typed_text.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using namespace penmark;
using spelling::SpellChecker;
using spelling::SpellingController;

namespace {

// Red pixels just under a word as the viewport shows it now.
int redPixelsUnder(platform::RichTextBox& text, const QString& word)
{
    QTextCursor at = text.document()->find(word);
    QTextCursor end = at;
    at.setPosition(at.selectionStart());
    end.setPosition(end.selectionEnd());
    const QRect first = text.cursorRect(at);
    const QRect under(first.left(), first.top(), text.cursorRect(end).left() - first.left(), first.height() + 4);
    const QImage shown = text.viewport()->grab().toImage();
    int red = 0;
    for (int y = under.top(); y <= under.bottom(); ++y) {
        for (int x = under.left(); x <= under.right(); ++x) {
            const QColor pixel = shown.pixelColor(x * shown.devicePixelRatio(), y * shown.devicePixelRatio());
            red += pixel.red() > 180 && pixel.green() < 100 && pixel.blue() < 100;
        }
    }
    return red;
}

// Where a word stands in the viewport, for a right click on it.
QPoint pointOnWord(platform::RichTextBox& text, const QString& word)
{
    QTextCursor at = text.document()->find(word);
    at.setPosition(at.selectionStart() + 1);
    return text.cursorRect(at).center();
}

using test_typing::typeText;

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test_settings::isolate();
        QCoreApplication::setApplicationName(QStringLiteral("Penmark"));
    }
    void init()
    {
        prompter = platform::ScriptedPrompter();
        QSettings().clear();
        personalFile = QDir(data.path()).filePath(QStringLiteral("personal-words.txt"));
        QFile::remove(personalFile);
        text = std::make_unique<platform::RichTextBox>();
        text->resize(500, 300);
        text->show();
        QVERIFY(QTest::qWaitForWindowExposed(text.get()));
    }
    void cleanup()
    {
        controller.reset();
        text.reset();
    }

    void wordsAreCheckedInTheLanguageOfTheirLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("correct");
        QTest::newRow("Bulgarian") << "добър" << true;
        QTest::newRow("Bulgarian misspelled") << "дабър" << false;
        QTest::newRow("Bulgarian capitalised") << "България" << true;
        QTest::newRow("English") << "house" << true;
        QTest::newRow("English misspelled") << "teh" << false;
        QTest::newRow("English with apostrophe") << "don't" << true;
        QTest::newRow("Bulgarian adverb") << "добре" << true;
        QTest::newRow("Cyrillic look-alike in Latin") << "dobre" << false;
        QTest::newRow("Greek: no dictionary asked") << "λόγος" << true;
    }
    void wordsAreCheckedInTheLanguageOfTheirLetters()
    {
        QFETCH(QString, word);
        QFETCH(bool, correct);
        SpellChecker checker(dictionaries);
        QCOMPARE(checker.isCorrect(word), correct);
        QCOMPARE(checker.isCorrect(word), correct);   // the second answer comes from what was seen
        QVERIFY(checker.takeNewlyMissing().isEmpty());
    }

    void paragraphsSplitIntoWords_data()
    {
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("punctuation") << "Здравей, свят! (teh)" << QStringList{"Здравей", "свят", "teh"};
        QTest::newRow("hyphen parts words") << "по-добър e-mail" << QStringList{"по", "добър", "e", "mail"};
        QTest::newRow("apostrophe inside") << "don't 'quoted'" << QStringList{"don't", "quoted"};
        QTest::newRow("digits are no words") << "A4 2-ри 3D лист" << QStringList{"ри", "лист"};
        QTest::newRow("abbreviations in capitals are names") << "Картина PNG и ЕС, но Sofia" << QStringList{"Картина", "и", "но", "Sofia"};
        QTest::newRow("picture between words") << QString("едно\uFFFCдве") << QStringList{"едно", "две"};
    }
    void paragraphsSplitIntoWords()
    {
        QFETCH(QString, paragraph);
        QFETCH(QStringList, words);
        QStringList found;
        for (const spelling::WordSpan& span : spelling::wordsIn(paragraph))
            found.append(paragraph.mid(span.start, span.length));
        QCOMPARE(found, words);
    }

    void misspelledWordsAreMarkedWithoutChangingTheDocument()
    {
        text->setText(QStringLiteral("Това е дабър текст, teh end.\nВтори ред без грешки."));
        document::DocumentState(*text->document()).reset();   // as after a load
        const QByteArray unmarkedRtf = text->textRtf();
        QApplication::clipboard()->clear();
        text->selectAll();
        text->copy();
        const QByteArray unmarkedCopy = QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf"));
        const QString unmarkedHtml = QApplication::clipboard()->mimeData()->html();
        QSignalSpy changes(text.get(), &platform::RichTextBox::change);

        start();
        QCOMPARE(markedWords(*text->document()), (QStringList{"дабър", "teh"}));
        QVERIFY(redPixelsUnder(*text, QStringLiteral("дабър")) > 5);
        QVERIFY(redPixelsUnder(*text, QStringLiteral("teh")) > 5);
        QCOMPARE(redPixelsUnder(*text, QStringLiteral("текст")), 0);
        QVERIFY(!text->document()->isModified());
        QVERIFY(!text->document()->isUndoAvailable());
        QCOMPARE(changes.count(), 0);

        QCOMPARE(text->textRtf(), unmarkedRtf);
        const QString saved = QDir(data.path()).filePath(QStringLiteral("marked.rtf"));
        QVERIFY(text->saveFile(saved, penmark::platform::FileType::Rtf));
        QCOMPARE(test_files::readFile(saved), unmarkedRtf);
        QApplication::clipboard()->clear();
        text->selectAll();
        text->copy();
        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")), unmarkedCopy);
        QCOMPARE(QApplication::clipboard()->mimeData()->html(), unmarkedHtml);
    }

    void typingMarksTheWordAndCorrectingItClearsTheMark()
    {
        start();
        typeText(text.get(), QStringLiteral("Добър ден, грешкка "));
        QCoreApplication::processEvents();
        QCOMPARE(markedWords(*text->document()), QStringList{"грешкка"});
        QTextCursor at = text->document()->find(QStringLiteral("грешкка"));
        at.insertText(QStringLiteral("грешка"));
        QCoreApplication::processEvents();
        QVERIFY(markedWords(*text->document()).isEmpty());
    }

    void onlyParagraphsNearTheViewAreChecked()
    {
        QStringList paragraphs;
        for (int i = 0; i < 3000; ++i)
            paragraphs.append(QStringLiteral("ред %1 с грешкка").arg(i));
        text->setText(paragraphs.join(QLatin1Char('\n')));
        start();
        text->viewport()->repaint();
        const QTextBlock last = text->document()->lastBlock();
        // What a paragraph was found to hold is kept with it once it was checked.
        QVERIFY(text->document()->firstBlock().userData() != nullptr);
        QVERIFY(last.userData() == nullptr);
        QVERIFY(redPixelsUnder(*text, QStringLiteral("ред 0 с грешкка")) > 5);
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        text->viewport()->repaint();
        QVERIFY(last.userData() != nullptr);
        QVERIFY(redPixelsUnder(*text, QStringLiteral("ред 2999 с грешкка")) > 5);
    }

    void contextMenuOffersSuggestionsThenIgnoreAndAdd()
    {
        text->setText(QStringLiteral("Един дабър ден."));
        start();
        QMenu menu;
        QAction* standard = menu.addAction(QStringLiteral("Копира"));
        controller->addToContextMenu(menu, pointOnWord(*text, QStringLiteral("дабър")));
        const QList<QAction*> items = menu.actions();
        QVERIFY(items.size() > 4);
        QVERIFY(!items.first()->isSeparator());
        QVERIFY(items.first()->isEnabled());
        const int ignoreAt = int(items.indexOf(findItem(menu, spelling::ignoreAllCaption())));
        QVERIFY(ignoreAt > 1);
        QVERIFY(items.at(ignoreAt - 1)->isSeparator());
        QCOMPARE(items.at(ignoreAt + 1)->text(), spelling::addToDictionaryCaption());
        QCOMPARE(items.last(), standard);

        QMenu onCorrectWord;
        controller->addToContextMenu(onCorrectWord, pointOnWord(*text, QStringLiteral("Един")));
        QVERIFY(onCorrectWord.actions().isEmpty());
    }

    void aRightClickOnTheWordShowsTheSpellingItemsAboveTheControlsOwn()
    {
        text->setText(QStringLiteral("Един дабър ден."));
        start();
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* item : menu->actions())
                shown.append(item->isSeparator() ? QStringLiteral("-") : item->text());
            findItem(*menu, spelling::ignoreAllCaption())->trigger();
            menu->close();
        });
        const QPoint at = pointOnWord(*text, QStringLiteral("дабър"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, text->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(text->viewport(), &click);
        const int ignoreAt = int(shown.indexOf(spelling::ignoreAllCaption()));
        QVERIFY2(ignoreAt > 1, qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(shown.at(ignoreAt - 1), QStringLiteral("-"));
        QCOMPARE(shown.at(ignoreAt + 1), spelling::addToDictionaryCaption());
        QCOMPARE(shown.at(ignoreAt + 2), QStringLiteral("-"));
        QVERIFY(shown.size() > ignoreAt + 4);   // the control's own items follow
        QVERIFY(markedWords(*text->document()).isEmpty());
    }

    void choosingASuggestionReplacesTheWordInOneUndoStep()
    {
        text->setText(QStringLiteral("Един дабър ден."));
        text->document()->clearUndoRedoStacks();
        start();
        QMenu menu;
        controller->addToContextMenu(menu, pointOnWord(*text, QStringLiteral("дабър")));
        const QString suggestion = menu.actions().first()->text();
        menu.actions().first()->trigger();
        QCOMPARE(text->text(), QStringLiteral("Един %1 ден.").arg(suggestion));
        text->undo();
        QCOMPARE(text->text(), QStringLiteral("Един дабър ден."));
    }

    void ignoreAllLastsForThisRunOnly()
    {
        text->setText(QStringLiteral("дабър и пак дабър"));
        start();
        QMenu menu;
        controller->addToContextMenu(menu, pointOnWord(*text, QStringLiteral("дабър")));
        findItem(menu, spelling::ignoreAllCaption())->trigger();
        QVERIFY(markedWords(*text->document()).isEmpty());
        start();   // the next run
        QCOMPARE(markedWords(*text->document()), (QStringList{"дабър", "дабър"}));
    }

    void addedWordsAreKeptForTheNextRuns()
    {
        text->setText(QStringLiteral("Пенмарк е думата."));
        start();
        QCOMPARE(markedWords(*text->document()), QStringList{"Пенмарк"});
        QMenu menu;
        controller->addToContextMenu(menu, pointOnWord(*text, QStringLiteral("Пенмарк")));
        findItem(menu, spelling::addToDictionaryCaption())->trigger();
        QVERIFY(markedWords(*text->document()).isEmpty());
        start();
        QVERIFY(markedWords(*text->document()).isEmpty());
        QCOMPARE(spelling::PersonalDictionary(personalFile).words(), QStringList{"Пенмарк"});
    }

    void aPersonalDictionaryThatCannotBeWrittenIsReported()
    {
        text->setText(QStringLiteral("Пенмарк е думата."));
        const QString blocker = QDir(data.path()).filePath(QStringLiteral("a-file"));
        QVERIFY(test_files::writeFile(blocker, "not a folder"));
        personalFile = blocker + QStringLiteral("/words.txt");
        start();
        controller->addToDictionary(QStringLiteral("Пенмарк"));
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.shown.first().text.contains(QStringLiteral("Пенмарк")));
        QVERIFY(markedWords(*text->document()).isEmpty());   // let through for this run all the same
    }

    void theSwitchIsRememberedAndTakesTheMarksAway()
    {
        text->setText(QStringLiteral("дабър"));
        document::DocumentState(*text->document()).reset();
        start();
        QCOMPARE(markedWords(*text->document()), QStringList{"дабър"});
        controller->setEnabled(false);
        QVERIFY(markedWords(*text->document()).isEmpty());
        QCOMPARE(redPixelsUnder(*text, QStringLiteral("дабър")), 0);
        QVERIFY(!text->document()->isModified());
        start();
        QVERIFY(!controller->isEnabled());
        QVERIFY(markedWords(*text->document()).isEmpty());
        controller->setEnabled(true);
        QCOMPARE(markedWords(*text->document()), QStringList{"дабър"});
        start();
        QVERIFY(controller->isEnabled());
    }

    void aMissingDictionaryTurnsItsLanguageOffWithOneMessage()
    {
        QTemporaryDir empty;
        text->setText(QStringLiteral("дабър teh"));
        auto checker = std::make_unique<SpellChecker>(dictionaries, QStringList{empty.path()});
        controller = std::make_unique<SpellingController>(*text, text->paintOver, std::move(checker),
                                                          spelling::PersonalDictionary(personalFile), prompter,
                                                          nullptr);
        text->viewport()->repaint();   // the marks are found as they are painted
        QCoreApplication::processEvents();
        QVERIFY(markedWords(*text->document()).isEmpty());
        QCOMPARE(prompter.shown.size(), 2);
        QVERIFY(prompter.shown.at(0).text.contains(QStringLiteral("български")));
        QVERIFY(prompter.shown.at(1).text.contains(QStringLiteral("английски")));
        typeText(text.get(), QStringLiteral(" грешкка wrongg"));
        text->viewport()->repaint();   // the marks are found as they are painted
        QCoreApplication::processEvents();
        QCOMPARE(prompter.shown.size(), 2);
    }

private:
    QStringList markedWords(const QTextBlock& block) { return controller->misspelledIn(block); }
    QStringList markedWords(const QTextDocument& document)
    {
        QStringList words;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            words += markedWords(block);
        return words;
    }
    void start()
    {
        controller.reset();
        controller = std::make_unique<SpellingController>(*text, text->paintOver,
                                                          std::make_unique<SpellChecker>(dictionaries),
                                                          spelling::PersonalDictionary(personalFile), prompter,
                                                          nullptr);
        text->viewport()->repaint();   // the marks are found as they are painted
        QCoreApplication::processEvents();
    }
    static QAction* findItem(const QMenu& menu, const QString& caption)
    {
        for (QAction* item : menu.actions()) {
            if (item->text() == caption)
                return item;
        }
        return nullptr;
    }

    platform::ScriptedPrompter prompter;   // the session's, answering for the user
    spelling::Dictionaries dictionaries;   // the session's: each read once for every test
    QTemporaryDir data;
    QString personalFile;
    std::unique_ptr<platform::RichTextBox> text;
    std::unique_ptr<SpellingController> controller;
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
