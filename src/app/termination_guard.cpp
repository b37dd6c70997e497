#include "app/termination_guard.h"

#include "platform/document_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace penmark::app {
namespace {

int signalPipe[2] = {-1, -1};

// A signal handler may only do async-signal-safe work: it wakes the event loop.
void onSigterm(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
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

} // namespace

QString saveRecoveryCopy(const QTextDocument& document, const QString& fileName)
{
    QString base = QFileInfo(fileName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Noname");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // Beside the file, else at home, else in the temporary folder: somewhere it must go.
    for (const QString& place : {recoveryFolder(fileName), QDir::homePath(), QDir::tempPath()}) {
        const QDir folder(place);
        QString path = folder.filePath(QStringLiteral("%1-възстановен-%2.rtf").arg(base, stamp));
        for (int n = 2; QFileInfo::exists(path); ++n)
            path = folder.filePath(QStringLiteral("%1-възстановен-%2-%3.rtf").arg(base, stamp).arg(n));
        if (platform::saveDocument(document, path, platform::FileType::Rtf).ok)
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
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    if (signalPipe[1] >= 0) {
        notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TerminationGuard::readSignal);
        struct sigaction action = {};
        action.sa_handler = onSigterm;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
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
    signal(SIGTERM, SIG_DFL);
}

void TerminationGuard::readSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    if (terminate)
        terminate();
}

} // namespace penmark::app
