// The main window as it offers itself to the file commands, for tests that drive
// DocumentCommands over a real FrmEdit.
#pragma once

#include "app/frm_edit.h"
#include "document/document_window.h"
#include "platform/rich_text_box.h"

class FrmEditDocumentWindow : public penmark::document::DocumentWindow {
public:
    explicit FrmEditDocumentWindow(penmark::app::FrmEdit& frm) : frm(frm) {}
    penmark::platform::DocumentEditor& documentText() override { return frm.text()->editor(); }
    QWidget* widget() override { return &frm; }
    void setCaption(const QString& caption) override { frm.setWindowTitle(caption); }
    void restartState() override
    {
        ++restarts;
        frm.formLoad();
    }

    penmark::app::FrmEdit& frm;
    int restarts = 0;   // how often the commands asked for the start-up state
};
