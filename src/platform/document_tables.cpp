// Every table of a document: see document_tables.h.
#include "platform/document_tables.h"

#include <QTextCursor>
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

bool sameFlow(const QTextBlock& upper, const QTextBlock& lower)
{
    const QTextCursor a(upper), b(lower);
    if (a.currentFrame() != b.currentFrame())
        return false;
    const QTextTable* table = a.currentTable();
    return !table || table->cellAt(upper.position()) == table->cellAt(lower.position());
}

} // namespace penmark::platform
