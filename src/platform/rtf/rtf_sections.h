// Sections in RTF: the words that set a section up (\sectd, \titlepg, \sbkpage,
// \pgnrestart, \headery...), read into the document's sections while a file is
// read, and written back after each \sect as Word writes them.
#pragma once

#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <string_view>

namespace penmark::platform {
class DocumentParts;
struct Section;
} // namespace penmark::platform

namespace penmark::rtf {

class SectionReader {
public:
    explicit SectionReader(platform::DocumentParts& parts) : parts(parts) {}
    // False when the word sets nothing of a section.
    bool read(std::string_view word, const Token& token);
    // \sect: the next section starts with the settings of this one (RTF keeps them
    // until \sectd) and shows this one's headers until it names its own.
    void startNext();
    int current() const { return index; }

private:
    platform::DocumentParts& parts;
    int index = 0;
};

// \sectd and the words of a section's settings (no headers or footers); \sbkpage
// is left out where the section's first block does not start a page.
QByteArray sectionSettingsRtf(const platform::Section& section, bool startsPage);

} // namespace penmark::rtf
