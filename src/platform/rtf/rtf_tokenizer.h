// Splits RTF bytes into groups, control words, control symbols and text runs.
// The tokenizer never fails: damage (bad hex, a cut-off \bin) is flagged on the
// token and reading goes on.
#pragma once

#include <QByteArrayView>
#include <cstdint>

namespace penmark::rtf {

struct Token {
    enum class Type { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, End };
    Type type = Type::End;
    QByteArrayView word;      // control word name, the symbol character, or the text run
    bool hasParameter = false;
    int parameter = 0;        // clamped to the 32-bit range
    bool damaged = false;     // a \'hh with bad digits
    qsizetype offset = 0;     // where the token starts in the input
};

// The value of a hexadecimal digit, -1 for any other character.
constexpr int hexDigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

class Tokenizer {
public:
    explicit Tokenizer(QByteArrayView data) : input(data) {}

    Token next();
    // The raw bytes after a \binN word; fewer than asked when the input ends first.
    QByteArrayView readBinary(qint64 length);
    qsizetype position() const { return pos; }
    bool atEnd() const { return pos >= input.size(); }
    QByteArrayView data() const { return input; }

private:
    Token controlWord(qsizetype start);
    Token hexByte(qsizetype start);
    Token textRun(qsizetype start);

    QByteArrayView input;
    qsizetype pos = 0;
};

} // namespace penmark::rtf
