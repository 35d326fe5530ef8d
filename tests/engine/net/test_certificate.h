#pragma once

// A self-signed certificate and its key, made fresh for one test so no key is ever committed.

#include <string>
#include <string_view>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Velmo::Testing {

class TestCertificate {
public:
    // `subjectAltName` in OpenSSL's form, e.g. "IP:127.0.0.1".
    explicit TestCertificate(std::string_view subjectAltName);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }
    // The certificate in PEM, for a client that is to trust it.
    const std::string& Pem() const { return pem_; }

private:
    X509* certificate_ = nullptr;
    EVP_PKEY* key_ = nullptr;
    std::string pem_;
};

}  // namespace Velmo::Testing
