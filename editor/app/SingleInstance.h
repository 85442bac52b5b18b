// Only one copy of the editor runs at a time.
#pragma once

// Whether another copy of the editor runs. If so, its frame (found by its
// class name) is brought to the top, and this copy should end.
bool ActivateRunningCopy();
