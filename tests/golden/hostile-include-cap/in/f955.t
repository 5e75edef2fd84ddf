#include "f956.t"
