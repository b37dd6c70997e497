// At start, the work that a crash or a kill left in recovery copies is offered back,
// one copy at a time, newest first: "Възстанови" opens it as unsaved work, "Откажи"
// deletes the copy, "По-късно" leaves it and the rest for the next start.
#pragma once

#include <QString>

class QWidget;

namespace penmark::platform { class Prompter; }

namespace penmark::document {

class AutoRecovery;
class DocumentCommands;
struct RecoveryCopy;

QString leftBehindQuestion(const RecoveryCopy& copy);

// Returns true when a copy was restored into the document.
bool offerLeftBehindWork(DocumentCommands& commands, AutoRecovery& recovery, platform::Prompter& prompter,
                         QWidget* parent);

} // namespace penmark::document
