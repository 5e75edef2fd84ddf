#include "f262.t"
