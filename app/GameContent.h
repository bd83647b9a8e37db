#pragma once
// Every library's authored types, registered once before any content loads,
// and the content-driven settings read at start (the physics layer table).
void RegisterGameContent();
