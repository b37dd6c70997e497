// The find commands of the main window: find-next on the session's search state, F3,
// and the menu command "Търси".
#pragma once

class QWidget;

namespace penmark::platform { class DocumentEditor; class Prompter; }

namespace penmark::search {

struct SearchState;

// Looks for FindText from one after FindPos and selects the hit; a miss tells the
// user and starts the next search from the top. FindText must not be empty.
void findNext(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent);

// F3 in the document: the selection, if any, becomes FindText and is looked for
// after the last hit; with nothing selected the find dialog asks for the text.
void handleF3(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent);

// The menu command "Търси": the find dialog, then (unless it closed on a hit, which
// it leaves selected) find-next for the text selected when it opened.
void findCommand(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::search
