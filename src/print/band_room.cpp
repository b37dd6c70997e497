#include "print/band_room.h"

#include "platform/document_parts.h"
#include "platform/document_sections.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace penmark::print {

namespace {

using platform::Band;
using platform::PageKind;

// Boxes and frames in a header stand where their file places them, mostly beside or
// over the text; shown in the flow, they would measure the header far too tall.
bool holdsBoxes(const QTextDocument& part)
{
    const QList<QTextFrame*> frames = part.rootFrame()->childFrames();
    return std::any_of(frames.begin(), frames.end(), [](QTextFrame* frame) { return !qobject_cast<QTextTable*>(frame); });
}

// The height of the header or footer a page of the section shows by its kind. A band
// the file gives holds at least its empty line, as word processors lay it out.
double shownHeight(const platform::Section& section, Band band, PageKind kind, bool facingPages,
                   const PartHeight& heightOf)
{
    const QTextDocument* part = platform::shownBand(section.bands[int(band)], kind, facingPages);
    return part ? heightOf(*part) : 0.0;
}

bool holdsBoxes(const platform::Section& section, Band band)
{
    return std::any_of(std::begin(section.bands[int(band)]), std::end(section.bands[int(band)]),
                       [](const QTextDocument* part) { return part && holdsBoxes(*part); });
}

// The heights of the bands of one kind that the pages of a section show: the title
// page's (unless left out), then the others' (left and right pages apart when they face).
std::optional<std::vector<double>> bandHeights(const platform::Section& section, bool facingPages, Band band,
                                               const PartHeight& heightOf, bool withTitlePage)
{
    if (holdsBoxes(section, band))
        return std::nullopt;
    const auto height = [&](PageKind kind) { return shownHeight(section, band, kind, facingPages, heightOf); };
    std::vector<double> heights;
    if (section.titlePage && withTitlePage)
        heights.push_back(height(PageKind::First));
    if (facingPages) {
        heights.push_back(height(PageKind::Left));
        heights.push_back(height(PageKind::Right));
    } else {
        heights.push_back(height(PageKind::All));
    }
    return heights;
}

// The bands of one kind every page of the document shows, with their distances from
// the paper's edge. A later section that names none shows the one before it.
struct Bands {
    std::vector<double> heights;
    int farthest = 0;   // the largest distance of a band that has a height
};

std::optional<Bands> documentBands(const platform::DocumentParts& parts, Band band, const PartHeight& heightOf,
                                   bool withTitlePage)
{
    Bands bands;
    for (int index = 0; index < parts.sectionCount(); ++index) {
        const platform::Section& section = parts.section(index);
        const bool namesOne = std::any_of(std::begin(section.bands[int(band)]), std::end(section.bands[int(band)]),
                                          [](const QTextDocument* part) { return part != nullptr; });
        if (index > 0 && !namesOne)
            continue;
        const auto heights = bandHeights(section, parts.facingPages, band, heightOf, index > 0 || withTitlePage);
        if (!heights)
            return std::nullopt;
        bands.heights.insert(bands.heights.end(), heights->begin(), heights->end());
        const int distance = band == Band::Header ? section.headerFromTopTwips : section.footerFromBottomTwips;
        if (*std::max_element(heights->begin(), heights->end()) > 0)
            bands.farthest = std::max(bands.farthest, distance);
    }
    return bands;
}

// How far the text must move to clear the bands beside a margin: where every page's
// band is as tall, all of the overlap; where they differ, only what rising into the
// margin cannot take, so that the pages with the shorter band keep their place.
double overlap(const Bands& bands, int margin)
{
    const auto [low, high] = std::minmax_element(bands.heights.begin(), bands.heights.end());
    if (bands.heights.empty() || *high <= 0)
        return 0;
    constexpr double SameHeight = 1.0;   // twips
    return std::max(0.0, *high - *low <= SameHeight ? bands.farthest + *high - margin : *high - margin);
}

// The first page's bands alone: its section's title page, or the right-hand (or the
// one) band of the others.
std::optional<Bands> firstPageBands(const platform::DocumentParts& parts, Band band, const PartHeight& heightOf)
{
    const platform::Section& section = parts.section(0);
    if (holdsBoxes(section, band))
        return std::nullopt;
    const PageKind kind = section.titlePage ? PageKind::First : parts.facingPages ? PageKind::Right : PageKind::All;
    Bands bands;
    bands.heights = {shownHeight(section, band, kind, parts.facingPages, heightOf)};
    if (bands.heights.front() > 0)
        bands.farthest = band == Band::Header ? section.headerFromTopTwips : section.footerFromBottomTwips;
    return bands;
}

PageGeometry clearOf(const PageGeometry& page, const std::optional<Bands>& headers, const std::optional<Bands>& footers)
{
    if (!headers || !footers)
        return page;
    const double overTop = overlap(*headers, page.marginTop);
    const double overBottom = overlap(*footers, page.marginBottom);
    const double room = page.textHeight() / 2.0;
    const double scale = overTop + overBottom > room ? room / (overTop + overBottom) : 1.0;
    PageGeometry area = page;
    area.marginTop += int(std::ceil(overTop * scale));
    area.marginBottom += int(std::ceil(overBottom * scale));
    return area;
}

} // namespace

BandAreas textAreasClearOfBands(const PageGeometry& page, const platform::DocumentParts* parts,
                                const PartHeight& heightOf)
{
    if (!parts || parts->sectionCount() == 0 || !page.hasTextArea())
        return {page, page};
    constexpr bool withTitlePage = false;   // the first page has an area of its own
    BandAreas areas;
    areas.firstPage = clearOf(page, firstPageBands(*parts, Band::Header, heightOf),
                              firstPageBands(*parts, Band::Footer, heightOf));
    areas.laterPages = clearOf(page, documentBands(*parts, Band::Header, heightOf, withTitlePage),
                               documentBands(*parts, Band::Footer, heightOf, withTitlePage));
    return areas;
}

} // namespace penmark::print
