#pragma once

class QProcess;

// A test's child process is waited for while it makes progress, not for a fixed time: a busy
// machine (every core taken, a disk that syncs slowly) may stretch its work many times over.
namespace ChildProgress {

// Waits for `child` to finish while it writes output or spends processor time; once it has done
// neither for `quietMilliseconds` it is taken as stuck, killed, and false is answered. What it
// wrote stays in the process's buffers for the caller to read.
bool waitForFinished(QProcess &child, int quietMilliseconds = 60000);

} // namespace ChildProgress
