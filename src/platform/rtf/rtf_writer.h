// Writes a QTextDocument, or a selection of one, as RTF that word processors and
// rich edit controls read: Windows-1251 text, \uN for everything else.
#pragma once

#include <QByteArray>

class QTextCursor;
class QTextDocument;

namespace penmark::rtf {

QByteArray writeRtf(const QTextDocument& document);
// The selection only; an empty selection gives a valid empty RTF document.
QByteArray writeRtf(const QTextCursor& selection);

} // namespace penmark::rtf
