// A main window over a session of its own, as main() makes them: each open() starts
// both afresh, so that nothing one test leaves in the printer, the page settings or
// the search state reaches the next. The questions go to the prompter given, or to
// the real dialogs. The window always goes before its session.
#pragma once

#include "app/frm_edit.h"
#include "app/session.h"
#include "platform/prompter.h"

#include <memory>

class SessionWindow {
public:
    SessionWindow() = default;
    SessionWindow(const SessionWindow&) = delete;
    SessionWindow& operator=(const SessionWindow&) = delete;
    ~SessionWindow() { reset(); }

    penmark::app::FrmEdit& open() { return open(dialogs); }
    penmark::app::FrmEdit& open(penmark::platform::Prompter& prompter)
    {
        reset();
        runSession = std::make_unique<penmark::app::Session>(prompter);
        window = std::make_unique<penmark::app::FrmEdit>(*runSession);
        return *window;
    }
    void reset()
    {
        window.reset();
        runSession.reset();
    }

    penmark::app::Session& session() const { return *runSession; }
    penmark::app::FrmEdit* get() const { return window.get(); }
    penmark::app::FrmEdit* operator->() const { return window.get(); }
    penmark::app::FrmEdit& operator*() const { return *window; }
    explicit operator bool() const { return window != nullptr; }

private:
    penmark::platform::DialogPrompter dialogs;
    std::unique_ptr<penmark::app::Session> runSession;
    std::unique_ptr<penmark::app::FrmEdit> window;
};
