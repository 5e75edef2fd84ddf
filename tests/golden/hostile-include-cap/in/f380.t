#include "f381.t"
