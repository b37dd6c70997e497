// Writes RTF from a QTextDocument. Every text run is its own group carrying all
// of its character formats, so a reader needs no state between runs.
#include "platform/rtf/rtf_writer.h"

#include "platform/document_parts.h"
#include "platform/fields.h"
#include "platform/picture_store.h"
#include "platform/rtf/rtf_character_format.h"
#include "platform/rtf/rtf_direction.h"
#include "platform/rtf/rtf_field_groups.h"
#include "platform/rtf/rtf_font_size.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/rtf/rtf_lists.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/rtf/rtf_stated_defaults.h"
#include "platform/rtf/rtf_style_sheet.h"
#include "platform/rtf/rtf_parts.h"
#include "platform/rtf/rtf_sections.h"
#include "platform/rtf/rtf_table_writer.h"
#include "platform/units.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

namespace penmark::rtf {

namespace {

// How deep in tables a paragraph stands: \\intbl in a cell, \\itapN in a table inside cells.
QByteArray tableDepthWords(int depth)
{
    QByteArray words = depth > 0 ? "\\intbl" : "";
    if (depth > 1)
        words += "\\itap" + QByteArray::number(depth);
    return words;
}

using platform::units::docToTwips;

// Windows-1251 byte for each character it holds (0 for none).
const QHash<char16_t, uchar>& cp1251Bytes()
{
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> map;
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes.append(char(b));
        QStringDecoder decoder("windows-1251");
        const QString decoded = decoder.decode(bytes);
        for (int i = 0; i < decoded.size() && i < 128; ++i)
            if (decoded[i] != QChar::ReplacementCharacter)
                map.insert(decoded[i].unicode(), uchar(0x80 + i));
        return map;
    }();
    return table;
}

void appendEscaped(QByteArray& body, QStringView text);

int twips(double doc)
{
    const double value = std::round(docToTwips(doc));
    if (!(value > std::numeric_limits<int>::min()))   // also NaN
        return std::numeric_limits<int>::min() + 1;
    return value < std::numeric_limits<int>::max() ? int(value) : std::numeric_limits<int>::max();
}

QString familyOf(const QTextCharFormat& format, const QString& fallback)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() || families.first().isEmpty() ? fallback : families.first();
}

class Writer {
public:
    Writer(const QTextDocument& document, int start, int end, const std::optional<PageSetup>& page = std::nullopt)
        : document(document), start(start), end(end), page(page)
    {
        defaultFamily = document.defaultFont().family();
        fonts.append(defaultFamily);
    }
    // A header, footer or note: written into its own body with the style sheet, font and colour tables of the writer of the body.
    Writer(const QTextDocument& part, Writer& parent)
        : document(part), start(0), end(qMax(0, part.characterCount() - 1)), styles(parent.styles),
          defaultFamily(parent.defaultFamily), fonts(parent.fonts), colors(parent.colors), parts(parent.parts)
    {
    }

    QByteArray write(bool closingParagraph);

private:
    void collectTables();
    void writeFrame(QTextFrame* frame);
    void writeItems(QTextFrame::iterator it);
    void writeTable(QTextTable* table);
    void writeRow(QTextTable* table, int row, int depth = 1);
    void writeCell(const QTextTableCell& cell, int depth);
    void writeBlock(const QTextBlock& block, int tableDepth);
    void writeParagraphFormat(const QTextBlockFormat& format, int tableDepth);
    void writeFragment(const QTextFragment& fragment, int from, int to);
    void writeCharFormat(const QTextCharFormat& format);
    void writeFontSize(double points);
    void writePicture(const QTextImageFormat& format);
    void writeText(QStringView text);
    void paragraphMark();
    void paragraphMarkBefore(const QTextBlock& next);
    void closeFields() { body += fieldGroups.closeAll(paragraphWords); }
    QByteArray styleWords(const QString& name, bool character);
    QByteArray partsPrelude();
    QByteArray sectionRtf(int section, bool startsPage);
    int sectionStartedBy(const QTextBlockFormat& format) const;
    void endParagraphBefore(const QTextBlock& block);
    void openOrCloseTextBox(const QByteArray& box);
    QByteArray partBody(const QTextDocument& part, bool closingParagraph, const QByteArray& leadingMark = {});
    bool writeNote(const QTextCharFormat& format, const QString& text);
    void writeInfo(QByteArray& out);
    int fontIndex(const QTextCharFormat& format);
    int colorIndex(const QColor& color);
    void separate();
    bool inRange(int position) const { return position < end && position >= start; }

    const QTextDocument& document;
    int start, end;
    std::optional<PageSetup> page;
    QTextCharFormat markFormat;   // the last written paragraph's end
    QByteArray markKept;          // what the file had at that end, before the mark
    int markDefaults = 0;         // the words the file stated at their defaults on that end
    StyleSheetWriter ownStyles;
    StyleSheetWriter& styles = ownStyles;   // a part's styles are the body's: one style sheet numbers them
    ListTableWriter lists;
    QString defaultFamily;
    QStringList ownFonts;
    QList<QColor> ownColors;
    QStringList& fonts = ownFonts;
    QList<QColor>& colors = ownColors;
    const platform::DocumentParts* parts = platform::DocumentParts::find(document);
    QSet<int> writtenNotes;
    QByteArray lastKept;
    QByteArray openBox;   // the text box whose paragraphs are being written
    QByteArray leadingMark;   // written at the start of the first paragraph: a note's own number
    QByteArray body;
    bool firstParagraph = true;
    bool writesSections = false;   // the whole document: its section breaks are \sect, not page breaks
    int writtenSection = 0;        // the section whose blocks are being written
    const platform::Section* startingSection = nullptr;   // set for the first block of a section
    FieldGroups fieldGroups;
    QByteArray paragraphWords;   // the paragraph's own words, written again when a field group ends inside it
};

// The chain of fields a paragraph starts in; an empty one has only its mark to say.
platform::FieldChain fieldsAtStart(const QTextBlock& block)
{
    return platform::fieldsOf(block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat());
}

QByteArray Writer::write(bool closingParagraph)
{
    // The whole document defines every style it was read with; a piece only those it uses.
    if (closingParagraph)
        for (const StyleDefinition& style : styleDefinitions(document))
            styles.define(style.name, style.character);
    // Only the whole document carries its headers and sections; a selection is its text alone.
    writesSections = closingParagraph && parts;
    const QByteArray prelude = closingParagraph ? partsPrelude() : QByteArray();
    writeFrame(document.rootFrame());
    closeFields();
    openOrCloseTextBox({});
    if (closingParagraph && !firstParagraph)
        paragraphMark();
    // Before the font and colour tables: the styles' formats add to them.
    const QByteArray styleTable =
        styles.table([this](const QString& name, bool character) { return styleWords(name, character); });

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ";
        appendEscaped(out, fonts[i]);
        out += ";}";
    }
    out += "}{\\colortbl;";
    for (const QColor& color : colors)
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue"
               + QByteArray::number(color.blue()) + ';';
    out += '}';
    out += styleTable;
    out += lists.tables(appendEscaped);
    out += "\\deftab" + QByteArray::number(defaultTabTwips(document));
    if (page)
        out += pageSetupRtf(*page);
    out += '\n';
    writeInfo(out);
    out += prelude;
    out += body;
    out += "}\n";
    return out;
}

void Writer::writeFrame(QTextFrame* frame) { writeItems(frame->begin()); }

void Writer::writeItems(QTextFrame::iterator it)
{
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (child->lastPosition() < start || child->firstPosition() >= end)
                continue;
            if (auto* table = qobject_cast<QTextTable*>(child))
                writeTable(table);
            else
                writeFrame(child);
        } else {
            const QTextBlock block = it.currentBlock();
            if (isTableLead(it))
                continue;
            // A block that starts right at the end still gets the paragraph mark before it.
            const bool breakSelected = block.position() > start && block.position() <= end;
            if (!breakSelected && (block.position() + block.length() <= start || block.position() >= end))
                continue;
            openOrCloseTextBox(block.blockFormat().property(platform::ShapeRtfProperty).toByteArray());
            if (breakSelected)
                endParagraphBefore(block);
            writeBlock(block, 0);
        }
    }
}

void Writer::writeTable(QTextTable* table)
{
    // A selection inside one cell is ordinary text.
    const QTextTableCell first = table->cellAt(start);
    if (first.isValid() && first == table->cellAt(end)) {
        writeItems(first.begin());
        return;
    }
    closeFields();   // a field's result does not reach into a table
    endParagraphBefore(table->cellAt(0, 0).firstCursorPosition().block());
    for (int r = 0; r < table->rows(); ++r) {
        const bool selected = table->cellAt(r, table->columns() - 1).lastPosition() >= start
                              && table->cellAt(r, 0).firstPosition() < end;
        if (selected)
            writeRow(table, r);
    }
    body += "\\pard";
    firstParagraph = true;   // the paragraph after the table starts fresh
}

// A table inside a cell is written as Word writes one: its paragraphs at their depth
// (\itap), its cells ended by \nestcell and its row by \nestrow, its row definition
// after its cells, and nothing for readers that know no nested tables.
void Writer::writeRow(QTextTable* table, int row, int depth)
{
    const QByteArray definition = rowDefinition(*table, row, [this](const QColor& color) { return colorIndex(color); });

    const char* const cellEnd = depth > 1 ? "\\nestcell\n" : "\\cell\n";
    if (depth == 1)
        body += definition;
    for (const RowCell& entry : cellsOfRow(*table, row)) {
        // A cell spanning rows holds its text in its first row; the rows below hold its place.
        if (entry.coveredFromAbove)
            body += "\\pard" + tableDepthWords(depth) + ' ';
        else
            writeCell(entry.cell, depth);
        body += cellEnd;
    }
    if (depth == 1)
        body += "\\row\n";
    else
        body += "{\\*\\nesttableprops " + definition + "\\nestrow}{\\nonesttables\\par}\n";
}

void Writer::writeCell(const QTextTableCell& cell, int depth)
{
    closeFields();
    bool afterParagraph = false;
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        if (auto* inner = qobject_cast<QTextTable*>(it.currentFrame())) {
            // The paragraph before the table ends as Word ends it.
            if (afterParagraph)
                paragraphMark();
            for (int r = 0; r < inner->rows(); ++r)
                writeRow(inner, r, depth + 1);
            afterParagraph = false;
            continue;
        }
        if (!it.currentBlock().isValid() || isTableLead(it))
            continue;
        if (afterParagraph)
            paragraphMarkBefore(it.currentBlock());
        writeBlock(it.currentBlock(), depth);
        afterParagraph = true;
    }
    closeFields();
}

void Writer::writeBlock(const QTextBlock& block, int tableDepth)
{
    firstParagraph = false;
    const qsizetype wordsFrom = body.size();
    writeParagraphFormat(block.blockFormat(), tableDepth);
    const QByteArray listWords = lists.paragraphWords(block);
    paragraphWords = body.mid(wordsFrom) + listWords;
    if (paragraphWords.startsWith("\\page\n"))   // the break goes before the paragraph, once
        paragraphWords.remove(0, 6);
    if (!listWords.isEmpty()) {
        // Readers that know no lists show the marker as text.
        // The marker's own \\pard stays in the item's cell.
        body += listWords + "{\\listtext\\pard\\plain" + tableDepthWords(tableDepth) + ' ';
        writeCharFormat(block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat());
        writeText(ListTableWriter::markerText(block));
        body += "\\tab}";
    }
    body += std::exchange(leadingMark, {});
    // An item's own marker goes into its \\listtext, not into its text.
    const int marker = block.textList() ? block.blockFormat().intProperty(ListMarkerLengthProperty) : 0;
    const int from = qMax(start, block.position() + marker);
    const int to = qMin(end, block.position() + block.length() - 1);
    // What the file kept with the marker (a bookmark's start) goes before the item's text.
    for (auto it = block.begin(); marker > 0 && !it.atEnd() && it.fragment().position() < from; ++it) {
        const QByteArray kept = it.fragment().charFormat().property(platform::KeptRtfProperty).toByteArray();
        if (kept != lastKept)
            body += kept;
        lastKept = kept;
    }
    markFormat = block.charFormat();
    markKept = markFormat.property(platform::KeptRtfProperty).toByteArray();
    markDefaults = block.blockFormat().intProperty(MarkDefaultsProperty);
    if (block.begin().atEnd()) {   // an empty paragraph inside a field's result, as a table of contents may begin
        const platform::FieldChain fields = platform::fieldsOf(markFormat);
        body += fieldGroups.closeOutside(fields, paragraphWords);
        body += fieldGroups.open(fields);
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        writeFragment(it.fragment(), from, to);
        if (!it.fragment().charFormat().isImageFormat())
            markFormat = it.fragment().charFormat();
    }
}

// A style's formats as the style sheet defines them, from what the file that was
// read defined; nothing for a style it did not.
QByteArray Writer::styleWords(const QString& name, bool character)
{
    for (const StyleDefinition& style : styleDefinitions(document)) {
        if (style.name != name || style.character != character)
            continue;
        QByteArray words;
        std::swap(words, body);
        if (!character)
            writeParagraphFormat(style.paragraph, false);
        writeCharFormat(style.characters);
        std::swap(words, body);
        // Only the formats: no paragraph reset, no style reference of its own.
        words.replace("\\page\n", "").replace("\\pard", "");
        const QByteArray own = character ? styles.characterStyle(style.characters) : styles.paragraphStyle(style.paragraph);
        return own.isEmpty() ? words.trimmed() : words.replace(own, "").trimmed();
    }
    return {};
}

// A field whose result goes on into the next paragraph holds the mark between them.
void Writer::paragraphMarkBefore(const QTextBlock& next)
{
    body += fieldGroups.closeOutside(fieldsAtStart(next), paragraphWords);
    paragraphMark();
}

// The mark carries the font of the paragraph's end, so that an empty paragraph,
// or the empty line after a last line break, keeps its height in any reader.
void Writer::paragraphMark()
{
    body += std::exchange(markKept, {});
    body += '{';
    writeCharFormat(markFormat);
    if (const QByteArray stated = statedCharacterDefaultsRtf(unsigned(std::exchange(markDefaults, 0))); !stated.isEmpty())
        body += stated + ' ';
    body += "\\par}\n";
    fieldGroups.paragraphEnded();
}

void Writer::writeParagraphFormat(const QTextBlockFormat& format, int tableDepth)
{
    const platform::Section* section = std::exchange(startingSection, nullptr);
    const bool sectionGivesPage = section && section->start != platform::SectionStart::Continuous
                                  && section->start != platform::SectionStart::Column;
    if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !sectionGivesPage)
        body += "\\page\n";
    body += "\\pard";
    body += styles.paragraphStyle(format);
    body += tableDepthWords(tableDepth);
    const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        body += "\\qr";
    else if (align & Qt::AlignHCenter)
        body += "\\qc";
    else if (align & Qt::AlignJustify)
        body += "\\qj";
    else if (format.boolProperty(LeftStatedProperty))
        body += "\\ql";
    const std::pair<const char*, double> lengths[] = {
        {"\\li", startIndent(format)}, {"\\ri", endIndent(format)}, {"\\fi", format.textIndent()},
        {"\\sb", format.topMargin()},  {"\\sa", format.bottomMargin()},
    };
    for (const auto& [word, value] : lengths)
        if (int t = twips(value))
            body += word + QByteArray::number(t);
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        body += "\\sl" + QByteArray::number(int(std::lround(format.lineHeight() * 240 / 100))) + "\\slmult1";
        break;
    case QTextBlockFormat::MinimumHeight:
        body += "\\sl" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::FixedHeight:
        body += "\\sl-" + QByteArray::number(twips(format.lineHeight())) + "\\slmult0";
        break;
    default:
        break;
    }
    body += paragraphExtrasRtf(format, [this](const QColor& color) { return colorIndex(color); });
    body += ' ';
}

void Writer::writeFragment(const QTextFragment& fragment, int from, int to)
{
    const int first = qMax(from, fragment.position());
    const int last = qMin(to, fragment.position() + fragment.length());
    if (first >= last)
        return;
    const QTextCharFormat format = fragment.charFormat();
    const platform::FieldChain fields = platform::fieldsOf(format);
    body += fieldGroups.closeOutside(fields, paragraphWords);
    const QByteArray kept = format.property(platform::KeptRtfProperty).toByteArray();
    if (kept != lastKept)   // once, before the first piece of text that follows it
        body += kept;
    lastKept = kept;
    body += fieldGroups.open(fields);
    if (format.isImageFormat()) {
        for (int i = first; i < last; ++i)
            writePicture(format.toImageFormat());
        return;
    }
    const QString text = fragment.text().mid(first - fragment.position(), last - first);
    if (writeNote(format, text) || (!fields.isEmpty() && platform::isDrawnResult(fields.last(), text)))
        return;
    // A link made in Penmark, or pasted, has no field of its own yet.
    const bool link = format.isAnchor() && !format.anchorHref().isEmpty() && !platform::holdsLink(fields);
    if (link) {
        body += "{\\field{\\*\\fldinst HYPERLINK \"";
        // A quote would end the instruction's argument early.
        writeText(QString(format.anchorHref()).replace(QLatin1Char('"'), QLatin1String("%22")));
        body += "\"}{\\fldrslt";
    }
    body += '{';
    writeCharFormat(format);
    writeText(text);
    body += '}';
    if (link)
        body += "}}";
}

void Writer::writeCharFormat(const QTextCharFormat& format)
{
    // First: a reader gives the style's formats, then the words after it.
    body += styles.characterStyle(format);
    body += "\\f" + QByteArray::number(fontIndex(format));
    double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                   : document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;   // a default font sized in pixels
    writeFontSize(points);
    if (format.fontWeight() >= QFont::DemiBold)
        body += "\\b";
    if (format.fontItalic())
        body += "\\i";
    if (format.fontUnderline())
        body += "\\ul";
    if (format.fontStrikeOut())
        body += "\\strike";
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        body += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        body += "\\highlight" + QByteArray::number(colorIndex(format.background().color()));
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        body += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        body += "\\sub";
    body += characterExtrasRtf(format);
    body += ' ';
}

// Other readers take the \fs; Penmark also the exact size before it. The \fs comes
// last so that the blank ending the control words cannot follow the group as text.
void Writer::writeFontSize(double points)
{
    const std::int64_t halfPoints = std::clamp<std::int64_t>(nearestHalfPoints(points), 1, MaxHalfPoints);
    if (double(halfPoints) != points * 2 && exactSizeFits(points, int(halfPoints))) {
        body += "{\\*\\";
        body += ExactFontSizeWord;
        body += ' ' + QByteArray::number(points, 'g', QLocale::FloatingPointShortest) + '}';
    }
    body += "\\fs" + QByteArray::number(halfPoints);
}

void Writer::writePicture(const QTextImageFormat& format)
{
    const QString kind = format.property(platform::PictureKindProperty).toString();
    QByteArray bytes = format.property(platform::PictureBytesProperty).toByteArray();
    if (kind == platform::PictureKindRtfGroup && !bytes.isEmpty()) {
        body += bytes;
        return;
    }
    const QImage image = platform::pictureImage(document, format);
    const bool jpeg = kind == platform::PictureKindJpeg && !bytes.isEmpty();
    if (!jpeg && (kind != platform::PictureKindPng || bytes.isEmpty())) {
        if (image.isNull())
            return;   // nothing we could write would show anything
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    body += jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
    body += "\\picw" + QByteArray::number(qMax(1, image.width())) + "\\pich" + QByteArray::number(qMax(1, image.height()));
    body += "\\picwgoal" + QByteArray::number(twips(width)) + "\\pichgoal" + QByteArray::number(twips(height)) + '\n';
    const QByteArray hex = bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        body += hex.mid(i, 128) + '\n';
    body += '}';
}

void Writer::writeText(QStringView text) { appendEscaped(body, text); }

void appendEscaped(QByteArray& body, QStringView text)
{
    const auto& table = cp1251Bytes();
    static constexpr char digits[] = "0123456789abcdef";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == '\\' || u == '{' || u == '}')
                body += '\\';
            body += char(u);
        } else if (u == '\t') {
            body += "\\tab ";
        } else if (u == 0x2028 || u == '\n') {
            body += "\\line ";
        } else if (u == 0x00A0) {
            body += "\\~";
        } else if (const auto it = table.constFind(u); it != table.constEnd()) {
            body += "\\'";
            body += digits[*it >> 4];
            body += digits[*it & 15];
        } else if (u == '\f') {
            body += "\\page ";   // what a form feed means in a text
        } else {
            // Control characters too: kept, never dropped unseen.
            body += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

int Writer::fontIndex(const QTextCharFormat& format)
{
    const QString family = familyOf(format, defaultFamily);
    const int index = fonts.indexOf(family);
    if (index >= 0)
        return index;
    fonts.append(family);
    return int(fonts.size()) - 1;
}

int Writer::colorIndex(const QColor& color)
{
    const QColor rgb = color.toRgb();
    for (int i = 0; i < colors.size(); ++i)
        if (colors[i].rgb() == rgb.rgb())
            return i + 1;
    colors.append(rgb);
    return int(colors.size());
}


// What the document holds beside its body, written as word processors write it:
// the information, then the headers and footers before the first paragraph, each
// note inside the paragraph that holds its mark.

QByteArray Writer::partBody(const QTextDocument& part, bool closingParagraph, const QByteArray& mark)
{
    Writer writer(part, *this);
    writer.leadingMark = mark;
    writer.writeFrame(part.rootFrame());
    writer.closeFields();
    writer.body += std::exchange(writer.markKept, {});
    if (part.characterCount() <= 1) {
        // An empty part keeps its paragraph's tab stops and indents, and the font its height comes from.
        writer.writeParagraphFormat(part.firstBlock().blockFormat(), 0);
        writer.writeCharFormat(part.firstBlock().charFormat());
    }
    if (!writer.leadingMark.isEmpty())   // an empty part: its mark still stands
        writer.body += writer.leadingMark;
    if (closingParagraph)
        writer.body += "\\par";
    return writer.body;
}

QByteArray Writer::partsPrelude()
{
    if (!parts)
        return {};
    QByteArray out;
    if (parts->facingPages)
        out += "\\facingp";
    const bool endnotes = std::any_of(parts->notes().cbegin(), parts->notes().cend(),
                                      [](const platform::Note& note) { return note.endnote; });
    if (endnotes)
        out += "\\fet2\\aenddoc";
    static const char* const styles[] = {"nar", "nrlc", "nruc", "nalc", "nauc"};
    if (parts->footnoteStyle != platform::NumberStyle::Arabic)
        out += QByteArray("\\ftn") + styles[int(parts->footnoteStyle)];
    if (parts->endnoteStyle != platform::NumberStyle::Arabic)
        out += QByteArray("\\aftn") + styles[int(parts->endnoteStyle)];
    static const char* const restarts[2][3] = {{"", "\\ftnrestart", "\\ftnrstpg"}, {"", "\\aftnrestart", ""}};
    for (const int kind : {0, 1}) {
        if (parts->firstNoteNumber[kind] != 1)
            out += (kind ? "\\aftnstart" : "\\ftnstart") + QByteArray::number(parts->firstNoteNumber[kind]);
        out += restarts[kind][int(parts->noteRestart[kind])];
    }
    if (!out.isEmpty())
        out += '\n';
    // A document of one plain section needs no section words.
    if (parts->sectionCount() > 1 || !parts->section(0).isPlain())
        out += sectionRtf(0, true);
    return out;
}

// A section's settings, then the headers and footers it names itself: those it
// shows from the section before it are not written again, as Word writes them.
QByteArray Writer::sectionRtf(int section, bool startsPage)
{
    using platform::Band;
    using platform::PageKind;
    const platform::Section& settings = parts->section(section);
    QByteArray out = sectionSettingsRtf(settings, startsPage) + '\n';
    static const std::pair<PageKind, const char*> kinds[] = {
        {PageKind::All, ""}, {PageKind::Left, "l"}, {PageKind::Right, "r"}, {PageKind::First, "f"}};
    for (const Band band : {Band::Header, Band::Footer}) {
        for (const auto& [kind, suffix] : kinds) {
            if (const QTextDocument* part = settings.own(band, kind))
                out += QByteArray(band == Band::Header ? "{\\header" : "{\\footer") + suffix + ' '
                       + partBody(*part, true) + "}\n";
        }
    }
    return out;
}

// The section a block starts, or 0. A paragraph split off a section's first one
// carries its mark too: the section starts once.
int Writer::sectionStartedBy(const QTextBlockFormat& format) const
{
    if (!writesSections || !format.hasProperty(platform::SectionProperty))
        return 0;
    const int section = format.intProperty(platform::SectionProperty);
    return section > 0 && section < parts->sectionCount() && section != writtenSection ? section : 0;
}

// Word ends the last paragraph of a section with \sect where others end with \par;
// the next section's settings and headers follow.
void Writer::endParagraphBefore(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    const int section = sectionStartedBy(format);
    if (!section) {
        if (!firstParagraph)
            paragraphMarkBefore(block);
        return;
    }
    closeFields();   // a field's result ends with its section
    body += std::exchange(markKept, {});
    writtenSection = section;
    startingSection = &parts->section(section);
    body += '{';
    writeCharFormat(markFormat);
    body += firstParagraph ? "\\pard\\sect}\n" : "\\sect}\n";
    body += sectionRtf(section, format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// A text box's paragraphs go back into the box, anchored at the start of the paragraph after it.
void Writer::openOrCloseTextBox(const QByteArray& box)
{
    if (box == openBox)
        return;
    closeFields();
    if (!openBox.isEmpty()) {
        body += std::exchange(markKept, {});
        // Its text, its instructions, the box; the paragraph after the box anchors it.
        body += "}}}";
        firstParagraph = true;
    }
    if (!box.isEmpty()) {
        if (!firstParagraph)
            body += "\\par\n";
        body += "\\pard " + box + "{\\shptxt ";
        firstParagraph = true;
    }
    openBox = box;
}

bool Writer::writeNote(const QTextCharFormat& format, const QString& text)
{
    if (!parts || !format.hasProperty(platform::NoteIndexProperty))
        return false;
    const int index = format.intProperty(platform::NoteIndexProperty);
    const platform::Note* note = parts->findNote(index);
    if (!note)
        return false;
    if (writtenNotes.contains(index))
        return note->numbered;   // the rest of a mark already written; a numbered one is its \chftn
    writtenNotes.insert(index);
    QTextCharFormat plainMark = format;
    plainMark.clearProperty(platform::NoteIndexProperty);
    body += '{';
    writeCharFormat(plainMark);
    QByteArray ownMark = "{\\super ";
    if (note->numbered) {
        body += "\\chftn";
        ownMark += "\\chftn";
    } else {
        writeText(text);
        appendEscaped(ownMark, text);
    }
    ownMark += "}";
    // The mark's group closes first, so that the note inherits none of the mark's looks.
    body += note->endnote ? "}{\\footnote\\ftnalt " : "}{\\footnote ";
    body += partBody(*note->text, false, ownMark);
    body += '}';
    return true;
}

void Writer::writeInfo(QByteArray& out)
{
    if (!parts || parts->info.isEmpty())
        return;
    const platform::DocumentInfo& info = parts->info;
    out += "{\\info";
    for (int i = 0; i < InfoTextCount; ++i) {
        if (const QString* text = infoField(info, i); !text->isEmpty()) {
            out += QByteArray("{\\") + infoWord(i) + ' ';
            appendEscaped(out, *text);
            out += '}';
        }
    }
    const std::pair<const char*, const QDateTime*> dates[] = {
        {"creatim", &info.created}, {"revtim", &info.revised}, {"printim", &info.printed}};
    for (const auto& [word, date] : dates) {
        if (!date->isValid())
            continue;
        const QDate day = date->date();
        const QTime time = date->time();
        out += QByteArray("{\\") + word + "\\yr" + QByteArray::number(day.year()) + "\\mo"
               + QByteArray::number(day.month()) + "\\dy" + QByteArray::number(day.day()) + "\\hr"
               + QByteArray::number(time.hour()) + "\\min" + QByteArray::number(time.minute()) + '}';
    }
    out += "}\n";
}

} // namespace

QByteArray writeRtf(const QTextDocument& document, const std::optional<PageSetup>& page)
{
    QTextCursor all(const_cast<QTextDocument*>(&document));
    all.movePosition(QTextCursor::End);
    return Writer(document, 0, all.position(), page).write(true);
}

QByteArray writeRtf(const QTextCursor& selection)
{
    if (!selection.document())
        return Writer(QTextDocument(), 0, 0).write(false);
    return Writer(*selection.document(), selection.selectionStart(), selection.selectionEnd()).write(false);
}

} // namespace penmark::rtf
