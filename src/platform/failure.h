// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>

// A failure inside a handler: it stops the handler and reaches the error reporter with its
// number and description. Expected conditions (a wrong port, a cancelled dialog) are not failures.
class Failure : public std::exception {
public:
    Failure(int number, QString description)
        : number_(number)
        , description_(std::move(description))
        , what_(description_.toUtf8()) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

// The numbers the program's own failures carry, chosen once; they follow the numbering the
// users of the original platform knew (type mismatch 13, overflow 6, file errors in the 50s).
namespace ErrorNumber {
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Internal = 51;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int FileTooLarge = 31037;
inline constexpr int InvalidRtf = 30015;
// Socket failures.
inline constexpr int SocketAccessDenied = 10013;
inline constexpr int SocketAddressInUse = 10048;
inline constexpr int SocketAddressNotAvailable = 10049;
inline constexpr int SocketNetworkUnreachable = 10051;
inline constexpr int SocketConnectionReset = 10054;
inline constexpr int SocketTimedOut = 10060;
inline constexpr int SocketConnectionRefused = 10061;
inline constexpr int SocketHostNotFound = 11001;
inline constexpr int SocketWrongState = 40006;
inline constexpr int SocketInvalidArgument = 40020;
inline constexpr int SocketGeneric = 40029;
} // namespace ErrorNumber
