#include "platform/font_substitutes.h"

#include "platform/font_families.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace penmark::platform {
namespace {

struct Substitute {
    const char* windowsName;
    const char* linuxName;
    // The family fontconfig, and so other programs on the system, shows the name in
    // when it is installed; nullptr when that is the Liberation one too.
    const char* elsewhereName = nullptr;
};

// The Liberation fonts keep the metrics of the Windows core fonts; "Cyr" names
// come from the years when Cyrillic lived in separate fonts. Helvetica, Times and
// Courier have their own URW twins, whose widths Liberation shares but not their
// taller lines.
constexpr Substitute Substitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman Cyr", "Liberation Serif"},
    {"Times", "Liberation Serif", "Nimbus Roman"},
    {"Arial", "Liberation Sans"},
    {"Arial Cyr", "Liberation Sans"},
    {"Helvetica", "Liberation Sans", "Nimbus Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},
    {"Courier New Cyr", "Liberation Mono"},
    {"Courier", "Liberation Mono", "Nimbus Mono PS"},
};

} // namespace

void installWindowsFontSubstitutes()
{
    const QStringList installed = fontFamilies();
    for (const Substitute& s : Substitutes) {
        const QString windowsName = QString::fromLatin1(s.windowsName);
        const QString linuxName = QString::fromLatin1(s.linuxName);
        if (!installed.contains(windowsName, Qt::CaseInsensitive) && installed.contains(linuxName))
            QFont::insertSubstitution(windowsName, linuxName);
    }
}

QString familyShownElsewhere(const QString& documentFamily)
{
    static const QStringList installed = fontFamilies();
    if (installed.contains(documentFamily, Qt::CaseInsensitive))
        return {};
    for (const Substitute& s : Substitutes) {
        if (!s.elsewhereName || documentFamily.compare(QLatin1String(s.windowsName), Qt::CaseInsensitive) != 0)
            continue;
        const QString elsewhere = QString::fromLatin1(s.elsewhereName);
        return installed.contains(elsewhere) ? elsewhere : QString();
    }
    return {};
}

QString displayFamily(const QString& documentFamily)
{
    QFont font(documentFamily);
    return withoutFoundry(QFontInfo(font).family());
}

} // namespace penmark::platform
