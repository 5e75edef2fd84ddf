#include "f940.t"
