/*
 * Hands every caller the same function-local static, built at the first call.
 */
#include "StatoShowRoom.h"

StatoShowRoom& StatoShowRoom::delProgramma() {
    static StatoShowRoom stato;
    return stato;
}
