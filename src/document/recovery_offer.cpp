#include "document/recovery_offer.h"

#include "document/auto_recovery.h"
#include "document/document_commands.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace penmark::document {

using platform::Answer;

QString leftBehindQuestion(const RecoveryCopy& copy)
{
    const QString what = copy.originalPath.isEmpty()
        ? QCoreApplication::translate("penmark::document", "документ без име.")
        : QCoreApplication::translate("penmark::document", "„%1“:\n%2").arg(QFileInfo(copy.originalPath).fileName(), copy.originalPath);
    return QCoreApplication::translate("penmark::document", "Penmark е спрял, без да бъде записана работата по %1\n"
                          "Копието ѝ е от %2.\n\n"
                          "Възстанови — отваря работата като незаписан документ.\n"
                          "Откажи — изтрива копието.\n"
                          "По-късно — пита отново при следващото пускане.")
        .arg(what, copy.writtenAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
}

bool offerLeftBehindWork(DocumentCommands& commands, AutoRecovery& recovery, platform::Prompter& prompter,
                         QWidget* parent)
{
    for (const RecoveryCopy& copy : recovery.store().leftBehind()) {
        const Answer answer = prompter.message(parent, leftBehindQuestion(copy),
                                                           platform::Buttons::RestoreDeclineLater,
                                                           platform::Icon::Question);
        if (answer == Answer::Discard) {
            RecoveryStore::remove(copy);
            continue;
        }
        if (answer != Answer::Yes || !commands.settleChanges())
            return false;
        // A copy that cannot be read stays where it is; the user was told its name.
        if (!commands.restoreCopy(copy))
            continue;
        // Taken over once loaded: loading settles the document, which would let a held copy go.
        recovery.store().adopt(copy);
        return true;
    }
    return false;
}

} // namespace penmark::document
