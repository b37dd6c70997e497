#include "app/termination_guard.h"

#include "platform/rtf/rtf_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace penmark::app {
namespace {

// A closed terminal (SIGHUP) and Ctrl+C (SIGINT) end the program as `kill` does.
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
// How long the event loop has to answer a signal before the watchdog keeps the work itself.
constexpr int WatchdogGraceMs = 3000;
// Tries at a free name before a folder is given up.
constexpr int MaxNameTries = 100;

int signalPipe[2] = {-1, -1};   // [0] written by the handler, [1] read by the event loop
// The sockets that wake each guard's watchdog; -1 where no guard is.
constexpr int MaxGuards = 8;
std::atomic<int> watchdogWakers[MaxGuards] = {-1, -1, -1, -1, -1, -1, -1, -1};

// A signal handler may only do async-signal-safe work: it wakes the event loop and the watchdogs.
void onEndingSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t toLoop = ::write(signalPipe[0], &byte, 1);
    for (const std::atomic<int>& waker : watchdogWakers)
        if (const int fd = waker.load(); fd >= 0)
            [[maybe_unused]] const ssize_t toWatchdog = ::write(fd, &byte, 1);
}

void registerWaker(int fd)
{
    for (std::atomic<int>& waker : watchdogWakers) {
        int free = -1;
        if (waker.compare_exchange_strong(free, fd))
            return;
    }
}

void unregisterWaker(int fd)
{
    for (std::atomic<int>& waker : watchdogWakers) {
        int mine = fd;
        waker.compare_exchange_strong(mine, -1);
    }
}

QString recoveryFolder(const QString& fileName)
{
    if (!fileName.isEmpty()) {
        const QFileInfo info(QDir::current(), fileName);
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && folder.isWritable())
            return folder.absoluteFilePath();
    }
    return QDir::homePath();
}

// A folder only this user can enter, for when the file's own folder takes nothing.
QString privateFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return QString();
    ::chmod(native.constData(), 0700);
    return path;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

// Creates the file new: never through a link or over a file someone else put
// at the predictable name first. Returns false when the name is taken.
enum class Created { Written, NameTaken, Failed };
Created createNew(const QString& path, const QByteArray& bytes)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? Created::NameTaken : Created::Failed;
    const bool written = writeAll(fd, bytes);
    if (::close(fd) != 0 || !written) {
        ::unlink(native.constData());
        return Created::Failed;
    }
    return Created::Written;
}

QString writeInFolder(const QString& place, const QString& stem, const QByteArray& bytes)
{
    const QDir folder(place);
    for (int n = 1; n <= MaxNameTries; ++n) {
        const QString name = n == 1 ? QStringLiteral("%1.rtf").arg(stem) : QStringLiteral("%1-%2.rtf").arg(stem).arg(n);
        const QString path = folder.filePath(name);
        switch (createNew(path, bytes)) {
        case Created::Written:
            return path;
        case Created::NameTaken:
            continue;
        case Created::Failed:
            return QString();
        }
    }
    return QString();
}

} // namespace

QString saveRecoveryCopy(const QTextDocument& document, const QString& fileName)
{
    QString base = QFileInfo(fileName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Noname");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString stem = QStringLiteral("%1-възстановен-%2").arg(base, stamp);
    const QByteArray bytes = rtf::writeRtf(document);
    // Beside the file, else in Penmark's own folder, else at home: somewhere it must go.
    for (const QString& place : {recoveryFolder(fileName), privateFolder(), QDir::homePath()}) {
        if (place.isEmpty())
            continue;
        if (const QString path = writeInFolder(place, stem, bytes); !path.isEmpty())
            return path;
    }
    return QString();
}

TerminationGuard::TerminationGuard(std::function<void()> onTerminate, std::function<bool(QSessionManager&)> onLogout,
                                   QObject* parent)
    : QObject(parent)
    , terminate(std::move(onTerminate))
    , logout(std::move(onLogout))
{
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    if (signalPipe[1] >= 0) {
        notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TerminationGuard::readSignal);
        struct sigaction action = {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : EndingSignals)
            sigaction(signal, &action, nullptr);
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, watchdogPipe) == 0) {
        registerWaker(watchdogPipe[0]);
        watchdog = std::thread([this] { watch(); });
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (logout && !logout(manager))
                manager.cancel();
        });
    }
}

TerminationGuard::~TerminationGuard()
{
    for (const int signal : EndingSignals)
        ::signal(signal, SIG_DFL);
    if (watchdog.joinable()) {
        unregisterWaker(watchdogPipe[0]);
        stopping = true;
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(watchdogPipe[0], &byte, 1);
        watchdog.join();
        ::close(watchdogPipe[0]);
        ::close(watchdogPipe[1]);
    }
}

void TerminationGuard::readSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    runTerminate();
}

void TerminationGuard::runTerminate()
{
    if (!terminating.exchange(true) && terminate)
        terminate();
}

// When a signal came and the event loop does not answer it (a layout that never
// ends), the work is kept from here and the program ends: the user asked it to.
// The stuck thread is not editing the document, only laying it out, so reading
// it from here is the best chance the work has.
void TerminationGuard::watch()
{
    char byte = 0;
    while (::read(watchdogPipe[1], &byte, 1) < 0 && errno == EINTR) {
    }
    if (stopping)
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WatchdogGraceMs);
    while (!terminating && !stopping && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (terminating || stopping)
        return;
    runTerminate();
    ::_exit(0);
}

} // namespace penmark::app
