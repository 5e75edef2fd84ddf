#include "f361.t"
