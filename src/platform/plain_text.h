// Plain text files: what bytes mean when a file is not RTF, and what Penmark
// writes when saving as text.
#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QTextDocument;

namespace penmark::platform {

// The text of a text file, as decodeText tells it. CRLF, LF and CR all end a
// line; the result uses "\n".
QString decodePlainText(QByteArrayView bytes);
// CRLF and CR become LF.
QString normaliseLineEnds(QString text);
// Each "\n" becomes lineEnd; UTF-8 without a byte order mark unless told otherwise.
QByteArray encodePlainText(const QString& text, const QByteArray& lineEnd = "\n",
                           TextEncoding encoding = TextEncoding::Utf8, bool byteOrderMark = false);
// The line end of the text file a document was loaded from, kept with the
// document so that saving it as text writes the file's own line ends back.
void setTextLineEnd(QTextDocument& document, const QByteArray& lineEnd);
// "\n" when the document came from no text file.
QByteArray textLineEnd(const QTextDocument& document);
// Likewise the encoding of that file, and whether it began with a byte order mark,
// so that a save writes the file back as it was; UTF-8 without a mark for any other document.
void setTextEncoding(QTextDocument& document, TextEncoding encoding, bool byteOrderMark);
TextEncoding textEncoding(const QTextDocument& document);
bool textByteOrderMark(const QTextDocument& document);
// A document's text for a text file: paragraphs and line breaks become "\n",
// pictures are left out.
QString plainTextOfDocument(const QTextDocument& document);

} // namespace penmark::platform
