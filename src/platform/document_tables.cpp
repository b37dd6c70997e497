// Every table of a document: see document_tables.h.
#include "platform/document_tables.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace penmark::platform {

namespace {

void collect(const QTextFrame* frame, int depth, std::vector<DocumentTable>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        if (table)
            tables.push_back({table, depth});
        collect(child, table ? depth + 1 : depth, tables);
    }
}

} // namespace

std::vector<DocumentTable> documentTables(const QTextDocument& document)
{
    std::vector<DocumentTable> tables;
    collect(document.rootFrame(), 0, tables);
    return tables;
}

} // namespace penmark::platform
