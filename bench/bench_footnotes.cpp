// Footnotes at the foot of their page: the cost of cutting a document with many
// notes into pages and writing it to PDF, for documents built here in RTF as Word
// writes notes. Two shapes: notes spread over ordinary paragraphs, and one
// paragraph holding them all.
// Usage: bench_footnotes [runs]
//        bench_footnotes --pages N --notes M [--one-paragraph] [--runs R]
//        bench_footnotes --pages N --notes M [--one-paragraph] --write FILE.rtf   (for timing the whole process)
#include "pdf_timing.h"

#include "platform/rtf/rtf_reader.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

using namespace penmark;

namespace {

// About 90 words of plain text; 6 such paragraphs fill an A4 page at 12 points.
constexpr int WordsPerParagraph = 90;
constexpr int ParagraphsPerPage = 6;

struct Shape {
    int pages = 135;
    int notes = 3000;
    bool oneParagraph = false;
};

QByteArray footnote(int number)
{
    return "{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note " + QByteArray::number(number)
           + " explains the word it stands after.}";
}

// The words of `pages` pages with `notes` marks spread evenly over them; one
// paragraph or paragraphs of WordsPerParagraph words.
QByteArray buildRtf(const Shape& shape)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                     "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
                     "\\pard\\plain\\f0\\fs24 ";
    const qint64 words = qint64(shape.pages) * ParagraphsPerPage * WordsPerParagraph;
    const qint64 wordsPerNote = std::max<qint64>(1, words / std::max(1, shape.notes));
    int notesWritten = 0;
    for (qint64 word = 1; word <= words || notesWritten < shape.notes; ++word) {
        rtf += "word" + QByteArray::number(word % 1000) + ' ';
        if (word % wordsPerNote == 0 && notesWritten < shape.notes)
            rtf += footnote(++notesWritten) + ' ';
        if (!shape.oneParagraph && word % WordsPerParagraph == 0)
            rtf += "\\par\n";
    }
    return rtf + "\\par}\n";
}

void measure(const Shape& shape, int runs, const QString& out)
{
    const QByteArray rtf = buildRtf(shape);
    bench::PdfTimes times;
    for (int run = 0; run < runs; ++run) {
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        bench::timePdf(document, out, times);
    }
    QTextStream(stdout) << QStringLiteral("%1 notes %2, %3 pages (%4 KB of RTF): cut pages %5 ms, "
                                          "paint+write PDF %6 ms (medians of %7 runs)\n")
                               .arg(shape.notes)
                               .arg(shape.oneParagraph ? QStringLiteral("in one paragraph") : QStringLiteral("over the paragraphs"))
                               .arg(times.pages)
                               .arg(rtf.size() / 1024)
                               .arg(bench::median(times.cut), 0, 'f', 0)
                               .arg(bench::median(times.write), 0, 'f', 0)
                               .arg(runs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    Shape shape;
    bool chosen = false;
    int runs = 3;
    QString writeTo;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        const QString value = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (arg == QLatin1String("--pages"))
            shape.pages = value.toInt(), chosen = true, ++i;
        else if (arg == QLatin1String("--notes"))
            shape.notes = value.toInt(), chosen = true, ++i;
        else if (arg == QLatin1String("--one-paragraph"))
            shape.oneParagraph = true, chosen = true;
        else if (arg == QLatin1String("--runs"))
            runs = std::max(1, value.toInt()), ++i;
        else if (arg == QLatin1String("--write"))
            writeTo = value, ++i;
        else
            runs = std::max(1, arg.toInt());
    }
    if (!writeTo.isEmpty()) {
        QFile file(writeTo);
        return file.open(QIODevice::WriteOnly) && file.write(buildRtf(shape)) >= 0 ? 0 : 1;
    }
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    if (chosen) {
        measure(shape, runs, out);
        return 0;
    }
    for (const Shape& each : {Shape{13, 300, false}, Shape{135, 3000, false}, Shape{10, 2000, true}, Shape{100, 20000, true}})
        measure(each, runs, out);
    return 0;
}
