#pragma once

#include <future>
#include <string>
#include <thread>

#include <httplib.h>

namespace Testing {

/// A real HTTP server on a free loopback port, for test programs that link cpp-httplib.
///
/// `/echo` answers "<method>|<Content-Type>|<X-Test>|<Connection>|<body>", `/missing` 404 with "no such thing",
/// `/cut` a body that breaks off, `/redirect?to=<url>` a redirect, and `/stall` nothing until the server stops.
class LoopbackServer {
public:
    /// An address on which nothing listens.
    static constexpr const char* kRefusingUrl = "http://127.0.0.1:1/";

    LoopbackServer() {
        using httplib::Request, httplib::Response;
        const auto echo = [](const Request& request, Response& response) {
            std::string text = request.method;
            for (const char* name : {"Content-Type", "X-Test", "Connection"}) {
                text += '|' + request.get_header_value(name);
            }
            response.set_content(text + '|' + request.body, "text/plain");
        };
        _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        _server.Get("/missing", [](const Request&, Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        _server.Get("/cut", [](const Request&, Response& response) {
            response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        _server.Get("/redirect", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        _server.Get("/stall", [stopped = _stopped.get_future().share()](const Request&, Response&) { stopped.wait(); });

        // The server waits for its idle connections when it stops.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        _stopped.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::promise<void> _stopped;
    int _port = 0;
    std::thread _thread;
};

}  // namespace Testing
