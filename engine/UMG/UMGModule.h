#pragma once
// Start-up of the widget toolkit: its hooks into the engine's frame and world clean-up.

// Registers the hooks once; later calls do nothing. The viewport empties when a world goes, and
// the hovered button follows what is under the pointer at the start of every frame.
void InitializeUMGModule();
