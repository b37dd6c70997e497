#include "print/page_breaking.h"

#include <QTextCursor>
#include <QTextLayout>

namespace penmark::print {

int widowOrOrphanBreak(const QTextBlock& block, const PageOfLine& pageOfLine)
{
    const int lines = block.layout()->lineCount();
    // Cells stand side by side: a line of one moved would not move the row.
    if (lines < 2 || QTextCursor(block).currentTable())
        return -1;
    const int firstPage = pageOfLine(block, 0);
    const int lastPage = pageOfLine(block, lines - 1);
    if (firstPage == lastPage)
        return -1;
    if (pageOfLine(block, 1) > firstPage)
        return 0;
    if (pageOfLine(block, lines - 2) < lastPage)
        return lines - 2 >= 2 ? lines - 2 : 0;
    return -1;
}

} // namespace penmark::print
