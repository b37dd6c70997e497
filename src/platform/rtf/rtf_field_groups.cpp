#include "platform/rtf/rtf_field_groups.h"

#include "platform/rtf/rtf_parts.h"

namespace penmark::rtf {

QByteArray FieldGroups::closeOutside(const platform::FieldChain& chain, const QByteArray& paragraphWords)
{
    qsizetype common = 0;
    while (common < fields.size() && common < chain.size() && fields[common] == chain[common])
        ++common;
    if (common == fields.size())
        return {};
    const bool crossedParagraph = marksWhenOpened[common] != marks;
    QByteArray rtf;
    while (fields.size() > common) {
        rtf += "}}";
        fields.removeLast();
        marksWhenOpened.removeLast();
    }
    return crossedParagraph ? rtf + paragraphWords : rtf;
}

QByteArray FieldGroups::open(const platform::FieldChain& chain)
{
    QByteArray rtf;
    for (qsizetype i = fields.size(); i < chain.size(); ++i) {
        const platform::Field& field = chain[i];
        rtf += "{\\field" + field.modifiers + "{\\*\\fldinst ";
        rtf += field.rtf.isEmpty() ? escapedRtfText(field.instruction) : field.rtf;
        rtf += "}{\\fldrslt ";
        fields.append(field);
        marksWhenOpened.append(marks);
    }
    return rtf;
}

} // namespace penmark::rtf
