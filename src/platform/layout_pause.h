// Holds a document's layout while many edits go in, so that Qt lays the result out
// once at the end instead of piece by piece; however the edits end.
#pragma once

#include <QTextDocument>

namespace penmark::platform {

class LayoutPause {
public:
    // Pauses only when asked to and when the layout runs: an outer pause stays in charge.
    explicit LayoutPause(QTextDocument& document, bool wanted = true)
        : paused(wanted && document.isLayoutEnabled() ? &document : nullptr)
    {
        if (paused)
            paused->setLayoutEnabled(false);
    }
    ~LayoutPause()
    {
        if (paused)
            paused->setLayoutEnabled(true);
    }
    LayoutPause(const LayoutPause&) = delete;
    LayoutPause& operator=(const LayoutPause&) = delete;

private:
    QTextDocument* paused;
};

} // namespace penmark::platform
