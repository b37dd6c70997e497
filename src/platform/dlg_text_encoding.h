// The encoding of a text file, chosen by the user: after the open dialog, with the
// file's first lines shown as the chosen encoding reads them, so a wrong guess is
// seen and put right before the file is opened; after the save dialog, to write
// the file in another encoding than the one it came in.
#pragma once

#include "platform/text_encoding.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace penmark::platform {

class DlgTextEncoding : public QDialog {
    Q_OBJECT
public:
    // An empty sample shows no preview (a save).
    DlgTextEncoding(const QString& fileName, TextEncoding proposed, const QByteArray& sample, QWidget* parent = nullptr);

    TextEncoding chosen() const;
    // How the sample reads in the chosen encoding.
    QString previewText() const;

private:
    void showPreview();

    QComboBox* encodings = nullptr;
    QPlainTextEdit* preview = nullptr;
    QByteArray sample;
};

} // namespace penmark::platform
