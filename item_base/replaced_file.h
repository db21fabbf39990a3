// Any whole file written as the items file is saved: never in place, so that a write that
// fails leaves the old file whole.
#pragma once

#include <string>
#include <string_view>

#include "item_base/in_out_error.h"  // the errors it raises

// Makes Bytes the whole of FileName, created when missing (never its folder). As WriteToFile
// saves a base: held alone throughout, written to a new file in the file's own folder with the
// old file's owner, group and permission bits, synced, then renamed over the old one, which a
// failure leaves as it was. A symbolic link stays a link, and the file it leads to is replaced.
// A name that leads to a file that is not regular (a device, a FIFO) is written in place, since
// there is no file to replace. Throws EInOutError; once the new file is in place, throws
// EUnconfirmedSave if the folder's sync then fails.
void ReplaceFile(const std::string& FileName, std::string_view Bytes);
