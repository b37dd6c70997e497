// Clipboard formats for copy and paste.
#include "platform/rich_text_mime.h"

#include "platform/picture_store.h"
#include "platform/plain_text.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QImage>
#include <QMimeData>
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
    staging.setHtml(html);
    QTextCursor walker(&staging);
    while (!(walker = staging.find(QString(QChar::ObjectReplacementCharacter), walker)).isNull()) {
        if (walker.charFormat().isImageFormat())
            walker.removeSelectedText();
    }
    QTextCursor all(&staging);
    all.select(QTextCursor::Document);
    at.insertFragment(all.selection());
}

} // namespace

QMimeData* mimeFromSelection(const QTextCursor& selection)
{
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), rtf::writeRtf(selection));
    const QTextDocumentFragment fragment = selection.selection();
    mime->setHtml(fragment.toHtml());
    QString text = fragment.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    mime->setText(text);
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
    if (const QByteArray rtf = rtfOf(source); !rtf.isEmpty() && rtf::looksLikeRtf(rtf)) {
        rtf::insertRtf(at, rtf);
        return;
    }
    at.beginEditBlock();
    at.removeSelectedText();
    if (source->hasHtml()) {
        insertHtml(at, source->html());
    } else if (source->hasImage()) {
        if (const auto format = storeImage(*at.document(), qvariant_cast<QImage>(source->imageData()), nullptr))
            at.insertImage(*format);
    } else if (source->hasText()) {
        at.insertText(normaliseLineEnds(source->text()));
    }
    at.endEditBlock();
}

} // namespace penmark::platform
