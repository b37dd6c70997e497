#include "platform/tab_leaders.h"

#include "platform/paragraph_decorations.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace penmark::platform {

namespace {

// Qt scales a format's tab stops to the layout's device by its resolution over the screen's.
qreal tabScale(const QPaintDevice* device)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return device && screen ? device->logicalDpiY() / screen->logicalDotsPerInchY() : 1.0;
}

// The stop a tab at x goes to: as Qt lays it out, the first beyond x, counted
// from the line's own start; none past the last, where the default stops take over.
int stopIndexAfter(const QList<QTextOption::Tab>& stops, qreal scale, qreal lineStart, qreal x)
{
    constexpr qreal Slack = 0.01;
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (lineStart + stops[i].position * scale > x + Slack)
            return int(i);
    return -1;
}

QTextCharFormat charFormatAt(const QTextBlock& block, int position)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (position >= fragment.position() - block.position()
            && position < fragment.position() - block.position() + fragment.length())
            return fragment.charFormat();
    }
    return block.charFormat();
}

QColor inkOf(const QTextCharFormat& format, const QColor& ink)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush
               ? format.foreground().color()
               : ink;
}

// Characters filling the tab's space from end to end, spread evenly, so that the
// leader runs on from the text before it to the text after, as LibreOffice draws it.
void paintRepeated(QPainter& painter, QChar glyph, const TabLeader& leader, const QFont& font,
                   const QPaintDevice* device, QPointF origin)
{
    // The glyph as Qt lays it out against the document's own device, beside the text.
    QTextLayout one(QString(glyph), font, const_cast<QPaintDevice*>(device));
    one.beginLayout();
    const QTextLine line = one.createLine();
    one.endLayout();
    const QList<QGlyphRun> runs = one.glyphRuns();
    if (!line.isValid() || runs.isEmpty() || runs.first().glyphIndexes().isEmpty())
        return;
    const qreal pitch = line.naturalTextWidth();
    const qreal width = leader.to - leader.from;
    // A tiny font's dots would run to millions on a line: past this many they stand further apart.
    constexpr int MaxGlyphs = 1000;
    const int count = pitch > 0 ? int(std::min<qreal>(std::floor(width / pitch), MaxGlyphs)) : 0;
    if (count <= 0)
        return;
    const qreal step = width / count;
    QGlyphRun run = runs.first();
    const quint32 index = run.glyphIndexes().first();
    QList<quint32> indexes(count, index);
    QList<QPointF> positions;
    positions.reserve(count);
    for (int i = 0; i < count; ++i)
        positions.append(QPointF(i * step, 0));
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(origin.x() + leader.from, origin.y() + leader.baseline), run);
}

void paintRuled(QPainter& painter, const TabLeader& leader, const QFont& font, const QPaintDevice* device,
                QPointF origin)
{
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const qreal width = qMax<qreal>(metrics.lineWidth(), 0.5);
    const qreal y = origin.y() + leader.baseline + metrics.underlinePos();
    const qreal x1 = origin.x() + leader.from, x2 = origin.x() + leader.to;
    QPen pen = painter.pen();
    pen.setCapStyle(Qt::FlatCap);
    pen.setWidthF(leader.kind == 'T' ? width * 2.5 : width);
    painter.setPen(pen);
    if (leader.kind == '=') {
        painter.drawLine(QPointF(x1, y - width), QPointF(x2, y - width));
        painter.drawLine(QPointF(x1, y + width), QPointF(x2, y + width));
    } else {
        painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    }
}

void paintLeaders(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink)
{
    const QPaintDevice* device = layoutDevice(block);
    for (const TabLeader& leader : tabLeaders(block)) {
        const QTextCharFormat format = charFormatAt(block, leader.position);
        painter.setPen(inkOf(format, ink));
        if (leader.kind == '.' || leader.kind == '-')
            paintRepeated(painter, QLatin1Char(leader.kind), leader, format.font(), device, origin);
        else
            paintRuled(painter, leader, format.font(), device, origin);
    }
}

// A bar tab is a rule from the top of the paragraph's first line to the bottom of
// its last, at its place from the text's left edge.
void paintBars(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink)
{
    const QList<QVariant> bars = block.blockFormat().property(rtf::BarTabsProperty).toList();
    const QTextLayout* layout = block.layout();
    if (bars.isEmpty() || layout->lineCount() == 0)
        return;
    const QTextLine first = layout->lineAt(0), last = layout->lineAt(layout->lineCount() - 1);
    const qreal scale = layoutScale(block);
    QPen pen(ink, units::twipsToDoc(units::TwipsPerPoint * 0.75) * scale);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const QVariant& bar : bars) {
        const qreal x = origin.x() + units::twipsToDoc(bar.toInt()) * scale;
        painter.drawLine(QPointF(x, origin.y() + first.y()), QPointF(x, origin.y() + last.y() + last.height()));
    }
}

} // namespace

QList<TabLeader> tabLeaders(const QTextBlock& block)
{
    QList<TabLeader> leaders;
    const QTextBlockFormat format = block.blockFormat();
    const QString kinds = format.stringProperty(rtf::TabLeadersProperty);
    const QTextLayout* layout = block.layout();
    if (kinds.trimmed().isEmpty() || !layout)
        return leaders;
    const QList<QTextOption::Tab> stops = format.tabPositions();
    const qreal scale = tabScale(layoutDevice(block));
    const QString text = block.text();
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        const int end = line.textStart() + line.textLength();
        for (int position = line.textStart(); position < end; ++position) {
            if (text.at(position) != QLatin1Char('\t'))
                continue;
            const qreal from = line.cursorToX(position), to = line.cursorToX(position + 1);
            const int stop = stopIndexAfter(stops, scale, line.x(), from);
            if (stop < 0 || stop >= kinds.size() || kinds.at(stop) == QLatin1Char(' ') || to <= from)
                continue;
            leaders.append({from, to, line.y() + line.ascent(), kinds.at(stop).toLatin1(), position});
        }
    }
    return leaders;
}

void paintTabMarks(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink)
{
    const QTextBlockFormat format = block.blockFormat();
    if (format.hasProperty(rtf::TabLeadersProperty))
        paintLeaders(painter, block, origin, ink);
    if (format.hasProperty(rtf::BarTabsProperty))
        paintBars(painter, block, origin, ink);
}

} // namespace penmark::platform
