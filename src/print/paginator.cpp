#include "print/paginator.h"

#include "platform/document_clone.h"
#include "platform/paragraph_limit.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/units.h"
#include "platform/vector_pictures.h"
#include "platform/page_fit.h"
#include "platform/paragraph_borders.h"
#include "platform/paragraph_decorations.h"
#include "platform/document_parts.h"
#include "platform/document_tables.h"
#include "platform/layout_pause.h"
#include "print/asian_spacing.h"
#include "print/band_room.h"
#include "print/first_page_room.h"
#include "print/later_text.h"
#include "print/field_values.h"
#include "print/ligature_letters.h"
#include "print/line_heights.h"
#include "print/page_breaking.h"
#include "print/page_parts.h"
#include "print/paragraph_spacing.h"
#include "print/row_heights.h"
#include "print/table_spacing.h"
#include "print/wide_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace penmark::print {
namespace {

// The layout keeps positions in 1/64 of a unit, so a line pushed to the next page
// can start a hair above the page's edge as computed here.
constexpr double PageEdgeSlack = 0.5;

int pageAt(double y, double pageHeight)
{
    return int(std::floor((y + PageEdgeSlack) / pageHeight));
}


// Prepares the clone's paragraphs for the layout device, as word processors lay them out:
// - Qt scales tab stops, spacing, tables and pictures to the device itself, but takes a
//   paragraph's indents as the device's own dots;
// - the space after a paragraph and the space before the next add up, where Qt takes the
//   larger: the sum (less what contextual spacing takes out) goes before the lower one;
// - the document's first paragraph keeps its space before, which Qt drops;
// - lines are as tall as other programs make those of their fonts.
void prepareParagraphs(QTextDocument& document)
{
    constexpr double toTwips = platform::units::TwipsPerDocUnit;
    QTextCursor cursor(&document);
    std::optional<QTextBlockFormat> above;   // the block above in the same flow, as it was
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat original = block.blockFormat();
        QTextBlockFormat format = original;
        const QTextBlock next = block.next();
        const bool flowGoesOn = next.isValid() && platform::sameFlow(block, next);
        format.setLeftMargin(original.leftMargin() * toTwips);
        format.setRightMargin(original.rightMargin() * toTwips);
        format.setTextIndent(original.textIndent() * toTwips);
        format.setTopMargin(above ? spaceBetween(*above, original) : original.topMargin());
        if (flowGoesOn)
            format.setBottomMargin(0);
        above = flowGoesOn ? std::optional(original) : std::nullopt;
        if (format == original)
            continue;
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    matchFontLineHeights(document);
    if (const QTextBlock first = document.begin(); first.isValid() && first.blockFormat().topMargin() > 0) {
        QTextFrameFormat root = document.rootFrame()->frameFormat();
        root.setTopMargin(first.blockFormat().topMargin());
        document.rootFrame()->setFrameFormat(root);
    }
}

} // namespace

Paginator::Paginator(const QTextDocument& source, QObject* parent)
    : QObject(parent)
    , source(source)
{
    connect(&source, &QTextDocument::contentsChanged, this, [this] { dirty = true; });
    connect(&platform::DocumentParts::of(source), &platform::DocumentParts::changed, this, [this] { dirty = true; });
}

Paginator::~Paginator() = default;

void Paginator::setGeometry(const PageGeometry& geometry)
{
    if (geometry == pageGeometry)
        return;
    pageGeometry = textArea = firstPageArea = geometry;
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
        places.clear();
        return;
    }
    clone = platform::cloneDocument(source);
    stopIfCancelled();
    insertedBreaks.clear();
    // The clone is laid out once, when it is ready for the device.
    std::optional<platform::LayoutPause> preparing(std::in_place, *clone);
    // What the window would not edit whole is laid out in pieces here too: a
    // paragraph past Qt's limit would crash the layout, and a long one costs
    // memory in its length.
    platform::splitLongParagraphs(*clone);
    clone->setDocumentMargin(0);
    // Fitted while the formats still hold document units; prepareParagraphs then
    // turns the indents into twips.
    constexpr double toTwips = platform::units::TwipsPerDocUnit;
    const BandAreas areas = textAreasClearOfBands(pageGeometry, platform::DocumentParts::find(source),
                                                  [this](const QTextDocument& part) { return partHeight(*layOutBand(part)); });
    textArea = areas.laterPages;
    firstPageArea = areas.firstPage;
    platform::fitParagraphsToPage(*clone, QSizeF(textArea.textWidth() / toTwips, textArea.textHeight() / toTwips));
    fitWideTables(*clone, pageGeometry);
    platform::makeRoomForBorders(*clone);
    stopIfCancelled();
    prepareParagraphs(*clone);
    stopIfCancelled();
    keepSpaceAroundTables(*clone, layoutDevice);
    prepareScripts(*clone);
    dropBreakBeforeFirstParagraph(*clone);
    opensWithRoom = openWithRoom(*clone, firstPageRoom());
    if (opensWithRoom)
        insertedBreaks.insert(insertedBreaks.begin(), 0);
    stopIfCancelled();
    preparing.reset();
    clone->setUseDesignMetrics(true);
    clone->documentLayout()->setPaintDevice(&layoutDevice);
    platform::drawMetafilesAsVectors(*clone);
    // On this device the layout's unit is the twip; the formats' lengths it scales itself.
    clone->setPageSize(QSizeF(textArea.textWidth(), textArea.textHeight()));
    fitRowHeights(*clone);
    stopIfCancelled();
    // Each pass moves the paragraphs that must not part to their next page; a move
    // can part others further down, so a few passes may be needed.
    constexpr int MaxKeepingPasses = 4;
    for (int pass = 0; pass < MaxKeepingPasses && keepParagraphsTogether(); ++pass) {
    }
    startSectionsOnTheirSide();
    stopIfCancelled();
    placeNotes();
    stopIfCancelled();
    readPageStarts();
    const platform::DocumentParts* parts = platform::DocumentParts::find(source);
    // Page numbers in the text count by section too, headers or not.
    places = parts ? platform::pagePlaces(source, *parts, pageStarts) : QList<platform::PagePlace>();
    // The text's own page numbers, page counts and dates are known once its pages are.
    fillFieldValues(*clone, [this](int position) { return valuesOfPage(pageOfPosition(position) + 1); });
    dirty = false;
    ++layouts;
}

void Paginator::stopIfCancelled()
{
    if (cancelled && cancelled()) {
        dirty = true;
        throw LayoutCancelled{};
    }
}

// What the layout for paper does so that text in any script lies and reads back as word processors have it.
void Paginator::prepareScripts(QTextDocument& document)
{
    spaceAsianFromOtherLetters(document);
    keepLigatureLettersApart(document);
    missingGlyphs.boxIn(document);
}

int Paginator::pageOfLine(const QTextBlock& block, int line) const
{
    const double top = clone->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* lines = block.layout();
    const double y = lines->lineCount() > 0 ? lines->lineAt(std::clamp(line, 0, lines->lineCount() - 1)).y() : 0;
    // A line the layout pushed to the next page starts right at its top edge.
    return int(std::floor((top + y + 0.01) / clone->pageSize().height()));
}

bool Paginator::startsAPage(const QTextBlock& block) const
{
    const QTextBlock previous = block.previous();
    const bool onlyRoomAbove = opensWithRoom && previous == clone->begin();
    return !previous.isValid() || onlyRoomAbove || pageOfLine(previous, INT_MAX) < pageOfLine(block, 0);
}

// How much lower the first page's text stands than the later pages' column: the room
// that opens the column. A first page with more room than the others (a title page
// without their header) starts at its own top and ends as theirs do.
double Paginator::firstPageRoom() const
{
    return std::max(0.0, double(textArea.textHeight() - firstPageArea.textHeight()));
}

const PageGeometry& Paginator::textAreaOfPage(int page) const
{
    return page == 1 ? firstPageArea : textArea;
}

// A paragraph kept together that runs over a page's end, or one kept with the next
// that the page's end parts from it, starts on a new page with what it keeps: as
// word processors do, as long as that leaves the page it leaves not empty.
bool Paginator::keepParagraphsTogether()
{
    QList<QTextBlock> moves;
    QList<std::pair<QTextBlock, int>> widowBreaks;
    const PageOfLine pages = linePages();
    // The first pass lays the clone out block by block as it asks where they stand.
    constexpr int BlocksBetweenChecks = 64;
    int checked = 0;
    for (QTextBlock block = clone->begin(); block.isValid(); block = block.next()) {
        if (++checked % BlocksBetweenChecks == 0)
            stopIfCancelled();
        const QTextBlockFormat format = block.blockFormat();
        if (format.boolProperty(rtf::WidowControlProperty)) {
            const int line = widowOrOrphanBreak(block, pages);
            if (line > 0)
                widowBreaks.append({block, line});
            else if (line == 0 && !startsAPage(block))
                moves.append(block);
        }
        const QTextBlock next = block.next();
        const int lastPage = pageOfLine(block, INT_MAX);
        const bool split = format.boolProperty(rtf::KeepTogetherProperty) && pageOfLine(block, 0) < lastPage;
        const bool parted = format.boolProperty(rtf::KeepWithNextProperty) && next.isValid()
                            && pageOfLine(next, 0) > lastPage;
        if (!split && !parted)
            continue;
        QTextBlock first = block;
        while (first.previous().isValid() && first.previous().blockFormat().boolProperty(rtf::KeepWithNextProperty)
               && pageOfLine(first.previous(), INT_MAX) == pageOfLine(first, 0))
            first = first.previous();
        if (!startsAPage(first) && (moves.isEmpty() || moves.last() != first))
            moves.append(first);
    }
    QTextCursor cursor(clone.get());
    for (const QTextBlock& block : moves) {
        QTextBlockFormat format;
        format.setPageBreakPolicy(block.blockFormat().pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.setPosition(block.position());
        cursor.mergeBlockFormat(format);
    }
    for (const auto& [block, line] : widowBreaks)
        breakBeforeLine(block, line);
    return !moves.isEmpty() || !widowBreaks.isEmpty();
}

PageOfLine Paginator::linePages() const
{
    return [this](const QTextBlock& block, int line) { return pageOfLine(block, line); };
}

// A section that starts on an odd (or an even) page begins after a blank page when
// the page it would begin on is numbered the other way, as Word lays it out. The
// blank page ends the section before it, whose header and footer it shows.
void Paginator::startSectionsOnTheirSide()
{
    using platform::SectionStart;
    const platform::DocumentParts* parts = platform::DocumentParts::find(source);
    if (!parts || parts->sectionCount() < 2)
        return;
    int countedFromPage = 0, countedFrom = parts->section(0).firstPageNumber;   // where the numbers last began
    int current = 0;
    for (QTextBlock block = clone->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        const int index = format.intProperty(platform::SectionProperty);
        if (index == current || index <= 0 || index >= parts->sectionCount() || block.position() == 0)
            continue;
        current = index;
        const platform::Section& section = parts->section(index);
        int page = pageOfLine(block, 0);
        const int number = section.restartsNumbering ? section.firstPageNumber : countedFrom + page - countedFromPage;
        const bool wantsOdd = section.start == SectionStart::OddPage;
        QTextCursor endOfPrevious(clone.get());
        endOfPrevious.setPosition(block.position() - 1);
        if ((wantsOdd || section.start == SectionStart::EvenPage) && (number % 2 != 0) != wantsOdd
            && (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !endOfPrevious.currentTable()) {
            QTextBlockFormat blank;
            blank.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            endOfPrevious.insertBlock(blank, QTextCharFormat());
            insertedBreaks.insert(std::upper_bound(insertedBreaks.begin(), insertedBreaks.end(), endOfPrevious.position() - 1),
                                  endOfPrevious.position() - 1);
            ++page;
        }
        if (section.restartsNumbering) {
            countedFromPage = page;
            countedFrom = section.firstPageNumber;
        }
    }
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
            const int page = pageAt(top + line.y(), pageHeight);
            while (pageStarts.size() <= page)
                pageStarts.append(sourcePosition(block.position() + line.textStart()));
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
    const double columnTop = page == 1 ? firstPageArea.marginTop - firstPageRoom() : textArea.marginTop;
    painter.translate(textArea.marginLeft, columnTop);
    painter.translate(0, -area.top());
    // Tables may run into the margins (an indent left of the column, a table wider
    // than it): the paper's edges clip, not the text column's.
    const QRectF paper = area.adjusted(-pageGeometry.marginLeft, 0, pageGeometry.marginRight, 0);
    painter.setClipRect(paper, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    // The first line of the next page stands right on this page's bottom edge: a
    // clip that holds that edge would draw it here too.
    context.clip = paper.adjusted(0, 0, 0, -1);
    context.palette.setColor(QPalette::Text, Qt::black);
    clone->documentLayout()->draw(&painter, context);
    platform::paintParagraphDecorations(painter, *clone, area.top(), area.bottom(), Qt::black);
    painter.restore();
    paintFootnotes(painter, page);
    paintHeadersAndFooters(painter, page);
}


// Notes. Footnotes stand at the foot of the page that holds their mark: where
// they do not fit under the text, the text's last lines move to the next page.
// Endnotes follow the text at the end of the document.

namespace {

constexpr double NoteGap = 180;   // twips between the text and the notes, the rule in its middle
// A push inside a paragraph lays out the rest of that paragraph again: in paragraphs
// longer than pages (hostile files) this bounds the work; past it notes stand over text.
constexpr qint64 MaxRelaidInParagraphs = 200'000;

QString markText(QTextDocument& document, const platform::NoteMark& mark)
{
    QTextCursor cursor(&document);
    cursor.setPosition(mark.position);
    cursor.setPosition(mark.position + mark.length, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

void Paginator::placeNotes()
{
    footnotes.clear();
    relaidInParagraphs = 0;
    const platform::DocumentParts* parts = platform::DocumentParts::find(source);
    if (!parts || parts->notes().isEmpty())
        return;
    std::vector<Endnote> endnotes;
    const double width = clone->pageSize().width();
    for (const platform::NoteMark& mark : platform::noteMarks(*clone)) {
        const platform::Note* note = parts->findNote(mark.note);
        if (!note)
            continue;
        QTextCursor at(clone.get());
        at.setPosition(mark.position + 1);
        if (note->endnote) {
            endnotes.push_back({markText(*clone, mark), at.charFormat(), note->text});
            continue;
        }
        auto text = layOutNote(*note->text, markText(*clone, mark), width, layoutDevice);
        prepareParagraphs(*text);
        prepareScripts(*text);
        const double height = partHeight(*text);
        footnotes.push_back({mark.position, std::move(text), height, 0, mark.length, note});
    }
    if (!footnotes.empty())
        makeRoomPageByPage();
    if (parts->noteRestart[0] == platform::NoteRestart::EachPage)
        numberFootnotesByPage(*parts);
    appendEndnotes(endnotes);
}

// Footnotes that count from their first number on each page get their numbers
// once their pages are known: a mark of another width moves no line to another page.
void Paginator::numberFootnotesByPage(const platform::DocumentParts& parts)
{
    int page = -1, number = 0, shift = 0;
    for (PlacedNote& placed : footnotes) {
        placed.position += shift;
        if (!placed.note->numbered)
            continue;
        number = placed.page == page ? number + 1 : parts.firstNoteNumber[0];
        page = placed.page;
        const QString mark = platform::formatNumber(number, parts.footnoteStyle);
        QTextCursor cursor(clone.get());
        cursor.setPosition(placed.position + 1);
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(placed.position);
        cursor.setPosition(placed.position + placed.markLength, QTextCursor::KeepAnchor);
        if (cursor.selectedText() == mark)
            continue;
        cursor.insertText(mark, format);
        const int grown = int(mark.size()) - placed.markLength;
        for (int& at : insertedBreaks)
            if (at > placed.position)
                at += grown;
        shift += grown;
        placed.markLength = int(mark.size());
        placed.text = layOutNote(*placed.note->text, mark, clone->pageSize().width(), layoutDevice);
        prepareParagraphs(*placed.text);
    }
}

void Paginator::appendEndnotes(const std::vector<Endnote>& endnotes)
{
    QTextCursor end(clone.get());
    end.movePosition(QTextCursor::End);
    for (const Endnote& note : endnotes) {
        QTextCharFormat superscript = note.format;
        superscript.clearProperty(platform::NoteIndexProperty);
        QTextBlockFormat spacing;
        if (&note == &endnotes.front())
            spacing.setTopMargin(2 * NoteGap);
        end.insertBlock(spacing, QTextCharFormat());
        end.insertText(note.mark, superscript);
        QTextCursor noteText(const_cast<QTextDocument*>(note.text));
        noteText.select(QTextCursor::Document);
        end.insertFragment(noteText.selection());
    }
}

// Each line moved to the next page changes the clone, and the layout then lays out
// everything after it again: with a move or two on every page that grows with the
// square of the document's length. The text past the pages in hand stays hidden
// from the layout instead, and is shown a few pages at a time as the pages settle.
void Paginator::makeRoomPageByPage()
{
    LaterText later(*clone);
    NoteRoom room;
    while (!later.allShown()) {
        makeRoomForFootnotes(room, later.shownEnd(), false);
        later.showMore();
    }
    makeRoomForFootnotes(room, later.shownEnd(), true);
}

void Paginator::makeRoomForFootnotes(NoteRoom& room, int end, bool complete)
{
    const double pageHeight = clone->pageSize().height();
    if (!room.pageStart.isValid())
        room.pageStart = clone->begin();
    // Until the clone is shown whole (up to `end`), a page is settled only when text follows it.
    const int lastPage = complete ? INT_MAX : pageOfPosition(std::max(0, end)) - 1;
    // Pages are settled in order and only the notes up to the page in hand are looked
    // at, so that the layout is never asked beyond the next page. Every push moves a
    // line to a later page, so the pages run out; the guard is for safety.
    for (; room.first < footnotes.size() && room.page <= lastPage && room.guard < 4 * int(footnotes.size()) + 64;
         ++room.guard) {
        double height = 0;
        size_t next = room.first;
        for (; next < footnotes.size() && footnotes[next].position < end; ++next) {
            footnotes[next].page = pageOfPosition(footnotes[next].position);
            if (footnotes[next].page > room.page)
                break;
            height += footnotes[next].height;
        }
        if (height == 0) {
            if (next == footnotes.size() || footnotes[next].position >= end)
                return;   // the next note is not in the clone yet
            room.page = footnotes[room.first].page;
            continue;
        }
        // Notes taller than the page keep half of it for the text.
        height = std::min(height + NoteGap, pageHeight / 2);
        if (!pushLineOffPage(room.page, (room.page + 1) * pageHeight - height, room.pageStart)) {
            ++room.page;
            room.first = next;
        }
    }
}

bool Paginator::pushLineOffPage(int page, double limit, QTextBlock& pageStart)
{
    const double pageHeight = clone->pageSize().height();
    QAbstractTextDocumentLayout* layout = clone->documentLayout();
    // The text past the pages in hand may be hidden from the layout: nothing there is placed yet.
    for (QTextBlock block = pageStart; block.isValid() && block.isVisible(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        // Cells of a table stand side by side: only a block outside tables marks where pages begin.
        if (rect.bottom() <= page * pageHeight && block == pageStart && !QTextCursor(block).currentTable())
            pageStart = block.next();
        if (rect.bottom() <= limit + 0.01)
            continue;
        if (rect.top() >= (page + 1) * pageHeight)
            return false;
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = rect.top() + line.y();
            if (pageAt(top, pageHeight) != page || top + line.height() <= limit + 0.01)
                continue;
            // The first line of a page stays: moving it would only move the problem.
            if (top <= page * pageHeight + PageEdgeSlack || QTextCursor(block).currentTable())
                return false;
            if (i > 0) {
                relaidInParagraphs += block.length() - line.textStart();
                if (relaidInParagraphs > MaxRelaidInParagraphs)
                    return false;
            }
            breakBeforeLine(block, i);
            return true;
        }
    }
    return false;
}

void Paginator::breakBeforeLine(const QTextBlock& block, int line)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (line == 0) {
        cursor.setBlockFormat(format);
        return;
    }
    const int at = block.position() + block.layout()->lineAt(line).textStart();
    format.setTopMargin(0);
    format.setTextIndent(0);
    format.clearProperty(QTextFormat::ObjectIndex);   // the rest of a list item is no new item
    cursor.setPosition(at);
    cursor.insertBlock(format);
    insertedBreaks.insert(std::upper_bound(insertedBreaks.begin(), insertedBreaks.end(), at), at);
    for (PlacedNote& note : footnotes)
        if (note.position >= at)
            ++note.position;
}

int Paginator::pageOfPosition(int clonePosition) const
{
    const QTextBlock block = clone->findBlock(clonePosition);
    const QTextLine line = block.layout()->lineForTextPosition(clonePosition - block.position());
    const double top = clone->documentLayout()->blockBoundingRect(block).top() + (line.isValid() ? line.y() : 0);
    return pageAt(top, clone->pageSize().height());
}

int Paginator::sourcePosition(int clonePosition) const
{
    const auto before = std::lower_bound(insertedBreaks.begin(), insertedBreaks.end(), clonePosition);
    return std::min(clonePosition - int(before - insertedBreaks.begin()), std::max(0, source.characterCount() - 1));
}

void Paginator::paintFootnotes(QPainter& painter, int page)
{
    double height = 0;
    for (const PlacedNote& note : footnotes)
        if (note.page == page - 1)
            height += note.height;
    if (height == 0)
        return;
    const PageGeometry& pageArea = textAreaOfPage(page);
    double top = pageArea.marginTop + pageArea.textHeight() - height;
    painter.save();
    painter.setPen(QPen(Qt::black, 10));
    const double rule = top - NoteGap / 2;
    painter.drawLine(QPointF(pageGeometry.marginLeft, rule), QPointF(pageGeometry.marginLeft + pageGeometry.textWidth() / 3.0, rule));
    painter.restore();
    for (const PlacedNote& note : footnotes) {
        if (note.page != page - 1)
            continue;
        drawPart(painter, *note.text, QPointF(pageGeometry.marginLeft, top));
        top += note.height;
    }
}

// What the fields of a page show: its number as its section counts it, in its section's style.
PageValues Paginator::valuesOfPage(int page) const
{
    const platform::DocumentParts* parts = platform::DocumentParts::find(source);
    if (!parts || page < 1 || page > places.size())
        return {page, int(pageStarts.size()), int(pageStarts.size())};
    const platform::PagePlace& place = places.at(page - 1);
    return {place.number, int(pageStarts.size()), place.sectionPages, parts->section(place.section).pageNumberStyle};
}

// A header or footer laid out at the text width as the page prints it, with the
// page's values in its fields when a page is given.
std::unique_ptr<QTextDocument> Paginator::layOutBand(const QTextDocument& part, const platform::PagePlace* place)
{
    auto copy = layOutPart(part, pageGeometry.textWidth(), layoutDevice);
    prepareParagraphs(*copy);
    keepSpaceAroundTables(*copy, layoutDevice);
    // The copy is laid out as it changes, and Qt does not lay a table out again for
    // its cells' new padding: once more, whole.
    copy->markContentsDirty(0, copy->characterCount());
    if (place) {
        const platform::NumberStyle style = platform::DocumentParts::find(source)->section(place->section).pageNumberStyle;
        fillFields(*copy, place->number, int(pageStarts.size()), place->sectionPages, style);
    }
    prepareScripts(*copy);
    return copy;
}

void Paginator::paintHeadersAndFooters(QPainter& painter, int page)
{
    const platform::DocumentParts* parts = platform::DocumentParts::find(source);
    if (!parts || page < 1 || page > places.size())
        return;
    const platform::PagePlace& place = places.at(page - 1);
    const platform::Section& section = parts->section(place.section);
    const auto laidOut = [&](const QTextDocument& part) { return layOutBand(part, &place); };
    const PageGeometry& pageArea = textAreaOfPage(page);
    if (place.header) {
        auto copy = laidOut(*place.header);
        // The text stands clear of the header where every page's header is as tall; a
        // header taller than the room left rises so that it does not cover the text.
        const double height = partHeight(*copy);
        const double top = std::max(0.0, std::min<double>(section.headerFromTopTwips, pageArea.marginTop - height));
        drawPart(painter, *copy, QPointF(pageGeometry.marginLeft, top));
    }
    if (place.footer) {
        auto copy = laidOut(*place.footer);
        const double height = partHeight(*copy);
        const double textBottom = pageArea.marginTop + pageArea.textHeight();
        const double top = std::min(std::max(pageGeometry.paperHeight - section.footerFromBottomTwips - height, textBottom),
                                    pageGeometry.paperHeight - height);
        drawPart(painter, *copy, QPointF(pageGeometry.marginLeft, top));
    }
}

} // namespace penmark::print
