#include "f394.t"
