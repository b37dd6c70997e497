// "Заменя Всички" of every "а" by "аа" in the 2,000-paragraph sample: the function
// the button calls and the layout that follows, median of several runs, at a quarter,
// a half and the whole of the document (to show it grows with the hits only linearly),
// beside sed doing the same on the plain text as the floor. The sample holds about
// 40,000 of them; every "а" is doubled once before the runs (not timed), so that the
// timed replacement has some 80,000 hits.
// Usage: bench_replace_all [file.rtf] [runs]
#include "bench_sample.h"
#include "document/file_messages.h"
#include "platform/document_io.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "search/frm_replace.h"
#include "search/search_state.h"
#include "search/replace_text.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace penmark;

namespace {

const QString Pattern = QStringLiteral("а");
const QString Replacement = QStringLiteral("аа");

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The sample, cut to its first fraction, with nothing to undo.
bool loadPart(platform::RichTextBox& box, const QString& path, double fraction)
{
    const platform::FileResult loaded = platform::loadDocument(*box.document(), path, platform::FileType::Detect);
    if (!loaded.ok) {
        std::printf("cannot load %s: %s\n", qPrintable(path), qPrintable(penmark::document::fileResultMessage(loaded)));
        return false;
    }
    if (fraction < 1.0) {
        QTextCursor cursor(box.document());
        cursor.setPosition(int(box.length() * fraction));
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    search::replaceAll(*box.document(), Pattern, Replacement);
    box.document()->clearUndoRedoStacks();
    box.document()->documentLayout()->documentSize();
    QApplication::processEvents();
    return true;
}

// One "Заменя Всички" through the dialog's own slot, then the layout; milliseconds.
double replaceAllOnce(platform::RichTextBox& box, platform::Prompter& prompter)
{
    box.setSelStart(0);
    search::SearchState state;
    search::FrmReplace dialog(box.editor(), state, prompter);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(Pattern);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(Replacement);
    QElapsedTimer timer;
    timer.start();
    dialog.cmdReplaceAllClick();
    box.document()->documentLayout()->documentSize();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// sed on the same plain text, start of the process included; -1 without sed.
double sedOnce(const QString& plainPath, const QString& outPath)
{
    const QString sed = QStandardPaths::findExecutable(QStringLiteral("sed"));
    if (sed.isEmpty())
        return -1;
    QProcess process;
    process.setStandardOutputFile(outPath);
    QElapsedTimer timer;
    timer.start();
    process.start(sed, {QStringLiteral("s/%1/%2/g").arg(Pattern, Replacement), plainPath});
    process.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench::defaultSample();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    if (!QFileInfo::exists(path)) {
        std::printf("sample %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }
    platform::ScriptedPrompter prompter;   // no message is expected; none may block
    QTemporaryDir temporary;

    platform::RichTextBox box;
    box.resize(800, 600);
    box.show();
    std::printf("\"Заменя Всички\" of \"%s\" by \"%s\" in %s, median of %d runs\n", qPrintable(Pattern),
                qPrintable(Replacement), qPrintable(QFileInfo(path).fileName()), runs);
    bool correct = true;
    for (const double fraction : {0.25, 0.5, 1.0}) {
        if (!loadPart(box, path, fraction))
            return 1;
        const QString before = box.text();
        const int hits = int(before.count(Pattern));
        QString expected = before;
        expected.replace(Pattern, Replacement);

        const QString plainPath = temporary.filePath(QStringLiteral("plain.txt"));
        QFile plain(plainPath);
        if (plain.open(QIODevice::WriteOnly))
            plain.write(before.toUtf8());
        plain.close();

        std::vector<double> times, sedTimes;
        for (int run = 0; run < runs; ++run) {
            if (run > 0 && !loadPart(box, path, fraction))
                return 1;
            times.push_back(replaceAllOnce(box, prompter));
            correct = correct && box.text() == expected;
            box.document()->undo();   // one step takes it all back
            correct = correct && box.text() == before && !box.document()->isUndoAvailable();
            sedTimes.push_back(sedOnce(plainPath, temporary.filePath(QStringLiteral("out.txt"))));
        }
        const double ms = median(times);
        std::printf("  %4.0f%%: %7d characters, %6d hits: %8.1f ms (%.2f us per hit); sed %6.1f ms\n",
                    fraction * 100, int(before.size()), hits, ms, ms * 1000 / std::max(1, hits), median(sedTimes));
    }
    std::printf("  result %s\n", correct ? "as expected, one undo step" : "WRONG");
    return correct ? 0 : 1;
}
