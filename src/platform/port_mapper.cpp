// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_mapper.h"

#include <QHostAddress>

#include <algorithm>
#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>
#include <sys/select.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// How long each way of asking waits for a router to answer at all.
constexpr int UpnpDiscoveryMilliseconds = 2000;
// This wait applies to each answer on its own. Adding a mapping by NAT-PMP awaits two answers, so
// that way alone can block for about four seconds, after whatever time UPnP took.
constexpr auto NatPmpAnswerTime = milliseconds(2000);
constexpr char Description[] = "Parlavox";
constexpr char Tcp[] = "TCP";
constexpr int UpnpOnlyPermanentLeases = 725;
constexpr int UpnpConflictInMappingEntry = 718;

QByteArray decimal(long long value) {
    return QByteArray::number(value);
}

// Joins the code and the library's text for it, so 718 gives "UPnP 718 ConflictInMappingEntry".
// For a code without a text only the number is left.
QString upnpReason(int code) {
    const char* text = strupnperror(code);
    return QStringLiteral("UPnP %1%2")
        .arg(code)
        .arg(text ? QStringLiteral(" ") + QString::fromUtf8(text) : QString());
}

// Owns one libnatpmp session with the default gateway.
class NatPmpSession {
public:
    // With no gateway forced, libnatpmp looks up the default one itself. The destructor closes the
    // session only if this succeeded, so callers must check isOpen() before sending.
    NatPmpSession() { open_ = initnatpmp(&session_, 0, 0) >= 0; }
    ~NatPmpSession() {
        if (open_)
            closenatpmp(&session_);
    }
    // A copy would hold the same socket and close it a second time.
    NatPmpSession(const NatPmpSession&) = delete;
    NatPmpSession& operator=(const NatPmpSession&) = delete;

    bool isOpen() const { return open_; }
    natpmp_t& session() { return session_; }

    // The answer to the request just sent; NATPMP_TRYAGAIN when none came in time.
    int answer(natpmpresp_t& response, Clock::duration within) {
        const Clock::time_point deadline = Clock::now() + within;
        for (;;) {
            // Each round sleeps until the socket is readable, libnatpmp is due to resend, or the
            // deadline comes, whichever is first. The read call then takes the answer or repeats
            // the request.
            timeval timeout{};
            getnatpmprequesttimeout(&session_, &timeout);
            // Past the deadline the difference is negative, which select() would reject, so it is
            // raised to zero.
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                std::max(Clock::duration::zero(), deadline - Clock::now()));
            const auto wanted =
                seconds(timeout.tv_sec) + std::chrono::microseconds(timeout.tv_usec);
            // With 2 s left and a resend due in 250 ms, the wait is 250000 microseconds: tv_sec 0,
            // tv_usec 250000. With only 100 ms left, the deadline wins and the wait is 100000.
            const auto wait = std::min<std::chrono::microseconds>(left, wanted);
            timeout.tv_sec = time_t(wait.count() / 1000000);
            timeout.tv_usec = suseconds_t(wait.count() % 1000000);
            // select() overwrites the set, and on Linux the timeout too, so both are filled afresh
            // in each round.
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(session_.s, &readable);
            select(session_.s + 1, &readable, nullptr, nullptr, &timeout);
            const int result = readnatpmpresponseorretry(&session_, &response);
            // The deadline is tested after the read, so an answer that arrives during the last
            // wait still counts. An error ends the loop at once, just as an answer does.
            if (result != NATPMP_TRYAGAIN || Clock::now() >= deadline)
                return result;
        }
    }

private:
    natpmp_t session_{};
    bool open_ = false;
};

} // namespace

// Kept from one call to the next, so that later mappings and removals go to the gateway already
// found without another search.
struct RouterPortMapper::Upnp {
    UPNPUrls urls{};
    IGDdatas data{};
    char lanAddress[64] = {};
    bool urlsSet = false;
    bool usable = false;

    ~Upnp() {
        if (urlsSet)
            FreeUPNPUrls(&urls);
    }

    // Finds the internet gateway device once; a router found stays the one asked.
    bool discover() {
        if (usable)
            return true;
        int error = 0;
        UPNPDev* devices = upnpDiscover(UpnpDiscoveryMilliseconds, nullptr, nullptr,
                                        UPNP_LOCAL_PORT_ANY, 0, 2, &error);
        // An empty search leaves usable false, so the next add searches again.
        if (!devices)
            return false;
        const int found = UPNP_GetValidIGD(devices, &urls, &data, lanAddress, sizeof lanAddress);
        // urls and data hold their own copies of what is needed, so the device list can go before
        // they are used.
        freeUPNPDevlist(devices);
        // Kept apart from usable because the URLs may be filled in for a device that is no usable
        // gateway, and they have to be freed then too.
        urlsSet = found != 0;
        // 1: a connected gateway; 2: one that says it is not connected, which may still map.
        usable = found == 1 || found == 2;
        return usable;
    }

    // Ports and lease travel as decimal text. The null argument is the remote host: connections
    // from any address are forwarded to lanAddress.
    int addMapping(const QByteArray& externalPort, const QByteArray& internalPort,
                   const QByteArray& lease) {
        return UPNP_AddPortMapping(urls.controlURL, data.first.servicetype,
                                   externalPort.constData(), internalPort.constData(), lanAddress,
                                   Description, Tcp, nullptr, lease.constData());
    }
};

RouterPortMapper::RouterPortMapper() = default;

RouterPortMapper::~RouterPortMapper() {
    delete upnp_;
}

PortMapper::Mapping RouterPortMapper::add(int internalPort, seconds lease) {
    const Mapping upnp = addByUpnp(internalPort, lease);
    if (upnp.outcome == Outcome::Mapped)
        return upnp;
    // A router may refuse by one protocol and map by the other; its refusal is told otherwise.
    const Mapping natPmp = addByNatPmp(internalPort, lease);
    // NAT-PMP finding no router must not hide a UPnP refusal: UPnP refused with 718 and NAT-PMP
    // unanswered returns the UPnP result with its detail. If NAT-PMP was refused as well, its
    // refusal is the one returned.
    return natPmp.outcome == Outcome::NoRouter ? upnp : natPmp;
}

PortMapper::Mapping RouterPortMapper::addByUpnp(int internalPort, seconds lease) {
    if (!upnp_)
        upnp_ = new Upnp;
    Mapping mapping;
    mapping.method = QStringLiteral("UPnP");
    mapping.internalPort = internalPort;
    // The mapping still has its default outcome here, NoRouter.
    if (!upnp_->discover())
        return mapping;
    const QByteArray port = decimal(internalPort);
    int result = upnp_->addMapping(port, port, decimal(lease.count()));
    // The router takes no limited lease, so the same mapping is asked for without an end. lease
    // changes as well, because the request below and the returned mapping must both carry the
    // zero.
    if (result == UpnpOnlyPermanentLeases) {
        lease = seconds(0);
        result = upnp_->addMapping(port, port, "0");
    }
    QByteArray publicPort = port;
    // The public port is taken by another mapping, so the router is asked to pick a free one,
    // which it writes into reserved. Internal port 5000 may thus come back as public port 5001. A
    // failure here leaves by the check below, before publicPort is used.
    if (result == UpnpConflictInMappingEntry) {
        char reserved[8] = {};
        result = UPNP_AddAnyPortMapping(upnp_->urls.controlURL, upnp_->data.first.servicetype,
                                        port.constData(), port.constData(), upnp_->lanAddress,
                                        Description, Tcp, nullptr,
                                        decimal(lease.count()).constData(), reserved);
        publicPort = reserved;
    }
    if (result != UPNPCOMMAND_SUCCESS) {
        mapping.outcome = Outcome::Refused;
        mapping.detail = upnpReason(result);
        return mapping;
    }
    char external[40] = {};
    // The mapping stands even when the router does not tell its address; publicAddress is then
    // empty.
    UPNP_GetExternalIPAddress(upnp_->urls.controlURL, upnp_->data.first.servicetype, external);
    mapping.outcome = Outcome::Mapped;
    mapping.publicAddress = QString::fromLatin1(external);
    mapping.publicPort = publicPort.toInt();
    mapping.lease = lease;
    return mapping;
}

PortMapper::Mapping RouterPortMapper::addByNatPmp(int internalPort, seconds lease) {
    Mapping mapping;
    mapping.method = QStringLiteral("NAT-PMP");
    mapping.internalPort = internalPort;
    NatPmpSession session;
    if (!session.isOpen() || sendpublicaddressrequest(&session.session()) < 0)
        return mapping;
    natpmpresp_t response{};
    int result = session.answer(response, NatPmpAnswerTime);
    // Silence or a failed receive counts as no router. Other errors do not end the attempt: the
    // address stays empty and the mapping is still asked for.
    if (result == NATPMP_TRYAGAIN || result == NATPMP_ERR_RECVFROM)
        return mapping;
    // The address arrives in network byte order, while QHostAddress takes a number in host order.
    if (result >= 0)
        mapping.publicAddress =
            QHostAddress(ntohl(response.pnu.publicaddress.addr.s_addr)).toString();
    if (sendnewportmappingrequest(&session.session(), NATPMP_PROTOCOL_TCP, uint16_t(internalPort),
                                  uint16_t(internalPort), uint32_t(lease.count())) < 0)
        return mapping;
    result = session.answer(response, NatPmpAnswerTime);
    if (result == NATPMP_TRYAGAIN)
        return mapping;
    if (result < 0) {
        mapping.outcome = Outcome::Refused;
        mapping.detail = QStringLiteral("NAT-PMP %1").arg(result);
        return mapping;
    }
    mapping.outcome = Outcome::Mapped;
    // The router may grant another port or a shorter time than asked, so both come from its
    // answer: 3600 seconds asked and 1800 granted gives a lease of 1800.
    mapping.publicPort = response.pnu.newportmapping.mappedpublicport;
    mapping.lease = seconds(response.pnu.newportmapping.lifetime);
    return mapping;
}

void RouterPortMapper::remove(const Mapping& mapping) {
    if (mapping.outcome != Outcome::Mapped)
        return;
    // The method text decides which protocol removes the mapping, so it must match what addByUpnp
    // stored.
    if (mapping.method == QLatin1String("UPnP")) {
        // Only the gateway this object found can be asked; without one, nothing is sent.
        if (upnp_ && upnp_->usable)
            UPNP_DeletePortMapping(upnp_->urls.controlURL, upnp_->data.first.servicetype,
                                   decimal(mapping.publicPort).constData(), Tcp, nullptr);
        return;
    }
    NatPmpSession session;
    if (!session.isOpen())
        return;
    // A lifetime of zero asks the router to drop the mapping.
    if (sendnewportmappingrequest(&session.session(), NATPMP_PROTOCOL_TCP,
                                  uint16_t(mapping.internalPort), uint16_t(mapping.publicPort),
                                  0) < 0)
        return;
    natpmpresp_t response{};
    // Waiting gives libnatpmp the chance to resend a lost request before the session closes. The
    // result is not reported.
    session.answer(response, NatPmpAnswerTime);
}
