#include "f522.t"
