#include "platform/fields.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace penmark::platform {

FieldChain fieldsOf(const QTextFormat& format)
{
    return format.property(FieldsProperty).value<FieldChain>();
}

void setFields(QTextFormat& format, const FieldChain& fields)
{
    if (fields.isEmpty())
        format.clearProperty(FieldsProperty);
    else
        format.setProperty(FieldsProperty, QVariant::fromValue(fields));
}

int nextFieldSerial(QTextDocument& document)
{
    static constexpr char LastSerial[] = "penmarkLastFieldSerial";
    const int serial = document.property(LastSerial).toInt() + 1;
    document.setProperty(LastSerial, serial);
    return serial;
}

QString tidyInstruction(const QString& instruction)
{
    QString tidy;
    tidy.reserve(instruction.size());
    bool quoted = false;
    for (const QChar c : instruction) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c.isSpace()) {
            if (!tidy.isEmpty() && tidy.back() != QLatin1Char(' '))
                tidy += QLatin1Char(' ');
            continue;
        }
        tidy += c;
    }
    if (tidy.endsWith(QLatin1Char(' ')))
        tidy.chop(1);
    return tidy;
}

QString fieldName(const QString& instruction)
{
    return instruction.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
}

bool holdsLink(const FieldChain& fields)
{
    return std::any_of(fields.cbegin(), fields.cend(),
                       [](const Field& field) { return fieldName(field.instruction) == QLatin1String("HYPERLINK"); });
}

QString evaluatedInstruction(const QTextFormat& format)
{
    if (!format.hasProperty(FieldsProperty))
        return {};
    static const QStringList names = {QStringLiteral("PAGE"), QStringLiteral("NUMPAGES"), QStringLiteral("SECTIONPAGES"),
                                      QStringLiteral("DATE"), QStringLiteral("TIME")};
    // The text is the innermost field's result: a page number inside a link is still a page number.
    const FieldChain fields = fieldsOf(format);
    return !fields.isEmpty() && names.contains(fieldName(fields.last().instruction)) ? fields.last().instruction : QString();
}

QString drawnResult(const Field& field)
{
    if (fieldName(field.instruction) != QLatin1String("FORMCHECKBOX"))
        return {};
    // \\ffres is the box's state when it has one (25: none), else \\ffdefres its default.
    static const QRegularExpression state(QStringLiteral("\\\\ff(def)?res(\\d+)"));
    int checked = 0;
    bool chosen = false;
    for (auto it = state.globalMatch(QString::fromLatin1(field.rtf)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int value = match.captured(2).toInt();
        const bool isDefault = !match.captured(1).isEmpty();
        if (!isDefault && value != 25) {
            checked = value;
            chosen = true;
        } else if (isDefault && !chosen) {
            checked = value;
        }
    }
    return checked ? QStringLiteral("\u2612") : QStringLiteral("\u2610");
}

bool isDrawnResult(const Field& field, const QString& text)
{
    const QString drawn = drawnResult(field);
    return !drawn.isEmpty() && !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar(0x2610) || c == QChar(0x2612);
    });
}

std::optional<QTextCharFormat> typingFormat(const QTextCursor& cursor)
{
    if (cursor.hasSelection() || cursor.atBlockStart())
        return std::nullopt;
    QTextCharFormat format = cursor.charFormat();
    if (!format.hasProperty(FieldsProperty))
        return std::nullopt;
    const FieldChain before = fieldsOf(format);
    // The character after the cursor; at a paragraph's end the next paragraph's
    // first, for a result that goes on past the end, like a table of contents.
    FieldChain after;
    if (cursor.position() < cursor.document()->characterCount() - 1) {
        QTextCursor next(cursor.document());
        next.setPosition(cursor.position() + 1);
        after = fieldsOf(next.charFormat());
    }
    qsizetype common = 0;
    while (common < before.size() && common < after.size() && before[common] == after[common])
        ++common;
    if (common == before.size())
        return std::nullopt;
    if (holdsLink(before.mid(common))) {
        format.clearProperty(QTextFormat::IsAnchor);
        format.clearProperty(QTextFormat::AnchorHref);
    }
    setFields(format, before.mid(0, common));
    return format;
}

} // namespace penmark::platform
