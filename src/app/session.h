// What one run of the program shares between its window and its commands: the
// printer, the page settings, the search state, the spelling dictionaries read so
// far and the prompter that puts the questions to the user. main() makes it once
// QApplication is there and lets it go before QApplication goes; each piece is
// handed by reference to the code that uses it, and tests make a session of their own.
#pragma once

#include "layout/page_settings.h"
#include "platform/printer.h"
#include "search/search_state.h"
#include "spelling/spell_checker.h"

namespace penmark::platform { class Prompter; }

namespace penmark::app {

class Session {
public:
    // The prompter is not owned: the real dialogs in the program, a test's answers in tests.
    explicit Session(platform::Prompter& prompter);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Printer& printer() { return printerInUse; }
    layout::PageSettings& pageSettings() { return page; }
    search::SearchState& searchState() { return search; }
    spelling::Dictionaries& dictionaries() { return spellingDictionaries; }
    platform::Prompter& prompter() { return asker; }

private:
    platform::Printer printerInUse;
    layout::PageSettings page;
    search::SearchState search;
    spelling::Dictionaries spellingDictionaries;
    platform::Prompter& asker;
};

} // namespace penmark::app
