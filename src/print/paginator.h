// Cuts a document into pages once per version of it, and paints any page.
// Printing, the preview and PDF all go through one Paginator so that they agree
// on every page break: a clone of the document is laid out against one device of
// fixed resolution with design metrics, the text area being the paper less the
// margins, and the breaks are read from that layout.
#pragma once

#include "platform/document_sections.h"
#include "print/field_values.h"
#include "print/layout_device.h"
#include "print/missing_glyphs.h"
#include "print/page_breaking.h"
#include "print/page_geometry.h"

#include <QList>
#include <QObject>
#include <QTextBlock>
#include <QTextCharFormat>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTextBlock;
class QTextDocument;

namespace penmark::platform {
class DocumentParts;
struct Note;
} // namespace penmark::platform

namespace penmark::print {

class Paginator : public QObject {
    Q_OBJECT
public:
    explicit Paginator(const QTextDocument& source, QObject* parent = nullptr);
    ~Paginator() override;

    // A changed geometry cuts the pages again at the next question; an equal one keeps them.
    void setGeometry(const PageGeometry& geometry);
    const PageGeometry& geometry() const { return pageGeometry; }

    bool documentIsEmpty() const;
    // At least 1: an empty document is one blank page.
    int pageCount();
    // The position of the first character on a page (1-based); -1 beyond the last page.
    int firstCharacterOfPage(int page);
    // How many times the document has been laid out: once per version and geometry.
    int layoutCount() const { return layouts; }

    // Thrown out of a question about the pages when the check set below says the
    // answer is no longer wanted; the paginator is then to be dropped.
    struct LayoutCancelled {};
    // Asked now and then while the pages are cut: a long layout for a version of the
    // document that has since changed stops early.
    void setCancelCheck(std::function<bool()> wanted) { cancelled = std::move(wanted); }

    // Draws one page (1-based). The painter's unit is one twip and its origin the
    // paper's top left corner; the text lands inside the margins.
    void paintPage(QPainter& painter, int page);

private:
    // A footnote laid out for the current version, and the page (0-based) of its mark.
    struct PlacedNote {
        int position;
        std::unique_ptr<QTextDocument> text;
        double height;
        int page;
        int markLength;
        const platform::Note* note;
    };

    // An endnote as printed after the text.
    struct Endnote {
        QString mark;
        QTextCharFormat format;
        const QTextDocument* text;
    };
    // How far making room for footnotes has come: the page in hand, its first
    // block and its first note.
    struct NoteRoom {
        int page = 0;
        size_t first = 0;
        QTextBlock pageStart;
        int guard = 0;
    };

    void ensureLaidOut();
    void stopIfCancelled();
    void prepareScripts(QTextDocument& document);
    void readPageStarts();
    bool keepParagraphsTogether();
    PageOfLine linePages() const;
    // Starts the next page with a block's line: the block itself when it is the first.
    void breakBeforeLine(const QTextBlock& block, int line);
    // The page (0-based) of a block's line in the clone's layout; INT_MAX: its last line.
    int pageOfLine(const QTextBlock& block, int line) const;
    bool startsAPage(const QTextBlock& block) const;
    double firstPageRoom() const;
    const PageGeometry& textAreaOfPage(int page) const;
    void startSectionsOnTheirSide();
    void placeNotes();
    void numberFootnotesByPage(const platform::DocumentParts& parts);
    void appendEndnotes(const std::vector<Endnote>& endnotes);
    void makeRoomPageByPage();
    void makeRoomForFootnotes(NoteRoom& room, int end, bool complete);
    bool pushLineOffPage(int page, double limit, QTextBlock& pageStart);
    int pageOfPosition(int clonePosition) const;
    PageValues valuesOfPage(int page) const;
    int sourcePosition(int clonePosition) const;
    std::unique_ptr<QTextDocument> layOutBand(const QTextDocument& part, const platform::PagePlace* place = nullptr);
    void paintHeadersAndFooters(QPainter& painter, int page);
    void paintFootnotes(QPainter& painter, int page);

    const QTextDocument& source;
    LayoutDevice layoutDevice;     // declared before the clone, which is laid out against it
    MissingGlyphs missingGlyphs;   // declared before the clone, which uses its fonts
    std::unique_ptr<QTextDocument> clone;
    PageGeometry pageGeometry;
    PageGeometry textArea;   // where the body's text stands: the page's, or lower where headers need the room
    PageGeometry firstPageArea;   // the same for the first page, clear of its own bands
    bool opensWithRoom = false;   // the clone's first block is the room above the first page's text
    QList<int> pageStarts;
    QList<platform::PagePlace> places;   // of every page, when the document has headers or footers
    std::vector<PlacedNote> footnotes;
    std::vector<int> insertedBreaks;   // paragraph breaks the clone got to keep notes and widows on their page
    qint64 relaidInParagraphs = 0;
    int sourceRevision = -1;
    bool dirty = true;
    int layouts = 0;
    std::function<bool()> cancelled;
};

} // namespace penmark::print
