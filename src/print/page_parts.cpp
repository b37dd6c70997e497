#include "print/page_parts.h"

#include "platform/document_clone.h"
#include "platform/document_parts.h"
#include "platform/units.h"
#include "print/field_values.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace penmark::print {

namespace {

void prepare(QTextDocument& document, double width, QPaintDevice& device)
{
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&device);
    document.setTextWidth(width);
}

} // namespace

std::unique_ptr<QTextDocument> layOutPart(const QTextDocument& part, double width, QPaintDevice& device)
{
    std::unique_ptr<QTextDocument> copy = platform::cloneDocument(part);
    prepare(*copy, width, device);
    return copy;
}

std::unique_ptr<QTextDocument> layOutNote(const QTextDocument& note, const QString& mark, double width,
                                          QPaintDevice& device)
{
    std::unique_ptr<QTextDocument> copy = platform::cloneDocument(note);
    QTextCursor cursor(copy.get());
    QTextCursor first(cursor);
    first.movePosition(QTextCursor::NextCharacter);
    QTextCharFormat markFormat = first.charFormat();
    markFormat.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(mark, markFormat);
    prepare(*copy, width, device);
    return copy;
}

void fillFields(QTextDocument& part, int page, int pageCount, int sectionPages, platform::NumberStyle pageStyle)
{
    fillFieldValues(part, [&](int) { return PageValues{page, pageCount, sectionPages, pageStyle}; });
}

double partHeight(const QTextDocument& part)
{
    return part.documentLayout()->documentSize().height();
}

void drawPart(QPainter& painter, const QTextDocument& part, QPointF topLeftTwips)
{
    painter.save();
    painter.translate(topLeftTwips);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    part.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace penmark::print
