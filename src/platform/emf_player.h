// Draws enhanced metafiles (EMF), the pictures Word keeps its drawings and pasted
// charts in. Bounded like the WMF player: every record is checked against its own
// size and the file's, counts and objects are limited, and unknown records are passed over.
#pragma once

#include <QByteArrayView>
#include <QSize>

class QPainter;

namespace penmark::platform {

// Whether the bytes begin with an EMF header.
bool isEnhancedMetafile(QByteArrayView bytes);
// Draws the EMF's frame onto a begun painter, as an area of the given size in pixels
// from the painter's origin; false when nothing could be drawn.
bool playEnhancedMetafile(QByteArrayView bytes, QPainter& painter, QSize pixels);

} // namespace penmark::platform
