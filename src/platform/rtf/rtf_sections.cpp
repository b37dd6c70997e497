#include "platform/rtf/rtf_sections.h"

#include "platform/document_parts.h"
#include "platform/rtf/rtf_limits.h"

#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace penmark::rtf {

namespace {

using platform::SectionStart;

constexpr std::pair<std::string_view, platform::NumberStyle> PageNumberWords[] = {
    {"pgndec", platform::NumberStyle::Arabic},       {"pgnlcrm", platform::NumberStyle::LowerRoman},
    {"pgnucrm", platform::NumberStyle::UpperRoman},  {"pgnlcltr", platform::NumberStyle::LowerAlpha},
    {"pgnucltr", platform::NumberStyle::UpperAlpha},
};

constexpr std::pair<std::string_view, SectionStart> StartWords[] = {
    {"sbknone", SectionStart::Continuous}, {"sbkcol", SectionStart::Column}, {"sbkpage", SectionStart::Page},
    {"sbkeven", SectionStart::EvenPage},   {"sbkodd", SectionStart::OddPage},
};

// Page numbers as word processors allow them.
constexpr int MaxPageNumber = 32767;

bool isOn(const Token& token) { return !token.hasParameter || token.parameter != 0; }

} // namespace

bool SectionReader::read(std::string_view word, const Token& token)
{
    platform::Section& section = parts.section(index);
    if (word == "sectd") {
        // The settings go back to their defaults; the headers read for the section stay.
        platform::Section fresh;
        std::copy(&section.bands[0][0], &section.bands[0][0] + 8, &fresh.bands[0][0]);
        section = fresh;
        return true;
    }
    if (word == "titlepg") {
        section.titlePage = isOn(token);
        return true;
    }
    if (word == "headery" || word == "footery") {
        if (token.hasParameter)
            (word == "headery" ? section.headerFromTopTwips : section.footerFromBottomTwips)
                = qBound(0, token.parameter, MaxLengthTwips);
        return true;
    }
    if (word == "pgnrestart" || word == "pgncont") {
        section.restartsNumbering = word == "pgnrestart";
        return true;
    }
    if (word == "pgnstarts") {
        section.firstPageNumber = qBound(0, token.parameter, MaxPageNumber);
        return true;
    }
    for (const auto& [name, start] : StartWords)
        if (word == name) {
            section.start = start;
            return true;
        }
    for (const auto& [name, style] : PageNumberWords)
        if (word == name) {
            section.pageNumberStyle = style;
            return true;
        }
    return false;
}

void SectionReader::startNext()
{
    index = parts.addSection(parts.section(index));
}

QByteArray sectionSettingsRtf(const platform::Section& section, bool startsPage)
{
    QByteArray out = "\\sectd";
    const bool pageStart = section.start != SectionStart::Continuous && section.start != SectionStart::Column;
    // A section whose first block no longer begins a page now follows on the page before.
    const SectionStart start = pageStart && !startsPage ? SectionStart::Continuous : section.start;
    for (const auto& [name, kind] : StartWords)
        if (kind == start && kind != SectionStart::Page)   // a new page is what a reader assumes
            out += '\\' + QByteArray(name.data(), qsizetype(name.size()));
    if (section.titlePage)
        out += "\\titlepg";
    out += "\\headery" + QByteArray::number(section.headerFromTopTwips) + "\\footery"
           + QByteArray::number(section.footerFromBottomTwips);
    if (section.restartsNumbering)
        out += "\\pgnrestart";
    if (section.firstPageNumber != 1)
        out += "\\pgnstarts" + QByteArray::number(section.firstPageNumber);
    for (const auto& [name, style] : PageNumberWords)
        if (style == section.pageNumberStyle && style != platform::NumberStyle::Arabic)
            out += '\\' + QByteArray(name.data(), qsizetype(name.size()));
    return out;
}

} // namespace penmark::rtf
