// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tls_identity.h"

#include "failure.h"

#include <QLibrary>

#include <memory>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

namespace {

// OpenSSL's libcrypto is loaded the first time a key pair is made or read, as Qt loads its own
// TLS backend: linked to the program, it was loaded and bound at every start (0.8 ms of about 30)
// for what only encrypted chats use. Each function keeps its type from the headers; the macros
// BIO_get_mem_data and EVP_EC_gen are written out with the functions they stand for.
#define PARLAVOX_CRYPTO_FUNCTIONS(F)                                                               \
    F(BIO_ctrl)                                                                                    \
    F(BIO_free)                                                                                    \
    F(BIO_new)                                                                                     \
    F(BIO_new_mem_buf)                                                                             \
    F(BIO_s_mem)                                                                                   \
    F(BN_bin2bn)                                                                                   \
    F(BN_free)                                                                                     \
    F(BN_to_ASN1_INTEGER)                                                                          \
    F(ERR_clear_error)                                                                             \
    F(EVP_PKEY_Q_keygen)                                                                           \
    F(EVP_PKEY_free)                                                                               \
    F(EVP_sha256)                                                                                  \
    F(PEM_read_bio_PrivateKey)                                                                     \
    F(PEM_read_bio_X509)                                                                           \
    F(PEM_write_bio_PrivateKey)                                                                    \
    F(PEM_write_bio_X509)                                                                          \
    F(RAND_bytes)                                                                                  \
    F(X509_NAME_add_entry_by_txt)                                                                  \
    F(X509_check_private_key)                                                                      \
    F(X509_free)                                                                                   \
    F(X509_get_serialNumber)                                                                       \
    F(X509_get_subject_name)                                                                       \
    F(X509_getm_notAfter)                                                                          \
    F(X509_getm_notBefore)                                                                         \
    F(X509_gmtime_adj)                                                                             \
    F(X509_new)                                                                                    \
    F(X509_set_issuer_name)                                                                        \
    F(X509_set_pubkey)                                                                             \
    F(X509_set_version)                                                                            \
    F(X509_sign)

// Makes, writes and reads the key pair and self-signed certificate that encrypted chats use. All
// OpenSSL calls go through one table of function pointers, filled at first use and shared from
// then on. A new pair is built with OpenSSL, turned into PEM text and read back through the same
// path as a stored one, which checks that key and certificate match before Qt's objects are made
// from them. Failing to make a pair throws Failure, while unusable text gives a null identity.
struct Crypto {
#define PARLAVOX_CRYPTO_POINTER(name) decltype(&::name) name = nullptr;
    PARLAVOX_CRYPTO_FUNCTIONS(PARLAVOX_CRYPTO_POINTER)
#undef PARLAVOX_CRYPTO_POINTER
    bool complete = false;
};

// Returns the table by value, with complete false when the library or one of its functions is
// missing.
Crypto loadCrypto() {
    // The library stays loaded: a QLibrary going out of scope does not unload it.
    QLibrary library(QStringLiteral("crypto"), 3);
    Crypto crypto;
    if (!library.load())
        return crypto;
    bool complete = true;
// The name serves twice, as the member to fill and, through #name, as the symbol to look up. One
// pointer left null makes the whole table incomplete, so no caller has to test single functions.
#define PARLAVOX_CRYPTO_RESOLVE(name)                                                              \
    crypto.name = reinterpret_cast<decltype(&::name)>(library.resolve(#name));                     \
    complete = complete && crypto.name;
    PARLAVOX_CRYPTO_FUNCTIONS(PARLAVOX_CRYPTO_RESOLVE)
#undef PARLAVOX_CRYPTO_RESOLVE
    crypto.complete = complete;
    return crypto;
}

const Crypto& crypto() {
    // Loaded once, even with several threads calling. A failed attempt is kept too: each later
    // call throws again without another try.
    static const Crypto loaded = loadCrypto();
    if (!loaded.complete)
        throw Failure(ErrorNumber::Internal,
                      QStringLiteral("OpenSSL's libcrypto.so.3, which encrypted chats need, could "
                                     "not be loaded"));
    return loaded;
}

// A pinned certificate is compared whole, so it need not run out: about a hundred years.
constexpr long ValidSeconds = 100L * 366 * 24 * 60 * 60;
// 16 bytes are 128 bits, of which setRandomSerial clears the top one.
constexpr int SerialBytes = 16;

// Lets unique_ptr free OpenSSL objects through the table. It calls this only for a pointer that is
// not null, and such an object came from the loaded library, so crypto() does not throw here.
struct Freeing {
    void operator()(EVP_PKEY* key) const { crypto().EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { crypto().X509_free(certificate); }
    void operator()(BIO* bio) const { crypto().BIO_free(bio); }
    void operator()(BIGNUM* number) const { crypto().BN_free(number); }
};
using Key = std::unique_ptr<EVP_PKEY, Freeing>;
using Certificate = std::unique_ptr<X509, Freeing>;
using Bio = std::unique_ptr<BIO, Freeing>;
using Number = std::unique_ptr<BIGNUM, Freeing>;

// A key file never asks for a pass phrase: without this OpenSSL would ask on the terminal.
int noPassphrase(char*, int, int, void*) {
    // A length of 0 stands for an empty pass phrase, so an encrypted key fails to decode instead
    // of waiting for input.
    return 0;
}

[[noreturn]] void cannotMake() {
    // Qt reads the same queue of OpenSSL errors: nothing of ours may be left in it.
    crypto().ERR_clear_error();
    throw Failure(ErrorNumber::Internal,
                  QStringLiteral("The key pair for encrypted chats could not be made"));
}

// For steps of making a pair, where any failure ends the work. The unique_ptr owners free what was
// made so far as the exception passes.
void check(bool done) {
    if (!done)
        cannotMake();
}

void setRandomSerial(X509& certificate) {
    const Crypto& c = crypto();
    unsigned char bytes[SerialBytes];
    check(c.RAND_bytes(bytes, sizeof bytes) == 1);
    // The top bit of the first byte is the sign in the encoded integer: 0xFF becomes 0x7F, while
    // 0x12 stays as it is.
    bytes[0] &= 0x7F; // a positive serial number
    const Number serial(c.BN_bin2bn(bytes, sizeof bytes, nullptr));
    // The value is written into the serial number the certificate already owns, so the pointer
    // returned is only tested and not freed.
    check(serial && c.BN_to_ASN1_INTEGER(serial.get(), c.X509_get_serialNumber(&certificate)));
}

// Fills in a certificate for the key and signs it with that same key. The signature covers the
// other fields, so signing must stay last: a field changed afterwards would make it invalid.
Certificate selfSigned(EVP_PKEY& key) {
    const Crypto& o = crypto();
    Certificate certificate(o.X509_new());
    check(certificate != nullptr);
    X509* c = certificate.get();
    check(o.X509_set_version(c, X509_VERSION_3) == 1);
    setRandomSerial(*c);
    // The offset counts in seconds from the present time, so 0 makes the certificate valid from
    // now by this computer's clock.
    check(o.X509_gmtime_adj(o.X509_getm_notBefore(c), 0) != nullptr);
    check(o.X509_gmtime_adj(o.X509_getm_notAfter(c), ValidSeconds) != nullptr);
    check(o.X509_set_pubkey(c, &key) == 1);
    // This points into the certificate, which keeps owning it: the entry added below lands in the
    // subject directly, and the name must not be freed.
    X509_NAME* name = o.X509_get_subject_name(c);
    const auto* common = reinterpret_cast<const unsigned char*>("Parlavox");
    // The first -1 has the length taken from the terminating null, the second appends the entry at
    // the end, and 0 starts a new name component.
    check(o.X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common, -1, -1, 0) == 1);
    // Issuer and subject are the same name, as fits a certificate signed by its own key. The name
    // is copied, so it must be complete by now.
    check(o.X509_set_issuer_name(c, name) == 1);
    // Success is the signature's size, not 1, hence the comparison with 0.
    check(o.X509_sign(c, &key, o.EVP_sha256()) > 0);
    return certificate;
}

// The memory belongs to the BIO, so the bytes are copied and the result outlives it.
QByteArray contentOf(BIO& bio) {
    char* data = nullptr;
    const long size = crypto().BIO_ctrl(&bio, BIO_CTRL_INFO, 0, &data); // BIO_get_mem_data
    return QByteArray(data, qsizetype(size));
}

// Answers whether both texts decode and the certificate holds the public half of the key. Bad
// input is an ordinary answer here, so it returns false where check would throw.
bool belongTogether(const QByteArray& keyPem, const QByteArray& certificatePem) {
    const Crypto& c = crypto();
    const Bio keyBio(c.BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    const Bio certificateBio(
        c.BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size())));
    if (!keyBio || !certificateBio)
        return false;
    const Key key(c.PEM_read_bio_PrivateKey(keyBio.get(), nullptr, noPassphrase, nullptr));
    const Certificate certificate(
        c.PEM_read_bio_X509(certificateBio.get(), nullptr, noPassphrase, nullptr));
    const bool together =
        key && certificate && c.X509_check_private_key(certificate.get(), key.get()) == 1;
    // A failed decode or a mismatch leaves entries in the error queue that Qt reads too, so it is
    // emptied whatever the result.
    c.ERR_clear_error();
    return together;
}

} // namespace

TlsIdentity TlsIdentity::make() {
    const Crypto& c = crypto();
    const Key key(c.EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")); // EVP_EC_gen
    check(key != nullptr);
    const Certificate certificate = selfSigned(*key);
    const Bio keyPem(c.BIO_new(c.BIO_s_mem()));
    const Bio certificatePem(c.BIO_new(c.BIO_s_mem()));
    check(keyPem && certificatePem);
    // No cipher is given, so the key is written unencrypted, which fromPem needs as it supplies no
    // pass phrase.
    check(c.PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                     nullptr) == 1);
    check(c.PEM_write_bio_X509(certificatePem.get(), certificate.get()) == 1);
    // The key goes first, since fromPem takes everything before the certificate as the key.
    TlsIdentity identity = fromPem(contentOf(*keyPem) + contentOf(*certificatePem));
    check(!identity.isNull());
    return identity;
}

// Keeps the order fromPem splits by. The private key in the result is not encrypted.
QByteArray TlsIdentity::toPem() const {
    return key.toPem() + certificate.toPem();
}

TlsIdentity TlsIdentity::fromPem(const QByteArray& pem) {
    // Text without this marker gives a null identity before OpenSSL is needed. With the
    // certificate first, split is 0, the key part is empty and the pair is refused.
    const qsizetype split = pem.indexOf("-----BEGIN CERTIFICATE-----");
    if (split < 0)
        return TlsIdentity();
    const QByteArray keyPem = pem.left(split);
    const QByteArray certificatePem = pem.mid(split);
    // A certificate of some other key would fail every handshake.
    if (!belongTogether(keyPem, certificatePem))
        return TlsIdentity();
    TlsIdentity identity{QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey),
                         QSslCertificate(certificatePem, QSsl::Pem)};
    // Qt may still refuse a half that OpenSSL took; both are then dropped, so no caller gets a key
    // without its certificate.
    return identity.isNull() ? TlsIdentity() : identity;
}
