#include "document/document_state.h"

#include <QTextDocument>

namespace penmark::document {

DocumentState::DocumentState(QTextDocument& document)
    : document(document)
{
}

void DocumentState::setFileName(const QString& fileName)
{
    name = fileName;
    unnamed = fileName.isEmpty();
}

void DocumentState::setUnnamed()
{
    name = DefaultFileName;
    unnamed = true;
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
