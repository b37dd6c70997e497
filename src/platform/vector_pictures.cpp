#include "platform/vector_pictures.h"

#include "platform/metafile_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

namespace penmark::platform {

namespace {

// Draws pictures whose name has drawing commands kept from them; sizes them and draws
// every other picture as Qt's own picture handler does.
class VectorPictureHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    VectorPictureHandler(QObject* parent, QTextObjectInterface* images) : QObject(parent), images(images) {}

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override
    {
        return images ? images->intrinsicSize(document, position, format) : QSizeF();
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override
    {
        const QByteArray metafile =
            document->resource(MetafileDrawingResource, metafileResourceName(format.toImageFormat())).toByteArray();
        const QSize drawnAt = metafileDrawingPixels(format.toImageFormat());
        if (metafile.isEmpty() || drawnAt.isEmpty()) {
            if (images)
                images->drawObject(painter, rect, document, position, format);
            return;
        }
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / drawnAt.width(), rect.height() / drawnAt.height());
        playWindowsMetafile(metafile, *painter, drawnAt);
        painter->restore();
    }

private:
    QTextObjectInterface* images;   // Qt's own
};

} // namespace

void drawMetafilesAsVectors(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QTextObjectInterface* images = layout->handlerForObject(QTextFormat::ImageObject);
    layout->registerHandler(QTextFormat::ImageObject, new VectorPictureHandler(layout, images));
}

} // namespace penmark::platform

#include "vector_pictures.moc"
