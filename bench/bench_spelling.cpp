// Words checked per second: every word of a document's text through Penmark's
// checker, once with nothing seen yet and once more with the answers it keeps,
// beside `hunspell -l` on the same text (Bulgarian words only: hunspell takes one
// dictionary at a time). Prints the words, the time and the rate of each.
//   bench_spelling [file.rtf]
#include "bench_sample.h"
#include "document/file_messages.h"
#include "platform/rich_text_box.h"
#include "spelling/spell_checker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

using namespace penmark;

namespace {

void report(const char* what, qsizetype words, qint64 nanoseconds)
{
    std::printf("%-40s %8lld words in %8.1f ms: %10.0f words/s\n", what, static_cast<long long>(words),
                double(nanoseconds) / 1e6, double(words) / (double(nanoseconds) / 1e9));
}

qint64 checkAll(spelling::SpellChecker& checker, const QStringList& words, int* wrong)
{
    QElapsedTimer timer;
    timer.start();
    *wrong = 0;
    for (const QString& word : words)
        *wrong += !checker.isCorrect(word);
    return timer.nsecsElapsed();
}

void hunspellBeside(const QStringList& bulgarianWords)
{
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty()) {
        std::printf("hunspell is not installed (apt-get install hunspell); no comparison\n");
        return;
    }
    QTemporaryFile text;
    if (!text.open())
        return;
    text.write(bulgarianWords.join(QLatin1Char('\n')).toUtf8());
    text.close();
    QProcess hunspell;
    QElapsedTimer timer;
    timer.start();
    hunspell.start(QStringLiteral("hunspell"), {QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("bg_BG"),
                                                QStringLiteral("-i"), QStringLiteral("UTF-8"), text.fileName()});
    hunspell.waitForFinished(-1);
    const qint64 spent = timer.nsecsElapsed();
    const qsizetype wrong = hunspell.readAllStandardOutput().count('\n');
    report("hunspell -l, whole process", bulgarianWords.size(), spent);
    std::printf("  (hunspell found %lld misspelled)\n", static_cast<long long>(wrong));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = arguments.size() > 1 ? arguments.at(1) : bench::defaultSample();
    if (!QFileInfo::exists(path)) {
        std::printf("bench_spelling: %s is absent; nothing measured\n", qPrintable(path));
        return 0;
    }
    platform::RichTextBox box;
    platform::FileResult outcome;
    if (!box.loadFile(path, penmark::platform::FileType::Detect, &outcome)) {
        std::printf("bench_spelling: cannot load %s: %s\n", qPrintable(path),
                    qPrintable(document::fileResultMessage(outcome)));
        return 1;
    }
    const QString text = box.text();
    QStringList words;
    QStringList bulgarian;
    for (const spelling::WordSpan& span : spelling::wordsIn(text)) {
        words.append(text.mid(span.start, span.length));
        if (spelling::languageOf(words.last()) == spelling::Language::Bulgarian)
            bulgarian.append(words.last());
    }
    std::printf("%s: %lld words, %lld of them Bulgarian\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(words.size()), static_cast<long long>(bulgarian.size()));

    spelling::Dictionaries dictionaries;
    spelling::SpellChecker checker(dictionaries);
    checker.isCorrect(QStringLiteral("дума"));   // the dictionaries are read before the clock starts
    checker.isCorrect(QStringLiteral("word"));
    int wrong = 0;
    report("Penmark, first pass (keeps answers as it goes)", words.size(), checkAll(checker, words, &wrong));
    std::printf("  (%d misspelled)\n", wrong);
    report("Penmark, every word seen before", words.size(), checkAll(checker, words, &wrong));
    hunspellBeside(bulgarian);
    return 0;
}
