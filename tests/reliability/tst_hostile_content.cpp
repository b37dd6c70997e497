// Content that is valid RTF but extreme: a paragraph longer than Qt can lay out,
// lengths no page holds, pictures that are not what they say. Each input is
// made here; each must end in a document with every word, or a message.
#include "reliability_support.h"
#include "print/pdf_probe.h"
#include "platform/document_io.h"
#include "platform/paragraph_limit.h"
#include "platform/rich_text_box.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace penmark;
using reliability::readFile;
using reliability::writeFile;

namespace {

// "w0 w1 w2 ..." up to at least `length` characters: every word can be found again.
QByteArray numberedWords(qsizetype length)
{
    QByteArray text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i)
        text += 'w' + QByteArray::number(i) + ' ';
    text.chop(1);
    return text;
}

QByteArray rtfParagraph(const QByteArray& text) { return "{\\rtf1\\ansi " + text + "\\par}"; }

// The document's words in order, whatever breaks lie between them.
QStringList wordsOf(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The words of `expected` that `shown` lacks. (The PDF's text may repeat a line at
// a page edge: one drawn outside the page's clip is still in the file.)
QStringList missingWords(const QString& shown, const QString& expected)
{
    const QStringList shownWords = wordsOf(shown);
    const QSet<QString> present(shownWords.begin(), shownWords.end());
    QStringList missing;
    for (const QString& word : wordsOf(expected))
        if (!present.contains(word))
            missing.append(word);
    return missing;
}

QString pdfText(const QString& pdf)
{
    return pdf_probe::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

} // namespace

class TestHostileContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    // A paragraph past Qt's layout limit crashed the PDF conversion; now it is
    // refused with a message, and conversion to text keeps every character.
    void paragraphPastQtLayoutLimitIsRefusedForPdfButNotForText()
    {
        const QByteArray text(platform::QtLayoutLimit + 1, 'x');
        const QString input = scratch.filePath(QStringLiteral("long.rtf"));
        QVERIFY(writeFile(input, rtfParagraph(text)));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, input, platform::FileType::Detect).ok);

        const QString pdf = scratch.filePath(QStringLiteral("long.pdf"));
        QString error;
        QVERIFY(!print::writePdf(document, pdf, &error));
        QVERIFY2(error.contains(QString::number(platform::QtLayoutLimit)), qPrintable(error));
        QVERIFY(!QFile::exists(pdf));

        const QString txt = scratch.filePath(QStringLiteral("long.txt"));
        QVERIFY(platform::saveDocument(document, txt, platform::FileType::PlainText).ok);
        QCOMPARE(QFileInfo(txt).size(), text.size());
    }

    // The window edits a long paragraph in pieces cut between words, says so,
    // and keeps every word; the load still leaves nothing to undo.
    void windowCutsLongParagraphsBetweenWords()
    {
        const QByteArray text = numberedWords(2 * platform::MaxEditedParagraph + 1000);
        const QString input = scratch.filePath(QStringLiteral("words.rtf"));
        QVERIFY(writeFile(input, rtfParagraph(text)));
        platform::RichTextBox box;
        QString message;
        QVERIFY(box.loadFile(input, 2, &message));
        QVERIFY2(message.contains(QString::number(platform::MaxEditedParagraph)), qPrintable(message));
        QTextDocument& document = *box.document();
        QCOMPARE(document.blockCount(), 3);
        QVERIFY(platform::longestParagraph(document) <= platform::MaxEditedParagraph);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(QRegularExpression(QStringLiteral("w\\d+$")).match(block.text()).hasMatch(), "cut inside a word");
        QCOMPARE(wordsOf(document.toPlainText()), wordsOf(QString::fromLatin1(text)));
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUndoAvailable());
    }

    // A word longer than the limit is cut at the limit; nothing is dropped.
    void wordLongerThanTheLimitIsCutAtIt()
    {
        QTextDocument document;
        document.setPlainText(QString(25, QLatin1Char('a')) + QStringLiteral(" b"));
        QCOMPARE(platform::splitLongParagraphs(document, 10), 1);
        QCOMPARE(document.toPlainText(), QStringLiteral("aaaaaaaaaa\naaaaaaaaaa\naaaaa b"));
    }

    // Printing lays a long paragraph out in pieces too: every word on the pages.
    void pdfOfLongParagraphHasEveryWord()
    {
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
        const QByteArray text = numberedWords(platform::MaxEditedParagraph + 5000);
        QTextDocument document;
        document.setPlainText(QString::fromLatin1(text));
        const QString pdf = scratch.filePath(QStringLiteral("words.pdf"));
        QString error;
        QVERIFY2(print::writePdf(document, pdf, &error), qPrintable(error));
        QCOMPARE(missingWords(pdfText(pdf), QString::fromLatin1(text)), QStringList());
    }

private:
    QTemporaryDir scratch;
};

int main(int argc, char** argv) { return reliability::runWithHangLimit<TestHostileContent>(argc, argv); }

#include "tst_hostile_content.moc"
