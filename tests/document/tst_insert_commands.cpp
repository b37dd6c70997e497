// Inserting a file or a picture at the caret, with real files, the real staging
// control and the real clipboard; only the chosen file names are scripted.
#include "test_files.h"
#include "../platform/document_probe.h"
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "document/insert_commands.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace penmark;

namespace {

constexpr QChar PictureMark(0xFFFC);

using test_files::writeFile;

// A BMP header that claims 30000 x 30000 pixels: gigabytes once decoded.
QByteArray hugeBmpHeader()
{
    QByteArray bytes(54, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);
    put32(22, 30000);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

} // namespace

class TestInsertCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
    void init()
    {
        QVERIFY(folder.emplace().isValid());
        prompter.emplace();
        frm.open(*prompter);
        text().setText(QStringLiteral("before after"));
        text().setSelStart(7);
        text().document()->clearUndoRedoStacks();
        text().document()->setModified(false);
    }
    void cleanup()
    {
        frm.reset();
        prompter.reset();
        folder.reset();
    }

    void theInsertFileDialogIsTitledWithTheVersion()
    {
        QCOMPARE(document::insertFileTitle(), QStringLiteral("Файлове 1.0 Чете файлове "));
        QVERIFY(!document::insertFile(text().editor(), *frm->txtCopy(), *prompter, frm.get()));
        const platform::FileRequest& request = prompter->fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Файлове 1.0 Чете файлове "));
        QCOMPARE(request.filter, QStringLiteral("Тип файлове (*.rtf)|*.rtf|Текст файлове(*.txt)|*.txt"));
        QVERIFY(!text().document()->isModified());
    }

    // The file's text stands in paragraphs of its own where the caret was, the text
    // after the caret follows it.
    void anRtfFileComesInAtTheCaretWithItsFormatting()
    {
        const QString path = folder->filePath(QStringLiteral("part.rtf"));
        QVERIFY(writeFile(path, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b BOLD}}"));
        prompter->fileNames.enqueue(path);
        QVERIFY(document::insertFile(text().editor(), *frm->txtCopy(), *prompter, frm.get()));
        QCOMPARE(text().text(), QStringLiteral("before \nBOLD\nafter"));
        text().setSelStart(9);
        QCOMPARE(text().selBold(), std::optional<bool>(true));
        text().setSelStart(14);
        QCOMPARE(text().selBold(), std::optional<bool>(false));
        QVERIFY(frm->txtCopy()->text().isEmpty());
        QVERIFY(text().document()->isModified());
        QVERIFY(!QApplication::overrideCursor());
        text().undo();
        QCOMPARE(text().text(), QStringLiteral("before after"));
    }

    void aTextFileReplacesTheSelection()
    {
        const QString path = folder->filePath(QStringLiteral("part.txt"));
        QVERIFY(writeFile(path, "plain {text}"));
        text().setSelStart(0);
        text().setSelLength(6);
        prompter->fileNames.enqueue(path);
        QVERIFY(document::insertFile(text().editor(), *frm->txtCopy(), *prompter, frm.get()));
        QCOMPARE(text().text(), QStringLiteral("plain {text}\n after"));
    }

    // Regression: the file's last paragraph ran on into the paragraph at the caret,
    // which took the file's format and lost its own alignment.
    void paragraphsKeepTheirFormatsOnBothSides_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("formats");
        const QByteArray ended = "{\\rtf1\\ansi\\pard\\qr first\\par\\pard\\qj\\ri283 last\\par}";
        const QByteArray open = "{\\rtf1\\ansi\\pard\\qr first\\par\\pard\\qj\\ri283 last}";
        QTest::newRow("inside a paragraph") << ended << 7 << 0 << "before \nfirst\nlast\nafter" << "C|R|J<283|C";
        QTest::newRow("no break after the last line") << open << 7 << 0 << "before \nfirst\nlast\nafter" << "C|R|J<283|C";
        QTest::newRow("at the start of a paragraph") << ended << 0 << 0 << "first\nlast\nbefore after" << "R|J<283|C";
        QTest::newRow("at the end of the document") << ended << 12 << 0 << "before after\nfirst\nlast" << "C|R|J<283";
        QTest::newRow("in place of all") << open << 0 << 12 << "first\nlast" << "R|J<283";
        QTest::newRow("one line inside a paragraph")
            << QByteArray("{\\rtf1\\ansi\\pard\\qr line}") << 7 << 0 << "before \nline\nafter" << "C|R|C";
    }
    void paragraphsKeepTheirFormatsOnBothSides()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, at);
        QFETCH(int, replaced);
        QFETCH(QString, after);
        QFETCH(QString, formats);
        text().selectAll();
        text().setSelAlignment(platform::Alignment::Center);
        text().document()->clearUndoRedoStacks();
        const QString path = folder->filePath(QStringLiteral("paragraphs.rtf"));
        QVERIFY(writeFile(path, file));
        text().setSelStart(at);
        text().setSelLength(replaced);
        prompter->fileNames.enqueue(path);
        QVERIFY(document::insertFile(text().editor(), *frm->txtCopy(), *prompter, frm.get()));
        QCOMPARE(text().text(), after);
        QCOMPARE(probe::paragraphFormats(*text().document()), formats);
        text().undo();   // one step
        QCOMPARE(text().text(), QStringLiteral("before after"));
        QCOMPARE(probe::paragraphFormats(*text().document()), QStringLiteral("C"));
    }

    void aFileThatCannotBeReadInsertsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
    }
    void aFileThatCannotBeReadInsertsNothing()
    {
        QFETCH(QString, kind);
        const QString path = folder->filePath(QStringLiteral("gone.rtf"));
        if (kind == "directory")
            QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("gone.rtf")));
        prompter->fileNames.enqueue(path);
        QVERIFY(!document::insertFile(text().editor(), *frm->txtCopy(), *prompter, frm.get()));
        QCOMPARE(text().text(), QStringLiteral("before after"));
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown.first().icon, platform::Icon::Critical);
        QVERIFY(prompter->shown.first().text.contains(path));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!text().document()->isModified());
    }

    void aPictureTravelsThroughTheClipboard()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder->filePath(QStringLiteral("pic.png"));
        QVERIFY(image.save(path));
        text().setSelStart(0);
        text().setSelLength(7);
        prompter->fileNames.enqueue(path);
        QVERIFY(document::insertPicture(text().editor(), frm->image1(), *prompter, frm.get()));
        const platform::FileRequest& request = prompter->fileRequests.first();
        QCOMPARE(request.filter, document::pictureFilter());
        QVERIFY(request.filter.endsWith(QLatin1Char('|')));
        QCOMPARE(request.filterIndex, 1);
        QCOMPARE(request.fileName, QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp"));
        QCOMPARE(text().text(), QString(PictureMark) + QStringLiteral("after"));
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(frm->image1()->pixmap().size(), QSize(40, 30));
        QVERIFY(!frm->image1()->isVisible());
        // Pasting again brings the same picture a second time.
        text().paste();
        QCOMPARE(text().text(), QString(PictureMark) + PictureMark + QStringLiteral("after"));
    }

    // The picture stands in a paragraph of the scratch document it travels from, but
    // it is no paragraph: the one it lands in keeps its format.
    void aPictureKeepsTheParagraphItLandsIn()
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder->filePath(QStringLiteral("dot.png"));
        QVERIFY(image.save(path));
        text().setText(QStringLiteral("left\n"));
        text().setSelStart(5);
        text().setSelAlignment(platform::Alignment::Right);
        prompter->fileNames.enqueue(path);
        QVERIFY(document::insertPicture(text().editor(), frm->image1(), *prompter, frm.get()));
        QCOMPARE(text().text(), QStringLiteral("left\n") + PictureMark);
        QCOMPARE(probe::paragraphFormats(*text().document()), QStringLiteral("L|R"));
    }

    void aPictureThatCannotBeLoadedLeavesTheClipboard_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a picture") << QByteArray("just some text, no picture");
        QTest::newRow("too large to load") << hugeBmpHeader();
        QTest::newRow("empty") << QByteArray();
    }
    void aPictureThatCannotBeLoadedLeavesTheClipboard()
    {
        QFETCH(QByteArray, content);
        const QString path = folder->filePath(QStringLiteral("bad.bmp"));
        QVERIFY(writeFile(path, content));
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        prompter->fileNames.enqueue(path);
        QVERIFY(!document::insertPicture(text().editor(), frm->image1(), *prompter, frm.get()));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(text().text(), QStringLiteral("before after"));
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown.first().icon, platform::Icon::Critical);
        QVERIFY(!QApplication::overrideCursor());
    }

    void cancelOrAWildcardNameDoesNothing_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancel") << std::optional<QString>();
        QTest::newRow("wildcard") << std::optional<QString>(QStringLiteral("*.gif;*.jpg;*.jpeg;*.bmp"));
    }
    void cancelOrAWildcardNameDoesNothing()
    {
        QFETCH(std::optional<QString>, answer);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        prompter->fileNames.enqueue(answer);
        QVERIFY(!document::insertPicture(text().editor(), frm->image1(), *prompter, frm.get()));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(prompter->shown.isEmpty());
        QVERIFY(!text().document()->isModified());
    }

private:
    platform::RichTextBox& text() { return *frm->text(); }

    std::optional<QTemporaryDir> folder;
    SessionWindow frm;
    std::optional<platform::ScriptedPrompter> prompter;
};

QTEST_MAIN(TestInsertCommands)
#include "tst_insert_commands.moc"
