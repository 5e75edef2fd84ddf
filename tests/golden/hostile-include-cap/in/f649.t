#include "f650.t"
