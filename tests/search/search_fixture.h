// What the find and the replace tests share: a plain document editor (the search
// commands work on a document and its selection, no widget needed), the message
// boxes answered by the test, and a fresh search state for each test.
#pragma once

#include "platform/document_editor.h"
#include "platform/scripted_prompter.h"
#include "search/dialog_search.h"
#include "search/search_state.h"

#include <memory>

namespace penmark::testing {

inline void select(platform::DocumentEditor& text, int start, int length)
{
    text.setSelStart(start);
    text.setSelLength(length);
}

class SearchFixture {
protected:
    void setUp()
    {
        state = search::SearchState();
        text = std::make_unique<platform::DocumentEditor>();
        prompter = std::make_unique<platform::ScriptedPrompter>();
    }
    void tearDown()
    {
        prompter.reset();
        text.reset();
    }

    const QString NotFound = search::notFoundMessage();
    search::SearchState state;   // the session's
    std::unique_ptr<platform::DocumentEditor> text;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
};

} // namespace penmark::testing
