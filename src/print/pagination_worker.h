// Cuts a document into pages on a thread of its own, so that counting the pages of
// a long document never holds up typing. Each count works on a copy of the document
// as it was when the count was asked for, against the page geometry of that moment;
// a change to the document or a newer question stops an older count that is still
// running, and only the answer for the document as it is now is handed back. Whatever paints pages (the preview,
// the printer, PDF) paints them on that thread, from the same layout that was
// counted: the pages shown are the pages printed.
#pragma once

#include "print/page_geometry.h"

#include <QList>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;

namespace penmark::print {

class Paginator;

// The pages of one version of a document: where each begins.
struct PageTable {
    PageGeometry geometry;
    QList<int> pageStarts;   // the position of every page's first character; at least one page
    int pageCount() const { return int(pageStarts.size()); }
};

class PaginationWorker : public QObject {
    Q_OBJECT
public:
    explicit PaginationWorker(const QTextDocument& document, QObject* parent = nullptr);
    // Stops a count that is running and waits for the thread to end.
    ~PaginationWorker() override;

    // Counts the pages of the document as it is now against `geometry`, unless the
    // count in hand or the one running is for just that. The copy it counts is made
    // here, on the caller's thread.
    void recount(const PageGeometry& geometry);
    // Whether the table in hand is the document's as it is now, cut against `geometry`.
    bool isCurrent(const PageGeometry& geometry) const;
    // The newest table handed back; empty before the first.
    const PageTable& pages() const { return table; }

    // Waits for the pages of the document as it is now (counting them if need be),
    // then runs `work` on the worker's thread with the paginator that cut them, while
    // the caller waits. What `work` touches must not be used meanwhile elsewhere.
    void withPages(const PageGeometry& geometry, const std::function<void(Paginator&)>& work);
    // The page count of the document as it is now, waiting for it.
    int pageCount(const PageGeometry& geometry);

signals:
    // The answer to the newest question is in `pages()`; isCurrent() says whether
    // the document is still as it was when asked.
    void counted();

private:
    struct Laid;
    void documentChanged();
    void countOnThread(quint64 generation, const std::shared_ptr<QTextDocument>& copy, const PageGeometry& geometry);
    void takeAnswer(quint64 generation, const PageTable& pages);

    const QTextDocument& document;
    QThread thread;
    QObject* onThread = nullptr;           // lives on `thread`: the place jobs are queued to
    std::unique_ptr<Laid> laid;            // the newest finished layout; touched on `thread` only
    std::vector<std::unique_ptr<Laid>> spent;   // layouts to free once typing pauses; on `thread` only
    std::atomic<quint64> newest {0};       // the generation of the count still wanted; 0: none
    std::atomic<bool> stopping {false};
    quint64 edits = 0;                     // changes to the document so far
    quint64 asked = 0;                     // the newest question's generation
    quint64 answered = 0;                  // the generation of the table in hand
    quint64 askedAtEdit = 0;
    PageGeometry askedGeometry;
    quint64 tableAtEdit = 0;
    PageTable table;
};

} // namespace penmark::print
