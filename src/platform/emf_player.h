// Draws enhanced metafiles (EMF), the pictures Word keeps its drawings and pasted
// charts in. Bounded like the WMF player: every record is checked against its own
// size and the file's, counts and objects are limited, and unknown records are passed over.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace penmark::platform {

// Whether the bytes begin with an EMF header.
bool isEnhancedMetafile(QByteArrayView bytes);
// The EMF's frame drawn at the given size in pixels; a null image when nothing could be drawn.
QImage playEnhancedMetafile(QByteArrayView bytes, QSize pixels);

} // namespace penmark::platform
