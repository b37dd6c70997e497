// Draws Windows metafiles (WMF, and EMF through the EMF player) from Word documents: lines, shapes, text and the
// bitmaps that logos are made of. A metafile is data, never a program: every
// record is checked against the bytes it stands in, the record count, object
// table and bitmaps are bounded, and anything unknown is passed over.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QSize>

class QPainter;
class QTextImageFormat;

namespace penmark::platform {

// A WMF (with or without its placeable header) or an EMF drawn at the given size in pixels;
// a null image for bytes that are neither or hold nothing drawable.
QImage renderWindowsMetafile(QByteArrayView bytes, QSize pixels);
// Draws a WMF or EMF onto a begun painter, as an area of the given size in pixels from
// the painter's origin in its present transform; false when nothing could be drawn.
bool playWindowsMetafile(QByteArrayView bytes, QPainter& painter, QSize pixels);
// Where a document keeps a drawn metafile picture's bytes, beside the picture's image
// (a document keeps one resource a name, whatever its type).
constexpr int MetafileDrawingResource = QTextDocument::UserResource + 1;
QUrl metafileResourceName(const QTextImageFormat& format);
// A device-independent bitmap (a BMP without its file header) as an image; null if damaged.
QImage decodeDib(QByteArrayView dib);
// A device bitmap's rows (top row first, each rowBytes long) as a DIB of 1, 24 or 32 bits
// a pixel; empty when its sizes do not fit its bytes.
QByteArray dibOfDeviceBitmap(QByteArrayView bits, int width, int height, int bitsPerPixel, int rowBytes);
// The size in pixels a picture's metafile is drawn and recorded at.
QSize metafileDrawingPixels(const QTextImageFormat& format);
// Puts the drawing of a metafile in place of the stand-in picture the format shows;
// returns whether it could be drawn.
bool drawMetafileInto(QTextDocument& document, const QTextImageFormat& format, QByteArrayView metafile);
// The same for a device-independent bitmap.
bool drawBitmapInto(QTextDocument& document, const QTextImageFormat& format, QByteArrayView dib);

} // namespace penmark::platform
