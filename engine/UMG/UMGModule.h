#pragma once
// Start-up of the widget toolkit: its hook into the engine's world clean-up.

// Registers the hook once; later calls do nothing. The viewport empties when a world goes (the
// input routing, engine/Launch, refreshes the hover every frame).
void InitializeUMGModule();
