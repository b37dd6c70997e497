// A prompter for tests: answers come from queues the test fills, and every
// message shown is recorded so the test can check what the user was told. An
// answer the question's buttons do not offer stops the test: no user could give it.
#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QQueue>

namespace penmark::platform {

class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString text;
        Buttons buttons;
        Icon icon;
    };

    QQueue<Answer> answers;                       // empty queue: Ok / Yes / Save
    QQueue<std::optional<QString>> fileNames;     // empty queue: cancel
    QQueue<std::optional<QColor>> colors;         // empty queue: cancel
    QQueue<std::optional<TextEncoding>> encodings;   // empty queue: the proposed one, as Enter takes it
    QList<Shown> shown;
    QList<FileRequest> fileRequests;
    QList<EncodingRequest> encodingRequests;

    Answer message(QWidget*, const QString& text, Buttons buttons, Icon icon) override
    {
        shown.append({text, buttons, icon});
        if (answers.isEmpty())
            return firstAnswer(buttons);
        const Answer answer = answers.dequeue();
        if (!offers(buttons, answer))
            qFatal("ScriptedPrompter: \"%s\" was given an answer its buttons do not offer", qPrintable(text));
        return answer;
    }
    std::optional<QString> openFileName(QWidget*, const FileRequest& request) override
    {
        fileRequests.append(request);
        return fileNames.isEmpty() ? std::nullopt : fileNames.dequeue();
    }
    std::optional<QString> saveFileName(QWidget* parent, const FileRequest& request) override
    {
        return openFileName(parent, request);
    }
    std::optional<QColor> color(QWidget*, const QColor&) override
    {
        return colors.isEmpty() ? std::nullopt : colors.dequeue();
    }

    std::optional<TextEncoding> textEncoding(QWidget*, const EncodingRequest& request) override
    {
        encodingRequests.append(request);
        return encodings.isEmpty() ? std::optional<TextEncoding>(request.proposed) : encodings.dequeue();
    }

    static Answer firstAnswer(Buttons buttons)
    {
        switch (buttons) {
        case Buttons::YesNo:
        case Buttons::ElsewhereAsItIsCancel:
        case Buttons::RestoreDeclineLater:
        case Buttons::Utf8Cancel: return Answer::Yes;
        case Buttons::SaveDiscardCancel: return Answer::Save;
        default: return Answer::Ok;
        }
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Shown& s : shown)
            all.append(s.text);
        return all;
    }
};

} // namespace penmark::platform
