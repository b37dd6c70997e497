#include "platform/rtf/rtf_direction.h"

#include <QTextBlockFormat>

namespace penmark::rtf {
namespace {

// Left and right tabs change places between the file's view and Qt's in a right-to-left paragraph.
QList<QTextOption::Tab> turnedTabs(QList<QTextOption::Tab> tabs)
{
    for (QTextOption::Tab& tab : tabs) {
        if (tab.type == QTextOption::LeftTab)
            tab.type = QTextOption::RightTab;
        else if (tab.type == QTextOption::RightTab)
            tab.type = QTextOption::LeftTab;
    }
    return tabs;
}

} // namespace

void applyParagraphDirection(QTextBlockFormat& format, bool rightToLeft, const QString& text)
{
    // Left to right is every paragraph's default: it needs saying only where Qt would guess otherwise.
    if (!rightToLeft && !text.isRightToLeft())
        return;
    format.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (rightToLeft) {
        const double start = format.leftMargin();
        format.setLeftMargin(format.rightMargin());
        format.setRightMargin(start);
        if (!format.tabPositions().isEmpty())
            format.setTabPositions(turnedTabs(format.tabPositions()));
    }
    const Qt::Alignment align = format.alignment();
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        format.setAlignment(align | Qt::AlignAbsolute);
}

QList<QTextOption::Tab> logicalTabs(const QTextBlockFormat& format)
{
    return format.layoutDirection() == Qt::RightToLeft ? turnedTabs(format.tabPositions()) : format.tabPositions();
}

double startIndent(const QTextBlockFormat& format)
{
    return format.layoutDirection() == Qt::RightToLeft ? format.rightMargin() : format.leftMargin();
}

double endIndent(const QTextBlockFormat& format)
{
    return format.layoutDirection() == Qt::RightToLeft ? format.leftMargin() : format.rightMargin();
}

QByteArray paragraphDirectionRtf(const QTextBlockFormat& format)
{
    switch (format.layoutDirection()) {
    case Qt::RightToLeft: return QByteArrayLiteral("\\rtlpar");
    case Qt::LeftToRight: return QByteArrayLiteral("\\ltrpar");
    default: return {};
    }
}

} // namespace penmark::rtf
