#include "f946.t"
