#include "f506.t"
