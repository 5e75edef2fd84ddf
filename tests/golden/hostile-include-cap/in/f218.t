#include "f219.t"
