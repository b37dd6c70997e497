#include "platform/document_editor.h"

#include "platform/document_parts.h"
#include "platform/layout_pause.h"
#include "platform/page_fit.h"
#include "platform/paragraph_insert.h"
#include "platform/paragraph_limit.h"
#include "platform/plain_text.h"
#include "platform/rich_text_mime.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <climits>
#include <cmath>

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

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight | Qt::AlignAbsolute;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignAbsolute;
}

Alignment alignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return Alignment::Center;
    if (alignment & Qt::AlignJustify)
        return Alignment::Justify;
    if (alignment & Qt::AlignRight)
        return Alignment::Right;
    return Alignment::Left;
}

// Formatting a long selection range by range makes Qt lay out each piece as it
// changes; pausing the layout lets it lay the whole range out once at the end.
constexpr int LongSelection = 20000;

// A pause for a change of `length` characters: only a long one is worth it.
LayoutPause pauseForLength(QTextDocument& document, qsizetype length)
{
    return LayoutPause(document, length >= LongSelection);
}

int toTwips(double docUnits)
{
    return int(units::roundHalfEven(units::docToTwips(docUnits)));
}

// Paragraphs the window could not show or edit are brought within its column and
// cut to length; a load still leaves nothing to undo and the document unmodified.
int settleLoadedParagraphs(QTextDocument& document)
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

bool tooLargeToEdit(const QString& path, FileType type)
{
    QFile file(path);
    if (file.size() <= MaxPlainTextBytes || !file.open(QIODevice::ReadOnly))
        return false;
    return type == FileType::PlainText || !rtf::looksLikeRtf(file.peek(64));
}

// Only a file bigger than Qt's paragraph limit can hold a paragraph past it; such
// a file is read once aside, so that a refusal leaves the editor's document as it was.
qsizetype paragraphPastLayoutLimit(const QString& path, FileType type)
{
    if (QFileInfo(path).size() <= QtLayoutLimit)
        return 0;
    QTextDocument aside;
    if (!loadDocument(aside, path, type).ok)
        return 0;
    const qsizetype longest = longestParagraph(aside);
    return longest > QtLayoutLimit ? longest : 0;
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

void applyDefaultFont(QTextDocument& document)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(DefaultFontSize);
    document.setDefaultFont(font);
}

DocumentEditor::DocumentEditor()
    : owned(std::make_unique<QTextDocument>())
    , doc(owned.get())
    , own(doc)
{
    applyDefaultFont(*doc);
}

DocumentEditor::DocumentEditor(QTextDocument& document)
    : doc(&document)
    , own(doc)
{
}

DocumentEditor::~DocumentEditor() = default;

QTextCursor DocumentEditor::cursor() const
{
    return own;
}

void DocumentEditor::setCursor(const QTextCursor& cursor)
{
    own = cursor;
}

QString DocumentEditor::text() const
{
    return doc->toPlainText();
}

void DocumentEditor::setText(const QString& plain)
{
    // Emptied, the document also lets go of the pictures it held.
    if (plain.isEmpty()) {
        const bool hadContent = !doc->isEmpty();
        doc->clear();
        DocumentParts::of(*doc).clear();
        QTextCursor caret(doc);
        caret.setCharFormat(QTextCharFormat());
        setCursor(caret);
        if (hadContent)
            contentCleared();
        return;
    }
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    all.setBlockFormat(QTextBlockFormat());
    all.insertText(normaliseLineEnds(plain));
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    setCursor(QTextCursor(doc));
}

QByteArray DocumentEditor::textRtf() const
{
    return rtf::writeRtf(*doc);
}

void DocumentEditor::setTextRtf(const QByteArray& rtf)
{
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    if (rtf.isEmpty()) {
        all.removeSelectedText();
        all.setBlockFormat(QTextBlockFormat());
        all.setCharFormat(QTextCharFormat());
        return;
    }
    all.beginEditBlock();
    all.removeSelectedText();
    rtf::insertRtf(all, rtf);
    all.endEditBlock();
    setCursor(QTextCursor(doc));
    contentReplaced();
}

int DocumentEditor::length() const
{
    return qMax(0, doc->characterCount() - 1);
}

int DocumentEditor::selStart() const
{
    return cursor().selectionStart();
}

void DocumentEditor::setSelStart(int position)
{
    QTextCursor caret = cursor();
    caret.setPosition(qBound(0, position, length()));
    setCursor(caret);
}

int DocumentEditor::selLength() const
{
    const QTextCursor selection = cursor();
    return selection.selectionEnd() - selection.selectionStart();
}

void DocumentEditor::setSelLength(int count)
{
    QTextCursor selection = cursor();
    const int start = selection.selectionStart();
    const qint64 end = qBound<qint64>(qint64(start), qint64(start) + qMax(0, count), qint64(length()));
    selection.setPosition(start);
    selection.setPosition(int(end), QTextCursor::KeepAnchor);
    setCursor(selection);
}

void DocumentEditor::selectAll()
{
    setSelStart(0);
    setSelLength(length());
}

QString DocumentEditor::selText() const
{
    return plainFromRaw(cursor().selectedText());
}

void DocumentEditor::setSelText(const QString& plain)
{
    QTextCursor selection = cursor();
    selection.insertText(normaliseLineEnds(plain));
    setCursor(selection);
}

QByteArray DocumentEditor::selRtf() const
{
    return rtf::writeRtf(cursor());
}

void DocumentEditor::setSelRtf(const QByteArray& rtfOrPlain)
{
    QTextCursor selection = cursor();
    {
        const LayoutPause pause = pauseForLength(*doc, rtfOrPlain.size());
        insertKeepingParagraphs(selection, UnknownEnds,
                                [&rtfOrPlain](QTextCursor& at) { insertRtfOrPlain(at, rtfOrPlain); });
    }
    setCursor(selection);
}

void DocumentEditor::insertParagraphs(const QByteArray& rtfOrPlain)
{
    QTextCursor selection = cursor();
    {
        const LayoutPause pause = pauseForLength(*doc, rtfOrPlain.size());
        insertAsParagraphs(selection, [&rtfOrPlain](QTextCursor& at) { insertRtfOrPlain(at, rtfOrPlain); });
    }
    setCursor(selection);
}

// Fills in what a format leaves to the document's defaults, so that comparisons see real values.
QTextCharFormat DocumentEditor::effectiveFormat(const QTextCharFormat& format) const
{
    QTextCharFormat full = format;
    const QFont base = doc->defaultFont();
    if (full.fontFamilies().toStringList().isEmpty())
        full.setFontFamilies({base.family()});
    if (!full.hasProperty(QTextFormat::FontPointSize))
        full.setFontPointSize(base.pointSizeF());
    return full;
}

template <typename T, typename Get>
std::optional<T> DocumentEditor::uniformChar(Get get) const
{
    const QTextCursor selection = cursor();
    if (!selection.hasSelection())
        return get(effectiveFormat(selection.charFormat()));
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    std::optional<T> value;
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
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
        value = get(effectiveFormat(selection.charFormat()));
    return value;
}

template <typename T, typename Get>
std::optional<T> DocumentEditor::uniformBlock(Get get) const
{
    const QTextCursor selection = cursor();
    std::optional<T> value;
    QTextBlock block = doc->findBlock(selection.selectionStart());
    const QTextBlock last = doc->findBlock(selection.selectionEnd());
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

void DocumentEditor::mergeSelectionFormat(const QTextCharFormat& format)
{
    QTextCursor selection = cursor();
    if (!selection.hasSelection()) {
        mergeTypingFormat(format);
        return;
    }
    const LayoutPause pause = pauseForLength(*doc, selection.selectionEnd() - selection.selectionStart());
    selection.mergeCharFormat(format);
    setCursor(selection);
}

void DocumentEditor::mergeTypingFormat(const QTextCharFormat& format)
{
    QTextCursor caret = cursor();
    caret.mergeCharFormat(format);
    setCursor(caret);
}

void DocumentEditor::setTypingFormat(const QTextCharFormat& format)
{
    QTextCursor caret = cursor();
    caret.clearSelection();
    caret.setCharFormat(format);
    setCursor(caret);
}

void DocumentEditor::changeSelectedBlocks(const std::function<void(QTextBlockFormat&)>& change)
{
    const QTextCursor selection = cursor();
    const LayoutPause pause = pauseForLength(*doc, selection.selectionEnd() - selection.selectionStart());
    QTextCursor at(doc);
    at.beginEditBlock();
    QTextBlock block = doc->findBlock(selection.selectionStart());
    const QTextBlock last = doc->findBlock(selection.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        at.setPosition(block.position());
        QTextBlockFormat format = block.blockFormat();
        change(format);
        at.setBlockFormat(format);
        if (block == last)
            break;
    }
    at.endEditBlock();
}

std::optional<QString> DocumentEditor::selFontName() const
{
    return uniformChar<QString>([](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        return families.isEmpty() ? QString() : families.constFirst();
    });
}

void DocumentEditor::setSelFontName(const QString& family)
{
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeSelectionFormat(format);
}

std::optional<double> DocumentEditor::selFontSize() const
{
    return uniformChar<double>([](const QTextCharFormat& f) { return f.fontPointSize(); });
}

bool DocumentEditor::setSelFontSize(double points)
{
    if (!(points >= units::MinFontSize && points <= units::MaxFontSize))
        return false;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeSelectionFormat(format);
    return true;
}

bool DocumentEditor::setSelFontSize(const QString& numericText)
{
    return setSelFontSize(units::leadingNumber(numericText));
}

std::optional<bool> DocumentEditor::selBold() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
}

void DocumentEditor::setSelBold(bool on)
{
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeSelectionFormat(format);
}

std::optional<bool> DocumentEditor::selItalic() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontItalic(); });
}

void DocumentEditor::setSelItalic(bool on)
{
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeSelectionFormat(format);
}

std::optional<bool> DocumentEditor::selUnderline() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontUnderline(); });
}

void DocumentEditor::setSelUnderline(bool on)
{
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeSelectionFormat(format);
}

std::optional<bool> DocumentEditor::selStrikeThru() const
{
    return uniformChar<bool>([](const QTextCharFormat& f) { return f.fontStrikeOut(); });
}

void DocumentEditor::setSelStrikeThru(bool on)
{
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeSelectionFormat(format);
}

std::optional<Rgb> DocumentEditor::selColor() const
{
    return uniformChar<Rgb>([](const QTextCharFormat& f) {
        return f.foreground().style() == Qt::NoBrush ? 0 : rgbFromColor(f.foreground().color());
    });
}

void DocumentEditor::setSelColor(Rgb rgb)
{
    QTextCharFormat format;
    format.setForeground(colorFromRgb(rgb));
    mergeSelectionFormat(format);
}

std::optional<Alignment> DocumentEditor::selAlignment() const
{
    return uniformBlock<Alignment>([](const QTextBlockFormat& f) { return alignmentOf(f.alignment()); });
}

void DocumentEditor::setSelAlignment(Alignment alignment)
{
    changeSelectedBlocks([alignment](QTextBlockFormat& f) { f.setAlignment(qtAlignment(alignment)); });
}

// The control's indents: the first line starts at leftMargin + textIndent; the following
// lines stand the hanging indent to the right of it.
std::optional<int> DocumentEditor::selIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(f.leftMargin() + f.textIndent()); });
}

void DocumentEditor::setSelIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) {
        const double hanging = -f.textIndent();
        f.setLeftMargin(units::twipsToDoc(std::round(twips)) + hanging);
    });
}

std::optional<int> DocumentEditor::selHangingIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(-f.textIndent()); });
}

void DocumentEditor::setSelHangingIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) {
        const double firstLine = f.leftMargin() + f.textIndent();
        const double hanging = units::twipsToDoc(std::round(twips));
        f.setTextIndent(-hanging);
        f.setLeftMargin(firstLine + hanging);
    });
}

std::optional<int> DocumentEditor::selRightIndent() const
{
    return uniformBlock<int>([](const QTextBlockFormat& f) { return toTwips(f.rightMargin()); });
}

void DocumentEditor::setSelRightIndent(double twips)
{
    changeSelectedBlocks([twips](QTextBlockFormat& f) { f.setRightMargin(units::twipsToDoc(std::round(twips))); });
}

bool DocumentEditor::loadFile(const QString& path, FileType type, FileResult* outcome, std::optional<TextEncoding> encoding)
{
    FileResult refused;
    refused.problem.path = path;
    if (tooLargeToEdit(path, type)) {
        refused.problem.failure = FileFailure::TooLargeToEdit;
        if (outcome)
            *outcome = refused;
        return false;
    }
    if (const qsizetype longest = paragraphPastLayoutLimit(path, type)) {
        refused.problem.failure = FileFailure::ParagraphTooLong;
        refused.problem.length = longest;
        if (outcome)
            *outcome = refused;
        return false;
    }
    std::optional<rtf::PageSetup> page;
    FileResult result;
    {
        // Laid out once when the whole file is in, not piece by piece as it is read.
        const LayoutPause pause(*doc);
        result = loadDocument(*doc, path, type, &page, encoding);
        result.notes.splitParagraphs = result.ok ? settleLoadedParagraphs(*doc) : 0;
    }
    if (outcome)
        *outcome = result;
    if (result.ok) {
        setCursor(QTextCursor(doc));
        loadedPage = page;
        contentReplaced();
    }
    return result.ok;
}

bool DocumentEditor::saveFile(const QString& path, FileType type, FileResult* outcome,
                              const std::optional<rtf::PageSetup>& page) const
{
    const FileResult result = saveDocument(*doc, path, type == FileType::PlainText ? FileType::PlainText : FileType::Rtf, page);
    if (outcome)
        *outcome = result;
    return result.ok;
}

void DocumentEditor::undo()
{
    QTextCursor caret = cursor();
    doc->undo(&caret);
    setCursor(caret);
}

void DocumentEditor::copy()
{
    const QTextCursor selection = cursor();
    if (selection.hasSelection())
        QApplication::clipboard()->setMimeData(mimeFromSelection(selection));
}

void DocumentEditor::cut()
{
    QTextCursor selection = cursor();
    if (!selection.hasSelection())
        return;
    copy();
    selection.removeSelectedText();
    setCursor(selection);
}

void DocumentEditor::paste()
{
    const QMimeData* source = QApplication::clipboard()->mimeData();
    if (source && canInsertMime(source))
        insertMimeData(*source);
}

int DocumentEditor::insertMimeData(const QMimeData& source)
{
    QTextCursor selection = cursor();
    int split = 0;
    {
        qsizetype incoming = 0;
        for (const QString& format : source.formats())
            incoming = qMax(incoming, source.data(format).size());
        const LayoutPause pause = pauseForLength(*doc, incoming);
        // One undo step for the paste and the cutting of what it made too long.
        selection.beginEditBlock();
        platform::insertMime(selection, &source);
        split = splitLongParagraphs(*doc);
        selection.endEditBlock();
    }
    setCursor(selection);
    return split;
}

} // namespace penmark::platform
