#pragma once
// The last-resort handler of the program block: an error that nothing else
// caught ends the program with the "Application Error" box.
#include <QString>

namespace rtl {
class EInOutError;
}

// The box's text: "Exception <class> in module <program> at <address>." and the
// error's message with a full stop, each line ending in CR LF.
QString application_error_text(const QString& module, const rtl::EInOutError& error);

// Shows the box, naming this program's file, and returns the exit code 1.
int show_application_error(const rtl::EInOutError& error);
