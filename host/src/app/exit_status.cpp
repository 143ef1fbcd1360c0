/*
 * Maps a program result to a process exit status, keeping errors nonzero.
 */
#include "exit_status.h"

int exitStatus(int result) { return result >= 0 && result <= 255 ? result : 1; }
