// F3 through every occurrence of a common word in the 2,000-paragraph sample, the
// control shown (offscreen) so that each step also scrolls to its hit. The time of a
// step must not grow with its place in the document: the median step of the first
// tenth of the hits is printed beside that of the last tenth.
// Usage: bench_find_next [file.rtf] [word] [runs]
#include "bench_sample.h"
#include "document/file_messages.h"
#include "platform/document_io.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "search/find_next.h"
#include "search/search_state.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace penmark;

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Step {
    double search = 0;   // the F3 handler: search, select, scroll
    double paint = 0;    // the events that follow: repainting the control
};

// One walk from the first occurrence to the miss, in microseconds per step. The first
// step finds the selected first occurrence again (nothing was found before it).
std::vector<Step> walk(platform::RichTextBox& box, const QString& word, platform::ScriptedPrompter& prompter)
{
    search::SearchState state;
    const int first = search::forwardSearch(*box.document(), word, 1);
    box.setSelStart(first - 1);
    box.setSelLength(int(word.size()));
    std::vector<Step> steps;
    const qsizetype messages = prompter.shown.size();
    while (prompter.shown.size() == messages) {
        QElapsedTimer timer;
        timer.start();
        search::handleF3(box.editor(), state, prompter, nullptr);
        const qint64 searched = timer.nsecsElapsed();
        QApplication::processEvents();
        steps.push_back({double(searched) / 1e3, double(timer.nsecsElapsed() - searched) / 1e3});
    }
    steps.pop_back();   // the miss
    return steps;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench::defaultSample();
    const QString word = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("на");
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    if (!QFileInfo::exists(path)) {
        std::printf("sample %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }
    platform::ScriptedPrompter prompter;   // answers the miss message at the end
    platform::RichTextBox box;
    box.resize(800, 600);
    box.show();
    const platform::FileResult loaded = platform::loadDocument(*box.document(), path, platform::FileType::Detect);
    if (!loaded.ok) {
        std::printf("cannot load %s: %s\n", qPrintable(path), qPrintable(penmark::document::fileResultMessage(loaded)));
        return 1;
    }
    box.document()->documentLayout()->documentSize();
    QApplication::processEvents();

    const int expected = int(box.text().count(word));
    if (expected == 0) {
        std::printf("\"%s\" does not occur in %s; nothing measured\n", qPrintable(word), qPrintable(path));
        return 1;
    }
    std::vector<double> early[2], late[2], all[2];
    std::size_t steps = 0;
    for (int run = 0; run < runs; ++run) {
        const std::vector<Step> times = walk(box, word, prompter);
        steps = times.size();
        const std::size_t tenth = std::max<std::size_t>(1, times.size() / 10);
        for (std::size_t i = 0; i < times.size(); ++i) {
            for (int part = 0; part < 2; ++part) {
                const double value = part == 0 ? times[i].search : times[i].paint;
                all[part].push_back(value);
                if (i < tenth)
                    early[part].push_back(value);
                if (i >= times.size() - tenth)
                    late[part].push_back(value);
            }
        }
    }
    std::printf("F3 through \"%s\" in %s (%d characters), %d runs, %zu hits of %d in the text\n", qPrintable(word),
                qPrintable(QFileInfo(path).fileName()), box.length(), runs, steps, expected);
    const char* const names[] = {"search, select, scroll", "repaint after"};
    for (int part = 0; part < 2; ++part)
        std::printf("  %-22s median %7.1f us; first tenth %7.1f us, last tenth %7.1f us\n", names[part],
                    median(all[part]), median(early[part]), median(late[part]));
    return steps == std::size_t(expected) ? 0 : 1;
}
