#include "f636.t"
