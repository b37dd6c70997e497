// The 8-bit code pages a Bulgarian text file may be in: Windows-1251, the Bulgarian
// DOS layout (the one the code page repair tools shift to and from) and CP866. Each
// byte stands for one character; a character stands for one byte, or for none.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace penmark::platform {

enum class SingleByteCodePage { Windows1251, DosBulgarian, Cp866 };

class SingleByteCode {
public:
    static const SingleByteCode& of(SingleByteCodePage page);

    QString decode(QByteArrayView bytes) const;
    QChar character(uchar byte) const { return characters[byte]; }
    // The byte of a character; none for a character the code page lacks.
    std::optional<char> byteOf(char32_t character) const
    {
        if (character > 0xFFFF || bytes[character] < 0)
            return std::nullopt;
        return char(bytes[character]);
    }
    // Whether the byte stands for a Cyrillic letter: how a file's code page is told.
    bool isLetter(uchar byte) const { return letters[byte]; }

private:
    explicit SingleByteCode(SingleByteCodePage page);

    std::array<QChar, 256> characters;
    std::array<bool, 256> letters;
    std::vector<qint16> bytes;   // by UTF-16 code unit; -1 where the page has no byte
};

} // namespace penmark::platform
