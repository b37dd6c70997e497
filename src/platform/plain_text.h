// Plain text files: what bytes mean when a file is not RTF, and what Penmark
// writes when saving as text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace penmark::platform {

// A byte order mark (UTF-8, UTF-16) decides; otherwise valid UTF-8; otherwise
// Windows-1251. CRLF, LF and CR all end a line; the result uses "\n".
QString decodePlainText(QByteArrayView bytes);
// CRLF and CR become LF.
QString normaliseLineEnds(QString text);
// UTF-8 without a byte order mark; lines end with "\n" as given.
QByteArray encodePlainText(const QString& text);
// A document's text for a text file: paragraphs and line breaks become "\n",
// pictures are left out.
QString plainTextOfDocument(const QTextDocument& document);

} // namespace penmark::platform
