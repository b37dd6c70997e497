// Pictures inside a QTextDocument. A picture is a QTextImageFormat whose image
// is a resource of the document; the format also keeps the picture's original
// encoded bytes and their kind so that saving writes them back unchanged.
#pragma once

#include "platform/file_failure.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextFormat>
#include <QTextImageFormat>
#include <optional>

class QImage;
class QTextDocument;

namespace penmark::platform {

constexpr int PictureBytesProperty = QTextFormat::UserProperty + 1;
constexpr int PictureKindProperty = QTextFormat::UserProperty + 2;

// Kinds of the kept bytes: a PNG or JPEG file, or a raw RTF {\pict ...} group
// of a picture we cannot draw (WMF, EMF, ...).
inline const QString PictureKindPng = QStringLiteral("png");
inline const QString PictureKindJpeg = QStringLiteral("jpeg");
inline const QString PictureKindRtfGroup = QStringLiteral("pict");

// Decoded pictures larger than this many megabytes are refused.
constexpr int PictureAllocationLimitMb = 256;

// The decoded pixels one document may hold; past it, pictures are kept as
// placeholders with their bytes, so twelve huge pictures cannot take all memory.
constexpr qint64 DocumentPictureBudgetBytes = qint64(1) << 30;

// What is left of a document's picture budget while it is read.
struct PictureBudget {
    qint64 bytesLeft = DocumentPictureBudgetBytes;
    bool exceeded = false;   // a picture was refused for want of it
};
// What the document's pictures take of the budget already, four bytes a pixel.
qint64 pictureBudgetUsed(const QTextDocument& document);

// Decodes a picture only as the format its file names ("png", "jpeg", "bmp", ...), nothing
// guessed from the content: a document cannot pass an SVG (which would read
// other files) off as a PNG. A picture past the budget is refused and marks it
// exceeded; one decoded is taken from it.
std::optional<QTextImageFormat> storePictureAs(QTextDocument& document, const QByteArray& encoded,
                                               const QByteArray& format, QSizeF sizeDoc, PictureBudget& budget,
                                               PictureFailure* error);
// Decodes a picture (any format QImageReader reads but SVG) and adds it to the document.
// sizeDoc in document units; an empty size takes the picture's natural size.
// Formats other than PNG and JPEG are kept as PNG. On failure returns nothing
// and sets *error to why.
std::optional<QTextImageFormat> storePicture(QTextDocument& document, const QByteArray& encoded,
                                             QSizeF sizeDoc, PictureFailure* error);
// Adds an already decoded image (from the clipboard), kept as PNG.
std::optional<QTextImageFormat> storeImage(QTextDocument& document, const QImage& image, PictureFailure* error);
// A visible stand-in for a picture we cannot draw; the raw RTF group is kept.
QTextImageFormat storePlaceholder(QTextDocument& document, const QByteArray& rawPictGroup, QSizeF sizeDoc);
// Reads a picture file for the insert-picture command.
std::optional<QTextImageFormat> storePictureFile(QTextDocument& document, const QString& path, PictureFailure* error);

// The image shown for a picture format, from the document's resources.
QImage pictureImage(const QTextDocument& document, const QTextImageFormat& format);

} // namespace penmark::platform
