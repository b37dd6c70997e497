// Peak memory and time of opening hostile, damaged and very large files. Each
// file is opened by a child process (this program with --load), so that a crash
// or a hang of one file is counted and the rest go on. The child reports its own
// peak resident memory (VmHWM) through a pipe: the rusage of a spawned child
// also counts what the parent held before the exec.
//
//   bench_reliability [--runs N] [--limit SECONDS] [--data DIR] [--corpus DIR]
//
// DIR defaults to the project's tests/data, the corpus to its corpus/rtf; a corpus that is absent is skipped.
#include "../tests/reliability/hostile_rtf_cases.h"
#include "document/file_messages.h"
#include "platform/document_io.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace penmark;

namespace {

// The child's exit codes.
enum Outcome { Loaded = 0, LoadedDamaged = 1, Refused = 2, RefusedSilently = 3, Crashed = 100, Hung = 101 };

const char* outcomeName(int outcome)
{
    switch (outcome) {
    case Loaded: return "loaded";
    case LoadedDamaged: return "loaded, damage reported";
    case Refused: return "refused with a message";
    case RefusedSilently: return "REFUSED WITHOUT A MESSAGE";
    case Hung: return "HUNG";
    default: return "CRASHED";
    }
}

// Kilobytes, from /proc/self/status.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

int loadInChild(const QString& path)
{
    QTextDocument document;
    const platform::FileResult result = platform::loadDocument(document, path, platform::FileType::Detect);
    std::printf("%ld\n", peakResidentKilobytes());
    if (!result.ok)
        return penmark::document::fileResultMessage(result).isEmpty() ? RefusedSilently : Refused;
    return result.damaged ? LoadedDamaged : Loaded;
}

struct Run {
    int outcome = Crashed;
    double milliseconds = 0;
    long peakKilobytes = 0;
};

Run runChild(const QByteArray& self, const QString& path, int limitSeconds)
{
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(self.constData()), const_cast<char*>("--load"), const_cast<char*>(file.constData()),
                    nullptr};
    Run run;
    int report[2];
    if (pipe(report) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    pid_t pid = 0;
    QElapsedTimer clock;
    clock.start();
    const bool started = posix_spawn(&pid, self.constData(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    int status = 0;
    while (started && waitpid(pid, &status, WNOHANG) == 0) {
        if (clock.elapsed() > limitSeconds * 1000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.outcome = Hung;
            break;
        }
        usleep(1000);
    }
    run.milliseconds = double(clock.nsecsElapsed()) / 1e6;
    char text[32] = {};
    if (read(report[0], text, sizeof text - 1) > 0)
        run.peakKilobytes = std::atol(text);
    close(report[0]);
    if (started && run.outcome != Hung)
        run.outcome = WIFEXITED(status) && WEXITSTATUS(status) <= RefusedSilently ? WEXITSTATUS(status) : Crashed;
    return run;
}

struct Tally {
    int tried = 0, loaded = 0, damaged = 0, refused = 0, silent = 0, crashed = 0, hung = 0;
    void add(int outcome)
    {
        ++tried;
        loaded += outcome == Loaded || outcome == LoadedDamaged;
        damaged += outcome == LoadedDamaged;
        refused += outcome == Refused;
        silent += outcome == RefusedSilently;
        crashed += outcome == Crashed;
        hung += outcome == Hung;
    }
    Tally& operator+=(const Tally& other)
    {
        tried += other.tried, loaded += other.loaded, damaged += other.damaged, refused += other.refused;
        silent += other.silent, crashed += other.crashed, hung += other.hung;
        return *this;
    }
    void print(const char* what) const
    {
        std::printf("%-28s %5d tried: %5d loaded (%d with damage reported), %d refused with a message, "
                    "%d refused silently, %d crashed, %d hung\n",
                    what, tried, loaded, damaged, refused, silent, crashed, hung);
    }
};

struct Options {
    int runs = 3;
    int limitSeconds = 60;
    QString data = QStringLiteral(PENMARK_TEST_DATA);
    QString corpus = QStringLiteral(PENMARK_TEST_DATA "/corpus/rtf");
};

class Bench {
public:
    Bench(const QByteArray& self, const Options& options) : self(self), options(options) {}

    // Several runs; the median time and the largest peak. A crash or hang is not retried.
    void measure(const QByteArray& name, const QString& path, Tally& tally)
    {
        QList<double> times;
        Run run;
        long peak = 0;
        for (int i = 0; i < options.runs; ++i) {
            run = runChild(self, path, options.limitSeconds);
            times.append(run.milliseconds);
            peak = std::max(peak, run.peakKilobytes);
            if (run.outcome >= Crashed)
                break;
        }
        std::sort(times.begin(), times.end());
        const double size = double(QFileInfo(path).size());
        const double peakBytes = double(peak - baselineKilobytes) * 1024;
        std::printf("%-44s %10.1f KB %10.1f ms %8.1f MB", name.constData(), size / 1024, times[times.size() / 2],
                    peak / 1024.0);
        if (size > 1024 * 1024)
            std::printf(" (%.1f x file above baseline)", peakBytes / size);
        std::printf("  %s\n", outcomeName(run.outcome));
        tally.add(run.outcome);
    }

    // One run a file: a count, and the names of those that went wrong.
    void sweep(const QStringList& paths, Tally& tally)
    {
        for (const QString& path : paths) {
            const Run run = runChild(self, path, options.limitSeconds);
            tally.add(run.outcome);
            if (run.outcome >= RefusedSilently)
                std::printf("  %s: %s\n", qPrintable(path), outcomeName(run.outcome));
        }
    }

    long baselineKilobytes = 0;

private:
    QByteArray self;
    Options options;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QStringList rtfFiles(const QString& dir)
{
    QStringList paths;
    for (const QFileInfo& info : QDir(dir).entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        paths.append(info.filePath());
    return paths;
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        const QString& name = arguments[i];
        const QString& value = arguments[i + 1];
        if (name == QLatin1String("--runs"))
            options.runs = std::max(1, value.toInt());
        else if (name == QLatin1String("--limit"))
            options.limitSeconds = std::max(1, value.toInt());
        else if (name == QLatin1String("--data"))
            options.data = value;
        else if (name == QLatin1String("--corpus"))
            options.corpus = value;
    }
    return options;
}

int runBench(const QByteArray& self, const Options& options)
{
    QTemporaryDir dir;
    Bench bench(self, options);
    bench.baselineKilobytes = runChild(self, write(dir, QStringLiteral("empty.txt"), {}), options.limitSeconds).peakKilobytes;
    std::printf("median of %d runs, limit %d s; peak resident memory of the whole process (baseline %.1f MB "
                "for an empty file)\n\n",
                options.runs, options.limitSeconds, bench.baselineKilobytes / 1024.0);

    Tally large;
    int repetitions = 0;
    const QByteArray sample = readFile(options.data + QStringLiteral("/rtf/cp1251-richedit-style.rtf"));
    bench.measure("valid RTF of 50 MB", write(dir, QStringLiteral("large.rtf"), hostile::largeRtf(sample, 50 << 20, &repetitions)), large);
    bench.measure("100 MB of random bytes", write(dir, QStringLiteral("random.bin"), hostile::randomBytes(100 << 20)), large);
    bench.measure("100 MB of random bytes after {\\rtf1",
                  write(dir, QStringLiteral("random.rtf"), "{\\rtf1 " + hostile::randomBytes(100 << 20)), large);
    QFile::remove(dir.filePath(QStringLiteral("large.rtf")));
    QFile::remove(dir.filePath(QStringLiteral("random.bin")));
    QFile::remove(dir.filePath(QStringLiteral("random.rtf")));
    std::printf("\n");

    Tally hostileTally;
    const hostile::Targets targets{QStringLiteral("http://127.0.0.1:9"), dir.filePath(QStringLiteral("secret.txt")),
                                   options.data + QStringLiteral("/rtf/pic.png"), dir.filePath(QStringLiteral("ran"))};
    for (const hostile::Case& c : hostile::rtfCases(targets))
        bench.measure(c.name, write(dir, QStringLiteral("hostile.rtf"), c.rtf), hostileTally);
    bench.measure("empty file", write(dir, QStringLiteral("zero.rtf"), {}), hostileTally);
    QDir(dir.path()).mkdir(QStringLiteral("folder.rtf"));
    bench.measure("directory", dir.filePath(QStringLiteral("folder.rtf")), hostileTally);
    std::printf("\n");

    Tally truncated;
    const QByteArray small = readFile(options.data + QStringLiteral("/rtf/abiword-features.rtf"));
    QStringList cuts;
    for (qsizetype length = 0; length < small.size(); length += 53)
        cuts.append(write(dir, QStringLiteral("cut%1.rtf").arg(length), small.left(length)));
    bench.sweep(cuts, truncated);

    Tally corpus, malformed;
    if (QDir(options.corpus).exists()) {
        bench.sweep(rtfFiles(options.corpus), corpus);
        bench.sweep(rtfFiles(options.corpus + QStringLiteral("/malformed")), malformed);
    } else {
        std::printf("corpus %s absent: skipped\n", qPrintable(options.corpus));
    }

    large.print("large and random files");
    hostileTally.print("hostile files");
    truncated.print("truncated sample");
    corpus.print("corpus");
    malformed.print("corpus, malformed");
    Tally all;
    for (const Tally* t : {&large, &hostileTally, &truncated, &corpus, &malformed})
        all += *t;
    all.print("all");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--load"))
        return loadInChild(arguments[2]);
    return runBench(QFile::encodeName(QCoreApplication::applicationFilePath()), parse(arguments));
}
