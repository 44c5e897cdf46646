#pragma once
// A tiny blocking HTTP server on 127.0.0.1 for service tests. It serves one canned answer per
// connection (or holds the connection open without answering), records the requests it read,
// and stops within a bounded time when destroyed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttpServer {
 public:
  enum class Mode { Answer, NeverAnswer };

  explicit LoopbackHttpServer(std::string body, Mode mode = Mode::Answer, int status = 200)
      : body(std::move(body)), mode(mode), status(status) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::listen(listener, 8) == 0) {
      socklen_t len = sizeof addr;
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
      port = ntohs(addr.sin_port);
      worker = std::thread([this] { Serve(); });
    }
  }

  ~LoopbackHttpServer() {
    stop = true;
    if (worker.joinable()) worker.join();
    if (listener >= 0) ::close(listener);
  }

  std::string Url(const std::string& path = "/config") const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  bool Running() const { return port != 0; }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex);
    return requests;
  }
  // Blocks until count requests have been read; false if that takes longer than seconds.
  bool WaitForRequests(std::size_t count, double seconds) const {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, std::chrono::duration<double>(seconds),
                            [&] { return requests.size() >= count; });
  }

 private:
  // Polls in short slices so that stop is seen quickly; the whole life is bounded by the test.
  bool WaitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    while (!stop) {
      if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
  }

  void Serve() {
    while (!stop) {
      if (!WaitReadable(listener)) return;
      const int client = ::accept(listener, nullptr, nullptr);
      if (client < 0) continue;
      std::string request = ReadRequest(client);
      {
        std::lock_guard lock(mutex);
        requests.push_back(request);
      }
      arrived.notify_all();
      if (mode == Mode::NeverAnswer) {
        while (!stop) WaitReadable(client);  // hold the line until the test ends
      } else {
        std::string reply = "HTTP/1.1 " + std::to_string(status) +
                            " X\r\nContent-Type: application/json\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    }
  }

  // Reads the head and, when a Content-Length is given, the body.
  std::string ReadRequest(int client) {
    std::string data;
    char buffer[4096];
    std::size_t needed = std::string::npos;
    while (!stop && data.size() < (1 << 20)) {
      if (needed != std::string::npos && data.size() >= needed) break;
      if (!WaitReadable(client)) break;
      const auto got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      data.append(buffer, static_cast<std::size_t>(got));
      const auto headEnd = data.find("\r\n\r\n");
      if (headEnd != std::string::npos && needed == std::string::npos) {
        std::size_t length = 0;
        const auto at = data.find("Content-Length: ");
        if (at != std::string::npos && at < headEnd) length = std::stoul(data.substr(at + 16));
        needed = headEnd + 4 + length;
      }
    }
    return data;
  }

  std::string body;
  Mode mode;
  int status;
  int listener = -1;
  int port = 0;
  std::atomic<bool> stop{false};
  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  std::vector<std::string> requests;
  std::thread worker;
};

}  // namespace testing_support
