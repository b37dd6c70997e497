#include "platform/prompter.h"

#include "platform/dlg_text_encoding.h"
#include "platform/file_dialog.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace penmark::platform {
namespace {

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A button of Qt's with the program's own words on it.
struct WordedButton {
    QMessageBox::StandardButton button;
    const char* words;   // in the "penmark::platform" translation context
};

// The buttons in this order, the first the default; Esc and the close box press Cancel.
void useWordedButtons(QMessageBox& box, std::initializer_list<WordedButton> buttons)
{
    QMessageBox::StandardButtons all;
    for (const WordedButton& worded : buttons)
        all |= worded.button;
    box.setStandardButtons(all);
    for (const WordedButton& worded : buttons)
        box.button(worded.button)->setText(QCoreApplication::translate("penmark::platform", worded.words));
    box.setDefaultButton(buttons.begin()->button);
    box.setEscapeButton(QMessageBox::Cancel);
}

// The save question: Esc and the close box go back, never discard.
void useSaveDiscardCancel(QMessageBox& box)
{
    useWordedButtons(box, {{QMessageBox::Save, QT_TRANSLATE_NOOP("penmark::platform", "Запис")},
                           {QMessageBox::Discard, QT_TRANSLATE_NOOP("penmark::platform", "Не записвай")},
                           {QMessageBox::Cancel, QT_TRANSLATE_NOOP("penmark::platform", "Отказ")}});
}

void useElsewhereAsItIsCancel(QMessageBox& box)
{
    useWordedButtons(box, {{QMessageBox::Yes, QT_TRANSLATE_NOOP("penmark::platform", "Запис под друго име")},
                           {QMessageBox::No, QT_TRANSLATE_NOOP("penmark::platform", "Запис както е")},
                           {QMessageBox::Cancel, QT_TRANSLATE_NOOP("penmark::platform", "Отказ")}});
}

// Esc and the close box put the question off; only "Откажи" deletes the copy.
void useRestoreDeclineLater(QMessageBox& box)
{
    useWordedButtons(box, {{QMessageBox::Yes, QT_TRANSLATE_NOOP("penmark::platform", "Възстанови")},
                           {QMessageBox::Discard, QT_TRANSLATE_NOOP("penmark::platform", "Откажи")},
                           {QMessageBox::Cancel, QT_TRANSLATE_NOOP("penmark::platform", "По-късно")}});
    box.setWindowTitle(QCoreApplication::translate("penmark::platform", "Възстановяване на документи"));
}

void useUtf8Cancel(QMessageBox& box)
{
    useWordedButtons(box, {{QMessageBox::Yes, QT_TRANSLATE_NOOP("penmark::platform", "Запис в UTF-8")},
                           {QMessageBox::Cancel, QT_TRANSLATE_NOOP("penmark::platform", "Отказ")}});
}

void setUpButtons(QMessageBox& box, Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
    case Buttons::OkCancelDefaultCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(buttons == Buttons::OkCancel ? QMessageBox::Ok : QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::SaveDiscardCancel:
        useSaveDiscardCancel(box);
        break;
    case Buttons::ElsewhereAsItIsCancel:
        useElsewhereAsItIsCancel(box);
        break;
    case Buttons::RestoreDeclineLater:
        useRestoreDeclineLater(box);
        break;
    case Buttons::Utf8Cancel:
        useUtf8Cancel(box);
        break;
    }
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    default: return Answer::Cancel;
    }
}

std::optional<QString> runFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    NameOnlyIconProvider icons;   // made before the dialog, so that it outlives it
    QFileDialog dialog(parent);
    prepareFileDialog(dialog, icons, request, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

Answer DialogPrompter::message(QWidget* parent, const QString& text, Buttons buttons, Icon icon)
{
    QMessageBox box(qtIcon(icon), QStringLiteral("Penmark"), text, QMessageBox::NoButton, parent);
    setUpButtons(box, buttons);
    return answerOf(box.exec());
}

std::optional<QString> DialogPrompter::openFileName(QWidget* parent, const FileRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogPrompter::saveFileName(QWidget* parent, const FileRequest& request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<QColor> DialogPrompter::color(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<TextEncoding> DialogPrompter::textEncoding(QWidget* parent, const EncodingRequest& request)
{
    DlgTextEncoding dialog(request.fileName, request.proposed, request.sample, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

bool offers(Buttons buttons, Answer answer)
{
    switch (buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel:
    case Buttons::OkCancelDefaultCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::SaveDiscardCancel:
        return answer == Answer::Save || answer == Answer::Discard || answer == Answer::Cancel;
    case Buttons::ElsewhereAsItIsCancel:
        return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::RestoreDeclineLater:
        return answer == Answer::Yes || answer == Answer::Discard || answer == Answer::Cancel;
    case Buttons::Utf8Cancel:
        return answer == Answer::Yes || answer == Answer::Cancel;
    }
    return false;
}

QStringList qtFilters(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses, so the description carries them.
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (%1)").arg(patterns);
        else
            description = description.left(description.indexOf(QLatin1Char('('))).trimmed()
                + QStringLiteral(" (%1)").arg(patterns);
        filters.append(description);
    }
    return filters;
}

} // namespace penmark::platform
