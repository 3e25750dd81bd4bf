#include "app/tamirel.h"

#include <QApplication>

#include "app/application_error.h"
#include "app/close_requests.h"
#include "app/diskette_check.h"
#include "app/process_end_save.h"
#include "platform/rtl/folder_lock.h"
#include "platform/vcl/application.h"
#include "platform/vcl/modals.h"
#include "window/form1.h"
#include "window/tbarra.h"

int run_tamirel(int argc, char** argv) {
  // The program reads no command line, but Qt reads options of its own from
  // the arguments it is given (-reverse, -style, -stylesheet FILE, -platform):
  // it is given only the program's name.
  static char fallback_name[] = "tamirel";
  char* qt_argv[] = {argc > 0 && argv[0] ? argv[0] : fallback_name, nullptr};
  int qt_argc = 1;
  QApplication application(qt_argc, qt_argv);
  return tamirel_program();
}

int tamirel_program() {
  return with_last_resort_handler([] {
    rtl::FolderLock::Outcome claim;
    const auto lock = rtl::FolderLock::claim(claim);
    if (claim == rtl::FolderLock::Outcome::HeldElsewhere) {
      vcl::show_information(QString::fromUtf8(
          "O Tamirel já está aberto nesta pasta.\rUse a janela que já está aberta."));
      return 0;
    }
    if (!diskette_ok()) return 0;
    return start_program();
  });
}

int start_program() {
  vcl::set_application_title(QStringLiteral("Tamirel"));
  // The first window created is the main window; its creation step runs here,
  // before the progress window exists.
  TForm1 Form1;
  Tbarra barra;
  Form1.set_progress_window(&barra);
  CloseRequests close_requests(Form1);
  ProcessEndSave process_end_save(Form1);
  // The main window's close ends the loop, also a close in its show step
  // before the loop runs: the loop then ends as soon as it starts.
  Form1.show();
  QApplication::exec();
  return close_requests.exit_status();
}
