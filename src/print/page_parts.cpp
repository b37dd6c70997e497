#include "print/page_parts.h"

#include "platform/document_clone.h"
#include "platform/document_parts.h"
#include "platform/units.h"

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

QString fieldValue(const QString& instruction, int page, int pageCount, int sectionPages, platform::NumberStyle pageStyle)
{
    const QString name = instruction.section(QLatin1Char(' '), 0, 0).toUpper();
    if (name == QLatin1String("PAGE"))
        return platform::formatNumber(page, pageStyle);
    if (name == QLatin1String("NUMPAGES"))
        return QString::number(pageCount);
    if (name == QLatin1String("SECTIONPAGES"))
        return QString::number(sectionPages);
    if (name == QLatin1String("DATE"))
        return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (name == QLatin1String("TIME"))
        return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    return {};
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
    struct Field {
        int position, length;
        QString value;
        QTextCharFormat format;
    };
    QList<Field> fields;
    for (QTextBlock block = part.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString instruction = fragment.charFormat().stringProperty(platform::FieldInstructionProperty);
            if (const QString value = fieldValue(instruction, page, pageCount, sectionPages, pageStyle); !value.isEmpty())
                fields.append({fragment.position(), fragment.length(), value, fragment.charFormat()});
        }
    for (auto it = fields.crbegin(); it != fields.crend(); ++it) {
        QTextCursor cursor(&part);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        cursor.insertText(it->value, it->format);
    }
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
