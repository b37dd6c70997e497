#include "platform/rtf/rtf_fields.h"

#include "platform/rtf/rtf_parts.h"

#include <QTextFormat>

namespace penmark::rtf {

namespace {

constexpr qsizetype MaxInstruction = 4096;
constexpr qsizetype MaxInstructionGroups = 64 * 1024;
constexpr qsizetype MaxModifiers = 64;

} // namespace

int FieldStack::begin(size_t depth)
{
    fields.push_back({});
    fields.back().depth = depth;
    return int(fields.size()) - 1;
}

bool FieldStack::endsWith(int field, size_t depth) const
{
    return field >= 0 && fields[field].depth == depth;
}

void FieldStack::addInstruction(int field, const QString& text)
{
    if (field < 0 || fields[field].instruction.size() >= MaxInstruction)
        return;
    fields[field].instruction.append(text);
    fields[field].instructionRtf.append(escapedRtfText(text));
}

void FieldStack::addInstructionGroup(int field, QByteArrayView raw)
{
    if (field < 0 || fields[field].instructionRtf.size() + raw.size() > MaxInstructionGroups)
        return;
    fields[field].instructionRtf.append(raw);
    fields[field].holdsGroups = true;
}

void FieldStack::addModifier(int field, size_t depth, QByteArrayView word)
{
    if (endsWith(field, depth) && fields[field].modifiers.size() < MaxModifiers)
        fields[field].modifiers += '\\' + word.toByteArray();
}

const platform::Field& FieldStack::settle(int field, QTextDocument& document)
{
    FieldData& data = fields[field];
    if (!data.field.serial) {
        data.target = data.hyperlinkTarget();
        data.field = {platform::tidyInstruction(data.instruction), data.holdsGroups ? data.instructionRtf : QByteArray(),
                      data.modifiers, platform::nextFieldSerial(document)};
    }
    return data.field;
}

void FieldStack::markResult(const QList<int>& chain)
{
    for (const int field : chain)
        fields[field].hadResult = true;
}

void FieldStack::apply(QTextFormat& format, const QList<int>& chain) const
{
    platform::FieldChain fieldChain;
    for (const int field : chain) {
        fieldChain.append(fields[field].field);
        // A link inside a link goes where the inner one says.
        if (!fields[field].target.isEmpty()) {
            format.setProperty(QTextFormat::IsAnchor, true);
            format.setProperty(QTextFormat::AnchorHref, fields[field].target);
        }
    }
    platform::setFields(format, fieldChain);
}

bool FieldStack::end(int field)
{
    fields[field].depth = 0;
    // Fields nest: the one ending is the last begun, and no text to come refers to it.
    // Its place is taken again, so that a file of a million fields needs room for few.
    if (field != int(fields.size()) - 1)
        return false;
    fields.pop_back();
    return true;
}

} // namespace penmark::rtf
