// What the print benchmarks share: medians, and the two steps of writing a
// document to PDF timed apart.
#pragma once

#include "layout/page_settings.h"
#include "print/page_geometry.h"
#include "print/paginator.h"
#include "print/pdf_export.h"

#include <QElapsedTimer>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace penmark::bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double ms(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

struct PdfTimes {
    std::vector<double> cut, write;   // cutting into pages; painting and writing them
    int pages = 0;
};

// Cuts the document into pages on the document's paper, then writes them to `out`.
inline void timePdf(const QTextDocument& document, const QString& out, PdfTimes& times)
{
    QElapsedTimer timer;
    timer.start();
    print::Paginator paginator(document);
    paginator.setGeometry(print::documentPaperGeometry(layout::PageSettings()));
    times.pages = paginator.pageCount();
    times.cut.push_back(ms(timer));
    timer.restart();
    print::writePdfPages(paginator, out);
    times.write.push_back(ms(timer));
}

} // namespace penmark::bench
