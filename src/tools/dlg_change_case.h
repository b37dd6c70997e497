// The change-case dialog: five case styles for the selection, applied where the
// letters stand when OK is pressed. Modeless; it deletes itself when it closes.
#pragma once

#include <QDialog>
#include <array>

class QRadioButton;
class QPushButton;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::tools {

class DlgChangeCase : public QDialog {
    Q_OBJECT
public:
    DlgChangeCase(platform::DocumentEditor& text, QWidget* parent = nullptr);

    int caseOption() const { return option; }
    QRadioButton* optCase(int index) const { return options.at(std::size_t(index)); }

public slots:
    void optCaseClick(int index);
    void cmdOKClick();
    void cmdCancelClick();

private:
    platform::DocumentEditor& text;
    std::array<QRadioButton*, 5> options{};
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    int option = 2;
};

} // namespace penmark::tools
