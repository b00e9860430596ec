#pragma once
// Text commands between running copies of the program of one user, over local sockets in a private
// folder ($XDG_RUNTIME_DIR/veltrik, mode 0700). A program window offers itself as a socket named after
// its class; a sender lists those sockets, connects, reads the window's caption, sends one text and
// reads a 32-bit answer. Both sides check the peer's user id (SO_PEERCRED) and refuse any other user;
// a peer that stays silent is given up after a timeout.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veltrik {

// The private folder, made when missing; empty when it cannot be made safe (not ours, not 0700).
std::string CommandSocketFolder();

// The listening side of one window.
class TCommandServer {
public:
    TCommandServer() = default;
    ~TCommandServer();
    TCommandServer(const TCommandServer&) = delete;
    TCommandServer& operator=(const TCommandServer&) = delete;

    // Listens as ClassName (one socket per process); false when the socket cannot be made.
    bool Open(const std::string& ClassName);
    void Close();
    void SetCaption(const std::string& Caption) { FCaption = Caption; }
    // The descriptor to watch for incoming connections; -1 when closed.
    int Descriptor() const { return FFd; }
    const std::string& Path() const { return FPath; }
    // Serves one waiting connection: the caption out, the text in, Handler's answer out.
    void ServeOne(const std::function<int32_t(const std::string&)>& Handler);

private:
    int FFd = -1;
    std::string FPath;
    std::string FCaption;
};

// The sockets of running windows of ClassName, other than this process's own.
std::vector<std::string> ListCommandPeers(const std::string& ClassName);
// Sends Text to the window at Path when its caption contains CaptionWord; the answer, or 0 when the peer
// is of another user, stays silent, refuses or does not match. A peer that does not show its caption
// within TimeoutMs is skipped; once it took the text, it has AnswerTimeoutMs to act on it (reading a
// file takes its time).
int32_t SendCommandText(const std::string& Path, const std::string& CaptionWord, const std::string& Text,
                        int TimeoutMs = 3000, int AnswerTimeoutMs = 120000);

} // namespace veltrik
