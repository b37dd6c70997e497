// Counting a table's rows ahead of reading them.
#include "platform/rtf/rtf_table_rows.h"

#include "platform/rtf/rtf_tokenizer.h"

#include <optional>
#include <string_view>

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

RowDefinition rowDefinitionAhead(QByteArrayView rest, const RowDefinition& current)
{
    Tokenizer tokenizer(rest);
    std::optional<RowDefinitionReader> stated;
    int depth = 0;
    std::optional<int> skipped;   // inside a nested table's properties: the depth their group opened at
    bool groupJustOpened = false, starred = false, inTable = true;
    for (Token token = tokenizer.next(); token.type != Token::Type::End; token = tokenizer.next()) {
        const bool opensDestination = groupJustOpened;
        groupJustOpened = false;
        if (token.type == Token::Type::GroupStart) {
            ++depth;
            groupJustOpened = true;
            starred = false;
            continue;
        }
        if (token.type == Token::Type::GroupEnd) {
            if (depth-- == skipped)
                skipped.reset();
            continue;
        }
        if (token.type == Token::Type::ControlSymbol && token.word == "*" && opensDestination) {
            starred = true;
            groupJustOpened = true;   // the destination's word follows
            continue;
        }
        if (token.type != Token::Type::ControlWord || skipped)
            continue;
        const std::string_view word(token.word.data(), size_t(token.word.size()));
        if (starred && opensDestination && word == "nesttableprops") {
            skipped = depth;
            continue;
        }
        if (word == "row")
            break;
        if (word == "bin")
            tokenizer.readBinary(token.hasParameter ? token.parameter : 0);
        else if (word == "pard")
            inTable = false;
        else if (word == "intbl")
            inTable = true;
        else if (word == "par" && !inTable)
            return current;   // the table ended without the row
        if (word == "trowd")
            stated.emplace();
        else if (stated)
            stated->handle(word, token.hasParameter, token.parameter);
    }
    return stated ? stated->definition() : current;
}

} // namespace penmark::rtf
