#include "print/field_values.h"

#include "platform/fields.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace penmark::print {

namespace {

// A date or time as its field's \@ picture asks ("dd.MM.yyyy", "HH:mm"), or as the user's locale writes it.
QString dateTimeValue(const QString& instruction, bool date)
{
    static const QRegularExpression picture(QStringLiteral("\\\\@\\s*(?:\"([^\"]*)\"|(\\S+))"));
    const QRegularExpressionMatch match = picture.match(instruction);
    const QString pattern = match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
    const QDateTime now = QDateTime::currentDateTime();
    if (!pattern.isEmpty())
        return QLocale().toString(now, QString(pattern).replace(QLatin1String("am/pm"), QLatin1String("ap"),
                                                                  Qt::CaseInsensitive));
    return date ? QLocale().toString(now.date(), QLocale::ShortFormat) : QLocale().toString(now.time(), QLocale::ShortFormat);
}

bool holdsWorkedOutFields(const QTextDocument& document)
{
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
        return format.hasProperty(platform::FieldsProperty) && !platform::evaluatedInstruction(format).isEmpty();
    });
}

} // namespace

QString fieldValue(const QString& instruction, const PageValues& page)
{
    const QString name = platform::fieldName(instruction);
    if (name == QLatin1String("PAGE"))
        return platform::formatNumber(page.number, page.style);
    if (name == QLatin1String("NUMPAGES"))
        return QString::number(page.pageCount);
    if (name == QLatin1String("SECTIONPAGES"))
        return QString::number(page.sectionPages);
    if (name == QLatin1String("DATE"))
        return dateTimeValue(instruction, true);
    if (name == QLatin1String("TIME"))
        return dateTimeValue(instruction, false);
    return {};
}

bool fillFieldValues(QTextDocument& document, const std::function<PageValues(int position)>& valuesAt)
{
    if (!holdsWorkedOutFields(document))
        return false;
    // One result may run over several pieces of text in different formats: it is replaced once.
    struct Result {
        int from, to;
        platform::Field field;
        QTextCharFormat format;
    };
    QList<Result> results;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (platform::evaluatedInstruction(format).isEmpty())
                continue;
            const platform::Field field = platform::fieldsOf(format).last();
            if (!results.isEmpty() && results.last().field == field && results.last().to == fragment.position())
                results.last().to = fragment.position() + fragment.length();
            else
                results.append({fragment.position(), fragment.position() + fragment.length(), field, format});
        }
    bool changed = false;
    for (auto it = results.crbegin(); it != results.crend(); ++it) {
        const QString value = fieldValue(it->field.instruction, valuesAt(it->from));
        QTextCursor cursor(&document);
        cursor.setPosition(it->from);
        cursor.setPosition(it->to, QTextCursor::KeepAnchor);
        if (value.isEmpty() || cursor.selectedText() == value)
            continue;
        cursor.insertText(value, it->format);
        changed = true;
    }
    return changed;
}

} // namespace penmark::print
