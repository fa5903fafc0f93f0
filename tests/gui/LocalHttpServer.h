/*
 * Gives GUI tests a real HTTP endpoint on the loopback address and a scoped environment variable.
 * A test sets replies with Serve, points the code under test at Base(), and afterwards reads
 * Requests(). The constructor opens the socket and a wake pipe, then starts one thread running
 * Run. Run polls both and answers each connection in full before it accepts the next. The reply
 * table and the request log are shared with that thread under m_mutex. The destructor stops the
 * thread through the pipe and then closes the descriptors.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server inside the test process. It listens on 127.0.0.1 only,
// on a port the system picks, and answers one connection at a time from one
// thread: the path of each request is looked up in a table of replies (an
// unknown path gets a 404 page), and every request is recorded. It never
// connects anywhere itself.
class LocalHttpServer
{
public:
    struct Reply
    {
        // Any status can be sent; Reason names only the few it knows.
        int status = 200;
        std::string body;
        std::string extraHeaders;  // whole lines, each ending in "\r\n"
        // Without a length, the client reads until the connection closes; Answer shuts down its
        // write side after the body.
        bool sendLength = true;    // false: no Content-Length, the body ends with the connection
    };
    struct Request
    {
        std::string line;                            // "GET /path HTTP/1.1"
        std::map<std::string, std::string> headers;  // names in lower case
    };

    LocalHttpServer()
    {
        // Port 0 lets the system choose a free port; getsockname then reads back the chosen one.
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        // Any failed step returns early: m_port stays 0 and no thread starts, so IsListening() is
        // false. The destructor closes whichever descriptors were opened.
        if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(m_listen, 8) != 0 ||
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || pipe(m_wake) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        // The thread starts only after the socket and the pipe are both ready.
        m_thread = std::thread([this] { Run(); });
    }
    ~LocalHttpServer()
    {
        // One byte on the pipe wakes Run's poll, and Run returns. The join comes before the
        // closes, so the thread never polls a closed descriptor.
        if (m_thread.joinable()) {
            const char stop = 0;
            [[maybe_unused]] const auto n = write(m_wake[1], &stop, 1);
            m_thread.join();
        }
        // A value of -1 marks a descriptor that was never opened, and it is skipped.
        for (int fd : {m_listen, m_wake[0], m_wake[1]})
            if (fd >= 0)
                close(fd);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool IsListening() const { return m_port != 0; }
    std::uint16_t Port() const { return m_port; }
    // "http://127.0.0.1:<port>"
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Matches the exact request path, including any query string as sent, and replaces an earlier
    // reply for that path. The lock allows this while the server runs.
    void Serve(const std::string& path, Reply reply)
    {
        std::lock_guard lock(m_mutex);
        m_replies[path] = std::move(reply);
    }
    // Returns a copy taken under the lock, so a test can read it while the thread is still
    // serving.
    std::vector<Request> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    static const char* Reason(int status)
    {
        switch (status) {
            case 200:
                return "OK";
            case 301:
                return "Moved Permanently";
            case 302:
                return "Found";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
            default:
                return "Status";
        }
    }

    void Run()
    {
        for (;;) {
            // Waits without a timeout. A wake byte wins: if both descriptors are ready at once,
            // Run returns without accepting.
            pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
                return;
            if (fds[0].revents & POLLIN) {
                // Answer runs on this same thread, so a second client waits in the listen backlog
                // of 8 until the first is closed.
                const int client = accept(m_listen, nullptr, nullptr);
                if (client >= 0) {
                    Answer(client);
                    close(client);
                }
            }
        }
    }

    // The request head, up to the empty line; nothing when it does not come.
    static std::optional<std::string> ReadHead(int fd)
    {
        std::string head;
        char buf[4096];
        // Reads in 4096-byte pieces until the empty line appears or 65536 bytes are held. A head
        // cut off by that cap is still returned and parsed, and it may include body bytes that
        // followed the empty line.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd p{fd, POLLIN, 0};
            // Five seconds without data, or a closed or failed read, gives nothing; the connection
            // is then closed with no reply.
            if (poll(&p, 1, 5000) <= 0)
                return std::nullopt;
            const ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return std::nullopt;
            head.append(buf, static_cast<std::size_t>(n));
        }
        return head;
    }

    // The first line is everything up to the first CRLF. Each later line is split at its first
    // colon; the name is lower-cased and the spaces before the value are skipped, so "Host:  a"
    // gives headers["host"] = "a". A repeated name keeps its last value.
    static Request Parse(const std::string& head)
    {
        Request r;
        std::size_t at = head.find("\r\n");
        r.line = head.substr(0, at);
        while (at != std::string::npos) {
            const std::size_t start = at + 2;
            at = head.find("\r\n", start);
            const std::string line =
                head.substr(start, at == std::string::npos ? std::string::npos : at - start);
            const std::size_t colon = line.find(':');
            // Lines with no colon, including the empty line that ends the head, are skipped; 'at'
            // has already moved on, so the loop still advances.
            if (line.empty() || colon == std::string::npos)
                continue;
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const std::size_t value = line.find_first_not_of(' ', colon + 1);
            r.headers[name] = value == std::string::npos ? std::string() : line.substr(value);
        }
        return r;
    }

    static void SendAll(int fd, const std::string& data)
    {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // With MSG_NOSIGNAL, writing to a client that has gone returns an error instead of
            // raising SIGPIPE in the test process.
            const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;  // the client has gone (it stopped reading)
            sent += static_cast<std::size_t>(n);
        }
    }

    void Answer(int fd)
    {
        const auto head = ReadHead(fd);
        if (!head)
            return;
        Request request = Parse(*head);
        // "GET <path> HTTP/1.1"
        const std::size_t s1 = request.line.find(' ');
        // For "GET /a?b HTTP/1.1", s1 is 3 and s2 is 8, giving substr(4, 4), which is "/a?b".
        // Without a second space, the rest of the line is taken.
        const std::size_t s2 = request.line.find(' ', s1 + 1);
        const std::string path =
            s1 == std::string::npos ? std::string() : request.line.substr(s1 + 1, s2 - s1 - 1);
        // The reply for any path not in the table.
        Reply reply{404, "<html><body>Nicht gefunden</body></html>", {}, true};
        {
            std::lock_guard lock(m_mutex);
            // Every request is logged before the lookup, so unknown paths appear in Requests()
            // too.
            m_requests.push_back(std::move(request));
            if (auto it = m_replies.find(path); it != m_replies.end())
                reply = it->second;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
        if (reply.sendLength)
            out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        // Content-Type and Connection are always sent; the extra headers follow, and the final
        // CRLF ends the head.
        out += "Content-Type: text/xml\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n";
        SendAll(fd, out);
        SendAll(fd, reply.body);
        // Shutting down the write side tells the client the body is over; Run closes the socket
        // afterwards.
        shutdown(fd, SHUT_WR);
    }

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::uint16_t m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::vector<Request> m_requests;
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv
{
public:
    // Remembers the earlier value, if there was one; setenv with 1 overwrites any value already
    // set.
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        // Puts back the earlier value, or removes a variable that did not exist before.
        if (m_old)
            setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    // A copy would restore the variable a second time when it went.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};
