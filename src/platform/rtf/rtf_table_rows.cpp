// Counting a table's rows ahead of reading them.
#include "platform/rtf/rtf_table_rows.h"

#include "platform/rtf/rtf_tokenizer.h"

namespace penmark::rtf {

int rowsAhead(QByteArrayView rest)
{
    Tokenizer tokenizer(rest);
    int rows = 0;
    int depth = 0;
    bool inTable = true;
    for (Token token = tokenizer.next(); token.type != Token::Type::End; token = tokenizer.next()) {
        if (token.type == Token::Type::GroupStart) {
            ++depth;
        } else if (token.type == Token::Type::GroupEnd) {
            if (--depth < 0)
                break;
        } else if (token.type == Token::Type::ControlWord) {
            if (token.word == "row")
                ++rows;
            else if (token.word == "pard")
                inTable = false;
            else if (token.word == "intbl")
                inTable = true;
            else if (token.word == "par" && !inTable)
                break;
            else if (token.word == "bin")
                tokenizer.readBinary(token.hasParameter ? token.parameter : 0);
        }
    }
    return rows;
}

} // namespace penmark::rtf
