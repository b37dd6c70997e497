// The font families installed on the screen, as the font lists show them.
#pragma once

#include <QStringList>

namespace penmark::platform {

// Each family once, in the font database's order. A family that several foundries
// supply is listed by the database once per foundry ("C059 [urw]", "C059 [UKWN]");
// here it is the one name a document uses ("C059").
QStringList fontFamilies();
// A family as the font database or a resolved font names it, without the foundry tag.
QString withoutFoundry(const QString& family);

} // namespace penmark::platform
