// The replace dialog "Заменя изрази": the next occurrence, one replacement at a time,
// or all of them at once. Modal, made afresh for every opening.
#pragma once

#include "search/dialog_search.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace penmark::search {

class FrmReplace : public QDialog {
    Q_OBJECT
public:
    FrmReplace(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter,
               QWidget* parent = nullptr);

    int startPos() const { return search.startPos(); }

public slots:
    void cmdNextClick();
    void cmdReplaceClick();
    void cmdReplaceAllClick();
    void cmdCancelClick();

private:
    void buildControls();
    void formLoad();
    void findNextHit(const QString& pattern);
    int hitToReplace(const QString& pattern) const;

    platform::DocumentEditor& text;
    DialogSearch search;
    QLineEdit* text1 = nullptr;
    QLineEdit* text2 = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* label2 = nullptr;
    QLabel* label1 = nullptr;
    int shownHit = 0;   // the occurrence selected by this dialog or when it opened, 1-based; 0 for none
};

// The menu command "Заменя": the replace dialog, modal; nothing follows it.
void replaceCommand(platform::DocumentEditor& text, SearchState& state, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::search
