#include "f429.t"
