#include "f404.t"
