#include "app/diskette_check.h"

#include <QString>

#include "data/diskette_files.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/file_names.h"
#include "platform/rtl/probe_file.h"
#include "platform/vcl/modals.h"

namespace {

// In the order of the test; the first one missing ends it.
const char* const kDeliveredFiles[] = {kProductListFile, kHeaderFile, kUnitsFile, kDescriptionsFile,
                                       kHelpFile};

bool delivered_files_present() {
  for (const char* name : kDeliveredFiles)
    if (!rtl::file_exists(name)) return false;
  return true;
}

// False on a write-protected medium. A "tmp.txt" that is already there is not
// the probe's: it is opened for writing to test the medium, and left as it was.
bool medium_writable() {
  const int code = rtl::probe_by_file(kProbeFile);
  if (code == rtl::kWriteProtected) return false;
  // The probe's own code is shown nowhere: what fails is the close of a file
  // that never opened.
  if (code != 0) throw rtl::EInOutError(rtl::kFileNotOpen);
  return true;
}

}  // namespace

bool diskette_ok() {
  bool stop = false;
  if (!delivered_files_present()) {
    vcl::show_information(QStringLiteral(
        "Este disquete pode estar com problemas. \rVoce deverá requisitar um novo disquete!"));
    stop = true;
  }
  if (!medium_writable()) {
    vcl::show_error(
        QStringLiteral("O disquete está protegido contra gravação!\r\rO sistema será encerrado"));
    stop = true;
  }
  return !stop;
}
