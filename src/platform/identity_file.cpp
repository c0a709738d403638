// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "identity_file.h"

#include "failure.h"
#include "file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace IdentityFile {

namespace {

// New files are written with these permissions, and existing ones with wider access are narrowed
// to them.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A key file copied or restored with wider permissions is kept from others from now on.
void keepForOwner(const QString& path) {
    QFile file(path);
    // Qt can report the current user's access beside the owner's, so those two flags are
    // tolerated. Any other flag, such as group read, leads to narrowing.
    if ((file.permissions() & ~(OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) == 0)
        return;
    if (!file.setPermissions(OwnerOnly))
        throw Failure(ErrorNumber::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 can be read by others, and its "
                                     "permissions could not be narrowed to its owner")
                          .arg(QDir::toNativeSeparators(path)));
}

} // namespace

TlsIdentity loadOrMake(const QString& path) {
    if (!QFileInfo::exists(path)) {
        const TlsIdentity made = TlsIdentity::make();
        // Stored before it is returned: if writing throws, the caller gets no identity that the
        // next run could not load again.
        FileBytes::writeAtomically(path, made.toPem(), OwnerOnly);
        return made;
    }
    // Permissions are narrowed before the key is read, so a file that cannot be narrowed is not
    // used.
    keepForOwner(path);
    const TlsIdentity kept = TlsIdentity::fromPem(FileBytes::read(path));
    if (kept.isNull())
        throw Failure(ErrorNumber::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 holds no usable key pair for "
                                     "encrypted chats; remove it to make a new one")
                          .arg(QDir::toNativeSeparators(path)));
    return kept;
}

} // namespace IdentityFile
