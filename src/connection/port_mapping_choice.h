#pragma once

class Parlavox;

// Communication, Open the port on the router: turns MapPort over from the item's check mark,
// shows it there and stores it. A wait in progress asks the router at once, or stops asking.
void TogglePortMapping(Parlavox& p);
