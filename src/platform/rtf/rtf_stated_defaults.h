// Words a file states at their default values: "\b0" after bold text, "\cf0", "\ql".
// They change nothing in Penmark, but another program takes a paragraph mark or a
// paragraph that states them as formatted on its own (over its style, too), so the
// reader notes them and the writer states them again.
#pragma once

#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <QTextFormat>
#include <string_view>

namespace penmark::rtf {

enum StatedDefaultsProperty : int {
    MarkDefaultsProperty = QTextFormat::UserProperty + 220,   // int, on a block: the mark's stated character defaults
    LeftStatedProperty,                                       // bool, on a block: the file said \ql
};

// The character words stated at their default since the last \plain, one bit each.
class StatedCharacterDefaults {
public:
    // Notes a control word of the text: a default it states, or a value that is none.
    void read(std::string_view word, const Token& token);
    unsigned bits() const { return stated; }
    bool operator==(const StatedCharacterDefaults&) const = default;

private:
    unsigned stated = 0;
};

// The words for stated bits, in a fixed order.
QByteArray statedCharacterDefaultsRtf(unsigned bits);

} // namespace penmark::rtf
