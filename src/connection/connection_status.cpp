#include "connection_status.h"

#include "connection/arrival_pump.h"
#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

void ShowConnectionStatus(Parlavox& p, SocketControl& socket) {
    p.IsWaiting = false;
    p.IsCalling = false;
    p.IsConnected = false;
    FrmMain& f = p.frmMain();
    f.lblLocalPort->clear();
    f.lblRemoteIP->clear();
    f.lblRemotePort->clear();
    f.shpStatus->setBorderColor(OleColors::Red);
    f.shpStatus->setFillColor(OleColors::Red);
    socket.Close();
    ArrivalPump::of(p).reset();
}
