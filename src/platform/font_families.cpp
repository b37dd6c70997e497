#include "platform/font_families.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

namespace penmark::platform {

QStringList fontFamilies()
{
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList families;
    QSet<QString> seen;
    for (QString family : QFontDatabase::families()) {
        family.remove(foundryTag);
        if (!family.isEmpty() && !seen.contains(family)) {
            seen.insert(family);
            families.append(family);
        }
    }
    return families;
}

} // namespace penmark::platform
