#include "document/auto_recovery.h"

#include "document/document_state.h"
#include "layout/page_settings.h"
#include "platform/printer.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextDocument>
#include <QThread>

namespace penmark::document {
namespace {

constexpr int MinIntervalSeconds = 1;
constexpr int MaxIntervalSeconds = 60 * 60;

QString failureMessage(const QString& folder, const QString& reason)
{
    return QCoreApplication::translate("penmark::document", "Копието за възстановяване след срив не може да бъде записано в %1.\n%2\n\n"
                          "Документът остава отворен с промените си; запишете го, за да не се загубят.")
        .arg(folder, reason);
}

} // namespace

AutoRecovery::AutoRecovery(QTextDocument& document, DocumentState& state, const layout::PageSettings& settings,
                           platform::Printer& printer, platform::Prompter& prompter, QWidget* window, QString folder)
    : QObject(window)
    , document(document)
    , state(state)
    , settings(settings)
    , printer(printer)
    , prompter(prompter)
    , window(window)
    , copies(std::move(folder))
{
    timer.setInterval(intervalSeconds() * 1000);
    connect(&timer, &QTimer::timeout, this, [this] { keepNow(); });
    connect(&document, &QTextDocument::modificationChanged, this, &AutoRecovery::onModificationChanged);
    if (document.isModified())
        timer.start();
}

int AutoRecovery::intervalSeconds()
{
    bool ok = false;
    const int seconds = QSettings().value(RecoveryIntervalKey, DefaultRecoveryIntervalSeconds).toInt(&ok);
    return ok ? qBound(MinIntervalSeconds, seconds, MaxIntervalSeconds) : DefaultRecoveryIntervalSeconds;
}

QString AutoRecovery::originalPath() const
{
    return state.isUnnamed() ? QString() : state.fileName();
}

bool AutoRecovery::keepNow()
{
    if (!document.isModified() || document.revision() == keptRevision)
        return true;
    // From the watchdog, while the window's thread is stuck, the printer is not asked for the page.
    std::optional<rtf::PageSetup> page;
    if (QThread::currentThread() == thread())
        page = settings.forFile(printer);
    const QString problem = copies.keep(document, originalPath(), page);
    if (problem.isEmpty()) {
        keptRevision = document.revision();
        return true;
    }
    if (!failureShown) {
        failureShown = true;
        prompter.inform(window, failureMessage(copies.folder(), problem), platform::Icon::Exclamation);
    }
    return false;
}

QString AutoRecovery::keepForNextStart()
{
    // The watchdog may call this while the window's thread is stuck; a timer stops only on its own.
    if (QThread::currentThread() == thread())
        timer.stop();
    failureShown = true;   // no one is there to read a message now
    const QString path = keepNow() ? copies.copyPath() : QString();
    copies.leaveForNextStart();
    keptRevision = -1;
    return path;
}

void AutoRecovery::discard()
{
    timer.stop();
    copies.discard();
    keptRevision = -1;
}

void AutoRecovery::onModificationChanged(bool modified)
{
    if (modified)
        timer.start();
    else
        discard();
}

} // namespace penmark::document
