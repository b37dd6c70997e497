#include "print/missing_glyphs.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <map>
#include <optional>
#include <set>

namespace penmark::print {
namespace {

using platform::BoxFontMetrics;

// Nothing is drawn for these whatever the font: spaces, breaks, marks of direction
// or joining, the stand-in of a picture.
bool drawsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == QChar::ObjectReplacementCharacter;
    }
}

BoxFontMetrics missingGlyphOf(QRawFont raw)
{
    raw.setPixelSize(raw.unitsPerEm());   // one pixel a font unit
    const QList<QPointF> advance = raw.advancesForGlyphIndexes({0u}, QRawFont::UseDesignMetrics);
    BoxFontMetrics m;
    m.unitsPerEm = qRound(raw.unitsPerEm());
    m.advance = advance.isEmpty() ? m.unitsPerEm / 2 : qRound(advance.first().x());
    m.ascent = qRound(raw.ascent());
    m.descent = qRound(raw.descent());
    m.lineGap = qRound(raw.leading());
    return m;
}

// The measures of the missing glyph for `c` in `font`, or nothing when the font or
// one of its fallbacks has the character. Word processors draw what no font has
// in the system's fallback font, the one it names for sans-serif text, and so it
// is measured here too, whatever font the text asks for.
std::optional<BoxFontMetrics> missingGlyph(const QFont& font, char32_t c)
{
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!run.glyphIndexes().contains(0u))
            continue;
        QFont fallback(QStringLiteral("sans-serif"));
        fallback.setWeight(font.weight());
        fallback.setItalic(font.italic());
        const QRawFont raw = QRawFont::fromFont(fallback);
        return missingGlyphOf(raw.isValid() ? raw : run.rawFont());
    }
    return std::nullopt;
}

// Which characters one font lacks, asked once a character: the missing glyph's
// measures as an index among the document's shapes, or -1 when the font draws it.
class FontAnswers {
public:
    explicit FontAnswers(const QFont& font) : font(font), pages((QChar::LastValidCodePoint >> 8) + 1) {}

    int shape(char32_t c, std::vector<BoxFontMetrics>& shapes)
    {
        std::unique_ptr<Page>& page = pages[c >> 8];
        if (!page) {
            page = std::make_unique<Page>();
            page->fill(NotAsked);
        }
        qint16& answer = (*page)[c & 0xFF];
        if (answer == NotAsked)
            answer = ask(c, shapes);
        return answer;
    }

private:
    static constexpr qint16 NotAsked = -2;
    using Page = std::array<qint16, 256>;

    qint16 ask(char32_t c, std::vector<BoxFontMetrics>& shapes) const
    {
        const std::optional<BoxFontMetrics> m = drawsNothing(c) ? std::nullopt : missingGlyph(font, c);
        if (!m)
            return -1;
        const auto index = qint16(std::find(shapes.begin(), shapes.end(), *m) - shapes.begin());
        if (index == qint16(shapes.size()))
            shapes.push_back(*m);
        return index;
    }

    QFont font;
    std::vector<std::unique_ptr<Page>> pages;   // by the character's high bits, made when first asked
};

// The answers for every font of a document, found by the fragments' formats: the
// same few fonts come back for every character.
class MissingGlyphFinder {
public:
    explicit MissingGlyphFinder(const QTextDocument& document) : document(document) {}

    FontAnswers& answersFor(const QTextFragment& fragment)
    {
        FontAnswers*& known = byFormat[fragment.charFormatIndex()];
        if (!known) {
            const QFont font = fragment.charFormat().font().resolve(document.defaultFont());
            std::unique_ptr<FontAnswers>& answers = byFont[font.key()];
            if (!answers)
                answers = std::make_unique<FontAnswers>(font);
            known = answers.get();
        }
        return *known;
    }
    std::vector<BoxFontMetrics>& metrics() { return shapes; }

private:
    const QTextDocument& document;
    std::map<QString, std::unique_ptr<FontAnswers>> byFont;
    QHash<int, FontAnswers*> byFormat;
    std::vector<BoxFontMetrics> shapes;
};

// A stretch of the document drawn in one box font.
struct BoxedSpan {
    int position;
    int length;
    int shape;
};

std::vector<BoxedSpan> findBoxedSpans(const QTextDocument& document, MissingGlyphFinder& finder)
{
    std::vector<BoxedSpan> spans;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            FontAnswers& answers = finder.answersFor(fragment);
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
                const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
                const int length = pair ? 2 : 1;
                const int shape = answers.shape(c, finder.metrics());
                const int position = fragment.position() + int(i);
                if (shape >= 0) {
                    BoxedSpan* last = spans.empty() ? nullptr : &spans.back();
                    if (last && last->shape == shape && last->position + last->length == position)
                        last->length += length;
                    else
                        spans.push_back({position, length, shape});
                }
                i += length - 1;
            }
        }
    }
    return spans;
}

std::set<char32_t> charactersOf(const QTextDocument& document, const std::vector<BoxedSpan>& spans, int shape)
{
    std::set<char32_t> found;
    for (const BoxedSpan& span : spans) {
        if (span.shape != shape)
            continue;
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        for (const char32_t c : cursor.selectedText().toUcs4())
            found.insert(c);
    }
    return found;
}

} // namespace

MissingGlyphs::~MissingGlyphs()
{
    for (const BoxFont& font : fonts)
        QFontDatabase::removeApplicationFont(font.id);
}

int MissingGlyphs::boxIn(QTextDocument& document)
{
    MissingGlyphFinder finder(document);
    const std::vector<BoxedSpan> spans = findBoxedSpans(document, finder);
    std::vector<QString> families;
    for (int shape = 0; shape < int(finder.metrics().size()); ++shape)
        families.push_back(familyFor(finder.metrics().at(shape), charactersOf(document, spans, shape)));

    QTextCursor cursor(&document);
    int boxedLength = 0;
    for (const BoxedSpan& span : spans) {
        const QString& family = families.at(span.shape);
        if (family.isEmpty())
            continue;
        QTextCharFormat boxed;
        boxed.setFontFamilies({family});
        // The box font has one face: made bold by the renderer, its boxes would widen.
        boxed.setFontWeight(QFont::Normal);
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(boxed);
        boxedLength += span.length;
    }
    return boxedLength;
}

QString MissingGlyphs::familyFor(const platform::BoxFontMetrics& metrics, const std::set<char32_t>& characters)
{
    std::set<char32_t> all = characters;
    for (const BoxFont& font : fonts) {
        if (!(font.metrics == metrics))
            continue;
        if (std::includes(font.characters.begin(), font.characters.end(), characters.begin(), characters.end()))
            return font.family;
        all.insert(font.characters.begin(), font.characters.end());
    }
    // Past what a font holds, the document's own characters come first; the rest
    // keep the fallback font's missing glyph, which measures the same.
    if (qsizetype(all.size()) > platform::MaxBoxCharacters)
        all = characters;
    if (qsizetype(all.size()) > platform::MaxBoxCharacters)
        all.erase(std::next(all.begin(), platform::MaxBoxCharacters), all.end());
    // Earlier fonts stay: the documents drawn in them may still be painted.
    BoxFont font{metrics, all, -1, {}};
    const QString name = platform::newBoxFontFamily();
    font.id = QFontDatabase::addApplicationFontFromData(
        platform::makeBoxFont(name, QList<char32_t>(all.begin(), all.end()), metrics));
    if (font.id >= 0 && !QFontDatabase::applicationFontFamilies(font.id).isEmpty())
        font.family = QFontDatabase::applicationFontFamilies(font.id).first();
    fonts.push_back(std::move(font));
    return fonts.back().family;
}

} // namespace penmark::print
