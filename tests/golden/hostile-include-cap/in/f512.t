#include "f513.t"
