// In-process cost of reading and writing RTF: the large LibreOffice sample at
// 1x, 4x and 16x its body, medians of several runs, without process start-up.
#include "bench_sample.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// The header up to the first \pard, the body repeated, one closing brace.
QByteArray repeated(const QByteArray& rtf, int factor)
{
    const qsizetype bodyStart = rtf.indexOf("\\pard");
    const qsizetype bodyEnd = rtf.lastIndexOf('}');
    if (bodyStart < 0 || bodyEnd <= bodyStart)
        return rtf;
    QByteArray result = rtf.left(bodyStart);
    const QByteArray body = rtf.mid(bodyStart, bodyEnd - bodyStart);
    for (int i = 0; i < factor; ++i)
        result += body;
    return result + '}';
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : penmark::bench::defaultSample();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("sample %s is absent: nothing measured\n", qPrintable(path));
        return 0;
    }
    const QByteArray original = file.readAll();
    std::printf("%s, %d runs each, medians\n", qPrintable(path), runs);
    for (const int factor : {1, 4, 16}) {
        const QByteArray rtf = repeated(original, factor);
        std::vector<double> reads, writes;
        QByteArray written;
        for (int run = 0; run < runs; ++run) {
            QTextDocument document;
            QElapsedTimer timer;
            timer.start();
            penmark::rtf::readRtfDocument(document, rtf);
            reads.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            written = penmark::rtf::writeRtf(document);
            writes.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%2dx  %6.1f MB  read %8.1f ms (%5.1f ms/MB)  write %8.1f ms  (%.1f MB written)\n", factor,
                    rtf.size() / 1e6, medianMs(reads), medianMs(reads) / (rtf.size() / 1e6), medianMs(writes),
                    written.size() / 1e6);
    }
    return 0;
}
