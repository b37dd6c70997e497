// Wide tables on the page: see wide_tables.h.
#include "print/wide_tables.h"

#include "platform/units.h"
#include "print/page_geometry.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace penmark::print {

namespace {

double fixedWidth(const QTextTableFormat& format)
{
    double width = 0;
    for (const QTextLength& length : format.columnWidthConstraints()) {
        if (length.type() != QTextLength::FixedLength)
            return 0;   // a table with shares of the column fits by itself
        width += length.rawValue();
    }
    return width;
}

} // namespace

void fitWideTables(QTextDocument& laidOut, const PageGeometry& geometry)
{
    using platform::units::twipsToDoc;
    const double room = twipsToDoc(geometry.textWidth() + geometry.marginRight);
    for (QTextFrame* frame : laidOut.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        const double width = fixedWidth(format);
        const double indent = qMax(0.0, format.leftMargin());
        if (width <= 0 || indent + width <= room || room - indent <= 0)
            continue;
        const double share = (room - indent) / width;
        QList<QTextLength> narrower;
        for (const QTextLength& length : format.columnWidthConstraints())
            narrower.append(QTextLength(QTextLength::FixedLength, length.rawValue() * share));
        format.setColumnWidthConstraints(narrower);
        table->setFormat(format);
    }
}

} // namespace penmark::print
