#include "print/later_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace penmark::print {

LaterText::LaterText(QTextDocument& document)
    : document(document)
{
    int shown = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (hidden.empty() && (shown < PieceCharacters || !pieceMayEndBefore(block))) {
            shown += block.length();
            continue;
        }
        if (!block.isVisible())
            continue;
        block.setVisible(false);
        hidden.push_back(block);
    }
}

LaterText::~LaterText()
{
    while (!allShown())
        showMore();
}

bool LaterText::pieceMayEndBefore(const QTextBlock& block) const
{
    return QTextCursor(block).currentFrame() == document.rootFrame();
}

int LaterText::shownEnd() const
{
    return allShown() ? document.characterCount() - 1 : hidden[next].position() - 1;
}

void LaterText::showMore()
{
    if (allShown())
        return;
    const int from = hidden[next].position();
    int shown = 0;
    do {
        hidden[next].setVisible(true);
        shown += hidden[next].length();
        ++next;
    } while (!allShown() && (shown < PieceCharacters || !pieceMayEndBefore(hidden[next])));
    // Visibility is no change the layout hears of: the shown text is marked for it.
    document.markContentsDirty(from, shownEnd() + 1 - from);
}

} // namespace penmark::print
