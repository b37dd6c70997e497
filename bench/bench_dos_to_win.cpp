// "DOS --> WIN" over the 2,000-paragraph sample: the whole command, median of
// several runs, and a check that every character keeps its format. Each run first
// turns the loaded document into DOS text (not timed), so that the repair has work.
// Usage: bench_dos_to_win [file.rtf] [runs]
#include "platform/document_io.h"
#include "platform/rich_text_box.h"
#include "tools/code_page_conversion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace penmark;

namespace {

const char* const DefaultSample = "/work/shared/samples/large/libreoffice-2000-paragraphs.rtf";

QList<QTextFormat> formatsOf(const QTextDocument& document)
{
    QList<QTextFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        formats.append(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i)
                formats.append(it.fragment().charFormat());
    }
    return formats;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromLatin1(DefaultSample);
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    if (!QFileInfo::exists(path)) {
        std::printf("sample %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }

    platform::RichTextBox box;
    box.resize(800, 600);
    std::vector<double> times;
    bool formatsKept = true;
    int changed = 0;
    for (int run = 0; run < runs; ++run) {
        const platform::FileResult loaded = platform::loadDocument(*box.document(), path, platform::FileType::Rtf);
        if (!loaded.ok) {
            std::printf("cannot load %s: %s\n", qPrintable(path), qPrintable(loaded.message));
            return 1;
        }
        tools::winToDosCommand(box);
        const QList<QTextFormat> before = formatsOf(*box.document());
        QElapsedTimer timer;
        timer.start();
        changed = tools::dosToWinCommand(box);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        formatsKept = formatsKept && formatsOf(*box.document()) == before;
    }
    std::sort(times.begin(), times.end());
    std::printf("DOS --> WIN on %s\n  %d characters, %d changed; median %.2f ms over %d runs (min %.2f, max %.2f); "
                "formats %s\n",
                qPrintable(QFileInfo(path).fileName()), box.length(), changed, times[times.size() / 2], runs,
                times.front(), times.back(), formatsKept ? "all kept" : "CHANGED");
    return formatsKept ? 0 : 1;
}
