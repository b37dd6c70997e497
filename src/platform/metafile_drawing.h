// What the WMF and EMF players share: bounded little-endian reads, the limits that keep
// a hostile metafile small and quick, the pens, brushes and fonts a metafile makes,
// and drawing its text and bitmaps.
#pragma once

#include <QBrush>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QtEndian>
#include <vector>

class QPainter;

namespace penmark::platform::metafile {

constexpr int MaxRecords = 1'000'000;
constexpr int MaxObjects = 4096;
constexpr int MaxSavedStates = 64;
constexpr int MaxImageSide = 2048;
constexpr qint64 MaxPointsDrawn = 2'000'000;

// What a player has drawn: a metafile stops once it has drawn MaxPointsDrawn points.
struct DrawingBudget {
    qint64 pointsDrawn = 0;
    bool drewSomething = false;

    // Counts the points about to be drawn; false when they are past the limit.
    bool spend(qint64 points)
    {
        pointsDrawn += points;
        drewSomething = true;
        return pointsDrawn <= MaxPointsDrawn;
    }
    bool exhausted() const { return pointsDrawn > MaxPointsDrawn; }
};

// Little-endian reads that give 0 past the end instead of reading beyond it.
struct Bytes {
    QByteArrayView data;
    bool has(qsizetype offset, qsizetype length) const { return offset >= 0 && length >= 0 && offset + length <= data.size(); }
    quint16 u16(qsizetype offset) const { return has(offset, 2) ? qFromLittleEndian<quint16>(data.data() + offset) : 0; }
    qint16 s16(qsizetype offset) const { return qint16(u16(offset)); }
    quint32 u32(qsizetype offset) const { return has(offset, 4) ? qFromLittleEndian<quint32>(data.data() + offset) : 0; }
    qint32 s32(qsizetype offset) const { return qint32(u32(offset)); }
    float f32(qsizetype offset) const { return has(offset, 4) ? qFromLittleEndian<float>(data.data() + offset) : 0.0f; }
    uchar byte(qsizetype offset) const { return has(offset, 1) ? uchar(data[offset]) : 0; }
    QColor color(qsizetype offset) const
    {
        return has(offset, 3) ? QColor(uchar(data[offset]), uchar(data[offset + 1]), uchar(data[offset + 2])) : QColor(Qt::black);
    }
    // The bytes [offset, offset + length), or nothing when they are not all there.
    QByteArrayView slice(qsizetype offset, qsizetype length) const
    {
        return has(offset, length) ? data.sliced(offset, length) : QByteArrayView();
    }
};

struct GraphicsObject {
    enum class Kind { Free, Pen, Brush, Font, Other } kind = Kind::Free;
    QPen pen;
    QBrush brush;
    QFont font;
    int fontHeight = 0;
    int codePage = 1252;
    int escapement = 0;
};

// What each player starts from: the metafile's bytes, the picture's size in pixels,
// the painter and where on it the picture goes, the objects made, what is drawn.
struct MetafilePlayerBase {
    MetafilePlayerBase(QByteArrayView data, QSize pixels, QPainter& painter)
        : bytes{data}, pixels(pixels), painter(painter), placement(painter.worldTransform())
    {
    }

    Bytes bytes;
    QSize pixels;
    QPainter& painter;
    QTransform placement;
    std::vector<GraphicsObject> objects;
    DrawingBudget budget;
};

GraphicsObject penObject(int style, int width, const QColor& color);
GraphicsObject brushObject(int style, const QColor& color, int hatch);

// A clear image of the wanted size (within the limit) with the painter begun on it.
QImage startCanvas(QPainter& painter, QSize wanted);

// How a metafile's text is set: the selected font, its height in logical units,
// colour, the TA_ alignment flags and the angle in tenths of a degree.
struct TextStyle {
    QFont font;
    int height = 12;
    QColor color = Qt::black;
    int align = 0;
    int escapement = 0;
};

// Draws text at a logical point, upright in device space at the size the painter's
// transform gives its height.
void drawText(QPainter& painter, const TextStyle& style, QPointF at, const QString& text);

} // namespace penmark::platform::metafile
