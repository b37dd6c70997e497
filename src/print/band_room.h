// A header taller than the room between its distance from the paper's top and the
// text's top margin does not cover the text: word processors push the text down to
// clear it, and a tall footer pushes the text's end up.
#pragma once

#include "print/page_geometry.h"

#include <functional>

class QTextDocument;

namespace penmark::platform {
class DocumentParts;
}

namespace penmark::print {

using PartHeight = std::function<double(const QTextDocument&)>;

// The text areas of the pages once the bands are cleared. The first page has its own,
// clear of the bands it shows (a title page's own header, say), as word processors lay
// out each page below its header. The later pages share one, since the paginator cuts
// one column: where every later page's header is as tall, the text moves below it;
// where they differ (left and right pages, sections), the taller header rises into the
// margin, and the text moves only as far as the header would still cover it. Footers
// the same at the foot. Bands holding boxes keep the page's margins. The text keeps at
// least half its height.
struct BandAreas {
    PageGeometry firstPage;
    PageGeometry laterPages;
};
BandAreas textAreasClearOfBands(const PageGeometry& page, const platform::DocumentParts* parts,
                                const PartHeight& heightOf);

} // namespace penmark::print
