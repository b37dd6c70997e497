// "Bullets and &Numbering": the selected paragraphs become a bulleted or a
// numbered list, or plain paragraphs again. Modal; OK applies, "Отказ" changes nothing.
#pragma once

#include <QDialog>

class QRadioButton;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::layout {

class DlgBulletsNumbering : public QDialog {
    Q_OBJECT
public:
    DlgBulletsNumbering(platform::DocumentEditor& text, QWidget* parent = nullptr);

    QRadioButton* optNone() const { return none; }
    QRadioButton* optBullets() const { return bullets; }
    QRadioButton* optNumbers() const { return numbers; }

public slots:
    void cmdOKClick();

private:
    platform::DocumentEditor& text;
    QRadioButton* none = nullptr;
    QRadioButton* bullets = nullptr;
    QRadioButton* numbers = nullptr;
};

} // namespace penmark::layout
