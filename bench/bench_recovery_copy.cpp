// What a recovery copy costs the user: the pause, on the window's thread, of writing
// the document's copy (RTF through QSaveFile, synced to the disk) every few minutes
// while it holds unsaved work. Medians of several runs over the sample.
#include "bench_sample.h"
#include "document/recovery_store.h"
#include "platform/rtf/rtf_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : penmark::bench::defaultSample();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("sample %s is absent: nothing measured\n", qPrintable(path));
        return 0;
    }
    QTextDocument document;
    penmark::rtf::readRtfDocument(document, file.readAll());
    QTemporaryDir folder;
    penmark::document::RecoveryStore store(folder.filePath(QStringLiteral("recovery")));
    std::vector<double> pauses;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QString problem = store.keep(document, path);
        pauses.push_back(timer.nsecsElapsed() / 1e6);
        if (!problem.isEmpty()) {
            std::printf("the copy failed: %s\n", qPrintable(problem));
            return 1;
        }
    }
    std::sort(pauses.begin(), pauses.end());
    std::printf("%s: a recovery copy takes %.1f ms (median of %d; fastest %.1f, slowest %.1f)\n", qPrintable(path),
                pauses[pauses.size() / 2], runs, pauses.front(), pauses.back());
    store.discard();
    return 0;
}
