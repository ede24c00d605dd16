#pragma once

#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/x509.h>

namespace Testing {

/// An HTTPS server on a free loopback port that answers "hello". Its certificate is made on the spot, is in date and
/// names the right host, so all that is wrong with it is that it signed itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        _server.Get("/", [](const auto&, httplib::Response& response) { response.set_content("hello", "text/plain"); });
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port(kHost);
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~SelfSignedServer() { _server.stop(); }

    std::string Url() const { return std::string("https://") + kHost + ':' + std::to_string(_port) + '/'; }

    /// What a client gets that checks nothing.
    std::string AskTrustingly() const {
        httplib::SSLClient client(kHost, _port);
        client.enable_server_certificate_verification(false);
        const httplib::Result result = client.Get("/");
        return result ? result->body : "";
    }

private:
    using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
    using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

    static constexpr const char* kHost = "127.0.0.1";
    static constexpr long kValidSeconds = 3600;

    static Certificate Sign(EVP_PKEY* key) {
        Certificate certificate(X509_new(), X509_free);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key);
        X509_sign(certificate.get(), key, EVP_sha256());
        return certificate;
    }

    Key _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate _certificate = Sign(_key.get());
    httplib::SSLServer _server{_certificate.get(), _key.get()};
    int _port = 0;
    std::jthread _thread;
};

}  // namespace Testing
