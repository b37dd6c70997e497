// The values of the fields Penmark works out itself when it prints: the page
// number, the number of pages, the date and the time.
#pragma once

#include "platform/document_parts.h"

#include <QString>
#include <functional>

class QTextDocument;

namespace penmark::print {

// What the fields of one page show: its number, in its section's style, the
// document's count of pages and its section's.
struct PageValues {
    int number = 1;
    int pageCount = 1;
    int sectionPages = 1;
    platform::NumberStyle style = platform::NumberStyle::Arabic;
};

// What a field shows on a page; empty for a field Penmark leaves as it is.
QString fieldValue(const QString& instruction, const PageValues& page);
// Puts their values into the fields of a document; valuesAt gives those of the page
// a position of the document stands on. Returns whether any text changed.
bool fillFieldValues(QTextDocument& document, const std::function<PageValues(int position)>& valuesAt);

} // namespace penmark::print
