// Keeping paragraphs within what Qt can lay out.
#include "platform/paragraph_limit.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace penmark::platform {

namespace {

// Where to cut a run of text so that no piece is longer than maxLength: after
// the last blank in the second half of each piece, else at the limit itself
// (never between the halves of a surrogate pair).
std::vector<int> cutPoints(const QString& text, int maxLength)
{
    std::vector<int> cuts;
    int start = 0;
    while (text.size() - start > maxLength) {
        int cut = start + maxLength;
        for (int i = cut; i > start + maxLength / 2; --i) {
            if (text.at(i - 1).isSpace()) {
                cut = i;
                break;
            }
        }
        if (cut == start + maxLength && text.at(cut - 1).isHighSurrogate())
            --cut;
        cuts.push_back(cut);
        start = cut;
    }
    return cuts;
}

// The pieces after the first continue the paragraph: no indent or space of their
// own between them. A blank at a cut becomes the break, so the positions of the
// characters stay as they were.
void cutBlock(QTextCursor& cursor, const QTextBlock& block, const QString& text, const std::vector<int>& cuts)
{
    QTextBlockFormat continued = block.blockFormat();
    continued.setTextIndent(0);
    continued.setTopMargin(0);
    continued.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    const qreal after = continued.bottomMargin();
    // From the last cut back, so that the positions before it stay valid.
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        cursor.setPosition(block.position() + *it);
        if (text.at(*it - 1).isSpace())
            cursor.setPosition(block.position() + *it - 1, QTextCursor::KeepAnchor);
        cursor.insertBlock(continued, cursor.charFormat());
        QTextBlockFormat piece = cursor.block().previous().blockFormat();
        piece.setBottomMargin(0);
        QTextCursor(cursor.block().previous()).setBlockFormat(piece);
        continued.setBottomMargin(it == cuts.rbegin() ? after : 0);
    }
}

} // namespace

qsizetype longestParagraph(const QTextDocument& document)
{
    qsizetype longest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        longest = qMax<qsizetype>(longest, block.length() - 1);
    return longest;
}

int splitLongParagraphs(QTextDocument& document, int maxLength)
{
    int split = 0;
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() - 1 <= maxLength)
            continue;
        const QString text = block.text();
        const std::vector<int> cuts = cutPoints(text, maxLength);
        if (split == 0)
            cursor.beginEditBlock();
        const int pieces = int(cuts.size());
        cutBlock(cursor, block, text, cuts);
        ++split;
        for (int i = 0; i < pieces; ++i)
            block = block.next();
    }
    if (split > 0)
        cursor.endEditBlock();
    return split;
}

} // namespace penmark::platform
