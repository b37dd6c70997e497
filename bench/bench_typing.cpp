// Typing in a long document: 2,000 characters typed one at a time in the middle
// of a 2,000-paragraph RTF file, with the change tracking and the selection
// tracking connected as in the main window. Prints the median and the 99th
// percentile per keystroke (key press and release, then the pending repaint),
// for each of several runs and the median over the runs. Three patterns: 2,000
// characters into one paragraph (Qt lays the whole paragraph out again on every
// key, so this grows with the paragraph), the same with Enter every 80 keys, and
// words typed with pauses (10 keys, then 400 ms of nothing), long enough for an
// open preview to count the pages again. A key due after a pause that the window
// could not take at once (it was busy counting) waits: that wait is part of its time.
// With --preview the preview window is open the whole time, as the user opens it.
//   bench_typing [file.rtf] [runs] [--preview]
#include "bench_sample.h"
#include "document/file_messages.h"
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "app/session.h"
#include "document/document_state.h"
#include "editor/character_format.h"
#include "editor/selection_tracking.h"
#include "platform/document_clone.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <algorithm>
#include <numeric>
#include <cstdio>
#include <vector>

using namespace penmark;

namespace {

constexpr int Keystrokes = 2000;
constexpr int WarmUp = 50;

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5));
    return values[index];
}

constexpr int WordLength = 10;
constexpr int PauseMs = 400;
constexpr int PausedKeystrokes = 300;

// Lets the window do what it does when the user stops typing; how late it was
// ready for the next key, in ms.
double waitAsTheUserPauses()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < PauseMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(PauseMs - timer.elapsed()));
    return double(timer.nsecsElapsed()) / 1e6 - PauseMs;
}

double typeOne(platform::RichTextBox& text, QChar character)
{
    QElapsedTimer timer;
    timer.start();
    const int key = character == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(&text, &press);
    QCoreApplication::sendEvent(&text, &release);
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::setUpApplication(application);
    QStringList arguments = QCoreApplication::arguments();
    const bool withPreview = arguments.removeAll(QStringLiteral("--preview")) > 0;
    const QString path = arguments.size() > 1 ? arguments.at(1) : bench::defaultSample();
    const int runs = arguments.size() > 2 ? qMax(1, arguments.at(2).toInt()) : 3;
    if (!QFileInfo::exists(path)) {
        std::printf("bench_typing: %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }

    platform::DialogPrompter dialogs;
    app::Session session(dialogs);
    app::FrmEdit window(session);
    platform::RichTextBox& text = *window.text();
    document::DocumentState state(*text.document());
    editor::EditorControls controls = window.editorControls();
    editor::FontBoxWatcher watcher(controls);
    int changes = 0;
    QObject::connect(&text, &platform::RichTextBox::change, [&] { changes += state.isModified(); });
    QObject::connect(&text, &platform::RichTextBox::mouseUp, [&] { editor::updateFromSelection(controls); });
    QObject::connect(&text, &platform::RichTextBox::gotFocus, [&] { editor::updateOnFocus(controls); });
    window.show();
    QCoreApplication::processEvents();

    QElapsedTimer loading;
    loading.start();
    platform::FileResult outcome;
    if (!text.loadFile(path, penmark::platform::FileType::Detect, &outcome)) {
        std::printf("bench_typing: cannot load %s: %s\n", qPrintable(path),
                    qPrintable(document::fileResultMessage(outcome)));
        return 1;
    }
    state.reset();
    std::printf("loaded %s: %d characters, %d paragraphs in %.0f ms\n", qPrintable(QFileInfo(path).fileName()),
                text.length(), text.document()->blockCount(), double(loading.nsecsElapsed()) / 1e6);
    std::vector<double> clones;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer cloning;
        cloning.start();
        const auto copy = platform::cloneDocument(*text.document());
        clones.push_back(double(cloning.nsecsElapsed()) / 1e6);
    }
    std::printf("a copy of the document to count its pages: median %.1f ms over 5\n", percentile(clones, 0.5));
    if (withPreview) {
        window.action(app::Command::Preview)->trigger();
        waitAsTheUserPauses();
        std::printf("the preview window is open\n");
    }

    const QString letters = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъьюя ");
    enum class Pattern { OneParagraph, EnterEvery80, WordsWithPauses };
    for (const Pattern pattern : {Pattern::OneParagraph, Pattern::EnterEvery80, Pattern::WordsWithPauses}) {
        const int paragraphEvery = pattern == Pattern::EnterEvery80 ? 80 : 0;
        const bool pauses = pattern == Pattern::WordsWithPauses;
        const int keystrokes = pauses ? PausedKeystrokes : Keystrokes;
        std::vector<double> medians;
        std::vector<double> p99s;
        std::vector<double> means;
        for (int run = 0; run < runs; ++run) {
            // Each run starts again from the file, so that runs see the same paragraph.
            text.loadFile(path, penmark::platform::FileType::Detect);
            state.reset();
            text.setFocus();
            text.setSelStart(text.length() / 2);
            text.ensureCursorVisible();
            QCoreApplication::processEvents();
            for (int i = 0; i < WarmUp; ++i)
                typeOne(text, letters.at(i % letters.size()));
            if (pauses)
                waitAsTheUserPauses();
            std::vector<double> times;
            times.reserve(keystrokes);
            double waited = 0;
            for (int i = 0; i < keystrokes; ++i) {
                const bool enter = paragraphEvery > 0 && i % paragraphEvery == paragraphEvery - 1;
                times.push_back(waited + typeOne(text, enter ? QChar(QLatin1Char('\r')) : letters.at(i % letters.size())));
                waited = pauses && i % WordLength == WordLength - 1 ? std::max(0.0, waitAsTheUserPauses()) : 0;
            }
            medians.push_back(percentile(times, 0.5));
            p99s.push_back(percentile(times, 0.99));
            means.push_back(std::accumulate(times.begin(), times.end(), 0.0) / double(times.size()));
            std::printf("  run %d: median %.3f ms, 99th percentile %.3f ms, mean %.3f ms, slowest %.3f ms\n", run + 1,
                        medians.back(), p99s.back(), means.back(), percentile(times, 1.0));
        }
        const char* name = pattern == Pattern::OneParagraph   ? "one growing paragraph"
                           : pattern == Pattern::EnterEvery80 ? "Enter every 80 keys"
                                                              : "words with pauses";
        std::printf("%s%s: over %d runs of %d keystrokes: median %.3f ms, 99th percentile %.3f ms, mean %.3f ms"
                    " (goal: < 1 ms, < 5 ms)%s\n",
                    name, withPreview ? " (preview open)" : "", runs, keystrokes, percentile(medians, 0.5),
                    percentile(p99s, 0.5), percentile(means, 0.5),
                    state.isModified() && changes > 0 ? "" : " -- the typing was not counted as a change!");
    }
    return 0;
}
