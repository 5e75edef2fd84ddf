#include "f326.t"
