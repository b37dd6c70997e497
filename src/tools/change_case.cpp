#include "tools/change_case.h"

#include "tools/in_place_text.h"

#include <QTextDocument>
#include <array>

namespace penmark::tools {
namespace {

using Mapping = QString (QLocale::*)(const QString&) const;

// One character (a surrogate pair counts as one) mapped, or left alone when the
// mapping would make it longer or shorter.
QString mapped(const QString& character, const QLocale& locale, Mapping mapping)
{
    const QString result = (locale.*mapping)(character);
    return result.size() == character.size() ? result : character;
}

int characterLength(const QString& text, qsizetype i)
{
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// Walks the text character by character; decide says, from the character and the
// state kept between calls, whether it goes to upper case, lower case or stays.
enum class Target { Keep, Upper, Lower };

template <typename Decide>
QString rewrite(const QString& text, const QLocale& locale, Decide decide)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QString character = text.mid(i, characterLength(text, i));
        switch (decide(character)) {
        case Target::Upper: result += mapped(character, locale, &QLocale::toUpper); break;
        case Target::Lower: result += mapped(character, locale, &QLocale::toLower); break;
        case Target::Keep: result += character; break;
        }
        i += character.size();
    }
    return result;
}

bool isSpace(const QString& character)
{
    return character == QLatin1String(" ");
}

// Title case and its inverse: the first character after a blank (or at the start)
// takes one case, every other character the other.
QString wordCase(const QString& text, const QLocale& locale, Target first, Target rest)
{
    bool atWordStart = true;
    return rewrite(text, locale, [&](const QString& character) {
        if (isSpace(character)) {
            atWordStart = true;
            return Target::Keep;
        }
        const bool start = atWordStart;
        atWordStart = false;
        return start ? first : rest;
    });
}

using Style = QString (*)(const QString&, const QLocale&);
constexpr std::array<Style, 5> Styles = {SentenceCase, LowerCase, UpperCase, TitleCase, InverseTitleCase};

} // namespace

QString SentenceCase(const QString& text, const QLocale& locale)
{
    bool atSentenceStart = true;
    return rewrite(text, locale, [&](const QString& character) {
        if (character == QLatin1String(".")) {
            atSentenceStart = true;
            return Target::Keep;
        }
        if (!atSentenceStart)
            return Target::Lower;
        if (!isSpace(character))
            atSentenceStart = false;
        return Target::Upper;
    });
}

QString TitleCase(const QString& text, const QLocale& locale)
{
    return wordCase(text, locale, Target::Upper, Target::Lower);
}

QString InverseTitleCase(const QString& text, const QLocale& locale)
{
    return wordCase(text, locale, Target::Lower, Target::Upper);
}

QString LowerCase(const QString& text, const QLocale& locale)
{
    return rewrite(text, locale, [](const QString&) { return Target::Lower; });
}

QString UpperCase(const QString& text, const QLocale& locale)
{
    return rewrite(text, locale, [](const QString&) { return Target::Upper; });
}

QString changeCase(const QString& text, CaseStyle style, const QLocale& locale)
{
    const auto index = std::size_t(style);
    return index < Styles.size() ? Styles[index](text, locale) : text;
}

int changeCaseInPlace(QTextDocument& document, int start, int end, CaseStyle style, const QLocale& locale)
{
    const QString current = rawText(document, start, end);
    return replaceChangedCharacters(document, start, changeCase(current, style, locale));
}

} // namespace penmark::tools
