// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

// Asks the router in front of this computer to forward a TCP port to it. Every member may block
// for seconds (it waits for the router's answers): call it off the interface thread, one call at
// a time.
class PortMapper {
public:
    enum class Outcome {
        Mapped,
        NoRouter, // nothing answered that could map a port
        Refused,  // a router answered and would not map it
    };

    struct Mapping {
        Outcome outcome = Outcome::NoRouter;
        QString method; // "UPnP" or "NAT-PMP"
        QString publicAddress;
        int publicPort = 0;
        int internalPort = 0;
        // How long the router keeps it unless asked again; zero: until it is removed.
        std::chrono::seconds lease{0};
        QString detail; // the router's own words when it refused
    };

    virtual ~PortMapper() = default;

    // Maps the port, or asks again for a mapping made before (which renews its lease).
    virtual Mapping add(int internalPort, std::chrono::seconds lease) = 0;
    virtual void remove(const Mapping& mapping) = 0;
};

// The desktop's mapper: UPnP IGD through libminiupnpc, else NAT-PMP through libnatpmp.
class RouterPortMapper : public PortMapper {
public:
    RouterPortMapper();
    ~RouterPortMapper() override;
    RouterPortMapper(const RouterPortMapper&) = delete;
    RouterPortMapper& operator=(const RouterPortMapper&) = delete;

    Mapping add(int internalPort, std::chrono::seconds lease) override;
    void remove(const Mapping& mapping) override;

private:
    struct Upnp;
    Mapping addByUpnp(int internalPort, std::chrono::seconds lease);
    Mapping addByNatPmp(int internalPort, std::chrono::seconds lease);

    Upnp* upnp_ = nullptr;
};
