// Keeps the open document's recovery copy up to date: every few minutes while it
// holds unsaved changes, and once more when the program is made to end without a
// question. The copy goes when the document is clean again (saved, replaced, or its
// changes undone) and when the user leaves it unsaved on purpose.
#pragma once

#include "document/recovery_store.h"

#include <QObject>
#include <QTimer>

class QTextDocument;
class QWidget;

namespace penmark::platform { class Printer; class Prompter; }
namespace penmark::layout { struct PageSettings; }

namespace penmark::document {

class DocumentState;

// The settings key of the interval between copies, in seconds.
inline const QString RecoveryIntervalKey = QStringLiteral("recovery/intervalSeconds");
constexpr int DefaultRecoveryIntervalSeconds = 120;

class AutoRecovery : public QObject {
    Q_OBJECT
public:
    // A copy names the page as a save would: the page settings on the printer's paper.
    // A copy that cannot be written is told through the prompter.
    AutoRecovery(QTextDocument& document, DocumentState& state, const layout::PageSettings& settings,
                 platform::Printer& printer, platform::Prompter& prompter, QWidget* window,
                 QString folder = RecoveryStore::defaultFolder());

    RecoveryStore& store() { return copies; }
    // The interval read from the settings, in seconds, within sensible bounds.
    static int intervalSeconds();

    // Writes the copy now if the document changed since the last one. False when it
    // could not be written; the user is told the first time only.
    bool keepNow();
    // The program ends with the work unsaved and no one to ask: the copy is written
    // and stays for the next start. Returns its path, empty when it could not be written.
    QString keepForNextStart();
    // The user let the changes go: the copy goes too.
    void discard();

private:
    void onModificationChanged(bool modified);
    QString originalPath() const;

    QTextDocument& document;
    DocumentState& state;
    const layout::PageSettings& settings;
    platform::Printer& printer;
    platform::Prompter& prompter;
    QWidget* window;
    RecoveryStore copies;
    QTimer timer;
    int keptRevision = -1;   // the document's revision in the copy; -1 before the first
    bool failureShown = false;
};

} // namespace penmark::document
