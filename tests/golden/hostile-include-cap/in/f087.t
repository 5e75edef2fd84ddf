#include "f088.t"
