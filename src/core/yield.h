#pragma once

class Parlavox;

// Lets every pending window event (key presses, socket events, timer ticks, repaints) run before
// the caller goes on. Failures of those events are theirs; if the copy ends meanwhile, the caller
// unwinds.
void YieldToEvents(Parlavox& p);
