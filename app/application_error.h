#pragma once
// The last-resort handler of the program block: an error that nothing else
// caught ends the program with the "Application Error" box.
#include <QString>
#include <exception>
#include <functional>

// The class the box names: the run-time library's own class for its errors,
// "Exception" for any other.
QString error_class_name(const std::exception& error);

// The box's text: "Exception <class> in module <program> at <address>." and the
// error's message, with a full stop added as the framework's error box adds
// it, each line ending in CR LF.
QString application_error_text(const QString& module, const std::exception& error);

// Writes "<title>: <message>" to standard error, for an error met where no
// one may be there to answer a box.
void print_error(const std::exception& error);

// Shows the box, naming this program's file, and returns the exit code 1.
int show_application_error(const std::exception& error);

// Runs the program block and returns its exit code; any error that leaves it,
// of whatever type, ends in the box with the exit code 1.
int with_last_resort_handler(const std::function<int()>& block);
