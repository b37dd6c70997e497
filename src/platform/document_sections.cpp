#include "platform/document_sections.h"

#include "platform/document_parts.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace penmark::platform {

namespace {

using Bands = const QTextDocument* [2][4];

// A section that names a header of a kind replaces the one it inherits; "every page"
// and "right-hand pages" are one header to the writers, and replace each other.
void inherit(Bands& shown, const Section& section)
{
    for (const Band band : {Band::Header, Band::Footer}) {
        const int b = int(band);
        if (section.own(band, PageKind::All) || section.own(band, PageKind::Right)) {
            shown[b][int(PageKind::All)] = section.own(band, PageKind::All);
            shown[b][int(PageKind::Right)] = section.own(band, PageKind::Right);
        }
        for (const PageKind kind : {PageKind::First, PageKind::Left})
            if (QTextDocument* own = section.own(band, kind))
                shown[b][int(kind)] = own;
    }
}

const QTextDocument* chosen(const Bands& shown, Band band, const Section& section, bool facingPages,
                            const PagePlace& page)
{
    const PageKind kind = section.titlePage && page.firstOfSection ? PageKind::First
                          : !facingPages                           ? PageKind::All
                          : page.number % 2 == 0                   ? PageKind::Left
                                                                   : PageKind::Right;
    return shownBand(shown[int(band)], kind, facingPages);
}

} // namespace

const QTextDocument* shownBand(const QTextDocument* const* bands, PageKind kind, bool facingPages)
{
    const auto of = [&](PageKind k) { return bands[int(k)]; };
    if (kind == PageKind::First)
        return of(PageKind::First);
    if (facingPages && kind != PageKind::All)
        if (const QTextDocument* own = of(kind))
            return own;
    if (const QTextDocument* all = of(PageKind::All))
        return all;
    // Some writers give only the right-hand pages' header without facing pages.
    return facingPages ? nullptr : of(PageKind::Right);
}

bool Section::hasOwnHeadersOrFooters() const
{
    return std::any_of(&bands[0][0], &bands[0][0] + 8, [](const QTextDocument* part) { return part != nullptr; });
}

bool Section::isPlain() const
{
    const Section plain;
    return !hasOwnHeadersOrFooters() && titlePage == plain.titlePage && headerFromTopTwips == plain.headerFromTopTwips
           && footerFromBottomTwips == plain.footerFromBottomTwips && start == plain.start
           && restartsNumbering == plain.restartsNumbering && firstPageNumber == plain.firstPageNumber
           && pageNumberStyle == plain.pageNumberStyle;
}

Section Section::settingsOnly() const
{
    Section copy = *this;
    std::fill(&copy.bands[0][0], &copy.bands[0][0] + 8, nullptr);
    return copy;
}

QList<SectionStartMark> sectionStarts(const QTextDocument& body)
{
    QList<SectionStartMark> starts = {{0, 0}};
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // A paragraph split off a section's first one carries its mark too: the section starts once.
        if (format.hasProperty(SectionProperty) && block.position() > 0
            && format.intProperty(SectionProperty) != starts.last().section)
            starts.append({block.position(), format.intProperty(SectionProperty)});
    }
    return starts;
}

QList<PagePlace> pagePlaces(const QTextDocument& body, const DocumentParts& parts, const QList<int>& pageStarts)
{
    QList<SectionStartMark> starts = sectionStarts(body);
    // A mark left on a block copied from elsewhere may name a section the parts no longer hold.
    starts.removeIf([&](const SectionStartMark& start) { return start.section >= parts.sectionCount(); });
    QList<PagePlace> places;
    Bands shown = {};
    int startIndex = -1;
    int number = 0;
    for (int page = 0; page < pageStarts.size(); ++page) {
        int index = startIndex;
        while (index + 1 < starts.size() && starts[index + 1].position <= pageStarts[page])
            ++index;
        PagePlace place;
        place.section = starts[index].section;
        place.firstOfSection = index != startIndex;
        const Section& section = parts.section(place.section);
        for (int passed = startIndex + 1; passed <= index; ++passed)
            inherit(shown, parts.section(starts[passed].section));
        number = place.firstOfSection && (section.restartsNumbering || page == 0) ? section.firstPageNumber
                                                                                   : number + 1;
        place.number = number;
        startIndex = index;
        place.header = chosen(shown, Band::Header, section, parts.facingPages, place);
        place.footer = chosen(shown, Band::Footer, section, parts.facingPages, place);
        places.append(place);
    }
    // Each page of a section learns how many its section has.
    for (int first = 0; first < places.size();) {
        int end = first + 1;
        while (end < places.size() && !places[end].firstOfSection)
            ++end;
        for (int page = first; page < end; ++page)
            places[page].sectionPages = end - first;
        first = end;
    }
    return places;
}

} // namespace penmark::platform
