// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "status_lines.h"

#include "core/parlavox.h"

#include <array>

namespace StatusLine {

namespace {

// Builds one-line status texts in English or Greek from a constant table that holds one entry for
// each Row. The functions named for an event pick a row and its values, partly from Parlavox and
// partly from their arguments, and hand them to build. That finds the row's entry through textsOf,
// chooses the language and joins the parts. Lookup goes by position, so table and enum must keep
// the same order, which is checked at compile time. Nothing is stored between calls: a line shows
// the values as they stand when it is built.
struct Texts {
    // Not used for lookup; it lets inRowOrder prove that the entry stands at its enumerator's
    // index.
    Row row;
    // Carries its own closing ": ", since build puts the first value straight after it.
    const char16_t* englishLeadIn;
    const char16_t* greekLeadIn;
    // Brings its own final punctuation; build adds only the ". " before it.
    const char16_t* englishOutcome;
    const char16_t* greekOutcome;
};

// Several rows share a lead-in; each row keeps its own so the table reads as the panel shows it.
constexpr std::array<Texts, 21> table{{
    {Row::CallStarted, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"Calling...", u"Κλήση..."},
    {Row::WaitStarted, u"Local port: ", u"Τοπική θύρα: ", u"Waiting for an incoming call...",
     u"Αναμονή για εισερχόμενη κλήση..."},
    {Row::ConnectionBeingMade, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"Establishing a connection...", u"Σύνδεση σε εξέλιξη..."},
    {Row::CallRejected, u"Remote computer IP address / Local port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: ", u"You rejected the incoming call.",
     u"Απορρίψατε την εισερχόμενη κλήση."},
    {Row::GreetingsExchanged, u"Remote computer IP address / port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: ", u"Active connection.",
     u"Ενεργός σύνδεση."},
    {Row::NoConnection, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"A connection could NOT be established.", u"Η σύνδεση ΔΕΝ κατέστη εφικτή."},
    {Row::Disconnected, u"Remote computer IP address / port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: ", u"Disconnected.", u"Αποσυνδέθηκε."},
    {Row::ClosedByUser, u"Remote computer IP address / port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: ", u"Disconnected.", u"Αποσυνδεθήκατε."},
    {Row::WaitStopped, u"Local port: ", u"Τοπική θύρα: ",
     u"You stopped waiting for an incoming call.", u"Διακόψατε την αναμονή για εισερχόμενη κλήση."},
    {Row::CallCancelled, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"You cancelled the call.", u"Ακυρώσατε την κλήση."},
    {Row::WaitForwarded, u"Public address / port: ", u"Δημόσια διεύθυνση / θύρα: ",
     u"Waiting for an incoming call...", u"Αναμονή για εισερχόμενη κλήση..."},
    {Row::WaitNotForwardedNoRouter, u"Local port: ", u"Τοπική θύρα: ",
     u"Waiting for an incoming call; no router answered to open the port.",
     u"Αναμονή για εισερχόμενη κλήση· κανένας δρομολογητής δεν απάντησε για να ανοίξει την θύρα."},
    {Row::WaitNotForwardedRefused, u"Local port: ", u"Τοπική θύρα: ",
     u"Waiting for an incoming call; the router refused to open the port.",
     u"Αναμονή για εισερχόμενη κλήση· ο δρομολογητής αρνήθηκε να ανοίξει την θύρα."},
    {Row::PublicAddress, u"Public address / port: ", u"Δημόσια διεύθυνση / θύρα: ",
     u"Opened by the router.", u"Την άνοιξε ο δρομολογητής."},
    {Row::PlainCallerRefused, u"Remote computer IP address / Local port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: ",
     u"You take encrypted calls only: a call in the clear was turned away.",
     u"Δέχεστε μόνο κρυπτογραφημένες κλήσεις: μια μη κρυπτογραφημένη κλήση απορρίφθηκε."},
    {Row::CallerHandshakeFailed, u"Remote computer IP address / Local port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: ",
     u"The encrypted connection could NOT be established.",
     u"Η κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή."},
    {Row::TlsNotSpoken, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"The other computer does not accept encrypted calls.",
     u"Ο απομακρυσμένος υπολογιστής δεν δέχεται κρυπτογραφημένες κλήσεις."},
    {Row::HandshakeFailed, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"The encrypted connection could NOT be established.",
     u"Η κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή."},
    {Row::TamperedBeforeChat, u"Remote computer / port: ", u"Απομακρυσμένος υπολογιστής / θύρα: ",
     u"The data received had been altered on the way and was not shown.",
     u"Τα δεδομένα που ελήφθησαν είχαν αλλοιωθεί καθ' οδόν και δεν εμφανίσθηκαν."},
    {Row::Tampered, u"Remote computer IP address / port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: ",
     u"Disconnected: the data received had been altered on the way and was not shown.",
     u"Αποσυνδέθηκε: τα δεδομένα που ελήφθησαν είχαν αλλοιωθεί καθ' οδόν και δεν εμφανίσθηκαν."},
    {Row::PeerKeyRefused, u"Remote computer IP address / port: ",
     u"Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: ",
     u"Disconnected: you did not accept the new key of the remote computer.",
     u"Αποσυνδεθήκατε: δεν αποδεχθήκατε το νέο κλειδί του απομακρυσμένου υπολογιστή."},
}};

// A new Row needs its entry at the same position and the array size raised. Grown to 22 without a
// new entry, the array would hold a zeroed one, whose row is 0 at index 21, and the check would
// fail.
constexpr bool inRowOrder() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        // WaitStarted, for example, has the value 1 and so must be the second entry.
        if (table[i].row != static_cast<Row>(i))
            return false;
    }
    return true;
}
// Without this, a misplaced entry would still compile and show another event's text.
static_assert(inRowOrder(), "the table is looked up by row");

// The index is not range-checked, so the row must be a declared enumerator. The reference stays
// valid because the table lives as long as the program.
const Texts& textsOf(Row row) {
    return table[static_cast<std::size_t>(row)];
}

// Ports show as plain decimal numbers, without digit groups.
QString port(int value) {
    return QString::number(value);
}

} // namespace

// The values must come in the order the lead-in names them, as neither their number nor their
// meaning is checked. In English, CallStarted with "host" and "5000" gives "Remote computer /
// port: host / 5000. Calling...".
QString build(bool greek, Row row, const QStringList& values) {
    const Texts& texts = textsOf(row);
    const char16_t* leadIn = greek ? texts.greekLeadIn : texts.englishLeadIn;
    const char16_t* outcome = greek ? texts.greekOutcome : texts.englishOutcome;
    // No length is passed, so fromUtf16 reads each literal up to its terminating zero.
    return QString::fromUtf16(leadIn) + values.join(QStringLiteral(" / ")) + QStringLiteral(". ") +
           QString::fromUtf16(outcome);
}

// Shows RemoteHost, to match a lead-in that says "Remote computer"; rows that say "IP address" get
// an IP instead.
QString forCallStarted(const Parlavox& p) {
    return build(p.IsGreek, Row::CallStarted, {p.RemoteHost, port(p.RemotePort)});
}

QString forWaitStarted(const Parlavox& p) {
    return build(p.IsGreek, Row::WaitStarted, {port(p.LocalPort)});
}

// Only the language comes from p here; RemoteHost and RemotePort are not consulted.
QString forConnectionBeingMade(const Parlavox& p, const QString& ip, int peerPort) {
    return build(p.IsGreek, Row::ConnectionBeingMade, {ip, port(peerPort)});
}

// Pairs the caller's address with the local port, the one the lead-in names, not the caller's own
// port.
QString forCallRejected(const Parlavox& p, const QString& callerIp) {
    return build(p.IsGreek, Row::CallRejected, {callerIp, port(p.LocalPort)});
}

QString forGreetingsExchanged(const Parlavox& p) {
    return build(p.IsGreek, Row::GreetingsExchanged, {p.RemoteIP, port(p.RemotePort)});
}

QString forNoConnection(const Parlavox& p) {
    return build(p.IsGreek, Row::NoConnection, {p.RemoteHost, port(p.RemotePort)});
}

QString forDisconnected(const Parlavox& p) {
    return build(p.IsGreek, Row::Disconnected, {p.RemoteIP, port(p.RemotePort)});
}

// Differs from forDisconnected only in Greek, where the outcome addresses the user; the English
// texts are the same.
QString forClosedByUser(const Parlavox& p) {
    return build(p.IsGreek, Row::ClosedByUser, {p.RemoteIP, port(p.RemotePort)});
}

QString forWaitStopped(const Parlavox& p) {
    return build(p.IsGreek, Row::WaitStopped, {port(p.LocalPort)});
}

QString forCallCancelled(const Parlavox& p) {
    return build(p.IsGreek, Row::CallCancelled, {p.RemoteHost, port(p.RemotePort)});
}

// Ends like forWaitStarted but leads with the public address and port in place of the local port.
QString forWaitForwarded(const Parlavox& p, const QString& publicAddress, int publicPort) {
    return build(p.IsGreek, Row::WaitForwarded, {publicAddress, port(publicPort)});
}

// Both rows show the local port and differ only in the reason given.
QString forWaitNotForwarded(const Parlavox& p, bool refused) {
    return build(p.IsGreek, refused ? Row::WaitNotForwardedRefused : Row::WaitNotForwardedNoRouter,
                 {port(p.LocalPort)});
}

// Takes the same values as forWaitForwarded under the same lead-in; only the outcome differs.
QString forPublicAddress(const Parlavox& p, const QString& publicAddress, int publicPort) {
    return build(p.IsGreek, Row::PublicAddress, {publicAddress, port(publicPort)});
}

// The row must have a lead-in that names an IP address and a local port, as PlainCallerRefused and
// CallerHandshakeFailed do.
QString forCallerTurnedAway(const Parlavox& p, Row row, const QString& ip) {
    return build(p.IsGreek, row, {ip, port(p.LocalPort)});
}

// Address and port are arguments, so the line does not depend on what p holds; keyAccepted passes
// the socket's and builds the line before it updates the connection status.
QString forPeerKeyRefused(const Parlavox& p, const QString& ip, int peerPort) {
    return build(p.IsGreek, Row::PeerKeyRefused, {ip, port(peerPort)});
}

// Fits rows led by "Remote computer / port", such as TlsNotSpoken, HandshakeFailed and
// TamperedBeforeChat.
QString forCallFailed(const Parlavox& p, Row row) {
    return build(p.IsGreek, row, {p.RemoteHost, port(p.RemotePort)});
}

// Shows RemoteIP where forCallFailed shows RemoteHost, so it fits rows such as Tampered, whose
// lead-in names an IP address.
QString forChatFailed(const Parlavox& p, Row row) {
    return build(p.IsGreek, row, {p.RemoteIP, port(p.RemotePort)});
}

} // namespace StatusLine
