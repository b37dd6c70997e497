// The find dialog "Търси изрази": the text to look for and "Следващ", which selects
// the next occurrence in the document and closes the dialog. Modal, made afresh for
// every opening.
#pragma once

#include "search/dialog_search.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace penmark::search {

class FrmFindWord : public QDialog {
    Q_OBJECT
public:
    FrmFindWord(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter,
                QWidget* parent = nullptr);

    int startPos() const { return search.startPos(); }
    // The hit the dialog closed on (1-based) and the text found there; 0 and empty
    // when it closed otherwise.
    int hitPosition() const { return hit; }
    QString hitText() const { return hitPattern; }

public slots:
    void cmdNextClick();
    void cmdCancelClick();

private:
    void buildControls();
    void formLoad();

    platform::DocumentEditor& text;
    DialogSearch search;
    QPushButton* cmdNext = nullptr;
    QLineEdit* text1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* label1 = nullptr;
    int hit = 0;
    QString hitPattern;
};

} // namespace penmark::search
