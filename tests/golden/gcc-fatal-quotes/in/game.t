#include "verbs.t"
