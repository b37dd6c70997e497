// The sample document: its texts, styles and picture, the same document on every
// run, nothing to undo, and a problem reported (not asked) when demo.jpg is missing.
#include "layout/page_settings.h"
#include "platform/document_editor.h"
#include "platform/user_locale.h"
#include "tools/sample_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace penmark;

namespace {

const QString Normal = QStringLiteral("   Това е нормален текст. ");

// Runs the sample with the working directory in a fresh folder, with or without demo.jpg.
class SampleRun {
public:
    explicit SampleRun(bool withPicture)
    {
        previous = QDir::currentPath();
        if (withPicture)
            QFile::copy(QStringLiteral(PENMARK_BINARY_DIR "/demo.jpg"), folder.filePath(QStringLiteral("demo.jpg")));
        QDir::setCurrent(folder.path());
    }
    ~SampleRun() { QDir::setCurrent(previous); }

private:
    QTemporaryDir folder;
    QString previous;
};

QTextCharFormat formatAt(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

int countImages(const QTextDocument& document)
{
    int images = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return images;
}

} // namespace

class TestSampleDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        platform::applyUserLocale();
        if (!QFile::exists(QStringLiteral(PENMARK_BINARY_DIR "/demo.jpg")))
            QFAIL("demo.jpg is not beside the program");
    }

    void holdsTheTextsAsQuoted()
    {
        SampleRun run(true);
        platform::DocumentEditor box;
        QString problem;
        settings.orientation = platform::Orientation::Landscape;
        QVERIFY(tools::buildSampleDocument(box, settings, &problem));
        QVERIFY(problem.isEmpty());
        const QString text = box.text();
        QVERIFY(text.startsWith(QStringLiteral("Tова е пример")));
        QCOMPARE(text.at(0), QLatin1Char('T'));   // Latin, as the sample always had it
        QVERIFY(text.contains(QLatin1Char('\n') + QString(50, QChar(0x2014)) + QStringLiteral("\n\n\n")));
        QVERIFY(text.contains(QStringLiteral("Заглавие\n\nтова е дясно подреден текст\n")));
        QVERIFY(text.contains(Normal + Normal + QStringLiteral("Може да се добави")));
        QVERIFY(text.contains(QStringLiteral("прехърля на следващия ред.\n\n")));
        QVERIFY(text.contains(QStringLiteral("споделите на penmark@example.org\n\uFFFC")));
        QCOMPARE(countImages(box.document()), 1);
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(settings.orientation, platform::Orientation::Portrait);
    }

    void stylesFollowThePieces()
    {
        SampleRun run(true);
        platform::DocumentEditor box;
        tools::buildSampleDocument(box, settings);
        const QTextDocument& document = box.document();
        const QString text = box.text();

        const QTextCharFormat first = formatAt(document, 0);
        QCOMPARE(first.fontPointSize(), 10.0);
        QCOMPARE(first.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(first.fontWeight(), int(QFont::Normal));

        const int title = int(text.indexOf(QStringLiteral("Заглавие")));
        const QTextCharFormat titleFormat = formatAt(document, title);
        QCOMPARE(titleFormat.fontPointSize(), 20.0);
        QVERIFY(titleFormat.fontUnderline());
        QCOMPARE(titleFormat.fontWeight(), int(QFont::Bold));
        QCOMPARE(platform::rgbFromColor(titleFormat.foreground().color()), 255);
        QCOMPARE(document.findBlock(title).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        const int right = int(text.indexOf(QStringLiteral("това е дясно")));
        QVERIFY(document.findBlock(right).blockFormat().alignment() & Qt::AlignRight);
        QCOMPARE(platform::rgbFromColor(formatAt(document, right).foreground().color()), 255);
        const int left = int(text.indexOf(QStringLiteral("това е ляво")));
        QCOMPARE(platform::rgbFromColor(formatAt(document, left).foreground().color()), 0);

        const int normal = int(text.indexOf(Normal));
        QCOMPARE(formatAt(document, normal + 3).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document, normal + int(Normal.size()) + 3).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatAt(document, normal).fontFamilies().toStringList().value(0), QStringLiteral("Courier New Cyr"));

        const int note = int(text.indexOf(QStringLiteral("Забележка")));
        QVERIFY(formatAt(document, note).fontItalic());
        QCOMPARE(formatAt(document, note).fontPointSize(), 8.0);
        const int address = int(text.indexOf(QStringLiteral("penmark@")));
        QCOMPARE(formatAt(document, address).fontPointSize(), 10.0);
        QCOMPARE(formatAt(document, address).fontWeight(), int(QFont::Bold));
    }

    void twoRunsGiveTheSameDocument()
    {
        SampleRun run(true);
        platform::DocumentEditor box;
        box.setText(QStringLiteral("earlier work"));
        box.selectAll();
        box.setSelBold(true);
        tools::buildSampleDocument(box, settings);
        const QByteArray first = box.textRtf();
        tools::buildSampleDocument(box, settings);
        QCOMPARE(box.textRtf(), first);
        platform::DocumentEditor fresh;
        tools::buildSampleDocument(fresh, settings);
        QCOMPARE(fresh.textRtf(), first);
    }

    void leavesNothingToUndoAndNoModification()
    {
        SampleRun run(true);
        platform::DocumentEditor box;
        box.setText(QStringLiteral("earlier"));
        box.document().setModified(true);
        tools::buildSampleDocument(box, settings);
        QVERIFY(!box.document().isModified());
        QVERIFY(!box.document().isUndoAvailable());
        QVERIFY(box.document().isUndoRedoEnabled());
    }

    void missingPictureIsReportedAndTheRestBuilt()
    {
        SampleRun run(false);
        if (!tools::samplePicturePath().isEmpty())
            QSKIP("demo.jpg lies beside the test program");
        platform::DocumentEditor box;
        QString problem;
        QVERIFY(!tools::buildSampleDocument(box, settings, &problem));
        QVERIFY(problem.contains(QStringLiteral("demo.jpg")));
        QVERIFY(problem.contains(QStringLiteral("без картина")));
        QCOMPARE(countImages(box.document()), 0);
        QVERIFY(box.text().endsWith(QStringLiteral("penmark@example.org\n")));
        QVERIFY(!box.document().isModified());
    }

    void brokenPictureIsReported()
    {
        SampleRun run(false);
        if (!tools::samplePicturePath().isEmpty())
            QSKIP("demo.jpg lies beside the test program");
        QFile broken(QStringLiteral("demo.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
        broken.close();
        platform::DocumentEditor box;
        QString problem;
        QVERIFY(!tools::buildSampleDocument(box, settings, &problem));
        QVERIFY(!problem.isEmpty());
        QCOMPARE(countImages(box.document()), 0);
    }

private:
    layout::PageSettings settings;   // the session's page, which the sample turns upright
};

QTEST_MAIN(TestSampleDocument)
#include "tst_sample_document.moc"
