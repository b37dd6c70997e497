#include "print/paragraph_spacing.h"

#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/rtf/rtf_style_sheet.h"

#include <QTextBlockFormat>

namespace penmark::print {

double spaceBetween(const QTextBlockFormat& upper, const QTextBlockFormat& lower)
{
    const bool sameStyle = upper.stringProperty(rtf::ParagraphStyleProperty) == lower.stringProperty(rtf::ParagraphStyleProperty);
    const bool upperContextual = sameStyle && upper.boolProperty(rtf::ContextualSpacingProperty);
    const bool lowerContextual = upperContextual && lower.boolProperty(rtf::ContextualSpacingProperty);
    return (upperContextual ? 0 : upper.bottomMargin()) + (lowerContextual ? 0 : lower.topMargin());
}

} // namespace penmark::print
