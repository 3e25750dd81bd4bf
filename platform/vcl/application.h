#pragma once
// The application object's part that the program relies on: its title, and the
// framework's error box through which every command runs, so that an error ends
// the command and never the program.
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

namespace vcl {

// The title captions the error boxes and the plain boxes; it is kept out of
// Qt's applicationDisplayName, which would be appended to every window title.
void set_application_title(const QString& title);
QString application_title();

// The text the error box shows: the message, with a full stop added when its
// last character sorts after ".".
QString error_box_text(const QString& message);

// The error box's text for an exception.
QString exception_text(const std::exception& error);

// Shows the framework's error box for an exception (an EAbort shows nothing).
void show_exception(const std::exception& error);

// Runs a command handler; an exception ends the command in the error box.
void run_command(const std::function<void()>& handler);

// True while a command handler runs, the boxes it shows and the events its
// progress window takes included.
bool command_running();

// Runs `action` from the message loop once no command runs, unless `context`
// is gone by then: a request that arrives inside a command (through its boxes
// or its progress window) acts only after the command returned, never on the
// tables it is working on.
void when_no_command_runs(QObject& context, std::function<void()> action);

}  // namespace vcl
