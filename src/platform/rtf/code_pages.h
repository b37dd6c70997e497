// Code pages of RTF documents: which code page a \fcharset stands for, and a
// decoder for a Windows code page number.
#pragma once

#include <QByteArray>
#include <QStringDecoder>

namespace penmark::rtf {

// The code page of an \fcharsetN; 0 means "the document's default" (\fcharset1 and unknown ones).
int codePageForCharset(int charset);
// The codec name Qt knows for a Windows code page; falls back to windows-1252.
QByteArray codecNameForCodePage(int codePage);
// Whether the bytes end in the first byte of a two-byte character of the code
// page (Japanese, Chinese, Korean), its second byte yet to come.
bool endsInLeadByte(int codePage, QByteArrayView bytes);
// Decodes bytes of the code page; pure ASCII takes a fast path. A byte that
// starts a character the bytes do not finish becomes U+FFFD, never nothing.
QString decodeCodePage(int codePage, QByteArrayView bytes);

} // namespace penmark::rtf
