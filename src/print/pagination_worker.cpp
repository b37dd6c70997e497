#include "print/pagination_worker.h"

#include "platform/document_clone.h"
#include "platform/document_parts.h"
#include "print/paginator.h"

#include <QTextCharFormat>
#include <QTextDocument>

#include <sys/resource.h>
#include <unistd.h>

namespace penmark::print {
namespace {

// Why the copy may be laid out and painted on the worker's thread:
// - QTextDocument, QTextLayout and QFont are reentrant: separate objects may be used
//   on separate threads. The copy is a separate document, made here and then given
//   to the worker's thread (moveToThread), which alone touches it from then on.
// - The copy's formats share their data with the original's until either changes
//   them (reference counts are atomic). The one thing a format computes when first
//   read is its font: it is read here for every character format before the copy
//   leaves, so that neither thread writes to the shared data afterwards.
// - Pictures are QImage resources, reentrant too; off the GUI thread Qt's image
//   handler draws them as QImage, never as QPixmap.
// - Font engines are cached per thread and the font database locks itself, so the
//   worker's layout measures with its own engines; its layout is painted on the same
//   thread, so no engine is shared between threads.
void settleFormats(const QTextDocument& copy)
{
    for (const QTextFormat& format : copy.allFormats())
        if (format.isCharFormat())
            (void)format.toCharFormat().font();
}

// Counting gives way to typing where the processors are busy: on Linux a thread's
// niceness is its own. Nice 10 leaves it a tenth of a busy processor.
constexpr int CountingNiceness = 10;

void giveWayToTyping()
{
    setpriority(PRIO_PROCESS, id_t(gettid()), CountingNiceness);
}

std::shared_ptr<QTextDocument> copyForThread(const QTextDocument& document, QThread& thread)
{
    std::shared_ptr<QTextDocument> copy(platform::cloneDocumentWithParts(document));
    settleFormats(*copy);
    if (const platform::DocumentParts* parts = platform::DocumentParts::find(*copy))
        for (const QTextDocument* part : parts->findChildren<QTextDocument*>())
            settleFormats(*part);
    copy->moveToThread(&thread);
    return copy;
}

} // namespace

// A copy and its paginator; the paginator goes first, as it reads the copy.
struct PaginationWorker::Laid {
    quint64 generation = 0;
    std::shared_ptr<QTextDocument> copy;
    std::unique_ptr<Paginator> pages;
    PageTable table;
};

PaginationWorker::PaginationWorker(const QTextDocument& document, QObject* parent)
    : QObject(parent)
    , document(document)
{
    thread.setObjectName(QStringLiteral("pagination"));
    onThread = new QObject;
    onThread->moveToThread(&thread);
    connect(&thread, &QThread::started, onThread, giveWayToTyping, Qt::DirectConnection);
    connect(&document, &QTextDocument::contentsChanged, this, &PaginationWorker::documentChanged);
    connect(&platform::DocumentParts::of(document), &platform::DocumentParts::changed, this,
            &PaginationWorker::documentChanged);
    thread.start();
}

PaginationWorker::~PaginationWorker()
{
    stopping = true;
    QMetaObject::invokeMethod(
        onThread,
        [this] {
            spent.clear();
            laid.reset();
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete onThread;
}

// A count of the document as it was is of no use to anyone once it has changed:
// it stops, leaving the processor to the typing, and whoever wants the pages asks again.
void PaginationWorker::documentChanged()
{
    ++edits;
    newest = 0;
}

void PaginationWorker::recount(const PageGeometry& geometry)
{
    if (asked > 0 && askedAtEdit == edits && askedGeometry == geometry)
        return;
    const quint64 generation = ++asked;
    newest = generation;
    askedAtEdit = edits;
    askedGeometry = geometry;
    const std::shared_ptr<QTextDocument> copy = copyForThread(document, thread);
    QMetaObject::invokeMethod(
        onThread, [this, generation, copy, geometry] { countOnThread(generation, copy, geometry); },
        Qt::QueuedConnection);
}

bool PaginationWorker::isCurrent(const PageGeometry& geometry) const
{
    return answered > 0 && tableAtEdit == edits && table.geometry == geometry;
}

void PaginationWorker::countOnThread(quint64 generation, const std::shared_ptr<QTextDocument>& copy,
                                     const PageGeometry& geometry)
{
    if (generation != newest || stopping)
        return;   // a newer question came while this one waited
    // Freeing a layout takes as long as a few keys and competes with typing for the
    // memory allocator: the layouts of earlier counts go now, when typing has paused.
    spent.clear();
    auto next = std::make_unique<Laid>();
    next->generation = generation;
    next->copy = copy;
    next->pages = std::make_unique<Paginator>(*copy);
    next->pages->setGeometry(geometry);
    next->pages->setCancelCheck([this, generation] { return stopping || newest != generation; });
    next->table.geometry = geometry;
    try {
        const int count = next->pages->pageCount();
        for (int page = 1; page <= count; ++page)
            next->table.pageStarts.append(next->pages->firstCharacterOfPage(page));
    } catch (const Paginator::LayoutCancelled&) {
        spent.push_back(std::move(next));   // typing goes on: this is no time to free it
        return;
    }
    if (laid)
        spent.push_back(std::move(laid));
    laid = std::move(next);
    QMetaObject::invokeMethod(
        this, [this, generation, pages = laid->table] { takeAnswer(generation, pages); }, Qt::QueuedConnection);
}

void PaginationWorker::takeAnswer(quint64 generation, const PageTable& pages)
{
    // An older answer, or one already taken while waiting for it.
    if (generation != asked || generation == answered)
        return;
    answered = generation;
    tableAtEdit = askedAtEdit;
    table = pages;
    emit counted();
}

void PaginationWorker::withPages(const PageGeometry& geometry, const std::function<void(Paginator&)>& work)
{
    recount(geometry);
    // The thread takes its jobs in order: the count just asked for (or running) is done first.
    const quint64 generation = asked;
    PageTable answer;
    bool done = false;
    QMetaObject::invokeMethod(
        onThread,
        [&] {
            if (!laid || laid->generation != generation)
                return;
            work(*laid->pages);
            answer = laid->table;
            done = true;
        },
        Qt::BlockingQueuedConnection);
    if (done)
        takeAnswer(generation, answer);
}

int PaginationWorker::pageCount(const PageGeometry& geometry)
{
    withPages(geometry, [](Paginator&) {});
    return std::max(1, table.pageCount());
}

} // namespace penmark::print
