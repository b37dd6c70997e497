// Small look-ups into a QTextDocument for the reader and writer tests: the
// format of a word, the block holding a text, the pictures and tables.
#pragma once

#include "platform/picture_store.h"
#include "platform/units.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace probe {

inline QTextCharFormat formatOf(const QTextDocument& document, const QString& word)
{
    const QTextCursor found = document.find(word);
    if (found.isNull())
        return {};
    QTextCursor inside(found);
    inside.setPosition(found.selectionStart() + 1);
    return inside.charFormat();
}

inline QTextBlockFormat blockOf(const QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text);
    return found.isNull() ? QTextBlockFormat() : found.block().blockFormat();
}

inline QList<QTextImageFormat> pictures(const QTextDocument& document)
{
    QList<QTextImageFormat> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    result.append(it.fragment().charFormat().toImageFormat());
    return result;
}

inline QList<QTextTable*> tables(const QTextDocument& document)
{
    QList<QTextTable*> result;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            result.append(table);
    return result;
}

inline QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Each paragraph as its alignment's letter and its indents in twips, joined by "|":
// "L", "C>567" (first line indented), "R<283" (right indent), "J".
inline QString paragraphFormats(const QTextDocument& document)
{
    QStringList formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const Qt::Alignment align = format.alignment();
        QString shown = align & Qt::AlignHCenter ? QStringLiteral("C")
            : align & Qt::AlignJustify           ? QStringLiteral("J")
            : align & Qt::AlignRight             ? QStringLiteral("R")
                                                 : QStringLiteral("L");
        using penmark::platform::units::docToTwips;
        if (const int first = qRound(docToTwips(format.leftMargin() + format.textIndent())))
            shown += QStringLiteral(">%1").arg(first);
        if (const int right = qRound(docToTwips(format.rightMargin())))
            shown += QStringLiteral("<%1").arg(right);
        formats.append(shown);
    }
    return formats.join(QLatin1Char('|'));
}

inline QString family(const QTextCharFormat& format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

} // namespace probe
