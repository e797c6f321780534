/* A library planted under the names of a program's libraries in the folder it runs in: when the
   loader takes it, its constructor leaves the file "planted_library_loaded" there. */
#include <stdio.h>

__attribute__((constructor)) static void announceLoading(void) {
	FILE * f = fopen("planted_library_loaded", "a");
	if (f != NULL) {
		fputs("loaded\n", f);
		fclose(f);
	}
}
