#include "item_base/file_seam.h"

#include <unistd.h>

TFileSeam SystemFileCalls() { return {::read, ::write, ::close}; }

TFileSeam FileSeam = SystemFileCalls();
