#include "f787.t"
