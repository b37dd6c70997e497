// What the file commands need of the main window. FrmEdit implements it; tests
// may implement it over a plain DocumentEditor.
#pragma once

#include <QString>

class QWidget;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::document {

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual platform::DocumentEditor& documentText() = 0;
    // Parent for the questions and dialogs.
    virtual QWidget* widget() = 0;
    virtual void setCaption(const QString& caption) = 0;
    // Back to the start-up state (Form_Load): font lists, margins.
    virtual void restartState() = 0;
};

} // namespace penmark::document
