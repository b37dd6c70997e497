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
// Decodes bytes of the code page; pure ASCII takes a fast path.
QString decodeCodePage(int codePage, QByteArrayView bytes);

} // namespace penmark::rtf
