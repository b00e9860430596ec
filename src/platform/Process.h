#pragma once
// Starting other programs. A program is started from its path with a list of arguments, each handed
// over as it stands: no shell and no command-line parsing take part, so no argument can change what is
// run. The new process inherits the standard input, output and error, and no other open file.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

// Starts Program with Arguments and waits until it ends, letting user-interface events through
// (RunMonitor().ProcessEvents()) while it waits. Returns the program's exit code (128 + the signal
// number when a signal ended it), or the system's error code (errno) when the program could not be
// started. Never raises.
int32_t RunAndWait(const std::string& program, const std::vector<std::string>& arguments);

// How a waited-for program ended, for a caller that must tell a program that never ran, one that a
// signal ended (a crash) and one that ended with its own exit code apart.
struct TProcessOutcome {
    enum TKind { Exited, Signalled, NotStarted };
    TKind Kind = NotStarted;
    int32_t Code = 0; // the exit code, the signal number, or the system's error code
};
// RunAndWait with the outcome told apart.
TProcessOutcome RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments);

// Starts Program with Arguments in a session of its own and does not wait; the new process lives on
// when this one ends (a restart of the program). Returns 0, or the system's error code when the
// program could not be started.
int32_t StartDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace veltrik
