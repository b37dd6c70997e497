// Gridlines on screen for tables whose file draws no lines: without them the user
// cannot see where a cell ends. They are painted over the control only, never
// printed, exported or saved.
#pragma once

#include <QPointF>
#include <QRectF>

class QPainter;
class QTextDocument;

namespace penmark::platform {

// `offset` takes the layout's coordinates to the painter's; `exposed` is in the
// painter's coordinates.
void paintTableGridlines(QPainter& painter, const QTextDocument& document, QPointF offset, const QRectF& exposed);

} // namespace penmark::platform
