// RTF fixtures written here in UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace penmark::rtf_text {

// The same RTF with every character beyond ASCII as \uN (a UTF-16 unit each, as Word writes them).
inline QByteArray escaped(const QByteArray& utf8)
{
    QByteArray rtf;
    for (const QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(qint16(c.unicode())) + '?';
    }
    return rtf;
}

} // namespace penmark::rtf_text
