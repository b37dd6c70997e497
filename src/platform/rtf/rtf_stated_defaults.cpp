#include "platform/rtf/rtf_stated_defaults.h"

#include <iterator>

namespace penmark::rtf {

namespace {

// A word that states its default with the value 0 ("\b0"), or by itself for the
// words that mean nothing else ("\ulnone"); with another value it states none.
struct DefaultWord {
    std::string_view word;
    unsigned bit;
    bool defaultOnly;
};

constexpr unsigned Bold = 1, Italic = 2, Underline = 4, Strike = 8, Color = 16, Spacing = 32, Kerning = 64,
                   Raise = 128;

constexpr DefaultWord DefaultWords[] = {
    {"b", Bold, false},          {"i", Italic, false},      {"ul", Underline, false}, {"ulnone", Underline, true},
    {"strike", Strike, false},   {"cf", Color, false},      {"expnd", Spacing, false}, {"expndtw", Spacing, false},
    {"kerning", Kerning, false}, {"up", Raise, false},      {"dn", Raise, false},     {"nosupersub", Raise, true},
};

// What each bit is written as, in the order of the bits.
constexpr std::string_view BitWords[] = {"\\b0", "\\i0", "\\ulnone", "\\strike0", "\\cf0", "\\expndtw0", "\\kerning0",
                                         "\\nosupersub"};

} // namespace

void StatedCharacterDefaults::read(std::string_view word, const Token& token)
{
    if (word == "plain") {
        stated = 0;
        return;
    }
    for (const DefaultWord& entry : DefaultWords) {
        if (word != entry.word)
            continue;
        const bool atDefault = entry.defaultOnly || (token.hasParameter && token.parameter == 0);
        stated = atDefault ? stated | entry.bit : stated & ~entry.bit;
        return;
    }
    // Every other kind of underline is an underline.
    if (word.starts_with("ul"))
        stated &= ~Underline;
}

QByteArray statedCharacterDefaultsRtf(unsigned bits)
{
    QByteArray out;
    for (size_t i = 0; i < std::size(BitWords); ++i)
        if (bits & (1u << i))
            out += QByteArray(BitWords[i].data(), qsizetype(BitWords[i].size()));
    return out;
}

} // namespace penmark::rtf
