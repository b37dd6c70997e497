// A real main window with its font boxes and buttons handed to the editor's
// functions the way the window hands them over.
#pragma once

#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "editor/editor_controls.h"
#include "platform/rich_text_box.h"
#include "isolated_settings.h"
#include "session_window.h"

#include <QApplication>
#include <QtTest>
#include <memory>

struct EditorFixture {
    // The window wires its own controls; the tests work on those.
    EditorFixture()
        : controls(window.open().editorControls())
    {
    }
    penmark::platform::RichTextBox& text() { return *window->text(); }
    // Selects [start, start + length).
    void select(int start, int length)
    {
        text().setSelStart(start);
        text().setSelLength(length);
    }

    SessionWindow window;
    penmark::editor::EditorControls& controls;
};

inline void setUpOnce()
{
    static bool done = false;
    penmark::test_settings::isolate();
    if (!done)
        penmark::app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    done = true;
}
