#include "print/first_page_room.h"

#include "platform/units.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace penmark::print {

bool openWithRoom(QTextDocument& document, double twips)
{
    if (twips <= 0)
        return false;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::Start);
    // The new block after the break keeps the first paragraph's formats, less its
    // space before, which the root frame holds; the empty one before it becomes the room.
    QTextBlockFormat first = cursor.blockFormat();
    first.setTopMargin(0);
    cursor.insertBlock(first, cursor.charFormat());
    QTextBlockFormat room;
    room.setLineHeight(platform::units::twipsToDoc(twips), QTextBlockFormat::FixedHeight);
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockFormat(room);
    cursor.setBlockCharFormat(QTextCharFormat());
    return true;
}

void dropBreakBeforeFirstParagraph(QTextDocument& document)
{
    const QTextBlockFormat first = document.begin().blockFormat();
    if (!(first.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
        return;
    QTextBlockFormat unbroken = first;
    unbroken.setPageBreakPolicy(first.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(&document).setBlockFormat(unbroken);
}

} // namespace penmark::print
