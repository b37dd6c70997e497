#include "platform/rich_text_box.h"

#include "platform/comment_marks.h"
#include "platform/fields.h"
#include "platform/document_io.h"
#include "platform/document_parts.h"
#include "platform/note_tips.h"
#include "platform/page_fit.h"
#include "platform/paragraph_insert.h"
#include "platform/paragraph_split.h"
#include "platform/plain_text.h"
#include "platform/paragraph_limit.h"
#include "platform/rich_text_mime.h"
#include "platform/paragraph_decorations.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/table_gridlines.h"
#include "platform/units.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <climits>

namespace penmark::platform {
namespace {

constexpr double DefaultFontSize = 14.25;

QString plainFromRaw(QString text)
{
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
}

// RTF in place of the selection, or text when it is not RTF.
void insertRtfOrPlain(QTextCursor& at, const QByteArray& rtfOrPlain)
{
    if (rtf::looksLikeRtf(rtfOrPlain))
        rtf::insertRtf(at, rtfOrPlain);
    else
        at.insertText(normaliseLineEnds(QString::fromUtf8(rtfOrPlain)));
}

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case AlignRight: return Qt::AlignRight | Qt::AlignAbsolute;
    case AlignCenter: return Qt::AlignHCenter;
    case AlignJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft | Qt::AlignAbsolute;
    }
}

int controlAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return AlignCenter;
    if (alignment & Qt::AlignJustify)
        return AlignJustify;
    if (alignment & Qt::AlignRight)
        return AlignRight;
    return AlignLeft;
}

// Formatting a long selection range by range makes Qt lay out each piece as it
// changes; pausing the layout lets it lay the whole range out once at the end.
constexpr int LongSelection = 20000;

class LayoutPause {
public:
    LayoutPause(QTextDocument* document, int length)
        : document(length >= LongSelection && document->isLayoutEnabled() ? document : nullptr)
    {
        if (this->document)
            this->document->setLayoutEnabled(false);
    }
    ~LayoutPause()
    {
        if (document)
            document->setLayoutEnabled(true);
    }
    LayoutPause(const LayoutPause&) = delete;
    LayoutPause& operator=(const LayoutPause&) = delete;

private:
    QTextDocument* document;
};

int toTwips(double docUnits)
{
    return int(units::roundHalfEven(units::docToTwips(docUnits)));
}

} // namespace

Rgb rgbFromColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor colorFromRgb(Rgb rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(DefaultFontSize);
    document()->setDefaultFont(font);
    setFont(font);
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
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (const auto format = typingFormat(textCursor()))
            setCurrentCharFormat(*format);
    });
}

QString RichTextBox::text() const
{
    return document()->toPlainText();
}

void RichTextBox::setText(const QString& plain)
{
    // Emptied, the document also lets go of the pictures it held.
    if (plain.isEmpty()) {
        const bool hadContent = !document()->isEmpty();
        document()->clear();
        DocumentParts::of(*document()).clear();
        setCurrentCharFormat(QTextCharFormat());
        if (hadContent)
            emit change();
        return;
    }
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(QTextCharFormat());
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(normaliseLineEnds(plain));
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(QTextCharFormat());
    setTextCursor(QTextCursor(document()));
}

QByteArray RichTextBox::textRtf() const
{
    return rtf::writeRtf(*document());
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    if (rtf.isEmpty()) {
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setCharFormat(QTextCharFormat());
        return;
    }
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    rtf::insertRtf(cursor, rtf);
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
    commentMarks->refresh();
}

int RichTextBox::length() const
{
    return qMax(0, document()->characterCount() - 1);
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, length()));
    setTextCursor(cursor);
}

int RichTextBox::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int count)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const qint64 end = qBound<qint64>(qint64(start), qint64(start) + qMax(0, count), qint64(length()));
    cursor.setPosition(start);
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::selText() const
{
    return plainFromRaw(textCursor().selectedText());
}

void RichTextBox::setSelText(const QString& plain)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(normaliseLineEnds(plain));
    setTextCursor(cursor);
}

QByteArray RichTextBox::selRtf() const
{
    return rtf::writeRtf(textCursor());
}

void RichTextBox::setSelRtf(const QByteArray& rtfOrPlain)
{
    QTextCursor cursor = textCursor();
    {
        const LayoutPause pause(document(), int(qMin<qsizetype>(rtfOrPlain.size(), INT_MAX)));
        insertKeepingParagraphs(cursor, UnknownEnds,
                                [&rtfOrPlain](QTextCursor& at) { insertRtfOrPlain(at, rtfOrPlain); });
    }
    setTextCursor(cursor);
}

void RichTextBox::insertParagraphs(const QByteArray& rtfOrPlain)
{
    QTextCursor cursor = textCursor();
    {
        const LayoutPause pause(document(), int(qMin<qsizetype>(rtfOrPlain.size(), INT_MAX)));
        insertAsParagraphs(cursor, [&rtfOrPlain](QTextCursor& at) { insertRtfOrPlain(at, rtfOrPlain); });
    }
    setTextCursor(cursor);
}

// Fills in what a format leaves to the document's defaults, so that comparisons see real values.
QTextCharFormat RichTextBox::effectiveFormat(const QTextCharFormat& format) const
{
    QTextCharFormat full = format;
    const QFont base = document()->defaultFont();
    if (full.fontFamilies().toStringList().isEmpty())
        full.setFontFamilies({base.family()});
    if (!full.hasProperty(QTextFormat::FontPointSize))
        full.setFontPointSize(base.pointSizeF());
    return full;
}

template <typename T, typename Get>
std::optional<T> RichTextBox::uniformChar(Get get) const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return get(effectiveFormat(cursor.charFormat()));
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            const T current = get(effectiveFormat(fragment.charFormat()));
            if (!value)
                value = current;
            else if (*value != current)
                return std::nullopt;
        }
    }
    if (!value)
        value = get(effectiveFormat(cursor.charFormat()));
    return value;
}

template <typename T, typename Get>
std::optional<T> RichTextBox::uniformBlock(Get get) const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<T> value;
    QTextBlock block = document()->findBlock(start);
    const QTextBlock last = document()->findBlock(end);
    for (; block.isValid(); block = block.next()) {
        const T current = get(block.blockFormat());
        if (!value)
            value = current;
        else if (*value != current)
            return std::nullopt;
        if (block == last)
            break;
    }
    return value;
}

void RichTextBox::mergeSelectionFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        mergeCurrentCharFormat(format);   // for the text typed next
        return;
    }
    const LayoutPause pause(document(), cursor.selectionEnd() - cursor.selectionStart());
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void RichTextBox::changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change)
{
    const QTextCursor selection = textCursor();
    const LayoutPause pause(document(), selection.selectionEnd() - selection.selectionStart());
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextBlock block = document()->findBlock(selection.selectionStart());
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        change(format);
        cursor.setBlockFormat(format);
        if (block == last)
            break;
    }
    cursor.endEditBlock();
}

std::optional<QString> RichTextBox::selFontName() const
{
    return uniformChar<QString>([](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? QString() : families.constFirst();
    });
}

void RichTextBox::setSelFontName(const QString& family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeSelectionFormat(format);
}

std::optional<double> RichTextBox::selFontSize() const
{
    return uniformChar<double>([](const QTextCharFormat& f) { return f.fontPointSize(); });
}

bool RichTextBox::setSelFontSize(double points)
{
    if (!(points >= MinFontSize && points <= MaxFontSize))
        return false;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
    return true;
}

bool RichTextBox::setSelFontSize(const QString& numericText)
{
    return setSelFontSize(units::leadingNumber(numericText));
}

std::optional<bool> RichTextBox::selBold() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

void RichTextBox::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

std::optional<bool> RichTextBox::selItalic() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void RichTextBox::setSelItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeSelectionFormat(format);
}

std::optional<bool> RichTextBox::selUnderline() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void RichTextBox::setSelUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeSelectionFormat(format);
}

std::optional<bool> RichTextBox::selStrikeThru() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void RichTextBox::setSelStrikeThru(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeSelectionFormat(format);
}

std::optional<Rgb> RichTextBox::selColor() const
{
    return uniformChar<Rgb>([](const QTextCharFormat& f) {
        return f.foreground().style() == Qt::NoBrush ? 0 : rgbFromColor(f.foreground().color());
    });
}

void RichTextBox::setSelColor(Rgb rgb)
{
    QTextCharFormat format;
    format.setForeground(colorFromRgb(rgb));
    mergeSelectionFormat(format);
}

std::optional<int> RichTextBox::selAlignment() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return controlAlignment(f.alignment()); });
}

void RichTextBox::setSelAlignment(int alignment)
{
    changeSelectedBlocks([alignment](QTextBlockFormat& f) { f.setAlignment(qtAlignment(alignment)); });
}

// The control's indents: the first line starts at leftMargin + textIndent; the following
// lines stand the hanging indent to the right of it.
std::optional<int> RichTextBox::selIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(f.leftMargin() + f.textIndent()); });
}

void RichTextBox::setSelIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) {
        const double hanging = -f.textIndent();
        f.setLeftMargin(units::twipsToDoc(std::round(twips)) + hanging);
    });
}

std::optional<int> RichTextBox::selHangingIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(-f.textIndent()); });
}

void RichTextBox::setSelHangingIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) {
        const double firstLine = f.leftMargin() + f.textIndent();
        const double hanging = units::twipsToDoc(std::round(twips));
        f.setTextIndent(-hanging);
        f.setLeftMargin(firstLine + hanging);
    });
}

std::optional<int> RichTextBox::selRightIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(f.rightMargin()); });
}

void RichTextBox::setSelRightIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) { f.setRightMargin(units::twipsToDoc(std::round(twips))); });
}

int RichTextBox::borderStyle() const
{
    return frameShape() == QFrame::NoFrame ? 0 : 1;
}

void RichTextBox::setBorderStyle(int style)
{
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    setLineWidth(1);
}

// Plain text is laid out a character at a time; beyond this the window would not
// come back for minutes. Such a file is refused, not half opened.
constexpr qint64 MaxPlainTextBytes = qint64(32) * 1024 * 1024;

// Paragraphs the window could not show or edit are brought within its column and
// cut to length; a load still leaves nothing to undo and the document unmodified.
static int settleLoadedParagraphs(QTextDocument& document)
{
    document.setUndoRedoEnabled(false);
    // Indents wider than the text column would put the paragraph beyond its edge.
    if (document.textWidth() > 0)
        fitParagraphsToPage(document, QSizeF(document.textWidth(), qInf()));
    const int split = splitLongParagraphs(document);
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return split;
}

static bool tooLargeToEdit(const QString& path, int type)
{
    QFile file(path);
    if (file.size() <= MaxPlainTextBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return type == 1 || !rtf::looksLikeRtf(file.peek(64));
}

// Only a file bigger than Qt's paragraph limit can hold a paragraph past it; such
// a file is read once aside, so that a refusal leaves the window's document as it was.
static qsizetype paragraphPastLayoutLimit(const QString& path, int type)
{
    if (QFileInfo(path).size() <= QtLayoutLimit)
        return 0;
    QTextDocument aside;
    if (!loadDocument(aside, path, FileType(qBound(0, type, 2))).ok)
        return 0;
    const qsizetype longest = longestParagraph(aside);
    return longest > QtLayoutLimit ? longest : 0;
}

bool RichTextBox::loadFile(const QString& path, int type, QString* message, std::optional<TextEncoding> encoding)
{
    if (tooLargeToEdit(path, type)) {
        if (message)
            *message = QStringLiteral("Текстът е твърде голям за редактиране: над %1 MB.").arg(MaxPlainTextBytes >> 20);
        return false;
    }
    if (const qsizetype longest = paragraphPastLayoutLimit(path, type)) {
        if (message)
            *message = paragraphTooLongMessage(longest);
        return false;
    }
    // Laid out once when the whole file is in, not piece by piece as it is read.
    document()->setLayoutEnabled(false);
    std::optional<rtf::PageSetup> page;
    const FileResult result = loadDocument(*document(), path, FileType(qBound(0, type, 2)), &page, encoding);
    const int split = result.ok ? settleLoadedParagraphs(*document()) : 0;
    document()->setLayoutEnabled(true);
    if (message)
        *message = split ? QStringList({result.message, splitParagraphsMessage(split)}).join(QLatin1Char(' ')).trimmed()
                         : result.message;
    if (result.ok) {
        setTextCursor(QTextCursor(document()));
        loadedPage = page;
        commentMarks->refresh();
    }
    return result.ok;
}

bool RichTextBox::saveFile(const QString& path, int type, QString* message,
                           const std::optional<rtf::PageSetup>& page) const
{
    const FileResult result = saveDocument(*document(), path, type == 1 ? FileType::PlainText : FileType::Rtf, page);
    if (message)
        *message = result.message;
    return result.ok;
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
    QTextCursor cursor = textCursor();
    int split = 0;
    {
        qsizetype incoming = 0;
        for (const QString& format : source->formats())
            incoming = qMax(incoming, source->data(format).size());
        const LayoutPause pause(document(), int(qMin<qsizetype>(incoming, INT_MAX)));
        // One undo step for the paste and the cutting of what it made too long.
        cursor.beginEditBlock();
        insertMime(cursor, source);
        split = splitLongParagraphs(*document());
        cursor.endEditBlock();
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    if (split > 0)
        emit pasteReshaped(splitParagraphsMessage(split));
}

} // namespace penmark::platform
