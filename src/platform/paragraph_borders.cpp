#include "platform/paragraph_borders.h"

#include "platform/document_tables.h"
#include "platform/paragraph_decorations.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <optional>

namespace penmark::platform {

namespace {

// Word draws one box round paragraphs that follow one another with the same border and indents.
bool sharesBox(const QTextBlock& block, const QTextBlock& other)
{
    if (!other.isValid() || !other.isVisible())
        return false;
    const QTextBlockFormat a = block.blockFormat(), b = other.blockFormat();
    return a.stringProperty(rtf::BordersProperty) == b.stringProperty(rtf::BordersProperty)
           && a.leftMargin() == b.leftMargin() && a.rightMargin() == b.rightMargin() && sameFlow(block, other);
}

struct Side {
    qreal width = 0, space = 0;   // layout units
    QByteArray style;
    QColor color;
};

// How much a rule of the file's width takes: a double rule two lines and the gap
// between, a thick one twice the width.
qreal thickness(const QByteArray& style, qreal width)
{
    return style == "db" || style == "triple" ? 3 * width : style == "th" ? 2 * width : width;
}

// The text's extent in layout coordinates: indents, first line's top, last line's bottom.
struct TextBox {
    qreal left = 0, right = 0, top = 0, bottom = 0;
};

TextBox textBox(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    const QTextLine first = layout->lineAt(0), last = layout->lineAt(layout->lineCount() - 1);
    const QTextBlockFormat format = block.blockFormat();
    const qreal left = qMin(format.leftMargin(), format.leftMargin() + format.textIndent());
    return {left, first.x() + first.width(), first.y(), last.y() + last.height()};
}

// Where the next paragraph's text starts, in this paragraph's layout coordinates.
qreal nextTextTop(const QTextBlock& block, const QTextBlock& next)
{
    QAbstractTextDocumentLayout* layout = block.document()->documentLayout();
    const qreal offset = layout->blockBoundingRect(next).top() - layout->blockBoundingRect(block).top();
    return offset + (next.layout()->lineCount() > 0 ? next.layout()->lineAt(0).y() : 0);
}

} // namespace

void makeRoomForBorders(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QList<std::pair<QTextBlock, QTextBlockFormat>> roomier;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QList<rtf::KeptBorder> kept = rtf::keptBorders(block.blockFormat());
        if (kept.isEmpty())
            continue;
        QTextBlockFormat format = block.blockFormat();
        for (const rtf::KeptBorder& border : kept) {
            const qreal room = units::twipsToDoc(border.space + thickness(border.style, border.width));
            if (border.side == 't' && !sharesBox(block, block.previous()))
                format.setTopMargin(format.topMargin() + room);
            else if (border.side == 'b' && !sharesBox(block, block.next()))
                format.setBottomMargin(format.bottomMargin() + room);
        }
        roomier.append({block, format});
    }
    // Set once all are measured: a paragraph's box is known from its neighbours' first formats.
    for (const auto& [block, format] : roomier) {
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

QList<BorderLine> borderLines(const QTextBlock& block)
{
    QList<BorderLine> lines;
    const QList<rtf::KeptBorder> kept = rtf::keptBorders(block.blockFormat());
    if (kept.isEmpty() || !block.layout() || block.layout()->lineCount() == 0)
        return lines;
    const qreal scale = layoutScale(block);
    const auto toLayout = [scale](int twips) { return units::twipsToDoc(twips) * scale; };
    std::optional<Side> top, bottom, left, right;
    for (const rtf::KeptBorder& border : kept) {
        const Side side{qMax(toLayout(border.width), 0.5 * scale), toLayout(border.space), border.style, border.color};
        (border.side == 't' ? top : border.side == 'b' ? bottom : border.side == 'l' ? left : right) = side;
    }
    const bool joinedAbove = sharesBox(block, block.previous());
    const bool joinedBelow = sharesBox(block, block.next());
    const TextBox text = textBox(block);
    const auto outside = [](const std::optional<Side>& side) {
        return side ? side->space + thickness(side->style, side->width) / 2 : 0.0;
    };
    const qreal x1 = text.left - outside(left), x2 = text.right + outside(right);
    const qreal y1 = joinedAbove ? text.top : text.top - outside(top);
    const qreal y2 = joinedBelow ? nextTextTop(block, block.next()) : text.bottom + outside(bottom);
    const auto add = [&lines](const Side& side, QLineF line) {
        lines.append({line, side.width, side.style, side.color});
    };
    if (top && !joinedAbove)
        add(*top, QLineF(x1, y1, x2, y1));
    if (bottom && !joinedBelow)
        add(*bottom, QLineF(x1, y2, x2, y2));
    if (left)
        add(*left, QLineF(x1, y1, x1, y2));
    if (right)
        add(*right, QLineF(x2, y1, x2, y2));
    return lines;
}

void paintBorders(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink)
{
    for (const BorderLine& border : borderLines(block)) {
        const QLineF line = border.line.translated(origin);
        QPen pen(border.color.isValid() ? border.color : ink, border.style == "th" ? thickness("th", border.width) : border.width);
        pen.setCapStyle(Qt::SquareCap);
        if (border.style == "dot")
            pen.setStyle(Qt::DotLine);
        else if (border.style.startsWith("dash"))
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        if (border.style != "db" && border.style != "triple") {
            painter.drawLine(line);
            continue;
        }
        // A double rule: two lines a width apart, about the border's place.
        const QPointF across = line.normalVector().unitVector().p2() - line.p1();
        const QPointF shift = across * border.width;
        painter.drawLine(line.translated(-shift));
        painter.drawLine(line.translated(shift));
    }
}

} // namespace penmark::platform
