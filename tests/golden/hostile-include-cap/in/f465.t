#include "f466.t"
