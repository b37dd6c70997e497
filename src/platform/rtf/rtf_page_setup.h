// The paper and the margins a file names, in twips: read from the document's
// words (\paperw, \margl, ...) and from those of its first section (\pgwsxn,
// \marglsxn, ...), which win; written back as the document's words.
#pragma once

#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <optional>
#include <string_view>

namespace penmark::rtf {

// A margin a file leaves out when it sets up its page, as LibreOffice reads it: an inch.
constexpr int DefaultMarginTwips = 1440;

struct PageSetup {
    // Each is empty when the file does not name it.
    std::optional<int> paperWidth, paperHeight;
    std::optional<int> marginLeft, marginRight, marginTop, marginBottom;
    bool landscape = false;

    bool namesPaper() const { return paperWidth && paperHeight; }
    bool operator==(const PageSetup&) const = default;
};

// Gathers the page words while a file is read.
class PageSetupReader {
public:
    // False when the word is no page word. Section words count only in the first section.
    bool read(std::string_view word, const Token& token);
    void sectionEnded() { firstSection = false; }
    // Empty when the file names nothing of its page.
    std::optional<PageSetup> result() const;

private:
    PageSetup document, section;
    bool any = false;
    bool firstSection = true;
};

// \paperw ... \margb, and \landscape when the paper is turned.
QByteArray pageSetupRtf(const PageSetup& page);

} // namespace penmark::rtf
