// Text files through the main window's "Чете", "Запис" and "Запис като", on real
// files: the encoding shown and chosen on opening, kept on saving, chosen on saving
// as, and a character the encoding lacks named with UTF-8 offered instead.
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "platform/dlg_text_encoding.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "tools/code_page_conversion.h"
#include "isolated_settings.h"
#include "session_window.h"
#include "test_files.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace penmark;
using platform::Answer;
using platform::TextEncoding;

namespace {

QByteArray letter(const QString& name)
{
    return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/text/letter-%1.txt").arg(name));
}

QString letterText()
{
    return QString::fromUtf8(letter(QStringLiteral("utf8"))).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(std::optional<TextEncoding>)

class TestTextFileEncoding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test_settings::isolate();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        QVERIFY(folder.emplace().isValid());
        prompter.emplace();
        window.open(*prompter);
    }

    void cleanup()
    {
        window.reset();
        prompter.reset();
        folder.reset();
    }

    // "Чете" of a text file shows the guess, which Enter takes; another choice reads
    // the file in it; "Отказ" opens nothing.
    void openingATextFileAsksItsEncoding_data()
    {
        QTest::addColumn<std::optional<TextEncoding>>("answer");   // empty: "Отказ"
        QTest::addColumn<QString>("text");
        QTest::newRow("the guess") << std::optional<TextEncoding>(TextEncoding::DosBulgarian) << letterText();
        QTest::newRow("CP866 chosen") << std::optional<TextEncoding>(TextEncoding::Cp866)
                                      << platform::decodeText(letter(QStringLiteral("dos-bulgarian")), TextEncoding::Cp866)
                                             .text.replace(QChar::Nbsp, QLatin1Char(' '));
        QTest::newRow("Отказ") << std::optional<TextEncoding>() << QStringLiteral("before");
    }
    void openingATextFileAsksItsEncoding()
    {
        QFETCH(std::optional<TextEncoding>, answer);
        QFETCH(QString, text);
        const QString path = put(QStringLiteral("dos-bulgarian"));
        window->text()->setText(QStringLiteral("before"));
        window->documentState().reset();
        prompter->fileNames.enqueue(path);
        prompter->encodings.enqueue(answer);
        window->action(app::Command::Open)->trigger();
        QCOMPARE(prompter->encodingRequests.size(), 1);
        QCOMPARE(prompter->encodingRequests[0].proposed, TextEncoding::DosBulgarian);
        QCOMPARE(prompter->encodingRequests[0].sample, letter(QStringLiteral("dos-bulgarian")));
        QCOMPARE(window->text()->toPlainText(), text);
        QCOMPARE(window->windowTitle() == path, answer.has_value());
    }

    // "Запис" writes the file in the encoding it came in, with its line ends, asking nothing.
    // "WIN --> DOS" and a save gave UTF-8 garbage; now the Windows-1251 file holds the DOS layout.
    void aSaveKeepsTheFilesEncoding_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("winToDos");
        QTest::addColumn<QString>("expected");
        QTest::newRow("DOS, Bulgarian") << "dos-bulgarian" << false << "dos-bulgarian";
        QTest::newRow("CP866") << "cp866" << false << "cp866";
        QTest::newRow("UTF-16 LE") << "utf16le" << false << "utf16le";
        QTest::newRow("UTF-8 with a mark") << "utf8-bom" << false << "utf8-bom";
        QTest::newRow("Windows-1251 after WIN --> DOS") << "cp1251" << true << "dos-bulgarian";
    }
    void aSaveKeepsTheFilesEncoding()
    {
        QFETCH(QString, file);
        QFETCH(bool, winToDos);
        QFETCH(QString, expected);
        const QString path = put(file);
        prompter->fileNames.enqueue(path);
        window->action(app::Command::Open)->trigger();
        if (winToDos)
            tools::winToDosDocument(*window->text()->document());
        else
            window->text()->setText(letterText());   // an edit that leaves the text as it was
        QVERIFY(window->documentState().isModified());
        window->action(app::Command::Save)->trigger();   // over the file: OK
        QCOMPARE(prompter->encodingRequests.size(), 1);          // the open's only
        QCOMPARE(test_files::readFile(path), letter(expected));
        QVERIFY(!window->documentState().isModified());
    }

    // "Запис като" a text file offers the document's encoding and writes the one chosen.
    void saveAsWritesTheChosenEncoding_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8") << TextEncoding::Utf8 << "utf8";
        QTest::newRow("Windows-1251") << TextEncoding::Windows1251 << "cp1251";
        QTest::newRow("DOS, Bulgarian") << TextEncoding::DosBulgarian << "dos-bulgarian";
        QTest::newRow("CP866") << TextEncoding::Cp866 << "cp866";
        QTest::newRow("UTF-16 LE") << TextEncoding::Utf16LE << "utf16le";
    }
    void saveAsWritesTheChosenEncoding()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, expected);
        prompter->fileNames.enqueue(put(QStringLiteral("utf8")));
        window->action(app::Command::Open)->trigger();
        const QString target = folder->filePath(QStringLiteral("copy.txt"));
        prompter->fileNames.enqueue(target);
        prompter->encodings.enqueue(encoding);
        window->action(app::Command::SaveAs)->trigger();
        QCOMPARE(prompter->encodingRequests.size(), 2);
        QCOMPARE(prompter->encodingRequests[1].proposed, TextEncoding::Utf8);
        QVERIFY(prompter->encodingRequests[1].sample.isEmpty());
        QCOMPARE(test_files::readFile(target), letter(expected));
        // Saved again, the file stays in the encoding chosen.
        window->text()->setText(letterText());
        window->action(app::Command::Save)->trigger();
        QCOMPARE(test_files::readFile(target), letter(expected));
    }

    // A character the encoding lacks is named; "Запис в UTF-8" writes UTF-8 and "Отказ"
    // writes nothing and keeps the work unsaved. Never a "?".
    void aCharacterTheEncodingLacksIsNamed_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Запис в UTF-8") << Answer::Yes;
        QTest::newRow("Отказ") << Answer::Cancel;
    }
    void aCharacterTheEncodingLacksIsNamed()
    {
        QFETCH(Answer, answer);
        const QString text = QStringLiteral("Цена: 5 € „с ДДС“");
        window->text()->setText(text);
        const QString target = folder->filePath(QStringLiteral("price.txt"));
        prompter->fileNames.enqueue(target);
        prompter->encodings.enqueue(TextEncoding::DosBulgarian);
        prompter->answers.enqueue(answer);
        window->action(app::Command::SaveAs)->trigger();
        QCOMPARE(prompter->shown.size(), 1);
        const platform::ScriptedPrompter::Shown& warning = prompter->shown[0];
        QCOMPARE(warning.buttons, platform::Buttons::Utf8Cancel);
        QVERIFY(warning.text.contains(QStringLiteral("DOS (български)")));
        QVERIFY2(warning.text.contains(QStringLiteral("„€“ (U+20AC), „„“ (U+201E), „““ (U+201C)")), qPrintable(warning.text));
        if (answer == Answer::Yes) {
            QCOMPARE(test_files::readFile(target), text.toUtf8());
            QVERIFY(!window->documentState().isModified());
        } else {
            QVERIFY(!QFileInfo::exists(target));
            QVERIFY(window->documentState().isModified());
            QCOMPARE(window->windowTitle(), QStringLiteral("Penmark"));
        }
    }

    // "Запис" of a DOS file into which a character it lacks was typed warns the same way;
    // in UTF-8 from then on, the file is not asked about again.
    void aPlainSaveWarnsOfACharacterTheFileCannotHold()
    {
        const QString path = put(QStringLiteral("dos-bulgarian"));
        prompter->fileNames.enqueue(path);
        window->action(app::Command::Open)->trigger();
        window->text()->setText(letterText() + QStringLiteral(" №"));
        window->action(app::Command::Save)->trigger();   // "Запис в UTF-8", then the overwrite: OK
        QCOMPARE(prompter->shown.size(), 2);
        QCOMPARE(prompter->shown[0].buttons, platform::Buttons::Utf8Cancel);
        QVERIFY(prompter->shown[0].text.contains(QStringLiteral("„№“ (U+2116)")));
        QCOMPARE(test_files::readFile(path), (letterText() + QStringLiteral(" №")).toUtf8().replace("\n", "\r\n"));
        window->text()->setText(letterText());
        window->action(app::Command::Save)->trigger();
        QCOMPARE(prompter->shown.size(), 3);   // the overwrite question alone
        QCOMPARE(test_files::readFile(path), letter(QStringLiteral("utf8")));
    }

    // A "Запис като" that cannot be written leaves the document in the encoding it had.
    void aFailedSaveAsKeepsTheEncodingItHad()
    {
        const QString path = put(QStringLiteral("cp866"));
        prompter->fileNames.enqueue(path);
        window->action(app::Command::Open)->trigger();
        prompter->fileNames.enqueue(folder->filePath(QStringLiteral("no such folder/letter.txt")));
        prompter->encodings.enqueue(TextEncoding::Utf16LE);
        window->action(app::Command::SaveAs)->trigger();
        QCOMPARE(prompter->shown.size(), 1);   // "не може да бъде записан"
        QVERIFY(prompter->shown[0].text.contains(QStringLiteral("не може да бъде записан")));
        window->text()->setText(letterText());
        window->action(app::Command::Save)->trigger();
        QCOMPARE(test_files::readFile(path), letter(QStringLiteral("cp866")));
    }

    // The real dialog: the preview reads the file's first bytes as the encoding chosen.
    void theDialogPreviewsTheChosenEncoding()
    {
        platform::DlgTextEncoding dialog(QStringLiteral("letter.txt"), TextEncoding::Windows1251,
                                         letter(QStringLiteral("dos-bulgarian")), window.get());
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cboEncoding"));
        QVERIFY(box);
        QCOMPARE(dialog.chosen(), TextEncoding::Windows1251);
        QVERIFY(!dialog.previewText().contains(QStringLiteral("Жълтата дюля")));
        box->setCurrentIndex(box->findText(QStringLiteral("DOS (български)")));
        QCOMPARE(dialog.chosen(), TextEncoding::DosBulgarian);
        QVERIFY(dialog.previewText().startsWith(QStringLiteral("Жълтата дюля беше щастлива")));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Кодировка на текста"));
    }

private:
    // A copy of the letter in the test folder, as a .txt file of its own.
    QString put(const QString& name)
    {
        const QString path = folder->filePath(QStringLiteral("letter-%1.txt").arg(name));
        test_files::writeFile(path, letter(name));
        return path;
    }

    std::optional<QTemporaryDir> folder;
    std::optional<platform::ScriptedPrompter> prompter;
    SessionWindow window;
};

QTEST_MAIN(TestTextFileEncoding)
#include "tst_text_file_encoding.moc"
