// The non-text destinations of an RTF file.
#include "platform/rtf/rtf_destinations.h"

#include "platform/rtf/code_pages.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/rtf/rtf_tokenizer.h"
#include "platform/units.h"

#include <QRegularExpression>

namespace penmark::rtf {

namespace {

// A font name longer than this is damage, not a name.
constexpr qsizetype MaxFontName = 256;
constexpr qsizetype MaxInstruction = 4096;

} // namespace

void FontTable::select(int id)
{
    if (pending)
        commit();
    current = id;
    charsetPage = 0;
    explicitPage = 0;
    name.clear();
    pending = true;
}

void FontTable::setCharset(int charset) { charsetPage = codePageForCharset(charset); }
void FontTable::setCodePage(int codePage) { explicitPage = codePage; }

void FontTable::addNameBytes(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (c == ';') {
            commit();
            continue;
        }
        if (name.size() < MaxFontName)
            name.append(c);
    }
}

void FontTable::commit()
{
    if (!pending)
        return;
    pending = false;
    FontEntry entry;
    entry.codePage = explicitPage ? explicitPage : charsetPage;
    entry.name = decodeCodePage(entry.codePage ? entry.codePage : 1252, name).trimmed();
    name.clear();
    fonts.insert(current, entry);
}

const FontEntry* FontTable::find(int id) const
{
    const auto it = fonts.constFind(id);
    return it == fonts.constEnd() ? nullptr : &it.value();
}

void ColorTable::setComponent(char which, int value)
{
    value = qBound(0, value, 255);
    (which == 'r' ? red : which == 'g' ? green : blue) = value;
    anySet = true;
}

void ColorTable::addText(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (c != ';')
            continue;
        colors.append(anySet ? QColor(red, green, blue) : QColor());
        red = green = blue = 0;
        anySet = false;
    }
}

QColor ColorTable::at(int index) const
{
    return index >= 0 && index < colors.size() ? colors.at(index) : QColor();
}

void PictureData::addHex(QByteArrayView text)
{
    for (char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            if (c != ' ' && c != '\t')
                badHex = true;
            continue;
        }
        if (highNibble < 0) {
            highNibble = digit;
        } else {
            bytes.append(char(highNibble * 16 + digit));
            highNibble = -1;
        }
    }
}

void PictureData::keepWord(const Token& word)
{
    words += '\\';
    words += word.word;
    if (word.hasParameter)
        words += QByteArray::number(word.parameter);
}

QByteArray PictureData::ownGroup() const
{
    QByteArray group = "{\\pict" + words;
    const QByteArray hex = bytes.toHex();
    // Lines of 128 digits, as the writer writes them.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        group += (i == 0 ? ' ' : '\n') + hex.mid(i, 128);
    return group + '}';
}

QSizeF PictureData::displaySize() const
{
    using namespace penmark::platform::units;
    double width = 0, height = 0;
    if (goalw > 0 && goalh > 0) {
        width = twipsToDoc(goalw);
        height = twipsToDoc(goalh);
    } else if (picw > 0 && pich > 0) {
        // Metafiles give their extent in hundredths of a millimetre, bitmaps in pixels.
        const double factor = kind == Kind::Metafile ? twipsToDoc(TwipsPerInch / 2540.0) : 1.0;
        width = picw * factor;
        height = pich * factor;
    } else {
        return {};
    }
    return scaled({width, height});
}

QSizeF PictureData::scaled(QSizeF size) const
{
    using penmark::platform::units::twipsToDoc;
    // No page is wider or taller than 22 inches; a bigger size is damage.
    const double largest = twipsToDoc(MaxLengthTwips);
    return {qBound(1.0, size.width() * qBound(1, scalex, 10000) / 100.0, largest),
            qBound(1.0, size.height() * qBound(1, scaley, 10000) / 100.0, largest)};
}

QString FieldData::hyperlinkTarget() const
{
    const QString text = instruction.left(MaxInstruction).trimmed();
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    static const QRegularExpression bare(QStringLiteral("^HYPERLINK\\s+(\\S+)"), QRegularExpression::CaseInsensitiveOption);
    const bool local = text.contains(QLatin1String("\\l"));
    QString target;
    if (const auto match = quoted.match(text); match.hasMatch())
        target = match.captured(1);
    else if (const auto match = bare.match(text); match.hasMatch())
        target = match.captured(1);
    if (local && !target.isEmpty() && !text.contains(QLatin1String("\"http")))
        target.prepend(QLatin1Char('#'));
    return target;
}

} // namespace penmark::rtf
