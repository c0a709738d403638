#include "wire_protocol.h"

#include "connection/traffic_counters.h"
#include "core/parlavox.h"
#include "platform/socket_control.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

void SendToPeer(Parlavox& p, SocketControl& socket, const QString& text) {
    RunHandler(p, "227", Closing::Focus, [&] {
        if (socket.State() != SocketControl::sckConnected)
            return;
        socket.SendData(text);
        TrafficCounter::add(*p.frmMain().lblBytesSent, text.size());
    });
}
