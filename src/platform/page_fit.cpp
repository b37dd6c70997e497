// Bringing paragraph measures within the page.
#include "platform/page_fit.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace penmark::platform {

namespace {

// Indents together leave at least this share of the line for text.
constexpr double LeastTextShare = 0.25;

// Indents within the width, the first line's start never outside the page's text area.
bool fitIndents(QTextBlockFormat& format, double width)
{
    const double widest = width * (1 - LeastTextShare);
    double left = std::max(0.0, format.leftMargin());
    double right = std::max(0.0, format.rightMargin());
    if (left + right > widest) {
        const double shrink = widest / (left + right);
        left *= shrink;
        right *= shrink;
    }
    // The first line starts at the right in a right-to-left paragraph.
    const double start = format.layoutDirection() == Qt::RightToLeft ? right : left;
    const double first = std::clamp(format.textIndent(), -start, std::max(0.0, widest - left - right));
    if (left == format.leftMargin() && right == format.rightMargin() && first == format.textIndent())
        return false;
    format.setLeftMargin(left);
    format.setRightMargin(right);
    format.setTextIndent(first);
    return true;
}

// No space or line taller than the page.
bool fitHeights(QTextBlockFormat& format, double height)
{
    bool changed = false;
    if (format.topMargin() > height || format.bottomMargin() > height) {
        format.setTopMargin(std::min(format.topMargin(), height));
        format.setBottomMargin(std::min(format.bottomMargin(), height));
        changed = true;
    }
    const int type = format.lineHeightType();
    if ((type == QTextBlockFormat::MinimumHeight || type == QTextBlockFormat::FixedHeight)
        && format.lineHeight() > height) {
        format.setLineHeight(height, type);
        changed = true;
    }
    return changed;
}

} // namespace

void fitParagraphsToPage(QTextDocument& document, QSizeF textArea)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        const bool indents = fitIndents(format, textArea.width());
        if (fitHeights(format, textArea.height()) || indents) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
    }
}

} // namespace penmark::platform
