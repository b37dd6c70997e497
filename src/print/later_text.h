// The text of a laid out document shown to its layout a piece at a time, in order.
// Qt lays out everything after a change again, but skips hidden blocks at almost
// no cost: with the text past the pieces in hand hidden, a change costs what
// lies between it and the end of the shown text, not the rest of the document.
// What it hid it shows again; blocks hidden before it came stay hidden.
#pragma once

#include <QTextBlock>
#include <vector>

class QTextDocument;

namespace penmark::print {

class LaterText {
public:
    // Hides all but the first piece of the document.
    explicit LaterText(QTextDocument& document);
    // Shows whatever is still hidden: the document is as it was given.
    ~LaterText();
    LaterText(const LaterText&) = delete;
    LaterText& operator=(const LaterText&) = delete;

    bool allShown() const { return next == hidden.size(); }
    // The position of the last shown character.
    int shownEnd() const;
    // Shows the next piece and has it laid out.
    void showMore();

private:
    // A piece ends before a block of the document's own flow, never inside a table
    // or frame, once it holds this many characters: a few pages.
    static constexpr int PieceCharacters = 16000;
    bool pieceMayEndBefore(const QTextBlock& block) const;

    QTextDocument& document;
    std::vector<QTextBlock> hidden;
    size_t next = 0;
};

} // namespace penmark::print
