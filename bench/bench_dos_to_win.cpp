// "DOS --> WIN" over the 2,000-paragraph sample: the whole command on a shown
// window (conversion, relayout and the first repaint), median of several runs, and a
// check that every format is kept. Each run first turns the loaded document into
// DOS text (not timed) so that the repair has work. For scale, the same figures
// for the conversion on a hidden control (no relayout) and for making the whole
// document bold, which pays the same relayout.
// Usage: bench_dos_to_win [file.rtf] [runs]
#include "bench_sample.h"
#include "document/file_messages.h"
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
#include <functional>
#include <vector>

using namespace penmark;

namespace {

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

struct Figures {
    double median = 0;
    double min = 0;
    double max = 0;
    bool formatsKept = true;
};

// Loads the sample afresh for every run and times one operation on it.
Figures measure(const QString& path, int runs, bool shown, const std::function<void(platform::RichTextBox&)>& operation,
                bool checkFormats)
{
    std::vector<double> times;
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        platform::RichTextBox box;
        box.resize(800, 600);
        if (shown)
            box.show();
        const platform::FileResult loaded = platform::loadDocument(*box.document(), path, platform::FileType::Rtf);
        if (!loaded.ok) {
            std::printf("cannot load %s: %s\n", qPrintable(path), qPrintable(penmark::document::fileResultMessage(loaded)));
            std::exit(1);
        }
        tools::winToDosDocument(*box.document());
        box.document()->clearUndoRedoStacks();
        const QList<QTextFormat> before = checkFormats ? formatsOf(*box.document()) : QList<QTextFormat>();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        operation(box);
        box.viewport()->repaint();
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (checkFormats)
            figures.formatsKept = figures.formatsKept && formatsOf(*box.document()) == before;
    }
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.min = times.front();
    figures.max = times.back();
    return figures;
}

void report(const char* what, const Figures& f, int runs)
{
    std::printf("  %-40s median %7.1f ms (min %.1f, max %.1f, %d runs)\n", what, f.median, f.min, f.max, runs);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench::defaultSample();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 9;
    if (!QFileInfo::exists(path)) {
        std::printf("sample %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }

    const auto convert = [](platform::RichTextBox& box) { tools::dosToWinDocument(*box.document()); };
    const auto embolden = [](platform::RichTextBox& box) {
        box.selectAll();
        box.setSelBold(true);
    };
    std::printf("DOS --> WIN on %s\n", qPrintable(QFileInfo(path).fileName()));
    const Figures command = measure(path, runs, true, convert, true);
    report("DOS --> WIN, window shown", command, runs);
    report("DOS --> WIN, control hidden", measure(path, runs, false, convert, true), runs);
    report("whole document bold, window shown", measure(path, runs, true, embolden, false), runs);
    std::printf("  formats %s\n", command.formatsKept ? "all kept" : "CHANGED");
    return command.formatsKept ? 0 : 1;
}
