#include "layout/ruler_strip.h"

#include "platform/units.h"

#include <QPainter>

namespace penmark::layout {

using namespace platform::units;

RulerStrip::RulerStrip(const QColor& background, QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

double RulerStrip::scaleWidthTwips() const
{
    return pixelsToTwips(width(), platform::units::logicalDpiX(this));
}

double RulerStrip::scaleHeightTwips() const
{
    return pixelsToTwips(height(), platform::units::logicalDpiY(this));
}

void RulerStrip::drawScale(int divisions)
{
    scale = rulerScale(divisions, scaleWidthTwips(), scaleHeightTwips());
    update();
}

void RulerStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(6.75);
    painter.setFont(font);
    const double dpiX = platform::units::logicalDpiX(this);
    const double dpiY = platform::units::logicalDpiY(this);
    const QFontMetricsF metrics(font, this);
    for (const RulerMark& mark : scale) {
        const double x = twipsToPixels(mark.x, dpiX);
        painter.drawLine(QPointF(x, twipsToPixels(mark.yTop, dpiY)), QPointF(x, twipsToPixels(mark.yBottom, dpiY)));
        if (mark.hasLabel)
            painter.drawText(QPointF(twipsToPixels(mark.labelX, dpiX), metrics.ascent()), mark.label);
    }
}

} // namespace penmark::layout
