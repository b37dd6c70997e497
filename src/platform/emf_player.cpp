#include "platform/emf_player.h"

#include "platform/metafile_drawing.h"
#include "platform/metafile_renderer.h"
#include "platform/units.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace penmark::platform {

namespace {

using namespace metafile;

constexpr quint32 EmfSignature = 0x464D4520;   // " EMF"
constexpr quint32 StockObject = 0x80000000;

enum Record : quint32 {
    Header = 1, PolyBezier = 2, Polygon = 3, Polyline = 4, PolyBezierTo = 5, PolylineTo = 6, PolyPolyline = 7,
    PolyPolygon = 8, SetWindowExtEx = 9, SetWindowOrgEx = 10, SetViewportExtEx = 11, SetViewportOrgEx = 12,
    Eof = 14, SetMapMode = 17, SetBkMode = 18, SetPolyFillMode = 19, SetTextAlign = 22, SetTextColor = 24,
    SetBkColor = 25, MoveToEx = 27, SaveDc = 33, RestoreDc = 34, SetWorldTransform = 35,
    ModifyWorldTransform = 36, SelectObject = 37, CreatePen = 38, CreateBrushIndirect = 39, DeleteObject = 40,
    Ellipse = 42, Rectangle = 43, RoundRect = 44, LineTo = 54, BeginPath = 59, EndPath = 60, CloseFigure = 61,
    FillPath = 62, StrokeAndFillPath = 63, StrokePath = 64, BitBlt = 76, StretchBlt = 77, StretchDiBits = 81,
    ExtCreateFontIndirectW = 82, ExtTextOutA = 83, ExtTextOutW = 84, PolyBezier16 = 85, Polygon16 = 86,
    Polyline16 = 87, PolyBezierTo16 = 88, PolylineTo16 = 89, PolyPolyline16 = 90, PolyPolygon16 = 91,
    CreateMonoBrush = 93, CreateDibPatternBrushPt = 94, ExtCreatePen = 95, AlphaBlend = 114,
};

enum MapMode { MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5, MapTwips = 6,
               MapIsotropic = 7, MapAnisotropic = 8 };

struct EmfState {
    QPen pen = QPen(Qt::black, 0);
    QBrush brush = QBrush(Qt::white);
    TextStyle text;
    QColor backColor = Qt::white;
    bool opaqueBack = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
    int mapMode = MapText;
    QPointF windowOrigin, viewportOrigin;
    QSizeF windowExtent{1, 1}, viewportExtent{1, 1};
    QTransform world;
};

class EmfPlayer : MetafilePlayerBase {
public:
    using MetafilePlayerBase::MetafilePlayerBase;
    bool play();

private:
    bool readHeader();
    void record(quint32 type);
    void applyTransform();
    QTransform pageToDevice() const;
    void setObject(quint32 index, GraphicsObject object);
    void select(quint32 index);
    void selectStock(quint32 index);
    QRectF rect(qsizetype offset) const;
    QPolygonF points(qsizetype offset, quint32 count, bool small) const;
    void polyline(quint32 type, bool small);
    void polyPolyline(bool closed, bool small);
    void addBeziers(QPainterPath& to, const QPolygonF& controls);
    void shape(quint32 type);
    void text(bool wide);
    void bitmap(quint32 type);
    QPen visiblePen() const;
    void drawPath(const QPainterPath& shape, bool stroke, bool fill);

    EmfState state;
    std::vector<EmfState> saved;
    QRectF frameInDevice;
    double devicePerMillimetre = 1;
    qsizetype at = 0;        // the record being played
    qsizetype length = 0;    // its size in bytes
    QPainterPath path;       // the figure built between BeginPath and EndPath
    bool buildingPath = false;
};

bool EmfPlayer::readHeader()
{
    if (!isEnhancedMetafile(bytes.data))
        return false;
    const QRectF bounds(QPointF(bytes.s32(8), bytes.s32(12)), QPointF(bytes.s32(16), bytes.s32(20)));
    const QRectF frame(QPointF(bytes.s32(24), bytes.s32(28)), QPointF(bytes.s32(32), bytes.s32(36)));   // 0.01 mm
    const double deviceWidth = bytes.s32(72), millimetresWide = bytes.s32(80);
    devicePerMillimetre = deviceWidth > 0 && millimetresWide > 0 ? deviceWidth / millimetresWide : 96 / units::MillimetresPerInch;
    const QRectF frameDevice(frame.topLeft() * devicePerMillimetre / 100, frame.bottomRight() * devicePerMillimetre / 100);
    frameInDevice = frameDevice.width() > 0 && frameDevice.height() > 0 ? frameDevice : bounds.adjusted(0, 0, 1, 1);
    return frameInDevice.width() > 0 && frameInDevice.height() > 0;
}

bool EmfPlayer::play()
{
    if (pixels.isEmpty() || !readHeader())
        return false;
    applyTransform();
    qsizetype next = 0;
    for (int count = 0; count < MaxRecords && bytes.has(next, 8); ++count) {
        const quint32 type = bytes.u32(next);
        const quint32 size = bytes.u32(next + 4);
        // A record shorter than its own head, not in whole words, or past the file's end stops the drawing.
        if (size < 8 || size % 4 || !bytes.has(next, size) || type == Eof)
            break;
        at = next;
        length = size;
        record(type);
        if (budget.exhausted())
            break;
        next += size;
    }
    return budget.drewSomething;
}

// Logical units to the reference device's pixels, through the window and viewport.
QTransform EmfPlayer::pageToDevice() const
{
    QTransform page;
    page.translate(state.viewportOrigin.x(), state.viewportOrigin.y());
    double sx = 1, sy = 1;
    switch (state.mapMode) {
    case MapIsotropic:
    case MapAnisotropic:
        if (state.windowExtent.width() && state.windowExtent.height()) {
            sx = state.viewportExtent.width() / state.windowExtent.width();
            sy = state.viewportExtent.height() / state.windowExtent.height();
            if (state.mapMode == MapIsotropic)
                sy = std::copysign(qMin(qAbs(sx), qAbs(sy)), sy), sx = std::copysign(qAbs(sy), sx);
        }
        break;
    case MapLoMetric: sx = devicePerMillimetre / 10, sy = -sx; break;
    case MapHiMetric: sx = devicePerMillimetre / 100, sy = -sx; break;
    case MapLoEnglish: sx = devicePerMillimetre * units::MillimetresPerInch / 100, sy = -sx; break;
    case MapHiEnglish: sx = devicePerMillimetre * units::MillimetresPerInch / 1000, sy = -sx; break;
    case MapTwips: sx = devicePerMillimetre * units::MillimetresPerInch / units::TwipsPerInch, sy = -sx; break;
    default: break;
    }
    page.scale(sx, sy);
    page.translate(-state.windowOrigin.x(), -state.windowOrigin.y());
    return page;
}

void EmfPlayer::applyTransform()
{
    QTransform toImage;
    toImage.scale(pixels.width() / frameInDevice.width(), pixels.height() / frameInDevice.height());
    toImage.translate(-frameInDevice.left(), -frameInDevice.top());
    painter.setWorldTransform(state.world * pageToDevice() * toImage * placement);
}

void EmfPlayer::setObject(quint32 index, GraphicsObject object)
{
    if (index == 0 || index >= quint32(MaxObjects))
        return;   // 0 is the metafile itself
    if (objects.size() <= index)
        objects.resize(index + 1);
    objects[index] = std::move(object);
}

void EmfPlayer::select(quint32 index)
{
    if (index & StockObject)
        return selectStock(index & ~StockObject);
    if (index >= objects.size())
        return;
    const GraphicsObject& object = objects[index];
    if (object.kind == GraphicsObject::Kind::Pen)
        state.pen = object.pen;
    else if (object.kind == GraphicsObject::Kind::Brush)
        state.brush = object.brush;
    else if (object.kind == GraphicsObject::Kind::Font) {
        state.text.font = object.font;
        state.text.height = object.fontHeight;
        state.text.escapement = object.escapement;
    }
}

void EmfPlayer::selectStock(quint32 index)
{
    static const QColor brushes[] = {Qt::white, Qt::lightGray, Qt::gray, Qt::darkGray, Qt::black};
    if (index < 5)
        state.brush = QBrush(brushes[index]);
    else if (index == 5)
        state.brush = Qt::NoBrush;
    else if (index == 6 || index == 7)
        state.pen = QPen(index == 6 ? Qt::white : Qt::black, 0);
    else if (index == 8)
        state.pen = Qt::NoPen;
}

QRectF EmfPlayer::rect(qsizetype offset) const
{
    return QRectF(QPointF(bytes.s32(offset), bytes.s32(offset + 4)), QPointF(bytes.s32(offset + 8), bytes.s32(offset + 12)))
        .normalized();
}

QPolygonF EmfPlayer::points(qsizetype offset, quint32 count, bool small) const
{
    const qsizetype each = small ? 4 : 8;
    QPolygonF polygon;
    if (count == 0 || count > quint32(MaxPointsDrawn) || offset + qsizetype(count) * each > at + length)
        return polygon;
    polygon.reserve(count);
    for (qsizetype i = 0; i < qsizetype(count); ++i) {
        const qsizetype p = offset + i * each;
        polygon.append(small ? QPointF(bytes.s16(p), bytes.s16(p + 2)) : QPointF(bytes.s32(p), bytes.s32(p + 4)));
    }
    return polygon;
}

// A line never thinner than a pixel of the picture, as on the screen it was drawn for.
QPen EmfPlayer::visiblePen() const
{
    QPen pen = state.pen;
    const QTransform& world = painter.worldTransform();
    if (!pen.isCosmetic() && pen.widthF() * std::hypot(world.m11(), world.m12()) < 1)
        pen.setCosmetic(true), pen.setWidth(0);
    return pen;
}

void EmfPlayer::drawPath(const QPainterPath& shape, bool stroke, bool fill)
{
    painter.setPen(stroke ? visiblePen() : QPen(Qt::NoPen));
    painter.setBrush(fill ? state.brush : QBrush(Qt::NoBrush));
    painter.drawPath(shape);
}

void EmfPlayer::addBeziers(QPainterPath& to, const QPolygonF& controls)
{
    for (qsizetype i = 0; i + 2 < controls.size(); i += 3)
        to.cubicTo(controls[i], controls[i + 1], controls[i + 2]);
}

// The single-figure drawings: bounds, a count, then the points.
void EmfPlayer::polyline(quint32 type, bool small)
{
    const QPolygonF polygon = points(at + 28, bytes.u32(at + 24), small);
    if (polygon.isEmpty() || !budget.spend(polygon.size()))
        return;
    const bool continues = type == PolylineTo || type == PolyBezierTo || type == PolylineTo16 || type == PolyBezierTo16;
    const bool bezier = type == PolyBezier || type == PolyBezierTo || type == PolyBezier16 || type == PolyBezierTo16;
    const bool closed = type == Polygon || type == Polygon16;
    QPainterPath figure;
    QPolygonF rest = polygon;
    if (continues) {
        figure.moveTo(state.position);
    } else {
        figure.moveTo(polygon.first());
        rest.removeFirst();
    }
    if (bezier)
        addBeziers(figure, rest);
    else
        for (const QPointF& point : rest)
            figure.lineTo(point);
    if (closed)
        figure.closeSubpath();
    if (continues)
        state.position = figure.currentPosition();
    if (buildingPath) {
        path.addPath(figure);
        return;
    }
    figure.setFillRule(state.fillRule);
    drawPath(figure, true, closed);
}

// Several figures: bounds, the figures' count, all points' count, each figure's count, the points.
void EmfPlayer::polyPolyline(bool closed, bool small)
{
    const quint32 figures = bytes.u32(at + 24);
    if (figures == 0 || 32 + qsizetype(figures) * 4 > length)
        return;
    QPainterPath shape;
    shape.setFillRule(state.fillRule);
    qsizetype offset = at + 32 + qsizetype(figures) * 4;
    for (quint32 i = 0; i < figures; ++i) {
        const QPolygonF polygon = points(offset, bytes.u32(at + 32 + i * 4), small);
        if (polygon.isEmpty() || !budget.spend(polygon.size()))
            return;
        shape.addPolygon(polygon);
        if (closed)
            shape.closeSubpath();
        offset += polygon.size() * (small ? 4 : 8);
    }
    if (buildingPath)
        path.addPath(shape);
    else
        drawPath(shape, true, closed);
}

void EmfPlayer::shape(quint32 type)
{
    const QRectF box = rect(at + 8);
    QPainterPath figure;
    if (type == Rectangle)
        figure.addRect(box);
    else if (type == Ellipse)
        figure.addEllipse(box);
    else
        figure.addRoundedRect(box, bytes.s32(at + 24) / 2.0, bytes.s32(at + 28) / 2.0);
    budget.spend(4);
    if (buildingPath)
        path.addPath(figure);
    else
        drawPath(figure, true, true);
}

// An ExtTextOut: its reference point, then where in the record its characters are.
void EmfPlayer::text(bool wide)
{
    const QPointF reference(bytes.s32(at + 36), bytes.s32(at + 40));
    const quint32 count = bytes.u32(at + 44);
    const quint32 offset = bytes.u32(at + 48);
    const quint32 options = bytes.u32(at + 52);
    const QByteArrayView raw = bytes.slice(at + offset, qsizetype(count) * (wide ? 2 : 1));
    if (count == 0 || raw.isEmpty() || offset > quint32(length))
        return;
    QString words;
    if (wide) {
        words.resize(count);
        for (quint32 i = 0; i < count; ++i)
            words[i] = QChar(qFromLittleEndian<quint16>(raw.data() + i * 2));
    } else {
        words = QString::fromLatin1(raw);
    }
    if (!budget.spend(count))
        return;
    if (options & 0x0002)   // an opaque rectangle behind the text
        painter.fillRect(rect(at + 56), state.backColor);
    metafile::drawText(painter, state.text, reference, words);
}

// Bitmaps: the target, and where in the record the bitmap's header and its pixels are.
void EmfPlayer::bitmap(quint32 type)
{
    QRectF target;
    qsizetype header = 0;
    if (type == StretchDiBits) {
        target = QRectF(bytes.s32(at + 24), bytes.s32(at + 28), bytes.s32(at + 72), bytes.s32(at + 76));
        header = 48;
    } else {
        target = QRectF(bytes.s32(at + 24), bytes.s32(at + 28), bytes.s32(at + 32), bytes.s32(at + 36));
        header = 84;
    }
    // The raster operation says whether the source, the brush, or neither is painted.
    const int operation = int((bytes.u32(at + (type == StretchDiBits ? 68 : 40)) >> 16) & 0xFF);
    const bool usesSource = type == AlphaBlend || (((operation >> 2) ^ operation) & 0x33);
    const bool usesBrush = ((operation >> 4) ^ operation) & 0x0F;
    const QByteArrayView info = bytes.slice(at + bytes.u32(at + header), bytes.u32(at + header + 4));
    const QByteArrayView pixelsData = bytes.slice(at + bytes.u32(at + header + 8), bytes.u32(at + header + 12));
    if (!usesSource || info.isEmpty()) {
        const QBrush fill = operation == 0x00 ? QBrush(Qt::black) : operation == 0xFF ? QBrush(Qt::white) : state.brush;
        if ((usesBrush || operation == 0x00 || operation == 0xFF) && fill.style() != Qt::NoBrush && budget.spend(4))
            painter.fillRect(target.normalized(), fill);
        return;
    }
    const QImage image = decodeDib(QByteArray(info.data(), info.size()) + QByteArray(pixelsData.data(), pixelsData.size()));
    if (image.isNull() || !budget.spend(4))
        return;
    painter.drawImage(target.normalized(), image);
}

void EmfPlayer::record(quint32 type)
{
    const auto point = [this](qsizetype offset) { return QPointF(bytes.s32(at + offset), bytes.s32(at + offset + 4)); };
    const auto size = [this](qsizetype offset) { return QSizeF(bytes.s32(at + offset), bytes.s32(at + offset + 4)); };
    switch (type) {
    case SetWindowExtEx: state.windowExtent = size(8); applyTransform(); break;
    case SetWindowOrgEx: state.windowOrigin = point(8); applyTransform(); break;
    case SetViewportExtEx: state.viewportExtent = size(8); applyTransform(); break;
    case SetViewportOrgEx: state.viewportOrigin = point(8); applyTransform(); break;
    case SetMapMode: state.mapMode = bytes.s32(at + 8); applyTransform(); break;
    case SetBkMode: state.opaqueBack = bytes.u32(at + 8) == 2; break;
    case SetPolyFillMode: state.fillRule = bytes.u32(at + 8) == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
    case SetTextAlign: state.text.align = int(bytes.u32(at + 8)); break;
    case SetTextColor: state.text.color = bytes.color(at + 8); break;
    case SetBkColor: state.backColor = bytes.color(at + 8); break;
    case MoveToEx:
        state.position = point(8);
        if (buildingPath)
            path.moveTo(state.position);
        break;
    case LineTo: {
        const QPointF to = point(8);
        if (buildingPath) {
            path.lineTo(to);
        } else {
            painter.setPen(visiblePen());
            painter.drawLine(state.position, to);
            budget.spend(2);
        }
        state.position = to;
        break;
    }
    case SaveDc:
        if (saved.size() < size_t(MaxSavedStates))
            saved.push_back(state);
        break;
    case RestoreDc: {
        // A negative count goes back that many saves; anything else is taken as the last one.
        const qint32 back = bytes.s32(at + 8);
        const size_t drop = back < 0 ? size_t(qMin<qint64>(-qint64(back), qint64(saved.size()))) : saved.empty() ? 0 : 1;
        if (drop) {
            state = saved[saved.size() - drop];
            saved.resize(saved.size() - drop);
            applyTransform();
        }
        break;
    }
    case SetWorldTransform:
    case ModifyWorldTransform: {
        const QTransform given(bytes.f32(at + 8), bytes.f32(at + 12), bytes.f32(at + 16), bytes.f32(at + 20),
                               bytes.f32(at + 24), bytes.f32(at + 28));
        const quint32 mode = type == SetWorldTransform ? 4 : bytes.u32(at + 32);
        if (!given.isInvertible() && mode != 1)
            break;
        if (mode == 1)
            state.world = QTransform();
        else if (mode == 2)
            state.world = given * state.world;
        else if (mode == 3)
            state.world = state.world * given;
        else if (mode == 4)
            state.world = given;
        applyTransform();
        break;
    }
    case SelectObject: select(bytes.u32(at + 8)); break;
    case DeleteObject:
        if (const quint32 index = bytes.u32(at + 8); index < objects.size())
            objects[index] = GraphicsObject();
        break;
    case CreatePen:
        setObject(bytes.u32(at + 8), penObject(int(bytes.u32(at + 12)), bytes.s32(at + 16), bytes.color(at + 24)));
        break;
    case ExtCreatePen: {
        GraphicsObject pen = penObject(int(bytes.u32(at + 28)), int(bytes.u32(at + 32)), bytes.color(at + 40));
        if (bytes.u32(at + 36) == 1)   // a hollow brush draws no line
            pen.pen = Qt::NoPen;
        setObject(bytes.u32(at + 8), pen);
        break;
    }
    case CreateBrushIndirect:
        setObject(bytes.u32(at + 8), brushObject(int(bytes.u32(at + 12)), bytes.color(at + 16), int(bytes.u32(at + 20))));
        break;
    case CreateMonoBrush:
    case CreateDibPatternBrushPt:
        // Patterns are shown as a plain grey: the drawing keeps its shapes.
        setObject(bytes.u32(at + 8), brushObject(0, Qt::lightGray, 0));
        break;
    case ExtCreateFontIndirectW: {
        GraphicsObject font;
        font.kind = GraphicsObject::Kind::Font;
        font.fontHeight = qAbs(bytes.s32(at + 12));
        font.escapement = bytes.s32(at + 20);
        font.font.setWeight(bytes.s32(at + 28) >= 600 ? QFont::Bold : QFont::Normal);
        font.font.setItalic(bytes.byte(at + 32));
        font.font.setUnderline(bytes.byte(at + 33));
        font.font.setStrikeOut(bytes.byte(at + 34));
        QString face;
        for (qsizetype i = 0; i < 32; ++i) {
            const quint16 unit = bytes.u16(at + 40 + i * 2);
            if (unit == 0)
                break;
            face += QChar(unit);
        }
        font.font.setFamily(face);
        setObject(bytes.u32(at + 8), font);
        break;
    }
    case Rectangle:
    case Ellipse:
    case RoundRect: shape(type); break;
    case PolyBezier:
    case Polygon:
    case Polyline:
    case PolyBezierTo:
    case PolylineTo: polyline(type, false); break;
    case PolyBezier16:
    case Polygon16:
    case Polyline16:
    case PolyBezierTo16:
    case PolylineTo16: polyline(type, true); break;
    case PolyPolyline:
    case PolyPolygon: polyPolyline(type == PolyPolygon, false); break;
    case PolyPolyline16:
    case PolyPolygon16: polyPolyline(type == PolyPolygon16, true); break;
    case BeginPath:
        path = QPainterPath();
        buildingPath = true;
        break;
    case EndPath: buildingPath = false; break;
    case CloseFigure:
        if (buildingPath)
            path.closeSubpath();
        break;
    case FillPath:
    case StrokeAndFillPath:
    case StrokePath:
        path.setFillRule(state.fillRule);
        drawPath(path, type != FillPath, type != StrokePath);
        budget.spend(path.elementCount());
        path = QPainterPath();
        buildingPath = false;
        break;
    case ExtTextOutA:
    case ExtTextOutW: text(type == ExtTextOutW); break;
    case BitBlt:
    case StretchBlt:
    case StretchDiBits:
    case AlphaBlend: bitmap(type); break;
    default: break;   // clipping, palettes, comments (EMF+ and others) and the rest: passed over
    }
}

} // namespace

bool isEnhancedMetafile(QByteArrayView data)
{
    const Bytes bytes{data};
    return bytes.u32(0) == Header && bytes.u32(4) >= 88 && bytes.u32(40) == EmfSignature;
}

bool playEnhancedMetafile(QByteArrayView bytes, QPainter& painter, QSize pixels)
{
    return EmfPlayer(bytes, pixels, painter).play();
}

} // namespace penmark::platform
