// A prompter for tests: answers come from queues the test fills, and every
// message shown is recorded so the test can check what the user was told.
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

    ScriptedPrompter() { setPrompter(this); }
    ~ScriptedPrompter() override { setPrompter(nullptr); }

    QQueue<Answer> answers;                       // empty queue: Ok / Yes
    QQueue<std::optional<QString>> fileNames;     // empty queue: cancel
    QQueue<std::optional<QColor>> colors;         // empty queue: cancel
    QList<Shown> shown;
    QList<FileRequest> fileRequests;

    Answer message(QWidget*, const QString& text, Buttons buttons, Icon icon) override
    {
        shown.append({text, buttons, icon});
        if (!answers.isEmpty())
            return answers.dequeue();
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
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

    QStringList texts() const
    {
        QStringList all;
        for (const Shown& s : shown)
            all.append(s.text);
        return all;
    }
};

} // namespace penmark::platform
