#include "f181.t"
