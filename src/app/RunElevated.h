#pragma once

// Starts the program's own file again with administrator rights, without
// arguments. False when the file name cannot be read or the shell refused,
// the user's refusal of the elevation included.
bool RunElevated();
// Whether the system can restart a program elevated (Vista and later).
bool SystemCanElevate();
