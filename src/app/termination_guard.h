// Ends that do not come through the window's close button: SIGTERM (a shutdown,
// `kill`) and the desktop's logout. Neither may lose the user's work.
#pragma once

#include <QObject>
#include <functional>

class QSessionManager;
class QSocketNotifier;
class QTextDocument;

namespace penmark::app {

// Writes a copy of a modified document beside its file (or in the home folder when
// it has none), under a name that cannot overwrite anything. Returns the path, or
// an empty string when no copy could be written.
QString saveRecoveryCopy(const QTextDocument& document, const QString& fileName);

class TerminationGuard : public QObject {
    Q_OBJECT
public:
    // onTerminate runs on the event loop after SIGTERM; onLogout when the session asks
    // to save, and returns false to cancel the logout.
    TerminationGuard(std::function<void()> onTerminate, std::function<bool(QSessionManager&)> onLogout,
                     QObject* parent = nullptr);
    ~TerminationGuard() override;

private:
    void readSignal();
    std::function<void()> terminate;
    std::function<bool(QSessionManager&)> logout;
    QSocketNotifier* notifier = nullptr;
};

} // namespace penmark::app
