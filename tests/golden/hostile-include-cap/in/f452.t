#include "f453.t"
