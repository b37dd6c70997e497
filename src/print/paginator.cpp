#include "print/paginator.h"

#include "platform/paragraph_limit.h"
#include "platform/units.h"
#include "platform/page_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace penmark::print {
namespace {

using platform::units::TwipsPerDocUnit;

// The layout's measuring device: 96 dots per inch whatever the screen, so that one
// document unit is exactly 15 twips and the breaks do not depend on the display.
class LayoutDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 10000;
        }
    }
};

LayoutDevice& layoutDevice()
{
    static LayoutDevice device;
    return device;
}

} // namespace

Paginator& Paginator::of(const QTextDocument& document)
{
    if (auto* existing = document.findChild<Paginator*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new Paginator(document, const_cast<QTextDocument*>(&document));
}

Paginator::Paginator(const QTextDocument& source, QObject* parent)
    : QObject(parent)
    , source(source)
{
    connect(&source, &QTextDocument::contentsChanged, this, [this] { dirty = true; });
}

Paginator::~Paginator() = default;

void Paginator::setGeometry(const PageGeometry& geometry)
{
    if (geometry == pageGeometry)
        return;
    pageGeometry = geometry;
    dirty = true;
}

bool Paginator::documentIsEmpty() const
{
    return source.isEmpty();
}

int Paginator::pageCount()
{
    ensureLaidOut();
    return int(pageStarts.size());
}

int Paginator::firstCharacterOfPage(int page)
{
    ensureLaidOut();
    return page >= 1 && page <= pageStarts.size() ? pageStarts.at(page - 1) : -1;
}

void Paginator::ensureLaidOut()
{
    if (!dirty && sourceRevision == source.revision())
        return;
    sourceRevision = source.revision();
    dirty = false;
    if (!pageGeometry.hasTextArea()) {
        // Without room for text there is one page, drawn empty; the engine refuses to print it.
        clone.reset();
        pageStarts = {0};
        return;
    }
    clone.reset(source.clone());
    // What the window would not edit whole is laid out in pieces here too: a
    // paragraph past Qt's limit would crash the layout, and a long one costs
    // memory in its length.
    platform::splitLongParagraphs(*clone);
    clone->setUseDesignMetrics(true);
    clone->setDocumentMargin(0);
    clone->documentLayout()->setPaintDevice(&layoutDevice());
    const QSizeF textArea(pageGeometry.textWidth() / TwipsPerDocUnit, pageGeometry.textHeight() / TwipsPerDocUnit);
    platform::fitParagraphsToPage(*clone, textArea);
    clone->setPageSize(textArea);
    readPageStarts();
    dirty = false;
    ++layouts;
}

void Paginator::readPageStarts()
{
    pageStarts = {0};
    const double pageHeight = clone->pageSize().height();
    QAbstractTextDocumentLayout* layout = clone->documentLayout();
    for (QTextBlock block = clone->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        const double top = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // A line the layout pushed to the next page starts right at its top edge.
            const int page = int(std::floor((top + line.y() + 0.01) / pageHeight));
            while (pageStarts.size() <= page)
                pageStarts.append(block.position() + line.textStart());
        }
    }
    while (pageStarts.size() < clone->pageCount())
        pageStarts.append(pageStarts.last());
}

void Paginator::paintPage(QPainter& painter, int page)
{
    ensureLaidOut();
    page = std::clamp(page, 1, int(pageStarts.size()));
    if (!clone)
        return;
    const QSizeF size = clone->pageSize();
    const QRectF area(0, (page - 1) * size.height(), size.width(), size.height());
    painter.save();
    painter.translate(pageGeometry.marginLeft, pageGeometry.marginTop);
    painter.scale(TwipsPerDocUnit, TwipsPerDocUnit);
    painter.translate(0, -area.top());
    painter.setClipRect(area, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    clone->documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace penmark::print
