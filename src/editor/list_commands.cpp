#include "editor/list_commands.h"

#include "platform/rtf/rtf_lists.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace penmark::editor {

namespace {

ListKind kindOf(const QTextList* list)
{
    if (!list)
        return ListKind::None;
    const QTextListFormat format = list->format();
    const int style = format.hasProperty(rtf::ListShownStyleProperty) ? format.intProperty(rtf::ListShownStyleProperty)
                                                                       : int(format.style());
    const bool bulleted = style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
                          || style == QTextListFormat::ListSquare;
    return bulleted ? ListKind::Bulleted : ListKind::Numbered;
}

// The selection's paragraphs, first to last.
QList<QTextBlock> selectedBlocks(const QTextCursor& selection)
{
    QList<QTextBlock> blocks;
    const QTextDocument* document = selection.document();
    QTextBlock block = document->findBlock(selection.selectionStart());
    const QTextBlock last = document->findBlock(selection.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

// A marker the file wrote as the item's first characters goes: the list now draws its own.
void dropOwnMarker(const QTextBlock& block)
{
    const int length = block.blockFormat().intProperty(rtf::ListMarkerLengthProperty);
    QTextCursor cursor(block);
    if (length > 0 && length < block.length()) {
        cursor.setPosition(block.position() + length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    QTextBlockFormat format = cursor.blockFormat();
    format.clearProperty(rtf::ListMarkerLengthProperty);
    format.clearProperty(rtf::ListFirstIndentProperty);
    cursor.setBlockFormat(format);
}

bool isBulletStyle(int style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
           || style == QTextListFormat::ListSquare;
}

bool isNumeral(QChar c, int style)
{
    switch (style) {
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return QStringLiteral("ivxlcdmIVXLCDM").contains(c);
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
        return c.isLetter() && c.unicode() < 0x80;
    default:
        return c.isDigit();
    }
}

// The number after a numeral in its style, in the numeral's own case; empty past
// what the style can count.
QString counted(const QString& numeral, int style)
{
    constexpr int MaxCounted = 999'999;
    const int value = rtf::numberValue(numeral, QTextListFormat::Style(style));
    if (value <= 0 || value >= MaxCounted)
        return {};
    const QString next = rtf::numberText(value + 1, QTextListFormat::Style(style));
    return numeral != numeral.toLower() ? next.toUpper() : next.toLower();
}

int shownStyleOf(const QTextList* list)
{
    const QTextListFormat format = list->format();
    return format.hasProperty(rtf::ListShownStyleProperty) ? format.intProperty(rtf::ListShownStyleProperty)
                                                           : int(format.style());
}

int ownMarkerLength(const QTextBlock& block)
{
    const int length = block.blockFormat().intProperty(rtf::ListMarkerLengthProperty);
    return length > 0 && length < block.length() ? length : 0;
}

// The marker's characters, the tab after it kept apart.
QString markerWithoutTab(const QTextBlock& block)
{
    const QString marker = block.text().left(ownMarkerLength(block));
    return marker.endsWith(QLatin1Char('\t')) ? marker.chopped(1) : marker;
}

QTextCharFormat formatOfFirstCharacter(const QTextBlock& block)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.charFormat();
}

// The item's marker, its tab kept, becomes marker in the look it had.
void setOwnMarker(const QTextBlock& block, const QString& marker)
{
    const QString old = markerWithoutTab(block);
    const QTextCharFormat look = formatOfFirstCharacter(block);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + int(old.size()), QTextCursor::KeepAnchor);
    cursor.insertText(marker, look);
    QTextBlockFormat format = block.blockFormat();
    format.setProperty(rtf::ListMarkerLengthProperty,
                       format.intProperty(rtf::ListMarkerLengthProperty) - int(old.size()) + int(marker.size()));
    cursor.setBlockFormat(format);
}

// The items after from count on from its marker.
void renumberAfter(const QTextList* list, const QTextBlock& from, int style)
{
    QString marker = markerWithoutTab(from);
    for (int index = list->itemNumber(from) + 1; index < list->count(); ++index) {
        const QTextBlock item = list->item(index);
        if (!ownMarkerLength(item))
            return;
        marker = nextMarker(marker, style);
        if (markerWithoutTab(item) != marker)
            setOwnMarker(item, marker);
    }
}

// The item leaves the list, a plain paragraph without its marker.
void endOwnList(QTextCursor& cursor)
{
    const QTextBlock block = cursor.block();
    dropOwnMarker(block);
    block.textList()->remove(block);
    QTextBlockFormat format = QTextCursor(block).blockFormat();
    format.setIndent(0);
    cursor.setBlockFormat(format);
}

} // namespace

QString nextMarker(const QString& marker, int shownStyle)
{
    if (isBulletStyle(shownStyle))
        return marker;
    qsizetype end = marker.size();
    while (end > 0 && !isNumeral(marker.at(end - 1), shownStyle))
        --end;
    qsizetype start = end;
    while (start > 0 && isNumeral(marker.at(start - 1), shownStyle))
        --start;
    const QString next = counted(marker.mid(start, end - start), shownStyle);
    return start == end || next.isEmpty() ? marker : marker.left(start) + next + marker.mid(end);
}

bool startNextOwnItem(QTextCursor& cursor)
{
    const QTextBlock block = cursor.block();
    QTextList* list = block.textList();
    const int length = ownMarkerLength(block);
    if (!list || !length || cursor.document()->findBlock(cursor.anchor()) != block
        || qMin(cursor.anchor(), cursor.position()) - block.position() < length)
        return false;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    if (block.length() - 1 == length) {
        endOwnList(cursor);
        cursor.endEditBlock();
        return true;
    }
    const QTextCharFormat typing = cursor.charFormat();
    const QTextCharFormat look = formatOfFirstCharacter(block);
    const QString tab = block.text().at(length - 1) == QLatin1Char('\t') ? QStringLiteral("\t") : QString();
    const int style = shownStyleOf(list);
    const QString marker = nextMarker(markerWithoutTab(block), style);
    cursor.insertBlock();   // the same paragraph format, in the same list
    cursor.insertText(marker + tab, look);
    QTextBlockFormat format = cursor.blockFormat();
    format.setProperty(rtf::ListMarkerLengthProperty, int(marker.size() + tab.size()));
    cursor.setBlockFormat(format);
    renumberAfter(list, cursor.block(), style);
    cursor.setCharFormat(typing);
    cursor.endEditBlock();
    return true;
}

bool leaveOwnItem(QTextCursor& cursor)
{
    const QTextBlock block = cursor.block();
    const int length = ownMarkerLength(block);
    if (!block.textList() || !length || cursor.hasSelection() || cursor.position() != block.position() + length)
        return false;
    QTextList* list = block.textList();
    const int index = list->itemNumber(block);
    const QString marker = markerWithoutTab(block);
    const int style = shownStyleOf(list);
    cursor.beginEditBlock();
    endOwnList(cursor);
    // The items below move up a number: the first of them takes the marker that left.
    if (index < list->count() && ownMarkerLength(list->item(index))) {
        if (index == 0)
            setOwnMarker(list->item(0), marker);
        renumberAfter(list, list->item(qMax(0, index - 1)), style);
    }
    cursor.endEditBlock();
    return true;
}

ListKind selectedListKind(const QTextCursor& selection)
{
    const QList<QTextBlock> blocks = selectedBlocks(selection);
    const ListKind first = kindOf(blocks.first().textList());
    for (const QTextBlock& block : blocks)
        if (kindOf(block.textList()) != first)
            return ListKind::None;
    return first;
}

void applyListKind(QTextCursor selection, ListKind kind)
{
    const QList<QTextBlock> blocks = selectedBlocks(selection);
    selection.beginEditBlock();
    for (const QTextBlock& block : blocks) {
        if (QTextList* list = block.textList()) {
            dropOwnMarker(block);
            list->remove(block);
            QTextCursor cursor(block);
            QTextBlockFormat format = cursor.blockFormat();
            format.setIndent(0);
            cursor.setBlockFormat(format);
        }
    }
    if (kind != ListKind::None) {
        QTextListFormat format;
        format.setStyle(kind == ListKind::Bulleted ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
        if (kind == ListKind::Numbered)
            format.setNumberSuffix(QStringLiteral("."));
        format.setIndent(1);
        QTextList* list = nullptr;
        for (const QTextBlock& block : blocks) {
            if (list)
                list->add(block);
            else
                list = QTextCursor(block).createList(format);
        }
    }
    selection.endEditBlock();
}

} // namespace penmark::editor
