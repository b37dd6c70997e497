// Sections: runs of pages from one section break to the next, each with its own
// headers and footers, first-page header and numbering. The body marks where a
// section starts on the block that begins it; the section's settings live in the
// DocumentParts.
#pragma once

#include <QList>
#include <QTextFormat>

class QTextDocument;

namespace penmark::platform {

// On the first block of a section after the first: the section's index in DocumentParts.
constexpr int SectionProperty = QTextFormat::UserProperty + 180;

enum class Band { Header, Footer };
// Which pages a header or footer is for.
enum class PageKind { All, First, Left, Right };
// Where a section's first page begins.
enum class SectionStart { Continuous, Column, Page, EvenPage, OddPage };
// How page and note numbers are written.
enum class NumberStyle { Arabic, LowerRoman, UpperRoman, LowerAlpha, UpperAlpha };

struct Section {
    // Owned by the DocumentParts; null where the section shows the previous section's.
    QTextDocument* bands[2][4] = {};
    bool titlePage = false;   // the section's first page has its own header and footer
    int headerFromTopTwips = 720;
    int footerFromBottomTwips = 720;
    SectionStart start = SectionStart::Page;
    bool restartsNumbering = false;
    int firstPageNumber = 1;
    NumberStyle pageNumberStyle = NumberStyle::Arabic;

    QTextDocument* own(Band band, PageKind kind) const { return bands[int(band)][int(kind)]; }
    bool hasOwnHeadersOrFooters() const;
    // Nothing a reader would not assume: no headers, the usual distances and numbering.
    bool isPlain() const;
    // The same settings without headers or footers of its own.
    Section settingsOnly() const;
};

// The header or footer of one kind a page shows, of a section's four bands of that kind (or
// those it inherits): a title page its own; left and right pages theirs where they
// face, else the one for every page; without facing pages, a right-hand one alone
// stands for every page, as some writers give it.
const QTextDocument* shownBand(const QTextDocument* const* bands, PageKind kind, bool facingPages);

// Where a section begins in the body, in the body's order; the first is always {0, 0}.
// A section begins at the first block of a run of blocks that carry its mark.
struct SectionStartMark {
    int position = 0;
    int section = 0;
};
QList<SectionStartMark> sectionStarts(const QTextDocument& body);

class DocumentParts;

// A page as its header and footer see it.
struct PagePlace {
    int section = 0;           // index in DocumentParts
    bool firstOfSection = false;
    int number = 1;            // the page's number, printed in its section's pageNumberStyle
    int sectionPages = 1;      // pages in its section
    // What the page prints, its section's own or inherited from the sections before; null for none.
    const QTextDocument* header = nullptr;
    const QTextDocument* footer = nullptr;
};

// The pages whose first characters stand at the given body positions (ascending), as
// their headers and footers see them. A page belongs to the section its first character is in.
QList<PagePlace> pagePlaces(const QTextDocument& body, const DocumentParts& parts, const QList<int>& pageStarts);

} // namespace penmark::platform
