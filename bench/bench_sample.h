// The document a benchmark reads when it is given none: the project's own 200-paragraph
// LibreOffice sample, so that every benchmark runs from a clone alone. The figures worth
// comparing come from the 2,000-paragraph sample, named on the command line (bench/README.md).
#pragma once

#include <QString>

namespace penmark::bench {

inline QString defaultSample()
{
    return QStringLiteral(PENMARK_TEST_DATA "/rtf/libreoffice-200-paragraphs.rtf");
}

} // namespace penmark::bench
