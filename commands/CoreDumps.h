// Core dumps off: the program holds the station's passwords in memory while it works, and a
// core file would keep them on disk.
#pragma once

namespace commands {

// Sets the process's core file size limit to 0 (soft and hard), so no core dump is written for
// it, however it ends. Called at start by every front end. Returns false when the system refused.
bool DisableCoreDumps();

}  // namespace commands
