// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/port_mapper.h"

class Parlavox;
class SocketControl;

// What the home router's answer means for the person: the status line of a wait that is still
// listening, and a note in the dialogue log when a chat came to a forwarded wait.
void ShowPortMappingAnswer(Parlavox& p, const PortMapper::Mapping& mapping);
void WritePublicAddressNotice(Parlavox& p, SocketControl& socket);
