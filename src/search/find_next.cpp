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
bool runFindDialog(platform::DocumentEditor& text, QWidget* parent)
{
    FrmFindWord dialog(text, parent);
    dialog.exec();
    if (dialog.hitPosition() == 0)
        return false;
    SearchState& state = searchState();
    state.FindText = dialog.hitText();
    state.FindPos = dialog.hitPosition();
    return true;
}

void findNextIfAny(platform::DocumentEditor& text, QWidget* parent)
{
    if (!searchState().FindText.isEmpty())
        findNext(text, parent);
}

} // namespace

void findNext(platform::DocumentEditor& text, QWidget* parent)
{
    SearchState& state = searchState();
    const int hit = forwardSearch(text.document(), state.FindText, state.FindPos + 1);
    state.FindPos = hit;
    if (hit != 0) {
        selectHit(text, hit, int(state.FindText.size()));
        return;
    }
    platform::inform(parent, notFoundMessage());
    state.FindPos = 0;
}

void handleF3(platform::DocumentEditor& text, QWidget* parent)
{
    if (text.selLength() > 0) {
        // FindPos stays: the search goes on after the last hit, not after the selection.
        searchState().FindText = text.selText();
    } else if (runFindDialog(text, parent)) {
        return;
    }
    findNextIfAny(text, parent);
}

void findCommand(platform::DocumentEditor& text, QWidget* parent)
{
    if (!runFindDialog(text, parent))
        findNextIfAny(text, parent);
}

} // namespace penmark::search
