// Clipboard formats for copy and paste.
#include "platform/rich_text_mime.h"

#include "platform/html_nesting.h"
#include "platform/paragraph_insert.h"
#include "platform/picture_store.h"
#include "platform/plain_text.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace penmark::platform {

namespace {

// Other programs name RTF on the clipboard in several ways.
const char* const RtfTypes[] = {"text/rtf", "application/rtf", "text/richtext"};

QByteArray rtfOf(const QMimeData* source)
{
    for (const char* type : RtfTypes)
        if (source->hasFormat(QLatin1String(type)))
            return source->data(QLatin1String(type));
    return {};
}

// A staging document that never loads what HTML names (pictures, style sheets).
class NoFetchDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// HTML may name pictures by address; Penmark fetches nothing, so such pictures
// are dropped and only their text stays.
void insertHtml(QTextCursor& at, const QString& html)
{
    NoFetchDocument staging;
    staging.setHtml(capHtmlNesting(html));
    QTextCursor walker(&staging);
    while (!(walker = staging.find(QString(QChar::ObjectReplacementCharacter), walker)).isNull()) {
        if (walker.charFormat().isImageFormat())
            walker.removeSelectedText();
    }
    QTextCursor all(&staging);
    all.select(QTextCursor::Document);
    at.insertFragment(all.selection());
}

// Which ends of a selection are whole paragraphs, said on the clipboard beside its RTF.
const QString ParagraphEndsType = QStringLiteral("application/x-penmark-paragraph-ends");

ParagraphEnds endsOf(const QTextCursor& selection)
{
    const QTextDocument& document = *selection.document();
    const QTextBlock first = document.findBlock(selection.selectionStart());
    const QTextBlock last = document.findBlock(selection.selectionEnd());
    return {selection.selectionStart() == first.position(),
            selection.selectionEnd() == last.position() + last.length() - 1};
}

QByteArray describeEnds(ParagraphEnds ends)
{
    QByteArrayList words;
    if (ends.wholeFirst)
        words.append("first");
    if (ends.wholeLast)
        words.append("last");
    return words.isEmpty() ? QByteArray("none") : words.join(' ');
}

ParagraphEnds endsOf(const QMimeData* source)
{
    if (!source->hasFormat(ParagraphEndsType))
        return UnknownEnds;
    const QByteArrayList words = source->data(ParagraphEndsType).split(' ');
    return {words.contains("first"), words.contains("last")};
}

// Pictures other programs offer, each decoded only as the format its type names:
// Qt's own conversion guesses from the content and would read an SVG.
constexpr std::pair<const char*, const char*> ClipboardPictureTypes[] = {
    {"image/png", "png"}, {"image/jpeg", "jpeg"}, {"image/bmp", "bmp"}, {"image/gif", "gif"}};

std::optional<QTextImageFormat> clipboardPicture(QTextDocument& document, const QMimeData* source)
{
    PictureBudget budget;
    budget.bytesLeft -= pictureBudgetUsed(document);
    for (const auto& [type, format] : ClipboardPictureTypes)
        if (source->hasFormat(QLatin1String(type)))
            return storePictureAs(document, source->data(QLatin1String(type)), format, {}, budget, nullptr);
    // A picture from Penmark itself is already an image; one offered only in
    // other types (SVG) is not taken.
    for (const QString& type : source->formats())
        if (type.startsWith(QLatin1String("image/")))
            return std::nullopt;
    return storeImage(document, qvariant_cast<QImage>(source->imageData()), nullptr);
}

void insertContent(QTextCursor& at, const QMimeData* source)
{
    if (const QByteArray rtf = rtfOf(source); !rtf.isEmpty() && rtf::looksLikeRtf(rtf)) {
        rtf::insertRtf(at, rtf);
    } else if (source->hasHtml()) {
        insertHtml(at, source->html());
    } else if (const auto picture = source->hasImage() ? clipboardPicture(*at.document(), source) : std::nullopt) {
        at.insertImage(*picture);
    } else if (source->hasText()) {
        at.insertText(normaliseLineEnds(source->text()));
    }
}

} // namespace

QMimeData* mimeFromSelection(const QTextCursor& selection)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), rtf::writeRtf(selection));
    if (selection.document())
        mime->setData(ParagraphEndsType, describeEnds(endsOf(selection)));
    const QTextDocumentFragment fragment = selection.selection();
    mime->setHtml(fragment.toHtml());
    QString text = fragment.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    mime->setText(text);
    return mime;
}

QMimeData* mimeFromPiece(const QTextCursor& selection)
{
    QMimeData* mime = mimeFromSelection(selection);
    mime->setData(ParagraphEndsType, describeEnds({}));
    return mime;
}

bool canInsertMime(const QMimeData* source)
{
    return source && (!rtfOf(source).isEmpty() || source->hasHtml() || source->hasImage() || source->hasText());
}

void insertMime(QTextCursor& at, const QMimeData* source)
{
    if (!source)
        return;
    insertKeepingParagraphs(at, endsOf(source), [source](QTextCursor& cursor) { insertContent(cursor, source); });
}

} // namespace penmark::platform
