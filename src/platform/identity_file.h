// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tls_identity.h"

#include <QString>

// The file that keeps this computer's identity for encrypted chats: readable by its owner only,
// written whole. Failures throw Failure.
namespace IdentityFile {

// The identity the file holds; when there is no file yet, a new one is made and stored first. A
// file that holds no usable identity is a failure and stays as it is: replacing it would change
// the key that peers know.
TlsIdentity loadOrMake(const QString& path);

} // namespace IdentityFile
