// Puts pages of a document on the printer as one job per call, inside the margins
// of the page settings, with the page breaks the shared Paginator found.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::platform { class Printer; }
namespace penmark::layout { struct PageSettings; }

namespace penmark::print {

class Paginator;

struct PrintResult {
    bool ok = true;
    bool jobStarted = false;
    int pagesPrinted = 0;      // pages sent, copies laid out by the program included
    QString message;           // in Bulgarian, for the user, when !ok
};

// Adds a later job's outcome to a run of jobs: the run failed if any job failed.
void addJob(PrintResult& run, const PrintResult& job);

// Pages fromPage to toPage (1-based; toPage past the end stops at the last page).
// An empty document, or fromPage beyond the last page, starts no job and is no error.
// When the output cannot repeat pages itself (PDF), each page is laid out as many
// times as the printer's copy count asks, one after the other.
// The pages go to the printer on its paper, turned and with the margins of the page settings;
// the document is cut into pages for this job alone.
PrintResult PrintPageRange(platform::Printer& printer, const layout::PageSettings& page, const QTextDocument& document,
                           int fromPage, int toPage);
// The same with pages already cut (set to the printer's geometry, see currentGeometry). The
// caller keeps the paginator, so that printing page after page cuts the document once.
PrintResult PrintPageRange(platform::Printer& printer, Paginator& pages, int fromPage, int toPage);

} // namespace penmark::print
