#include "platform/font_families.h"

#include "platform/box_font.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

namespace penmark::platform {

QString withoutFoundry(const QString& family)
{
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    return QString(family).remove(foundryTag);
}

QStringList fontFamilies()
{
    QStringList families;
    QSet<QString> seen;
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = withoutFoundry(listed);
        // The boxes that stand in for missing glyphs on paper are no font to choose.
        if (!family.isEmpty() && !seen.contains(family) && !isBoxFontFamily(family)) {
            seen.insert(family);
            families.append(family);
        }
    }
    return families;
}

} // namespace penmark::platform
