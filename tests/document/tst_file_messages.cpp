// What the user reads when a file fails or loads damaged: real files on the disk go
// through the platform layer, and its report is worded into the whole sentence.
#include "document/file_messages.h"
#include "platform/document_io.h"
#include "platform/picture_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

// What stands at the path before it is read or written.
enum class Setup { Nothing, Folder, File };

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestFileMessages : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    QString prepare(const QString& name, Setup setup, const QByteArray& bytes)
    {
        const QString path = scratch.filePath(name);
        if (setup == Setup::Folder)
            QDir(scratch.path()).mkpath(name);
        if (setup == Setup::File) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return {};
        }
        return path;
    }

private slots:
    void loading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QStringLiteral("няма.rtf") << Setup::Nothing << QByteArray()
                                 << QStringLiteral("Файлът „няма.rtf“ не съществува.");
        QTest::newRow("a folder") << QStringLiteral("папка.rtf") << Setup::Folder << QByteArray()
                                  << QStringLiteral("„папка.rtf“ не е файл.");
        QTest::newRow("a name that was not UTF-8")
            << QStringLiteral("a\uFFFD.rtf") << Setup::Nothing << QByteArray()
            << QStringLiteral("Името на файла „a\uFFFD.rtf“ съдържа байтове, които не са UTF-8, и файлът не може да "
                              "бъде намерен по него. Преименувайте файла.");
        QTest::newRow("RTF cut short") << QStringLiteral("cut.rtf") << Setup::File << QByteArray("{\\rtf1 abc")
                                       << QStringLiteral("Файлът е повреден (файлът свършва преждевременно). "
                                                         "Заредено е това, което можа да бъде прочетено.");
        QTest::newRow("RTF cut short after a bad escape")
            << QStringLiteral("hex.rtf") << Setup::File << QByteArray("{\\rtf1 a\\'zzb")
            << QStringLiteral("Файлът е повреден (файлът свършва преждевременно, има неправилни шестнадесетични "
                              "кодове). Заредено е това, което можа да бъде прочетено.");
        QTest::newRow("RTF with text after its end")
            << QStringLiteral("after.rtf") << Setup::File << QByteArray("{\\rtf1 a}more words")
            << QStringLiteral("Файлът е повреден (след края на документа има още текст, който не е прочетен). "
                              "Заредено е това, което можа да бъде прочетено.");
        QTest::newRow("UTF-8 with a bad byte")
            << QStringLiteral("bad.txt") << Setup::File
            << QByteArray("добре дошли, добре дошли, добре дошли \xff край")
            << QStringLiteral("Файлът е в UTF-8, но 1 байта в него не са правилни; заменени са със знака „\uFFFD“.");
        QTest::newRow("a whole file") << QStringLiteral("fine.rtf") << Setup::File << QByteArray("{\\rtf1 fine}")
                                      << QString();
    }
    void loading()
    {
        QFETCH(QString, name);
        QFETCH(Setup, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = prepare(name, setup, bytes);
        QVERIFY(!path.isEmpty());
        QTextDocument document;
        const platform::FileResult result = platform::loadDocument(document, path, platform::FileType::Detect);
        QCOMPARE(document::fileResultMessage(result), expected);
    }

    // A text file read in an encoding its bytes do not hold names that encoding.
    void aChosenEncodingThatDoesNotFitIsNamed()
    {
        const QString path = prepare(QStringLiteral("utf16.txt"), Setup::File, QByteArray("ab\xff\xfe", 4));
        QTextDocument document;
        const platform::FileResult result =
            platform::loadDocument(document, path, platform::FileType::PlainText, nullptr, platform::TextEncoding::Utf8);
        QVERIFY(result.ok);
        QCOMPARE(document::fileResultMessage(result),
                 QStringLiteral("Файлът не е изцяло в UTF-8; байтовете, които не са, са заменени със знака „\uFFFD“."));
    }

    void writing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("expectedStart");
        QTest::addColumn<bool>("systemReasonFollows");
        QTest::newRow("over a folder") << QStringLiteral("папка") << Setup::Folder
                                       << QStringLiteral("„папка“ не е обикновен файл и не може да бъде презаписан.")
                                       << false;
        QTest::newRow("into a missing folder") << QStringLiteral("няма/нов.rtf") << Setup::Nothing
                                               << QStringLiteral("Файлът „нов.rtf“ не може да бъде записан: ") << true;
    }
    void writing()
    {
        QFETCH(QString, name);
        QFETCH(Setup, setup);
        QFETCH(QString, expectedStart);
        QFETCH(bool, systemReasonFollows);
        QTextDocument document(QStringLiteral("текст"));
        const platform::FileResult result =
            platform::saveDocument(document, prepare(name, setup, {}), platform::FileType::Rtf);
        QVERIFY(!result.ok);
        const QString message = document::fileResultMessage(result);
        QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
        QCOMPARE(message.size() > expectedStart.size(), systemReasonFollows);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QStringLiteral("няма.png") << QByteArray()
                                 << QStringLiteral("Файлът „няма.png“ не може да бъде отворен.");
        QTest::newRow("not a picture") << QStringLiteral("text.png") << QByteArray("hello, world")
                                       << QStringLiteral("Форматът на картината не се поддържа.");
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = prepare(name, bytes.isEmpty() ? Setup::Nothing : Setup::File, bytes);
        QTextDocument document;
        platform::PictureFailure failure = platform::PictureFailure::None;
        QVERIFY(!platform::storePictureFile(document, path, &failure));
        QCOMPARE(document::pictureFailureMessage(failure, path), expected);
    }
};

QTEST_MAIN(TestFileMessages)
#include "tst_file_messages.moc"
