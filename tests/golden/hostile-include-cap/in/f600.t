#include "f601.t"
