#include "document/document_state.h"

#include <QTextDocument>

namespace penmark::document {

DocumentState::DocumentState(QTextDocument& document)
    : document(document)
{
}

bool DocumentState::isModified() const
{
    return document.isModified();
}

void DocumentState::markSaved()
{
    document.setModified(false);
}

void DocumentState::reset()
{
    document.clearUndoRedoStacks();
    document.setModified(false);
}

} // namespace penmark::document
