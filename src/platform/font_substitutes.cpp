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
};

// The Liberation fonts keep the metrics of the Windows core fonts; "Cyr" names
// come from the years when Cyrillic lived in separate fonts.
constexpr Substitute Substitutes[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman Cyr", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Arial Cyr", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", "Liberation Mono"},
    {"Courier New Cyr", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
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

QString displayFamily(const QString& documentFamily)
{
    QFont font(documentFamily);
    return withoutFoundry(QFontInfo(font).family());
}

} // namespace penmark::platform
