#include "platform/rtf/rtf_page_setup.h"

#include "platform/rtf/rtf_limits.h"
#include "platform/units.h"

#include <QtGlobal>

namespace penmark::rtf {

namespace {

struct PageWord {
    std::string_view document, section;
    std::optional<int> PageSetup::*field;
};
constexpr PageWord PageWords[] = {
    {"paperw", "pgwsxn", &PageSetup::paperWidth},   {"paperh", "pghsxn", &PageSetup::paperHeight},
    {"margl", "marglsxn", &PageSetup::marginLeft},  {"margr", "margrsxn", &PageSetup::marginRight},
    {"margt", "margtsxn", &PageSetup::marginTop},   {"margb", "margbsxn", &PageSetup::marginBottom},
};

void overlay(PageSetup& base, const PageSetup& over)
{
    for (const PageWord& word : PageWords)
        if (over.*word.field)
            base.*word.field = over.*word.field;
    base.landscape = base.landscape || over.landscape;
}

} // namespace

bool PageSetupReader::read(std::string_view word, const Token& token)
{
    if (word == "landscape" || word == "lndscpsxn") {
        if (word == "landscape" || firstSection)
            (word == "landscape" ? document : section).landscape = true;
        any = true;
        return true;
    }
    if (word == "sectd") {
        if (firstSection)
            section = PageSetup();
        return false;   // the reader has its own use for it
    }
    for (const PageWord& page : PageWords) {
        const bool isDocument = word == page.document;
        if (!isDocument && word != page.section)
            continue;
        if (!isDocument && !firstSection)
            return true;
        const bool paper = page.field == &PageSetup::paperWidth || page.field == &PageSetup::paperHeight;
        // No paper is wider than MaxLengthTwips; larger numbers are a damaged file's.
        const int value = qBound(paper ? 1 : 0, token.parameter, MaxLengthTwips);
        PageSetup& target = isDocument ? document : section;
        target.*page.field = value;
        any = true;
        return true;
    }
    return false;
}

std::optional<PageSetup> PageSetupReader::result() const
{
    if (!any)
        return std::nullopt;
    PageSetup page = document;
    overlay(page, section);
    if (page.namesPaper() && *page.paperWidth > *page.paperHeight)
        page.landscape = true;
    return page;
}

QByteArray pageSetupRtf(const PageSetup& page)
{
    QByteArray out;
    for (const PageWord& word : PageWords)
        if (page.*word.field)
            out += '\\' + QByteArray(word.document.data(), qsizetype(word.document.size()))
                   + QByteArray::number(*(page.*word.field));
    if (page.landscape)
        out += "\\landscape";
    return out;
}

} // namespace penmark::rtf
