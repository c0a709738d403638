// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_mapping_status.h"

#include "connection/connection_notice.h"
#include "connection/port_mapping.h"
#include "connection/status_lines.h"
#include "core/log_categories.h"
#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

// Puts the router's answer into words at two moments. While the wait is listening, the answer
// replaces its status line, with the public address and port if mapped, or else with a line that
// tells a refusal from other failures. For the log, the mapping is read from PortMapping's
// current() instead of being passed in.
void ShowPortMappingAnswer(Parlavox& p, const PortMapper::Mapping& mapping) {
    // At info level: QT_LOGGING_RULES="parlavox.portmapping.info=true" shows it.
    qCInfo(lcPortMapping) << mapping.method << int(mapping.outcome) << mapping.publicAddress
                          << mapping.publicPort << mapping.detail;
    FrmMain& f = p.frmMain();
    // Once a call has come in, its own status line stays.
    if (!p.IsWaiting || f.sckControl->State() != SocketControl::sckListening)
        return;
    f.lblStatus->setText(
        mapping.outcome == PortMapper::Outcome::Mapped
            ? StatusLine::forWaitForwarded(p, mapping.publicAddress, mapping.publicPort)
            : StatusLine::forWaitNotForwarded(p, mapping.outcome == PortMapper::Outcome::Refused));
}

// Writes nothing while current() is empty, as when no mapping was asked for, the router turned it
// down or its answer has not come yet.
void WritePublicAddressNotice(Parlavox& p, SocketControl& socket) {
    if (const auto& mapping = p.portMapping().current())
        WriteConnectionNotice(
            p, StatusLine::forPublicAddress(p, mapping->publicAddress, mapping->publicPort),
            socket);
}
