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

} // namespace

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
