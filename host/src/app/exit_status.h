// The process's exit status for the program's result. A status keeps only
// its low eight bits, so a result such as the scene loop's 256 would read
// as a normal end: every result that would not survive that stays non-zero.
#pragma once

// 0 to 255 as they are; every other result 1.
int exitStatus(int result);
