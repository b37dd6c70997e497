#include "paragraph_split.h"

#include <QTextBlock>
#include <QTextCursor>

namespace penmark::platform {

namespace {

bool breaksBefore(const QTextBlockFormat& format)
{
    return format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

} // namespace

SplitWatch watchSplit(const QTextCursor& cursor)
{
    return {cursor.blockNumber(), breaksBefore(cursor.blockFormat())};
}

void keepPageBreakOnFirstHalf(QTextCursor cursor, const SplitWatch& before)
{
    if (!before.breaksBefore || cursor.blockNumber() != before.blockNumber + 1)
        return;
    const QTextBlock previous = cursor.block().previous();
    QTextBlockFormat format = cursor.blockFormat();
    if (!breaksBefore(format) || !breaksBefore(previous.blockFormat()))
        return;
    format.setPageBreakPolicy(format.pageBreakPolicy() & ~QTextFormat::PageBreak_AlwaysBefore);
    cursor.joinPreviousEditBlock();
    cursor.setBlockFormat(format);
    cursor.endEditBlock();
}

} // namespace penmark::platform
