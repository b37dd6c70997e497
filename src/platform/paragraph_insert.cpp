#include "platform/paragraph_insert.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace penmark::platform {
namespace {

void setParagraphFormat(const QTextBlock& block, const QTextBlockFormat& format)
{
    QTextCursor(block).setBlockFormat(format);
}

} // namespace

void insertKeepingParagraphs(QTextCursor& at, ParagraphEnds ends, const Insertion& insert)
{
    at.beginEditBlock();
    at.removeSelectedText();
    const QTextBlockFormat landing = at.blockFormat();
    const bool firstFills = ends.wholeFirst && at.atBlockStart();
    const bool lastFills = ends.wholeLast && at.atBlockEnd();
    const int start = at.position();
    insert(at);
    // Whatever the inserted content said about the paragraphs it joined is undone
    // here, where it joined a paragraph it did not fill.
    const QTextBlock first = at.document()->findBlock(start);
    const QTextBlock last = at.block();
    if (first == last) {
        if (!(firstFills && lastFills))
            setParagraphFormat(first, landing);
    } else {
        if (!firstFills)
            setParagraphFormat(first, landing);
        if (!lastFills)
            setParagraphFormat(last, landing);
    }
    at.endEditBlock();
}

void insertAsParagraphs(QTextCursor& at, const Insertion& insert)
{
    at.beginEditBlock();
    at.removeSelectedText();
    // A new paragraph takes the format of the one it is split from.
    if (!at.atBlockStart())
        at.insertBlock();
    if (!at.atBlockEnd()) {
        at.insertBlock();
        at.movePosition(QTextCursor::PreviousBlock);
    }
    insertKeepingParagraphs(at, {true, true}, insert);
    at.endEditBlock();
}

} // namespace penmark::platform
