// The reader returns, without crashing or blowing up, on every real-world file
// of the corpus (the project's own, and a larger one where the build names it) and
// on damaged and hostile input made from the samples.
#include "test_files.h"
#include "document/file_messages.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/units.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace penmark;

namespace {

using test_files::readFile;

// The project's corpus, then the extra one (PENMARK_EXTRA_CORPUS) when the build names one that exists.
QStringList corpusFolders()
{
    const QString corpus = QStringLiteral("/corpus/rtf");
    QStringList folders{QStringLiteral(PENMARK_TEST_DATA) + corpus};
    const QString extra = QStringLiteral(PENMARK_EXTRA_CORPUS);
    if (!extra.isEmpty() && QDir(extra + corpus).exists())
        folders.append(extra + corpus);
    return folders;
}

// The RTF files in SUBFOLDER ("" for the well-formed ones) of every corpus, each name once:
// a file the project carries is not read again from the extra corpus.
QFileInfoList corpusFiles(const QString& subfolder)
{
    QFileInfoList files;
    QSet<QString> names;
    for (const QString& folder : corpusFolders()) {
        for (const QFileInfo& info : QDir(folder + QLatin1Char('/') + subfolder)
                                         .entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
            if (!names.contains(info.fileName())) {
                names.insert(info.fileName());
                files.append(info);
            }
        }
    }
    return files;
}

QByteArray sample(const char* name) { return readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + QLatin1String(name)); }

// Words of letters and digits, counted: layout, spacing, order of frames and
// list numbering differ between readers.
QHash<QString, int> words(const QString& text)
{
    QHash<QString, int> counts;
    QString word;
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            ++counts[word];
            word.clear();
        }
    }
    return counts;
}

// The share of the reference's words that our text has too.
double coverage(const QHash<QString, int>& ours, const QHash<QString, int>& reference)
{
    qsizetype total = 0, found = 0;
    for (auto it = reference.begin(); it != reference.end(); ++it) {
        total += it.value();
        found += qMin(it.value(), ours.value(it.key()));
    }
    return total ? double(found) / total : 1.0;
}

} // namespace

class TestRtfRobustness : public QObject {
    Q_OBJECT

private slots:
    void corpusFilesLoad_data()
    {
        QTest::addColumn<QString>("path");
        const QFileInfoList files = corpusFiles(QString()) + corpusFiles(QStringLiteral("malformed"));
        if (files.isEmpty())
            QSKIP("no corpus: tests/data/corpus/rtf is empty and PENMARK_EXTRA_CORPUS names none");
        for (const QFileInfo& info : files)
            QTest::newRow(qPrintable(info.dir().dirName() + QLatin1Char('/') + info.fileName())) << info.filePath();
    }
    void corpusFilesLoad()
    {
        QFETCH(QString, path);
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtfDocument(document, readFile(path));
        QCOMPARE(penmark::document::loadNotesMessage(result.notes).isEmpty(), !result.damaged);
        QVERIFY(!document.isModified());
    }

    // LibreOffice's text of each well-formed file is a reference: nearly all of
    // its words must be in ours (it shows hidden text and some field codes).
    void corpusTextMatchesLibreOffice_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reference");
        bool any = false;
        for (const QFileInfo& info : corpusFiles(QString())) {
            const QString reference = info.dir().filePath(QStringLiteral("libreoffice-text/") + info.completeBaseName()
                                                          + QStringLiteral(".txt"));
            if (QFile::exists(reference)) {
                QTest::newRow(qPrintable(info.fileName())) << info.filePath() << reference;
                any = true;
            }
        }
        if (!any)
            QSKIP("no corpus file has LibreOffice's text beside it (libreoffice-text/)");
    }
    void corpusTextMatchesLibreOffice()
    {
        QFETCH(QString, path);
        QFETCH(QString, reference);
        // Where Penmark differs from LibreOffice on purpose.
        static const QHash<QString, const char*> intended = {
            {QStringLiteral("abi_6754-hidden_abwexport.rtf"), "hidden (\\v) text stays hidden; LibreOffice exports it"},
            {QStringLiteral("orc_office-math-structures-passive.rtf"), "the text of equations is shown; LibreOffice drops part of it"},
        };
        if (const char* why = intended.value(QFileInfo(path).fileName()))
            QSKIP(why);
        QTextDocument document;
        rtf::readRtfDocument(document, readFile(path));
        const double share = coverage(words(document.toPlainText()), words(QString::fromUtf8(readFile(reference))));
        QVERIFY2(share >= 0.85, qPrintable(QStringLiteral("%1% of LibreOffice's words").arg(share * 100, 0, 'f', 1)));
    }

    void truncatedSamplesReturn_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray whole = sample("libreoffice-features.rtf") ;
        for (int cut = 1; cut < 64; ++cut) {
            const qsizetype length = whole.size() * cut / 64;
            QTest::addRow("cut at %lld", qlonglong(length)) << whole.left(length);
        }
    }
    void truncatedSamplesReturn()
    {
        QFETCH(QByteArray, data);
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtfDocument(document, data);
        QVERIFY(result.damaged);
    }

    void mutatedSamplesReturn_data()
    {
        QTest::addColumn<QByteArray>("data");
        QRandomGenerator random(20240601);   // fixed seed: a failure can be replayed
        static const char hostile[] = "{}\\'0123456789-*abinucpgfs ";
        for (const char* name : {"abiword-features.rtf", "cp1251-richedit-style.rtf", "libreoffice-features.rtf"}) {
            const QByteArray original = sample(name);
            for (int round = 0; round < 12; ++round) {
                QByteArray data = original;
                for (int i = 0; i < 40; ++i) {
                    const qsizetype at = random.bounded(qint64(data.size()));
                    data[at] = random.bounded(2) ? char(random.bounded(256))
                                                 : hostile[random.bounded(int(sizeof hostile - 1))];
                }
                QTest::addRow("%s #%d", name, round) << data;
            }
        }
    }
    void mutatedSamplesReturn()
    {
        QFETCH(QByteArray, data);
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtfDocument(document, data);
        QCOMPARE(penmark::document::loadNotesMessage(result.notes).isEmpty(), !result.damaged);
    }

    void hostileInputStaysCheap_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QByteArray fonts = "{\\rtf1{\\fonttbl";
        for (int i = 0; i < 100000; ++i)
            fonts += "{\\f" + QByteArray::number(i) + "\\fcharset204 F" + QByteArray::number(i) + ";}";
        QTest::newRow("100000 fonts") << fonts + "}\\f99999 ok}" << QStringLiteral("ok");
        QTest::newRow("2 GB bin in a picture") << QByteArray("{\\rtf1 a{\\pict\\pngblip\\bin2147483647 ") + QByteArray(1000, 'x') + "}}"
                                               << QStringLiteral("a");
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 a") + QByteArray(200000, '{') + "x" << QStringLiteral("a");
        QTest::newRow("enormous png header") << QByteArray("{\\rtf1{\\pict\\pngblip 89504e470d0a1a0a0000000d49484452"
                                                           "7fffffff7fffffff0806000000}}")
                                             << QStringLiteral("\uFFFC");
        QTest::newRow("long control word") << QByteArray("{\\rtf1 \\") + QByteArray(1000000, 'a') + "1 b}" << QStringLiteral("b");
        QTest::newRow("two documents") << QByteArray("{\\rtf1 a}{\\rtf1 b}") << QStringLiteral("a");
        QByteArray stops;
        for (int twips = -30000; twips < 30000; ++twips)
            stops += "\\tx" + QByteArray::number(twips);
        QTest::newRow("tens of thousands of tab stops") << "{\\rtf1\\pard" + stops + " a\\tab b\\par}"
                                                        << QStringLiteral("a\tb");
    }
    // Regression: rows were added one at a time, which took minutes for 100,000.
    void manyTableRowsStayCheap()
    {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 50000; ++i)
            rtf += "\\trowd\\cellx1000\\cellx2000\\intbl r\\cell s\\cell\\row";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf + "\\pard after}");
        const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(qobject_cast<QTextTable*>(frames[0])->rows(), 50000);
        QVERIFY(document.toPlainText().endsWith(QStringLiteral("s\nafter")));
    }

    // A paragraph keeps as many stops as Word does, the first the file states.
    void tabStopsStopAtWordsLimit()
    {
        QByteArray stops;
        for (int twips = 100; twips <= 10000; twips += 100)
            stops += "\\tx" + QByteArray::number(twips);
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\pard" + stops + " a\\par}");
        const QList<QTextOption::Tab> tabs = document.firstBlock().blockFormat().tabPositions();
        QCOMPARE(tabs.size(), 64);
        QCOMPARE(tabs.last().position, platform::units::twipsToDoc(6400));
    }

    void hostileInputStaysCheap()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QTextDocument document;
        rtf::readRtfDocument(document, data);
        QCOMPARE(document.toPlainText(), text);
    }
};

QTEST_MAIN(TestRtfRobustness)
#include "tst_rtf_robustness.moc"
