#pragma once
// The medium probe: whether files can be written in the current folder,
// reported as an input/output code instead of raised, since the start-up
// decides on it.
#include <string>

namespace rtl {

// Creates the file `name` and deletes it again. When an entry already stands
// at the name, it is opened for writing instead, changing nothing in it, and
// left as it was; only a regular file (directly or through a link) is opened,
// and one marked read-only is refused. An entry that vanishes before it is
// opened (another copy's probe, ending) is replaced by a probe file of this
// one. Never blocks, and never removes an entry it did not create. Returns the
// input/output code of a failure: 0 when the folder can be written, 19 on a
// write-protected medium.
int probe_by_file(const std::string& name);

}  // namespace rtl
