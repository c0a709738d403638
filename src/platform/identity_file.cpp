/*
 * Gives the caller a stored TLS identity, making and saving one only when nothing exists at the
 * path. An existing file is only read, never rewritten.
 */
#include "identity_file.h"

#include "failure.h"
#include "file_bytes.h"

#include <QDir>
#include <QFileInfo>

namespace IdentityFile {

TlsIdentity loadOrMake(const QString& path) {
    if (!QFileInfo::exists(path)) {
        const TlsIdentity made = TlsIdentity::make();
        // Saved before it is returned, so that the identity in use is the one the next call loads.
        FileBytes::writeAtomically(path, made.toPem(),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return made;
    }
    const TlsIdentity kept = TlsIdentity::fromPem(FileBytes::read(path));
    if (kept.isNull())
        throw Failure(ErrorNumber::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 holds no usable key pair for "
                                     "encrypted chats; remove it to make a new one")
                          .arg(QDir::toNativeSeparators(path)));
    return kept;
}

} // namespace IdentityFile
