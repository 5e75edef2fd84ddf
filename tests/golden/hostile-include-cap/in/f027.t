#include "f028.t"
