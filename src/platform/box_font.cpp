#include "platform/box_font.h"

#include <QDataStream>
#include <QIODevice>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace penmark::platform {
namespace {

// One table's bytes, written big-endian as the format wants.
QByteArray table(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    write(out);
    return bytes;
}

quint32 checksum(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | quint8(i + k < bytes.size() ? bytes.at(i + k) : 0);
        sum += word;
    }
    return sum;
}

// The box, as a missing glyph is usually drawn: a frame standing on the baseline.
struct Box {
    qint16 left, bottom, right, top, stroke;
};

Box boxFor(const BoxFontMetrics& m)
{
    const auto stroke = qint16(std::max(1, m.unitsPerEm / 20));
    const auto left = qint16(m.advance / 10);
    const auto right = qint16(std::max(left + 3 * stroke, m.advance - m.advance / 10));
    const auto top = qint16(std::max(3 * stroke, m.ascent * 3 / 4));
    return {left, 0, right, top, stroke};
}

// A frame: the outer contour clockwise, the inner one the other way round.
QByteArray boxGlyph(const Box& b)
{
    return table([&](QDataStream& out) {
        out << qint16(2) << b.left << b.bottom << b.right << b.top;
        out << quint16(3) << quint16(7) << quint16(0);   // the contours' last points; no instructions
        for (int i = 0; i < 8; ++i)
            out << quint8(0x01);   // on the curve, coordinates as 16-bit deltas
        const qint16 il = b.left + b.stroke, ir = b.right - b.stroke, ib = b.bottom + b.stroke, it = b.top - b.stroke;
        const std::pair<qint16, qint16> points[] = {{b.left, b.bottom}, {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom},
                                                    {il, ib}, {ir, ib}, {ir, it}, {il, it}};
        qint16 last = 0;
        for (const auto& p : points) {
            out << qint16(p.first - last);
            last = p.first;
        }
        last = 0;
        for (const auto& p : points) {
            out << qint16(p.second - last);
            last = p.second;
        }
    });
}

// Glyph i + 1 is characters[i]; runs of consecutive characters share a group.
QByteArray cmapTable(const QList<char32_t>& characters)
{
    struct Group {
        quint32 first, last, glyph;
    };
    std::vector<Group> groups;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const quint32 c = characters.at(i);
        if (!groups.empty() && groups.back().last + 1 == c)
            groups.back().last = c;
        else
            groups.push_back({c, c, quint32(i + 1)});
    }
    return table([&](QDataStream& out) {
        out << quint16(0) << quint16(1);                 // one subtable:
        out << quint16(3) << quint16(10) << quint32(12); // Windows, full Unicode
        out << quint16(12) << quint16(0) << quint32(16 + 12 * groups.size()) << quint32(0) << quint32(groups.size());
        for (const Group& g : groups)
            out << g.first << g.last << g.glyph;
    });
}

QByteArray nameTable(const QString& family)
{
    const std::pair<quint16, QString> names[] = {
        {1, family}, {2, QStringLiteral("Regular")}, {4, family}, {6, QString(family).remove(QLatin1Char(' '))}};
    QByteArray strings;
    QDataStream text(&strings, QIODevice::WriteOnly);
    return table([&](QDataStream& out) {
        out << quint16(0) << quint16(std::size(names)) << quint16(6 + 12 * std::size(names));
        for (const auto& [id, name] : names) {
            out << quint16(3) << quint16(1) << quint16(0x409) << id << quint16(2 * name.size()) << quint16(strings.size());
            for (const QChar c : name)
                text << quint16(c.unicode());
        }
        out.writeRawData(strings.constData(), int(strings.size()));
    });
}

QByteArray os2Table(const BoxFontMetrics& m, const Box& b, const QList<char32_t>& characters)
{
    const auto size = qint16(m.unitsPerEm * 2 / 3);
    return table([&](QDataStream& out) {
        out << quint16(4) << qint16(m.advance) << quint16(400) << quint16(5) << quint16(0);   // embedding allowed
        out << size << size << qint16(0) << qint16(m.unitsPerEm / 10);                         // subscript
        out << size << size << qint16(0) << qint16(m.unitsPerEm / 3);                          // superscript
        out << b.stroke << qint16(b.top / 2) << qint16(0);                                     // strikeout, class
        for (int i = 0; i < 10; ++i)
            out << quint8(0);                                                                  // panose
        out << quint32(0) << quint32(0) << quint32(0) << quint32(0);                           // Unicode ranges
        out.writeRawData("PNMK", 4);
        out << quint16(0x40);                                                                  // regular
        const char32_t first = characters.isEmpty() ? 0 : characters.first(), last = characters.isEmpty() ? 0 : characters.last();
        out << quint16(std::min<char32_t>(first, 0xFFFF)) << quint16(std::min<char32_t>(last, 0xFFFF));
        out << qint16(m.ascent) << qint16(-m.descent) << qint16(m.lineGap);
        out << quint16(m.ascent) << quint16(m.descent);
        out << quint32(0) << quint32(0);                                                       // code pages
        out << b.top << b.top << quint16(0) << quint16(' ') << quint16(0);
    });
}

const QString BoxFontPrefix = QStringLiteral("Penmark Boxes ");

} // namespace

QString newBoxFontFamily()
{
    return BoxFontPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isBoxFontFamily(const QString& family)
{
    return family.startsWith(BoxFontPrefix);
}

QByteArray makeBoxFont(const QString& family, const QList<char32_t>& allCharacters, const BoxFontMetrics& m)
{
    const QList<char32_t> characters = allCharacters.first(std::min(allCharacters.size(), MaxBoxCharacters));
    const Box b = boxFor(m);
    const QByteArray glyph = boxGlyph(b);
    const auto glyphCount = quint16(characters.size() + 1);   // glyph 0, the missing one, is empty
    const auto upem = quint16(m.unitsPerEm);
    QByteArray head = table([&](QDataStream& out) {
        out << quint32(0x00010000) << quint32(0x00010000) << quint32(0) << quint32(0x5F0F3CF5);
        out << quint16(0x000B) << upem << quint64(0) << quint64(0);
        out << b.left << b.bottom << b.right << b.top;
        out << quint16(0) << quint16(8) << qint16(2) << qint16(1) << qint16(0);   // long offsets
    });
    const std::pair<const char*, QByteArray> tables[] = {
        {"OS/2", os2Table(m, b, characters)},
        {"cmap", cmapTable(characters)},
        {"glyf", glyph.repeated(characters.size())},
        {"head", head},
        {"hhea", table([&](QDataStream& out) {
             out << quint32(0x00010000) << qint16(m.ascent) << qint16(-m.descent) << qint16(m.lineGap);
             out << quint16(m.advance) << b.left << qint16(m.advance - b.right) << b.right;
             out << qint16(1) << qint16(0) << qint16(0) << quint64(0) << qint16(0) << glyphCount;
         })},
        {"hmtx", table([&](QDataStream& out) {
             for (int i = 0; i < glyphCount; ++i)
                 out << quint16(m.advance) << qint16(i ? b.left : 0);
         })},
        {"loca", table([&](QDataStream& out) {
             out << quint32(0);
             for (int i = 0; i < glyphCount; ++i)
                 out << quint32(i * glyph.size());
         })},
        {"maxp", table([&](QDataStream& out) {
             out << quint32(0x00010000) << glyphCount << quint16(8) << quint16(2) << quint16(0) << quint16(0);
             out << quint16(2);
             for (int i = 0; i < 8; ++i)
                 out << quint16(0);
         })},
        {"name", nameTable(family)},
        {"post", table([&](QDataStream& out) {
             out << quint32(0x00030000) << quint32(0) << qint16(-m.descent / 2) << b.stroke;
             for (int i = 0; i < 5; ++i)
                 out << quint32(0);
         })},
    };
    constexpr quint16 count = std::size(tables);
    quint16 power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray font = table([&](QDataStream& out) {
        out << quint32(0x00010000) << count << quint16(power * 16) << log << quint16((count - power) * 16);
        quint32 offset = 12 + 16 * count;
        for (const auto& [tag, bytes] : tables) {
            out.writeRawData(tag, 4);
            out << checksum(bytes) << offset << quint32(bytes.size());
            offset += (bytes.size() + 3) & ~3;
        }
    });
    qsizetype headOffset = 0;
    for (const auto& [tag, bytes] : tables) {
        if (qstrcmp(tag, "head") == 0)
            headOffset = font.size();
        font += bytes;
        font += QByteArray((4 - bytes.size() % 4) % 4, '\0');
    }
    // The whole font sums to a fixed number through the head table's adjustment.
    const quint32 adjustment = 0xB1B0AFBA - checksum(font);
    for (int k = 0; k < 4; ++k)
        font[headOffset + 8 + k] = char(adjustment >> (24 - 8 * k));
    return font;
}

} // namespace penmark::platform
