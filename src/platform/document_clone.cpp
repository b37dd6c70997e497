#include "platform/document_clone.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace penmark::platform {

std::unique_ptr<QTextDocument> cloneDocument(const QTextDocument& source)
{
    std::unique_ptr<QTextDocument> copy(source.clone());
    const QTextBlock original = source.begin();
    const QTextBlock first = copy->begin();
    if (original.isValid() && first.isValid() && original.length() == 1 && first.length() == 1) {
        QTextCursor cursor(first);
        cursor.setBlockFormat(original.blockFormat());
        cursor.setBlockCharFormat(original.charFormat());
    }
    return copy;
}

} // namespace penmark::platform
