// The fields being read, each from the start of its \field group to its end. Fields
// nest, so they make a stack; the text of a result names its fields by their place
// in it, the outermost first.
#pragma once

#include "platform/fields.h"
#include "platform/rtf/rtf_destinations.h"

#include <QByteArrayView>
#include <QList>
#include <vector>

class QTextFormat;

namespace penmark::rtf {

class FieldStack {
public:
    // A field begins in the group at this depth; its place in the stack.
    int begin(size_t depth);
    // Whether the group at this depth is the field's own, which ends it.
    bool endsWith(int field, size_t depth) const;
    void addInstruction(int field, const QString& text);
    // A group inside the instruction (form field data, a field inside it), as read.
    void addInstructionGroup(int field, QByteArrayView raw);
    // \fldlock and the like, said in the field's own group.
    void addModifier(int field, size_t depth, QByteArrayView word);
    // The field as the document keeps it, made once its instruction is complete.
    // Its serial comes from the document it is read into.
    const platform::Field& settle(int field, QTextDocument& document);
    // Some of the chain's result reached the document.
    void markResult(const QList<int>& chain);
    bool hadResult(int field) const { return fields[field].hadResult; }
    // The chain's fields, and the link the innermost link among them goes to, on a format.
    void apply(QTextFormat& format, const QList<int>& chain) const;
    // The field ends; true when its place is free again, so that formats made from it must be made anew.
    bool end(int field);

private:
    std::vector<FieldData> fields;
};

} // namespace penmark::rtf
