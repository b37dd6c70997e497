// What encoding and which line end a text file uses, told from its bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace penmark::platform {

struct DecodedText {
    QString text;          // lines end with "\n"
    QByteArray lineEnd;    // the file's own: "\r\n", "\r" or "\n" (the first one found)
    QString problem;       // for the user when bytes had to be replaced; else empty
};

// A byte order mark (UTF-8, UTF-32, UTF-16) decides; else the pattern of zero
// bytes of UTF-16 without one; else UTF-8, also when only a few bytes are not
// (they become U+FFFD and the user is told); else Windows-1251.
DecodedText decodeText(QByteArrayView bytes);

} // namespace penmark::platform
