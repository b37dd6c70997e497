#include "platform/metafile_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace penmark::platform::metafile {

GraphicsObject penObject(int style, int width, const QColor& color)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    GraphicsObject object;
    object.kind = GraphicsObject::Kind::Pen;
    object.pen = QPen(color, qMax(0, width));
    object.pen.setStyle(styles[qBound(0, style & 0x0F, 6)]);
    object.pen.setCosmetic(width <= 1);
    return object;
}

GraphicsObject brushObject(int style, const QColor& color, int hatch)
{
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                             Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    GraphicsObject object;
    object.kind = GraphicsObject::Kind::Brush;
    if (style == 1)
        object.brush = QBrush(Qt::NoBrush);
    else if (style == 2)
        object.brush = QBrush(color, hatches[qBound(0, hatch, 5)]);
    else
        object.brush = QBrush(color);
    return object;
}

QImage startCanvas(QPainter& painter, QSize wanted)
{
    QImage image(wanted.boundedTo(QSize(MaxImageSide, MaxImageSide)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    return image;
}

void drawText(QPainter& painter, const TextStyle& style, QPointF at, const QString& text)
{
    const QTransform world = painter.worldTransform();
    const QPointF device = world.map(at);
    // The height's scale is the length of the transformed vertical unit, whatever the rotation.
    const double scale = std::hypot(world.m21(), world.m22()) > 0 ? std::hypot(world.m21(), world.m22()) : 1.0;
    QFont font = style.font;
    font.setPixelSize(qBound(1, int(std::lround(qMax(1, style.height) * scale)), 4 * MaxImageSide));
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.setPen(style.color);
    painter.translate(device);
    painter.rotate(-style.escapement / 10.0);
    const QFontMetricsF metrics(font, painter.device());
    const double width = metrics.horizontalAdvance(text);
    double x = 0;
    if ((style.align & 0x0006) == 0x0006)
        x = -width / 2;
    else if (style.align & 0x0002)
        x = -width;
    double y = metrics.ascent();   // top alignment: the point is the text's top
    if ((style.align & 0x0018) == 0x0018)
        y = 0;                     // baseline
    else if (style.align & 0x0008)
        y = -metrics.descent();    // bottom
    painter.drawText(QPointF(x, y), text);
    painter.restore();
}

} // namespace penmark::platform::metafile
