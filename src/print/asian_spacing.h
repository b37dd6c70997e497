// Between East Asian letters and the letters or digits of other scripts ("Office
// 2016で", "第2版") word processors leave a little room, a fifth of the size of
// the character before the meeting; punctuation and spaces get none. The layout
// for paper leaves the same, so that such lines break where theirs do.
#pragma once

class QTextDocument;

namespace penmark::print {

void spaceAsianFromOtherLetters(QTextDocument& document);

} // namespace penmark::print
