// What the find and the replace dialog share: what they take from the document when
// they open, their own start position, the "Следващ" search, their messages and look.
#pragma once

#include "platform/units.h"

#include <QString>

class QFont;
class QWidget;

namespace penmark::platform { class DocumentEditor; class Prompter; }

namespace penmark::search {

struct SearchState;

QString nothingToFindMessage();      // "Няма данни за търсене"
QString nothingToReplaceMessage();   // "Няма данни за замяна"
QString notFoundMessage();           // "Търсеният израз не е намерен"

// Selects the hit at the 1-based position.
void selectHit(platform::DocumentEditor& text, int position, int length);

class DialogSearch {
public:
    // Messages go through the prompter.
    DialogSearch(SearchState& state, platform::Prompter& prompter) : state(state), prompter(prompter) {}

    // On opening: FindText becomes the selection, and the first search starts one
    // after the beginning of its first occurrence anywhere in the document (1 when
    // there is none). Returns the selection, for the search text box.
    QString load(platform::DocumentEditor& text);

    // "Следващ": looks for pattern from startPos and selects the hit (startPos moves
    // one past its start), or tells the user. Returns the hit's position, 0 for none.
    int next(platform::DocumentEditor& text, const QString& pattern, QWidget* parent);

    int startPos() const { return start; }
    void setStartPos(int position) { start = position; }
    // Tells the user, with an OK button.
    void tell(QWidget* parent, const QString& message) const;

private:
    SearchState& state;
    platform::Prompter& prompter;
    int start = 1;
};

// The dialogs' captions: bold 8.25 points in the sans serif face.
QFont dialogFont();
// A length the dialogs are drawn in, twips, as logical pixels on the widget's screen.
using platform::units::twipsToPixelsX;
using platform::units::twipsToPixelsY;

} // namespace penmark::search
