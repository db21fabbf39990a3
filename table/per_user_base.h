// The base of the user's own, where the designed window's menu entry keeps it:
// $XDG_DATA_HOME/vdmitems/data/vdmitems.dat, or ~/.local/share/vdmitems/data/vdmitems.dat
// when XDG_DATA_HOME is not an absolute path. Its folders follow the launcher's rules
// (desktop/vdmitems.sh.in), with its words.
#pragma once

#include <string>

// Empty when there is no HOME to find it by.
std::string PerUserItemsFile();

// Makes the file's folders when they are missing, private to the user (0700), and makes an
// existing one of the user's own that others may write to private; one of another user's is
// refused before anything in it is touched, and the file itself is left for the first save.
// Empty when the folders are ready, else why not.
std::string MakePerUserFolders(const std::string& ItemsFile);

// The per-user items file with its folders made; empty, with Problem set, when there is none.
std::string PreparePerUserBase(std::string& Problem);
