// The date-and-time dialog: the current date and time in seventeen formats, the
// chosen one inserted in place of the selection. Shown modally (exec()).
#pragma once

#include <QDateTime>
#include <QDialog>

class QListWidget;
class QPushButton;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::tools {

class DlgDateTime : public QDialog {
    Q_OBJECT
public:
    // The entries show the moment given (the current one by default) for as long as the dialog is open.
    DlgDateTime(platform::DocumentEditor& text, QWidget* parent = nullptr,
                const QDateTime& now = QDateTime::currentDateTime());

    QListWidget* lstDateTime() const { return list; }

public slots:
    void cmdOKClick();
    void cmdCancelClick();

private:
    void formLoad(const QDateTime& now);

    platform::DocumentEditor& text;
    QListWidget* list = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace penmark::tools
