#include "platform/metafile_renderer.h"

#include "platform/emf_player.h"
#include "platform/metafile_drawing.h"
#include "platform/rtf/code_pages.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QtEndian>
#include <optional>
#include <vector>

namespace penmark::platform {

namespace {

using namespace metafile;

constexpr qint64 MaxDibPixels = qint64(16) * 1024 * 1024;
constexpr quint32 PlaceableKey = 0x9AC6CDD7;

void appendLong(QByteArray& out, quint32 value)
{
    char le[4];
    qToLittleEndian(value, le);
    out.append(le, 4);
}

struct DrawingState {
    QPen pen = QPen(Qt::black, 0);
    QBrush brush = QBrush(Qt::white);
    QFont font;
    int fontHeight = 12;
    int codePage = 1252;
    int escapement = 0;
    QColor textColor = Qt::black;
    QColor backColor = Qt::white;
    bool opaqueBack = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int textAlign = 0;
    QPointF position;
    QPointF windowOrigin;
    QSizeF windowExtent;
};

enum Record : quint16 {
    Eof = 0x0000, SaveDc = 0x001E, CreatePalette = 0x00F7, SetBkMode = 0x0102, SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127, SelectObject = 0x012D, SetTextAlign = 0x012E, DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0, CreatePatternBrush = 0x01F9, SetBkColor = 0x0201, SetTextColor = 0x0209,
    SetWindowOrg = 0x020B, SetWindowExt = 0x020C, LineTo = 0x0213, MoveTo = 0x0214, CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB, CreateBrushIndirect = 0x02FC, Polygon = 0x0324, Polyline = 0x0325,
    Ellipse = 0x0418, Rectangle = 0x041B, TextOut = 0x0521, PolyPolygon = 0x0538, RoundRect = 0x061C,
    CreateRegion = 0x06FF, DibBitBlt = 0x0940, ExtTextOut = 0x0A32, DibStretchBlt = 0x0B41, StretchDib = 0x0F43,
};

class WmfPlayer : MetafilePlayerBase {
public:
    using MetafilePlayerBase::MetafilePlayerBase;
    bool play();

private:
    bool readHeader();
    void record(quint16 function, qsizetype params, qsizetype length);
    qint16 p(int index) const { return index * 2 + 2 <= length ? bytes.s16(params + index * 2) : 0; }
    void applyWindow();
    void createObject(GraphicsObject object);
    void select(int index);
    QPolygonF points(qsizetype offset, int count) const;
    void drawText(QPointF at, QByteArrayView text);
    void drawBitmap(QRectF target, QByteArrayView dib);

    DrawingState state;
    std::vector<DrawingState> saved;
    qsizetype firstRecord = 0;
    qsizetype params = 0, length = 0;
    QRectF placeableBounds;
};

bool WmfPlayer::readHeader()
{
    qsizetype at = 0;
    if (bytes.u32(0) == PlaceableKey) {
        placeableBounds = QRectF(QPointF(bytes.s16(6), bytes.s16(8)), QPointF(bytes.s16(10), bytes.s16(12)));
        at = 22;
    }
    // The standard header: type 1 (memory) or 2 (disk), nine words long.
    const quint16 type = bytes.u16(at);
    if ((type != 1 && type != 2) || bytes.u16(at + 2) != 9 || !bytes.has(at, 18))
        return false;
    objects.resize(qBound(0, int(bytes.u16(at + 10)), MaxObjects));
    firstRecord = at + 18;
    return true;
}

bool WmfPlayer::play()
{
    if (pixels.isEmpty() || !readHeader())
        return false;
    if (placeableBounds.isValid() && !placeableBounds.isEmpty()) {
        state.windowOrigin = placeableBounds.topLeft();
        state.windowExtent = placeableBounds.size();
    }
    applyWindow();
    qsizetype at = firstRecord;
    for (int count = 0; count < MaxRecords && bytes.has(at, 6); ++count) {
        const qint64 words = bytes.u32(at);
        const quint16 function = bytes.u16(at + 4);
        // A record shorter than its own head, or longer than the file, ends the drawing.
        if (words < 3 || !bytes.has(at, words * 2) || function == Eof)
            break;
        params = at + 6;
        length = qsizetype(words * 2 - 6);
        record(function, params, length);
        if (budget.exhausted())
            break;
        at += qsizetype(words * 2);
    }
    return budget.drewSomething;
}

void WmfPlayer::applyWindow()
{
    if (state.windowExtent.width() == 0 || state.windowExtent.height() == 0) {
        painter.setWorldTransform(placement);
        return;
    }
    QTransform transform;
    transform.scale(pixels.width() / state.windowExtent.width(), pixels.height() / state.windowExtent.height());
    transform.translate(-state.windowOrigin.x(), -state.windowOrigin.y());
    painter.setWorldTransform(transform * placement);
}

void WmfPlayer::createObject(GraphicsObject object)
{
    for (GraphicsObject& slot : objects) {
        if (slot.kind == GraphicsObject::Kind::Free) {
            slot = object;
            return;
        }
    }
    if (objects.size() < size_t(MaxObjects))
        objects.push_back(object);
}

void WmfPlayer::select(int index)
{
    if (index < 0 || size_t(index) >= objects.size())
        return;
    const GraphicsObject& object = objects[size_t(index)];
    switch (object.kind) {
    case GraphicsObject::Kind::Pen:
        state.pen = object.pen;
        break;
    case GraphicsObject::Kind::Brush:
        state.brush = object.brush;
        break;
    case GraphicsObject::Kind::Font:
        state.font = object.font;
        state.fontHeight = object.fontHeight;
        state.codePage = object.codePage;
        state.escapement = object.escapement;
        break;
    default:
        break;
    }
}

QPolygonF WmfPlayer::points(qsizetype offset, int count) const
{
    QPolygonF polygon;
    if (count <= 0 || offset + qsizetype(count) * 4 > params + length)
        return polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(QPointF(bytes.s16(offset + i * 4), bytes.s16(offset + i * 4 + 2)));
    return polygon;
}

void WmfPlayer::record(quint16 function, qsizetype at, qsizetype)
{
    switch (function) {
    case SetWindowOrg:
        state.windowOrigin = QPointF(p(1), p(0));
        applyWindow();
        break;
    case SetWindowExt:
        state.windowExtent = QSizeF(p(1), p(0));
        applyWindow();
        break;
    case SetBkColor:
        state.backColor = bytes.color(at);
        break;
    case SetTextColor:
        state.textColor = bytes.color(at);
        break;
    case SetBkMode:
        state.opaqueBack = p(0) == 2;
        break;
    case SetPolyFillMode:
        state.fillRule = p(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        break;
    case SetTextAlign:
        state.textAlign = quint16(p(0));
        break;
    case SaveDc:
        if (saved.size() < size_t(MaxSavedStates))
            saved.push_back(state);
        break;
    case RestoreDc:
        if (!saved.empty()) {
            state = saved.back();
            saved.pop_back();
            applyWindow();
        }
        break;
    case CreatePenIndirect:
        createObject(penObject(p(0), p(1), bytes.color(at + 6)));
        break;
    case CreateBrushIndirect:
        createObject(brushObject(p(0), bytes.color(at + 2), p(3)));
        break;
    case CreateFontIndirect: {
        GraphicsObject font;
        font.kind = GraphicsObject::Kind::Font;
        font.fontHeight = qAbs(p(0));
        font.escapement = p(2);
        font.font.setWeight(p(4) >= 600 ? QFont::Bold : QFont::Normal);
        font.font.setItalic(bytes.has(at + 10, 1) && bytes.data[at + 10]);
        font.font.setUnderline(bytes.has(at + 11, 1) && bytes.data[at + 11]);
        font.font.setStrikeOut(bytes.has(at + 12, 1) && bytes.data[at + 12]);
        const int charset = bytes.has(at + 13, 1) ? uchar(bytes.data[at + 13]) : 0;
        const int page = rtf::codePageForCharset(charset);
        font.codePage = page ? page : 1252;
        if (length > 18) {
            QByteArrayView face = bytes.data.sliced(at + 18, qMin<qsizetype>(32, length - 18));
            if (const qsizetype end = face.indexOf('\0'); end >= 0)
                face = face.first(end);
            font.font.setFamily(QString::fromLatin1(face));
        }
        createObject(font);
        break;
    }
    case CreatePalette:
    case CreatePatternBrush:
    case DibCreatePatternBrush:
    case CreateRegion: {
        // Kept only so that the objects after it get the indices the file gives them.
        GraphicsObject other;
        other.kind = function == DibCreatePatternBrush || function == CreatePatternBrush ? GraphicsObject::Kind::Brush
                                                                                         : GraphicsObject::Kind::Other;
        other.brush = QBrush(Qt::lightGray);
        createObject(other);
        break;
    }
    case SelectObject:
        select(quint16(p(0)));
        break;
    case DeleteObject:
        if (const int index = quint16(p(0)); size_t(index) < objects.size())
            objects[size_t(index)] = GraphicsObject();
        break;
    case MoveTo:
        state.position = QPointF(p(1), p(0));
        break;
    case LineTo: {
        const QPointF to(p(1), p(0));
        painter.setPen(state.pen);
        painter.drawLine(state.position, to);
        state.position = to;
        budget.spend(2);
        break;
    }
    case Rectangle:
    case Ellipse:
    case RoundRect: {
        const int skip = function == RoundRect ? 2 : 0;
        const QRectF box = QRectF(QPointF(p(skip + 3), p(skip + 2)), QPointF(p(skip + 1), p(skip))).normalized();
        painter.setPen(state.pen);
        painter.setBrush(state.brush);
        if (function == Rectangle)
            painter.drawRect(box);
        else if (function == Ellipse)
            painter.drawEllipse(box);
        else
            painter.drawRoundedRect(box, p(1) / 2.0, p(0) / 2.0);
        budget.spend(4);
        break;
    }
    case Polygon:
    case Polyline: {
        const QPolygonF polygon = points(at + 2, p(0));
        if (polygon.isEmpty() || !budget.spend(polygon.size()))
            break;
        painter.setPen(state.pen);
        if (function == Polygon) {
            painter.setBrush(state.brush);
            painter.drawPolygon(polygon, state.fillRule);
        } else {
            painter.drawPolyline(polygon);
        }
        break;
    }
    case PolyPolygon: {
        const int count = p(0);
        if (count <= 0 || 2 + count * 2 > length)
            break;
        QPainterPath path;
        path.setFillRule(state.fillRule);
        qsizetype offset = at + 2 + count * 2;
        for (int i = 0; i < count; ++i) {
            const QPolygonF polygon = points(offset, p(1 + i));
            if (polygon.isEmpty() || !budget.spend(polygon.size()))
                return;
            path.addPolygon(polygon);
            path.closeSubpath();
            offset += polygon.size() * 4;
        }
        painter.setPen(state.pen);
        painter.setBrush(state.brush);
        painter.drawPath(path);
        break;
    }
    case TextOut: {
        const int count = qMax(0, int(p(0)));
        const qsizetype coordinates = 2 + ((count + 1) & ~1);
        if (coordinates + 4 <= length)
            drawText(QPointF(bytes.s16(at + coordinates + 2), bytes.s16(at + coordinates)), bytes.data.sliced(at + 2, count));
        break;
    }
    case ExtTextOut: {
        const int count = qMax(0, int(p(2)));
        const int options = quint16(p(3));
        qsizetype text = 8;
        if (options & 0x0006) {   // a clipping or opaque rectangle comes first
            if (options & 0x0002 && bytes.has(at + 8, 8)) {
                painter.fillRect(QRectF(QPointF(p(4), p(5)), QPointF(p(6), p(7))).normalized(), state.backColor);
            }
            text += 8;
        }
        if (text + count <= length)
            drawText(QPointF(p(1), p(0)), bytes.data.sliced(at + text, count));
        break;
    }
    case StretchDib:
        if (length > 22)
            drawBitmap(QRectF(p(10), p(9), p(8), p(7)), bytes.data.sliced(at + 22, length - 22));
        break;
    case DibStretchBlt:
        if (length > 20)
            drawBitmap(QRectF(p(9), p(8), p(7), p(6)), bytes.data.sliced(at + 20, length - 20));
        break;
    case DibBitBlt:
        if (length > 16)
            drawBitmap(QRectF(p(7), p(6), p(5), p(4)), bytes.data.sliced(at + 16, length - 16));
        break;
    default:
        break;   // clipping, palettes, arcs and the rest: passed over
    }
}

void WmfPlayer::drawText(QPointF at, QByteArrayView raw)
{
    const QString text = rtf::decodeCodePage(state.codePage, raw);
    if (text.isEmpty() || !budget.spend(text.size()))
        return;
    metafile::drawText(painter, {state.font, state.fontHeight, state.textColor, state.textAlign, state.escapement}, at, text);
}

void WmfPlayer::drawBitmap(QRectF target, QByteArrayView dib)
{
    const QImage image = decodeDib(dib);
    if (image.isNull() || !budget.spend(4))
        return;
    painter.drawImage(target.normalized(), image);
}

} // namespace

QImage decodeDib(QByteArrayView dib)
{
    const Bytes bytes{dib};
    const quint32 headerSize = bytes.u32(0);
    if ((headerSize != 12 && (headerSize < 40 || headerSize > 124)) || !bytes.has(0, headerSize))
        return {};
    const bool core = headerSize == 12;
    const qint64 width = core ? bytes.u16(4) : qint32(bytes.u32(4));
    const qint64 height = core ? bytes.u16(6) : qint32(bytes.u32(8));
    const int bits = bytes.u16(core ? 10 : 14);
    if (width <= 0 || height == 0 || width * qAbs(height) > MaxDibPixels || bits == 0 || bits > 32)
        return {};
    const quint32 compression = core ? 0 : bytes.u32(16);
    const quint32 used = core ? 0 : bytes.u32(32);
    const qint64 colours = used ? qMin<qint64>(used, 256) : bits <= 8 ? (1 << bits) : 0;
    const qint64 masks = headerSize == 40 && (compression == 3 || compression == 6) ? 12 : 0;
    const qint64 bitsOffset = 14 + headerSize + masks + colours * (core ? 3 : 4);
    // A BMP file is the same bitmap behind a file header that says where the pixels start.
    QByteArray file("BM");
    appendLong(file, quint32(14 + dib.size()));
    appendLong(file, 0);
    appendLong(file, quint32(bitsOffset));
    file.append(dib.data(), dib.size());
    return QImage::fromData(file, "BMP");
}

bool playWindowsMetafile(QByteArrayView bytes, QPainter& painter, QSize pixels)
{
    if (isEnhancedMetafile(bytes))
        return playEnhancedMetafile(bytes, painter, pixels);
    return WmfPlayer(bytes, pixels, painter).play();
}

QByteArray dibOfDeviceBitmap(QByteArrayView bits, int width, int height, int bitsPerPixel, int rowBytes)
{
    const bool known = bitsPerPixel == 1 || bitsPerPixel == 24 || bitsPerPixel == 32;
    const qint64 rowUsed = (qint64(width) * bitsPerPixel + 7) / 8;
    if (!known || width <= 0 || height <= 0 || qint64(width) * height > MaxDibPixels || rowBytes < rowUsed
        || qint64(rowBytes) * height > bits.size())
        return {};
    QByteArray dib;
    // A header for a top-down bitmap (negative height), uncompressed; black and white for one bit.
    for (const quint32 value : {40u, quint32(width), quint32(-height)})
        appendLong(dib, value);
    dib += QByteArray::fromHex("0100") + char(bitsPerPixel) + '\0';
    for (const quint32 value : {0u, 0u, 0u, 0u, bitsPerPixel == 1 ? 2u : 0u, 0u})
        appendLong(dib, value);
    if (bitsPerPixel == 1)
        dib += QByteArray::fromHex("00000000ffffff00");
    const qsizetype dibRow = qsizetype((rowUsed + 3) / 4 * 4);
    for (int row = 0; row < height; ++row) {
        QByteArray line = bits.sliced(qsizetype(row) * rowBytes, qsizetype(rowUsed)).toByteArray();
        line.resize(dibRow, '\0');   // DIB rows are padded to whole words
        dib += line;
    }
    return dib;
}

QImage renderWindowsMetafile(QByteArrayView bytes, QSize pixels)
{
    if (pixels.isEmpty())
        return {};
    QPainter painter;
    const QImage image = startCanvas(painter, pixels);
    const bool drew = playWindowsMetafile(bytes, painter, image.size());
    painter.end();
    return drew ? image : QImage();
}

namespace {

bool showDrawing(QTextDocument& document, const QTextImageFormat& format, const QImage& drawn)
{
    if (drawn.isNull())
        return false;
    document.addResource(QTextDocument::ImageResource, QUrl(format.name()), drawn);
    return true;
}

} // namespace

// Twice the shown size, so that the image stays sharp where it is printed.
QSize metafileDrawingPixels(const QTextImageFormat& format)
{
    return (QSizeF(format.width(), format.height()) * 2).toSize().boundedTo(QSize(MaxImageSide, MaxImageSide));
}

QUrl metafileResourceName(const QTextImageFormat& format) { return QUrl(format.name() + QStringLiteral("#metafile")); }

bool drawMetafileInto(QTextDocument& document, const QTextImageFormat& format, QByteArrayView metafile)
{
    if (!showDrawing(document, format, renderWindowsMetafile(metafile, metafileDrawingPixels(format))))
        return false;
    // Kept to be drawn again where the picture is printed, so that print and PDF have
    // lines and text, not pixels.
    document.addResource(MetafileDrawingResource, metafileResourceName(format), metafile.toByteArray());
    return true;
}

bool drawBitmapInto(QTextDocument& document, const QTextImageFormat& format, QByteArrayView dib)
{
    return showDrawing(document, format, decodeDib(dib));
}

} // namespace penmark::platform
