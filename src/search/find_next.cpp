#include "search/find_next.h"

#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "search/dialog_search.h"
#include "search/frm_find_word.h"
#include "search/search_state.h"

namespace penmark::search {
namespace {

// Shows the find dialog. When it closed on a hit, that hit stays selected and
// becomes the last hit of find-next, so that F3 goes on from there; returns whether
// it did.
bool runFindDialog(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    FrmFindWord dialog(text, state, prompter, parent);
    dialog.exec();
    if (dialog.hitPosition() == 0)
        return false;
    state.FindText = dialog.hitText();
    state.FindPos = dialog.hitPosition();
    return true;
}

void findNextIfAny(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    if (!state.FindText.isEmpty())
        findNext(text, state, prompter, parent);
}

} // namespace

void findNext(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    const int hit = forwardSearch(text.document(), state.FindText, state.FindPos + 1);
    state.FindPos = hit;
    if (hit != 0) {
        selectHit(text, hit, int(state.FindText.size()));
        return;
    }
    prompter.inform(parent, notFoundMessage());
    state.FindPos = 0;
}

void handleF3(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    if (text.selLength() > 0) {
        // FindPos stays: the search goes on after the last hit, not after the selection.
        state.FindText = text.selText();
    } else if (runFindDialog(text, state, prompter, parent)) {
        return;
    }
    findNextIfAny(text, state, prompter, parent);
}

void findCommand(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent)
{
    if (!runFindDialog(text, state, prompter, parent))
        findNextIfAny(text, state, prompter, parent);
}

} // namespace penmark::search
