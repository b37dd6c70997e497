#include "platform/rich_text_box.h"

#include "platform/comment_marks.h"
#include "platform/fields.h"
#include "platform/note_tips.h"
#include "platform/paragraph_decorations.h"
#include "platform/paragraph_limit.h"
#include "platform/paragraph_split.h"
#include "platform/rich_text_mime.h"
#include "platform/table_gridlines.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>

namespace penmark::platform {

// The widget's editor: its selection is the widget's cursor, and the clipboard
// commands go through the widget, which scrolls to the caret after them.
class RichTextBox::ViewEditor final : public DocumentEditor {
public:
    explicit ViewEditor(RichTextBox& box)
        : DocumentEditor(*box.document())
        , box(box)
    {
    }

    QTextCursor cursor() const override { return box.textCursor(); }
    void setCursor(const QTextCursor& cursor) override { box.setTextCursor(cursor); }
    void undo() override { box.undo(); }
    void copy() override { box.copy(); }
    void cut() override { box.cut(); }
    void paste() override { box.paste(); }

protected:
    void contentReplaced() override { box.commentMarks->refresh(); }
    void contentCleared() override { emit box.change(); }
    void mergeTypingFormat(const QTextCharFormat& format) override { box.mergeCurrentCharFormat(format); }

private:
    RichTextBox& box;
};

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    applyDefaultFont(*document());
    setFont(document()->defaultFont());
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setFrameShape(QFrame::NoFrame);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        if (removed || added)
            emit change();
    });
    new NoteTips(*this);
    commentMarks = new CommentMarks(*this);
    documentEditor = std::make_unique<ViewEditor>(*this);
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (const auto format = typingFormat(textCursor()))
            setCurrentCharFormat(*format);
    });
}

RichTextBox::~RichTextBox() = default;

int RichTextBox::borderStyle() const
{
    return frameShape() == QFrame::NoFrame ? 0 : 1;
}

void RichTextBox::setBorderStyle(int style)
{
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    setLineWidth(1);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    // Enter alone (or on the keypad) starts a paragraph; Shift+Enter breaks the line,
    // and other modifiers are left to the control and the menus.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                       && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const SplitWatch split = enter ? watchSplit(textCursor()) : SplitWatch{};
    if (keyDownHandler && keyDownHandler(event))
        event->accept();
    else if (enter && startsParagraphAfterEmptyOne())
        event->accept();
    else
        QTextEdit::keyPressEvent(event);
    if (enter)
        keepPageBreakOnFirstHalf(textCursor(), split);
}

// Qt takes Enter in an empty paragraph that has a format of its own (a file's
// alignment, spacing or indents) to mean "drop the format", and gives no new
// paragraph. Here Enter always starts one, in the same format, as word processors
// do; an empty list item still leaves its list the way Qt does it.
bool RichTextBox::startsParagraphAfterEmptyOne()
{
    QTextCursor cursor = textCursor();
    if (isReadOnly() || cursor.hasSelection() || cursor.block().length() != 1 || cursor.currentList())
        return false;
    cursor.insertBlock(cursor.blockFormat(), cursor.charFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void RichTextBox::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    {
        // Leaders, bar tabs and borders, which Qt does not draw, in document coordinates.
        const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
        painter.save();
        painter.translate(-scrolled);
        const QRectF exposed = QRectF(event->rect()).translated(scrolled);
        paintParagraphDecorations(painter, *document(), exposed.top(), exposed.bottom(), palette().color(QPalette::Text));
        painter.restore();
    }
    paintTableGridlines(painter, *document(), -QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                        event->rect());
    if (paintOver)
        paintOver(painter, event->rect());
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void RichTextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit gotFocus();
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    return mimeFromSelection(textCursor());
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return canInsertMime(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    const int split = editor().insertMimeData(*source);
    ensureCursorVisible();
    if (split > 0)
        emit pasteReshaped(split);
}

} // namespace penmark::platform
