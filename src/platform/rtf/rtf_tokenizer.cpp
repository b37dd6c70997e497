// Splits RTF bytes into tokens.
#include "platform/rtf/rtf_tokenizer.h"

#include <limits>

namespace penmark::rtf {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Control words are at most 32 letters; longer runs are still consumed whole.
constexpr qsizetype MaxDigits = 12;

} // namespace

Token Tokenizer::next()
{
    while (pos < input.size()) {
        const qsizetype start = pos;
        const char c = input[pos];
        switch (c) {
        case '{':
            ++pos;
            return {Token::Type::GroupStart, {}, false, 0, false, start};
        case '}':
            ++pos;
            return {Token::Type::GroupEnd, {}, false, 0, false, start};
        case '\\':
            return controlWord(start);
        case '\r':
        case '\n':
        case '\0':
            ++pos;
            continue;
        default:
            return textRun(start);
        }
    }
    return {Token::Type::End, {}, false, 0, false, pos};
}

Token Tokenizer::controlWord(qsizetype start)
{
    ++pos;  // the backslash
    if (pos >= input.size())   // a file cut right after a backslash
        return {Token::Type::End, {}, false, 0, true, start};
    if (!isLetter(input[pos])) {
        const char symbol = input[pos];
        if (symbol == '\'')
            return hexByte(start);
        ++pos;
        // A backslash before a line end is a paragraph mark.
        if (symbol == '\n' || symbol == '\r')
            return {Token::Type::ControlWord, QByteArrayView("par"), false, 0, false, start};
        return {Token::Type::ControlSymbol, input.sliced(pos - 1, 1), false, 0, false, start};
    }
    const qsizetype nameStart = pos;
    while (pos < input.size() && isLetter(input[pos]))
        ++pos;
    Token token{Token::Type::ControlWord, input.sliced(nameStart, pos - nameStart), false, 0, false, start};
    bool negative = false;
    if (pos < input.size() && input[pos] == '-' && pos + 1 < input.size() && isDigit(input[pos + 1])) {
        negative = true;
        ++pos;
    }
    if (pos < input.size() && isDigit(input[pos])) {
        qint64 value = 0;
        qsizetype digits = 0;
        while (pos < input.size() && isDigit(input[pos])) {
            if (digits++ < MaxDigits)
                value = value * 10 + (input[pos] - '0');
            ++pos;
        }
        if (negative)
            value = -value;
        constexpr qint64 low = std::numeric_limits<int>::min();
        constexpr qint64 high = std::numeric_limits<int>::max();
        token.hasParameter = true;
        token.parameter = int(value < low ? low : value > high ? high : value);
    }
    if (pos < input.size() && input[pos] == ' ')
        ++pos;  // the delimiting space belongs to the word
    return token;
}

Token Tokenizer::hexByte(qsizetype start)
{
    ++pos;  // the quote
    int value = 0;
    bool damaged = false;
    for (int i = 0; i < 2; ++i) {
        const int digit = pos < input.size() ? hexDigitValue(input[pos]) : -1;
        if (digit < 0) {
            damaged = true;
            break;
        }
        value = value * 16 + digit;
        ++pos;
    }
    return {Token::Type::HexByte, {}, true, value, damaged, start};
}

Token Tokenizer::textRun(qsizetype start)
{
    while (pos < input.size()) {
        const char c = input[pos];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0')
            break;
        ++pos;
    }
    return {Token::Type::Text, input.sliced(start, pos - start), false, 0, false, start};
}

QByteArrayView Tokenizer::readBinary(qint64 length)
{
    const qint64 available = input.size() - pos;
    const qint64 taken = length < 0 ? 0 : (length > available ? available : length);
    const QByteArrayView bytes = input.sliced(pos, taken);
    pos += taken;
    return bytes;
}

} // namespace penmark::rtf
