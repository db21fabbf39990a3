#pragma once

// The text of the program's task-bar entry and the caption of every error box.
inline constexpr char ApplicationTitle[] = "Vardelmo ~ Items Base";
