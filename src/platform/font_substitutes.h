// Windows documents name fonts that Linux does not have under those names;
// each is shown in its metric-compatible twin so that lines break where they break
// on the machine that wrote the document.
#pragma once

#include <QString>

namespace penmark::platform {

void installWindowsFontSubstitutes();
// The installed family a document's font name is shown in ("Times New Roman" -> "Liberation Serif"),
// as the font lists name it.
QString displayFamily(const QString& documentFamily);
// The family other programs on the system show a document's font name in where that is
// not the one Penmark shows it in ("Helvetica" -> "Nimbus Sans"); empty when they agree.
// The widths agree, the heights of the lines need not.
QString familyShownElsewhere(const QString& documentFamily);

} // namespace penmark::platform
