#pragma once
// The application object's part that the program relies on: its title, and the
// framework's error box through which every command runs, so that an error ends
// the command and never the program.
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

// Shows the framework's error box for an exception (an EAbort shows nothing).
void show_exception(const std::exception& error);

// Runs a command handler; an exception ends the command in the error box.
void run_command(const std::function<void()>& handler);

}  // namespace vcl
