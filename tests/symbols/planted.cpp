// Compiled into both planted libraries (PLANTED_OTHER tells them apart): a library that adds a
// second definition of a global, a function or a class with key function.

#include "planted.h"

int hygrion_planted_duplicate = 1;

int plantedFunction() {
	return plantedInline();
}

PlantedClass::~PlantedClass() {
}

int PlantedClass::value() const {
	return hygrion_planted_duplicate + plantedInline();
}

#ifdef PLANTED_OTHER
// defined only here
int plantedOnlyInOther() {
	return 2;
}
#endif
