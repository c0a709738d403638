/*
 * Makes, writes and reads back a private key with its self-signed certificate. A new pair is built
 * with OpenSSL, written to memory as PEM and passed through fromPem, so fresh and stored
 * identities undergo the same check and end up as the same Qt types. While making one, any failed
 * step throws Failure; while reading one, bad text gives a null identity instead.
 */
#include "tls_identity.h"

#include "failure.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace {

// A pinned certificate is compared whole, so it need not run out: about a hundred years.
constexpr long ValidSeconds = 100L * 366 * 24 * 60 * 60;
constexpr int SerialBytes = 16;

struct Freeing {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(BIGNUM* number) const { BN_free(number); }
};
using Key = std::unique_ptr<EVP_PKEY, Freeing>;
using Certificate = std::unique_ptr<X509, Freeing>;
using Bio = std::unique_ptr<BIO, Freeing>;
using Number = std::unique_ptr<BIGNUM, Freeing>;

// A key file never asks for a pass phrase: without this OpenSSL would ask on the terminal.
int noPassphrase(char*, int, int, void*) {
    return 0;
}

[[noreturn]] void cannotMake() {
    // Qt reads the same queue of OpenSSL errors: nothing of ours may be left in it.
    ERR_clear_error();
    throw Failure(ErrorNumber::Internal,
                  QStringLiteral("The key pair for encrypted chats could not be made"));
}

// Throwing in mid-construction leaks nothing, as the unique_ptr aliases above free what was
// already made.
void check(bool done) {
    if (!done)
        cannotMake();
}

void setRandomSerial(X509& certificate) {
    unsigned char bytes[SerialBytes];
    check(RAND_bytes(bytes, sizeof bytes) == 1);
    // Clears the top bit, so 0xFF becomes 0x7F and the number has at most 127 bits.
    bytes[0] &= 0x7F; // a positive serial number
    const Number serial(BN_bin2bn(bytes, sizeof bytes, nullptr));
    check(serial && BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(&certificate)));
}

Certificate selfSigned(EVP_PKEY& key) {
    Certificate certificate(X509_new());
    check(certificate != nullptr);
    X509* c = certificate.get();
    check(X509_set_version(c, X509_VERSION_3) == 1);
    setRandomSerial(*c);
    check(X509_gmtime_adj(X509_getm_notBefore(c), 0) != nullptr);
    // 100 * 366 * 86,400 is 3,162,240,000 seconds from now, which takes a 64-bit long.
    check(X509_gmtime_adj(X509_getm_notAfter(c), ValidSeconds) != nullptr);
    check(X509_set_pubkey(c, &key) == 1);
    // This pointer belongs to the certificate: the entry added through it changes the certificate
    // directly, and it must not be freed.
    X509_NAME* name = X509_get_subject_name(c);
    const auto* common = reinterpret_cast<const unsigned char*>("Parlavox");
    check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common, -1, -1, 0) == 1);
    check(X509_set_issuer_name(c, name) == 1);
    // Signing comes last because the signature covers every field set above; the call returns the
    // signature's size, hence the test for more than zero.
    check(X509_sign(c, &key, EVP_sha256()) > 0);
    return certificate;
}

QByteArray contentOf(BIO& bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(&bio, &data);
    // Copies the bytes, since data points into memory that goes away with the BIO.
    return QByteArray(data, qsizetype(size));
}

bool belongTogether(const QByteArray& keyPem, const QByteArray& certificatePem) {
    // The BIO reads the array in place without copying it, so the array has to outlive it.
    const Bio keyBio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    const Bio certificateBio(
        BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size())));
    if (!keyBio || !certificateBio)
        return false;
    const Key key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, noPassphrase, nullptr));
    const Certificate certificate(
        PEM_read_bio_X509(certificateBio.get(), nullptr, noPassphrase, nullptr));
    const bool together =
        key && certificate && X509_check_private_key(certificate.get(), key.get()) == 1;
    // Unreadable text is an ordinary answer here, but it still leaves errors in OpenSSL's queue.
    ERR_clear_error();
    return together;
}

} // namespace

TlsIdentity TlsIdentity::make() {
    const Key key(EVP_EC_gen("P-256"));
    check(key != nullptr);
    const Certificate certificate = selfSigned(*key);
    const Bio keyPem(BIO_new(BIO_s_mem()));
    const Bio certificatePem(BIO_new(BIO_s_mem()));
    check(keyPem && certificatePem);
    check(PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                   nullptr) == 1);
    check(PEM_write_bio_X509(certificatePem.get(), certificate.get()) == 1);
    TlsIdentity identity = fromPem(contentOf(*keyPem) + contentOf(*certificatePem));
    check(!identity.isNull());
    return identity;
}

QByteArray TlsIdentity::toPem() const {
    // The key has to come first: fromPem takes all that precedes the certificate's header as the
    // key.
    return key.toPem() + certificate.toPem();
}

TlsIdentity TlsIdentity::fromPem(const QByteArray& pem) {
    const qsizetype split = pem.indexOf("-----BEGIN CERTIFICATE-----");
    if (split < 0)
        return TlsIdentity();
    const QByteArray keyPem = pem.left(split);
    const QByteArray certificatePem = pem.mid(split);
    // A certificate of some other key would fail every handshake.
    if (!belongTogether(keyPem, certificatePem))
        return TlsIdentity();
    // Only an elliptic curve key loads here; a matching pair of another kind passes the check
    // above but ends as a null identity.
    TlsIdentity identity{QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey),
                         QSslCertificate(certificatePem, QSsl::Pem)};
    return identity.isNull() ? TlsIdentity() : identity;
}
