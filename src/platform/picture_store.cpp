// Pictures inside a QTextDocument.
#include "platform/picture_store.h"

#include "platform/units.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QUuid>
#include <QVariant>

namespace penmark::platform {

namespace {

// A placeholder never needs more pixels than this on a side to look right.
constexpr double MaxPlaceholderSide = 2000.0;

// A name no picture has had in this run: pictures travel between documents (the
// clipboard, the staging box, the preview's copies) and keep their names.
QUrl uniqueName()
{
    return QUrl(QStringLiteral("penmark-picture:") + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QSizeF naturalSize(const QImage& image)
{
    using units::DocUnitsPerInch;
    constexpr double MetresPerInch = units::MillimetresPerInch / 1000;
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * MetresPerInch : DocUnitsPerInch;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * MetresPerInch : DocUnitsPerInch;
    return {image.width() * DocUnitsPerInch / dpiX, image.height() * DocUnitsPerInch / dpiY};
}

QTextImageFormat addToDocument(QTextDocument& document, const QImage& image, QSizeF sizeDoc,
                               const QByteArray& bytes, const QString& kind)
{
    const QUrl name = uniqueName();
    document.addResource(QTextDocument::ImageResource, name, image);
    if (sizeDoc.isEmpty())
        sizeDoc = naturalSize(image);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(sizeDoc.width());
    format.setHeight(sizeDoc.height());
    format.setProperty(PictureBytesProperty, bytes);
    format.setProperty(PictureKindProperty, kind);
    return format;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

PictureFailure readFailure(QImageReader::ImageReaderError error)
{
    return error == QImageReader::UnsupportedFormatError ? PictureFailure::Unsupported : PictureFailure::Unreadable;
}

// SVG names other files and the reader would load them; no picture is read as SVG.
bool isVectorFormat(const QByteArray& format) { return format.startsWith("svg"); }

std::optional<QImage> decode(QImageReader& reader, PictureFailure* error)
{
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = readFailure(reader.error());
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<QTextImageFormat> storePictureAs(QTextDocument& document, const QByteArray& encoded,
                                               const QByteArray& format, QSizeF sizeDoc, PictureBudget& budget,
                                               PictureFailure* error)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    // Counted at four bytes a pixel, however few the decoder happens to use.
    const QSize pixels = reader.size();
    const qint64 decodedBytes = qint64(qMax(0, pixels.width())) * qMax(0, pixels.height()) * 4;
    if (pixels.isValid() && decodedBytes > budget.bytesLeft) {
        budget.exceeded = true;
        return std::nullopt;
    }
    const std::optional<QImage> image = decode(reader, error);
    if (!image)
        return std::nullopt;
    budget.bytesLeft -= pixels.isValid() ? decodedBytes : image->sizeInBytes();
    if (format == "png" || format == "jpeg")
        return addToDocument(document, *image, sizeDoc, encoded, format == "png" ? PictureKindPng : PictureKindJpeg);
    return addToDocument(document, *image, sizeDoc, encodePng(*image), PictureKindPng);
}

std::optional<QTextImageFormat> storePicture(QTextDocument& document, const QByteArray& encoded,
                                             QSizeF sizeDoc, PictureFailure* error)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    const QByteArray format = reader.format();
    if (isVectorFormat(format)) {
        if (error)
            *error = readFailure(QImageReader::UnsupportedFormatError);
        return std::nullopt;
    }
    const std::optional<QImage> decoded = decode(reader, error);
    if (!decoded)
        return std::nullopt;
    const QImage& image = *decoded;
    if (format == "png")
        return addToDocument(document, image, sizeDoc, encoded, PictureKindPng);
    if (format == "jpeg" || format == "jpg")
        return addToDocument(document, image, sizeDoc, encoded, PictureKindJpeg);
    return addToDocument(document, image, sizeDoc, encodePng(image), PictureKindPng);
}

std::optional<QTextImageFormat> storeImage(QTextDocument& document, const QImage& image, PictureFailure* error)
{
    if (image.isNull()) {
        if (error)
            *error = readFailure(QImageReader::InvalidDataError);
        return std::nullopt;
    }
    return addToDocument(document, image, {}, encodePng(image), PictureKindPng);
}

QTextImageFormat storePlaceholder(QTextDocument& document, const QByteArray& rawPictGroup, QSizeF sizeDoc)
{
    if (sizeDoc.isEmpty())
        sizeDoc = QSizeF(96, 96);
    const QSize pixels(qBound(1, int(sizeDoc.width()), int(MaxPlaceholderSide)),
                       qBound(1, int(sizeDoc.height()), int(MaxPlaceholderSide)));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(QColor(0xe6, 0xe6, 0xe6));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, pixels.width() - 1, pixels.height() - 1);
    painter.drawLine(0, 0, pixels.width() - 1, pixels.height() - 1);
    painter.drawLine(0, pixels.height() - 1, pixels.width() - 1, 0);
    painter.end();
    return addToDocument(document, image, sizeDoc, rawPictGroup, PictureKindRtfGroup);
}

std::optional<QTextImageFormat> storePictureFile(QTextDocument& document, const QString& path, PictureFailure* error)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = PictureFailure::Unopenable;
        return std::nullopt;
    }
    // A picture file bigger than the decoded limit cannot be a picture we accept.
    if (info.size() > qint64(PictureAllocationLimitMb) * 1024 * 1024) {
        if (error)
            *error = readFailure(QImageReader::InvalidDataError);
        return std::nullopt;
    }
    return storePicture(document, file.readAll(), {}, error);
}

qint64 pictureBudgetUsed(const QTextDocument& document)
{
    qint64 used = 0;
    QSet<QString> counted;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat() || counted.contains(format.toImageFormat().name()))
                continue;
            counted.insert(format.toImageFormat().name());
            const QImage image = pictureImage(document, format.toImageFormat());
            used += qint64(image.width()) * image.height() * 4;
        }
    }
    return used;
}

QImage pictureImage(const QTextDocument& document, const QTextImageFormat& format)
{
    return document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
}

} // namespace penmark::platform
