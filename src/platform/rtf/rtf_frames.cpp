#include "platform/rtf/rtf_frames.h"

#include "platform/rtf/rtf_limits.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/rtf/rtf_tokenizer.h"

#include "platform/document_parts.h"
#include "platform/units.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace penmark::rtf {

namespace {

// Where the frame stands and how large it is: any of these makes the paragraph a frame's.
constexpr std::string_view PlacingWords[] = {
    "posx",  "posxc",  "posxi", "posxo", "posxl",   "posxr", "posnegx", "posy",  "posyil", "posyt", "posyc",
    "posyb", "posyin", "posyout", "posnegy", "absw", "absh", "phmrg",   "phpg",  "phcol",  "pvmrg", "pvpg", "pvpara",
};
// How text flows round a frame: kept with the frame, no frame by themselves.
constexpr std::string_view FlowWords[] = {
    "dxfrtext", "dfrmtxtx", "dfrmtxty", "nowrap", "overlay", "wraparound", "wraptight", "wrapthrough", "absnoovrlp",
    "abslock",
};

bool isOneOf(std::string_view word, auto& words)
{
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

constexpr qsizetype MaxFrameWordsBytes = 512;

} // namespace

bool readFrameWord(FramePlacement& frame, std::string_view word, const Token& token)
{
    const bool placing = isOneOf(word, PlacingWords);
    if (!placing && !isOneOf(word, FlowWords))
        return false;
    frame.placed = frame.placed || placing;
    if (frame.words.size() >= MaxFrameWordsBytes)
        return true;   // a frame has a few words; a file repeating them gets no more kept
    frame.words += '\\' + QByteArray(word.data(), qsizetype(word.size()));
    if (token.hasParameter)
        frame.words += QByteArray::number(token.parameter);
    return true;
}

void applyFramePlacement(QTextBlockFormat& format, const FramePlacement& frame)
{
    if (frame.isFrame())
        format.setProperty(FramePlacementProperty, frame.words);
}

QByteArray framePlacementRtf(const QTextBlockFormat& format)
{
    return format.property(FramePlacementProperty).toByteArray();
}

} // namespace penmark::rtf

namespace penmark::rtf {

namespace {

using platform::units::twipsToDoc;

constexpr double EmuPerPoint = 12700;
// Boxes are laid out at a cost of their own: past this many, frames stay in the plain
// flow (and keep their words for the save).
constexpr size_t MaxBoxes = 1000;
constexpr double DefaultLinePoints = 0.75;
constexpr int TextBoxInsetTwips = 72;   // Word's inner margin of a text box, top and bottom

// A number a shape's RTF gives after a word (\shpleft1800) or as a property's value
// ({\sp{\sn lineWidth}{\sv 9525}}).
std::optional<qint64> shapeWordValue(const QByteArray& rtf, const QByteArray& word)
{
    static const QRegularExpression digits(QStringLiteral("^-?\\d{1,10}"));
    const qsizetype at = rtf.indexOf('\\' + word);
    if (at < 0)
        return std::nullopt;
    const QRegularExpressionMatch match = digits.match(QString::fromLatin1(rtf.mid(at + word.size() + 1, 11)));
    return match.hasMatch() ? std::optional(match.captured().toLongLong()) : std::nullopt;
}

std::optional<qint64> shapePropertyValue(const QByteArray& rtf, const char* name)
{
    const QRegularExpression property(QStringLiteral("\\\\sn\\s*%1\\s*\\}\\s*\\{\\\\sv\\s*(-?\\d{1,10})").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = property.match(QString::fromLatin1(rtf));
    return match.hasMatch() ? std::optional(match.captured(1).toLongLong()) : std::nullopt;
}

void setLine(QTextFrameFormat& box, double points, const QColor& color)
{
    box.setBorder(points);
    box.setBorderBrush(color);
    box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
}

// Qt counts a frame's margins into its width: the box's own width comes after its inset.
void placeBox(QTextFrameFormat& box, qint64 insetTwips, qint64 widthTwips)
{
    // A frame is as wide as a page at most: larger widths are a damaged file's.
    const qint64 inset = qBound<qint64>(0, insetTwips, qint64(MaxLengthTwips));
    box.setLeftMargin(twipsToDoc(double(inset)));
    if (widthTwips > 0)
        box.setWidth(QTextLength(QTextLength::FixedLength, twipsToDoc(double(inset + qMin<qint64>(widthTwips, MaxLengthTwips)))));
}

// A text box: its width from its sides, its line unless the shape says it has none.
QTextFrameFormat textBoxFormat(const QByteArray& shape, int pageMarginLeftTwips)
{
    QTextFrameFormat box;
    const qint64 left = shapeWordValue(shape, "shpleft").value_or(0);
    const qint64 right = shapeWordValue(shape, "shpright").value_or(0);
    placeBox(box, shape.contains("\\shpbxpage") ? left - pageMarginLeftTwips : left, right > left ? right - left : 0);
    box.setPadding(twipsToDoc(TextBoxInsetTwips));
    if (shapePropertyValue(shape, "fLine").value_or(1) != 0) {
        const double width = shapePropertyValue(shape, "lineWidth").value_or(DefaultLinePoints * EmuPerPoint) / EmuPerPoint;
        const qint64 bgr = shapePropertyValue(shape, "lineColor").value_or(0);
        setLine(box, qBound(0.25, width, 12.0), QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
    }
    return box;
}

// A frame: its width and place as its words give them, a line where its paragraphs have borders.
QTextFrameFormat frameFormat(const QTextBlockFormat& paragraph, int pageMarginLeftTwips)
{
    const QByteArray words = paragraph.property(FramePlacementProperty).toByteArray();
    QTextFrameFormat box;
    const std::optional<qint64> left = shapeWordValue(words, "posx");
    const qint64 inset = !left ? 0 : words.contains("\\phpg") ? *left - pageMarginLeftTwips : *left;
    placeBox(box, inset, shapeWordValue(words, "absw").value_or(0));
    // Borders read as "side style width space colour" per side.
    const QStringList side = paragraph.stringProperty(BordersProperty).section(QLatin1Char(';'), 0, 0).split(QLatin1Char(' '));
    if (side.size() == 5)
        setLine(box, qBound(0.25, side[2].toInt() / 20.0, 12.0), QColor(side[4]).isValid() ? QColor(side[4]) : QColor(Qt::black));
    return box;
}

// What makes a paragraph a box's: the box's RTF for a text box, the words for a frame.
QByteArray boxKey(const QTextBlockFormat& format)
{
    const QByteArray shape = format.property(platform::ShapeRtfProperty).toByteArray();
    return shape.isEmpty() ? format.property(FramePlacementProperty).toByteArray() : "shape:" + shape;
}

// Whether a position holds a plain paragraph break, not the edge of a table or a box.
bool plainBreakAt(const QTextDocument& document, int position)
{
    return position >= 0 && document.characterAt(position) == QChar::ParagraphSeparator;
}

// Puts the paragraphs [from, to] into a frame. Qt marks a frame's edges with paragraph
// breaks of their own; where the paragraphs round the frame are the main flow's, the
// frame takes the place of the breaks before and after it, so that no empty paragraph
// appears round it. Every paragraph keeps its format.
void moveIntoFrame(QTextDocument& document, int from, int to, const QTextFrameFormat& format)
{
    const QTextBlock first = document.findBlock(from);
    const QTextBlock after = document.findBlock(to).next();
    const QTextBlockFormat firstFormat = first.blockFormat();
    const QTextCharFormat firstCharFormat = first.charFormat();
    const bool mergeBefore = plainBreakAt(document, from - 1);
    const bool mergeAfter = after.isValid() && plainBreakAt(document, to);
    // Next to a table Qt's frame edges would fall on the table's own: such a frame stays
    // unboxed. (Boxes are made from the last, so only a table can stand before one.)
    if ((!mergeBefore && from > 0) || (after.isValid() && !mergeAfter && QTextCursor(after).currentTable()))
        return;
    const QTextBlockFormat afterFormat = after.blockFormat();
    QTextCursor cursor(&document);
    cursor.setPosition(mergeBefore ? from - 1 : from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextFrame* frame = cursor.insertFrame(format);
    if (!frame)
        return;
    QTextCursor edge(&document);
    if (mergeBefore) {
        edge.setPosition(frame->firstPosition());
        edge.deleteChar();   // the break that ended the paragraph before
    } else {
        // Qt's own paragraph before the frame is no part of the box.
        QTextCursor(document.findBlock(frame->firstPosition() - 1)).setBlockFormat(QTextBlockFormat());
    }
    edge.setPosition(frame->firstPosition());
    edge.setBlockFormat(firstFormat);
    edge.setBlockCharFormat(firstCharFormat);
    if (mergeAfter) {
        edge.setPosition(frame->lastPosition() + 1);
        edge.deleteChar();   // the break that ended the frame's last paragraph
        edge.setBlockFormat(afterFormat);
    }
}

} // namespace

void boxFramedParagraphs(QTextDocument& document, int pageMarginLeftTwips)
{
    struct Run {
        int from, to;
        QTextFrameFormat format;
    };
    std::vector<Run> runs;
    QByteArray key;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        const QByteArray blockKey = block.isValid() ? boxKey(block.blockFormat()) : QByteArray();
        if (!blockKey.isEmpty() && blockKey == key) {
            runs.back().to = block.position() + block.length() - 1;
        } else if (!blockKey.isEmpty() && runs.size() < MaxBoxes) {
            const QTextBlockFormat format = block.blockFormat();
            const QByteArray shape = format.property(platform::ShapeRtfProperty).toByteArray();
            runs.push_back({block.position(), block.position() + block.length() - 1,
                            shape.isEmpty() ? frameFormat(format, pageMarginLeftTwips)
                                            : textBoxFormat(shape, pageMarginLeftTwips)});
        } else {
            key.clear();   // no box: the next paragraph cannot join one
            continue;
        }
        key = blockKey;
    }
    // From the last, so that the positions of those before stay as they were.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        moveIntoFrame(document, run->from, run->to, run->format);
}

} // namespace penmark::rtf
