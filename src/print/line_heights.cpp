#include "print/line_heights.h"

#include "platform/font_substitutes.h"
#include "platform/units.h"

#include <QHash>
#include <QRawFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace penmark::print {
namespace {

using platform::units::docToTwips;
using platform::units::twipsToPoints;

// A line of a font at 1 point: as Qt lays it out, and as the font's header says.
struct LineOfFont {
    double qt = 1;
    double header = 1;
};

// Where the horizontal header keeps its ascender, descender and line gap (signed, font units).
constexpr int HeaderAscender = 4;
constexpr int HeaderLength = 10;
// Where the font header keeps its units per em.
constexpr int UnitsPerEmAt = 18;
constexpr double SizeMeasured = 100;
// A Type 1 font has no header: FreeType makes its line 1.2 em, and other programs take that.
constexpr double Type1Line = 1.2;

LineOfFont measure(const QFont& font)
{
    QFont sized(font);
    sized.setPointSizeF(SizeMeasured);
    const QRawFont raw = QRawFont::fromFont(sized);
    LineOfFont line;
    if (!raw.isValid() || raw.pixelSize() <= 0)
        return line;
    line.qt = (raw.ascent() + raw.descent() + raw.leading()) / raw.pixelSize();
    line.header = line.qt;
    const QByteArray header = raw.fontTable("hhea");
    const QByteArray head = raw.fontTable("head");
    if (header.isEmpty() && head.isEmpty()) {
        line.header = Type1Line;
        return line;
    }
    if (header.size() < HeaderLength || head.size() < UnitsPerEmAt + 2)
        return line;
    const auto at = [](const QByteArray& table, int offset) { return qFromBigEndian<qint16>(table.constData() + offset); };
    const double unitsPerEm = qFromBigEndian<quint16>(head.constData() + UnitsPerEmAt);
    const double height = at(header, HeaderAscender) - at(header, HeaderAscender + 2) + at(header, HeaderAscender + 4);
    if (unitsPerEm > 0 && height > 0)
        line.header = height / unitsPerEm;
    return line;
}


class BlockLines {
public:
    explicit BlockLines(const QTextDocument& document) : defaultFont(document.defaultFont()) {}

    // The block's tallest line as Qt makes it and as other programs do, in points.
    struct Heights {
        double qt = 0, wanted = 0;
    };
    Heights heights(const QTextBlock& block)
    {
        double qt = 0, header = 0;
        const auto take = [&](const QTextCharFormat& format, int index) {
            const LineOfFont line = lineOfFormat(format, index);
            const double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                               : defaultFont.pointSizeF();
            qt = std::max(qt, size * line.qt);
            header = std::max(header, size * line.header);
        };
        if (block.length() == 1)
            take(block.charFormat(), block.charFormatIndex());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            take(it.fragment().charFormat(), it.fragment().charFormatIndex());
        return {qt, header};
    }

private:
    // Formats are looked up by their index in the document: a long document has
    // many runs of few formats.
    LineOfFont lineOfFormat(const QTextCharFormat& format, int index)
    {
        if (index >= 0 && index < int(byIndex.size()) && byIndex[size_t(index)])
            return *byIndex[size_t(index)];
        if (index >= int(byIndex.size()))
            byIndex.resize(size_t(index) + 1);
        const QFont font = format.font().resolve(defaultFont);
        LineOfFont line = lineOf(font);
        const QString named = format.fontFamilies().toStringList().value(0, defaultFont.family());
        if (const QString elsewhere = platform::familyShownElsewhere(named); !elsewhere.isEmpty()) {
            QFont shown(font);
            shown.setFamilies({elsewhere});
            line.header = lineOf(shown).header;
        }
        if (index >= 0)
            byIndex[size_t(index)] = line;
        return line;
    }

    // Each font is measured once per document: a few fonts serve many formats. The
    // measures stay with the walk, so that documents laid out side by side share nothing.
    LineOfFont lineOf(const QFont& font)
    {
        const QString key = font.key();
        if (const auto found = measured.constFind(key); found != measured.constEnd())
            return *found;
        return *measured.insert(key, measure(font));
    }

    QFont defaultFont;
    std::vector<std::optional<LineOfFont>> byIndex;
    QHash<QString, LineOfFont> measured;
};

// Lines within a thousandth of their height are left as Qt makes them.
constexpr double Unchanged = 0.001;

} // namespace

void matchFontLineHeights(QTextDocument& document)
{
    BlockLines lines(document);
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const BlockLines::Heights line = lines.heights(block);
        if (line.qt <= 0 || std::abs(line.wanted / line.qt - 1) < Unchanged)
            continue;
        const double scale = line.wanted / line.qt;
        QTextBlockFormat format = block.blockFormat();
        const double atLeast = twipsToPoints(docToTwips(format.lineHeight()));
        switch (format.lineHeightType()) {
        case QTextBlockFormat::SingleHeight:
            format.setLineHeight(100 * scale, QTextBlockFormat::ProportionalHeight);
            break;
        case QTextBlockFormat::ProportionalHeight:
            format.setLineHeight(format.lineHeight() * scale, QTextBlockFormat::ProportionalHeight);
            break;
        case QTextBlockFormat::MinimumHeight:
            // Qt takes the larger of the least height and its own line.
            if (atLeast >= line.qt)
                continue;
            if (atLeast > line.wanted)
                format.setLineHeight(format.lineHeight(), QTextBlockFormat::FixedHeight);
            else
                format.setLineHeight(100 * scale, QTextBlockFormat::ProportionalHeight);
            break;
        default:
            continue;   // an exact height stays
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace penmark::print
