// Ends that do not come through the window's close button: SIGTERM (a shutdown,
// `kill`), SIGHUP (a closed terminal), SIGINT (Ctrl+C) and the desktop's logout.
// None may lose the user's work, and a signal ends the program even when the
// event loop is stuck.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

class QSessionManager;
class QSocketNotifier;
class QTextDocument;

namespace penmark::app {

// Writes a copy of a modified document beside its file (else in Penmark's own
// private folder, else at home), always as a new file: never over anything, never
// through a link. Returns the path, or an empty string when no copy could be written.
QString saveRecoveryCopy(const QTextDocument& document, const QString& fileName);

class TerminationGuard : public QObject {
    Q_OBJECT
public:
    // onTerminate runs once after an ending signal: on the event loop, or, when the
    // loop has not answered within a few seconds, on a watchdog thread that then
    // ends the program. onLogout runs when the session asks to save, and returns
    // false to cancel the logout.
    TerminationGuard(std::function<void()> onTerminate, std::function<bool(QSessionManager&)> onLogout,
                     QObject* parent = nullptr);
    ~TerminationGuard() override;

private:
    void readSignal();
    void runTerminate();
    void watch();
    std::function<void()> terminate;
    std::function<bool(QSessionManager&)> logout;
    QSocketNotifier* notifier = nullptr;
    std::thread watchdog;
    int watchdogPipe[2] = {-1, -1};   // [0] written on a signal or at the end, [1] read by the watchdog
    std::atomic<bool> terminating{false};
    std::atomic<bool> stopping{false};
};

} // namespace penmark::app
