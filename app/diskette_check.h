#pragma once
// The start-up's checks of the folder the program runs in, which the messages
// call the diskette: the five delivered files, then a medium that can be
// written.

// Tests the delivered files and probes the medium with "tmp.txt", showing the
// box of each refusal (a missing file, a write-protected medium, or both, in
// that order). Returns false when the program is to end without a window. Any
// other failure of the probe raises EInOutError 103, for the last-resort box.
bool diskette_ok();
