#ifndef HyrFreedMemoryH
#define HyrFreedMemoryH

/*! Hands the memory that the process has freed but the allocator still keeps back to the system,
	as far as the allocator allows (the GNU C library's; elsewhere nothing happens). Called after
	a window that needed much memory for a while has gone, such as a report preview with its
	pages and pictures: the freed heap would otherwise stay counted to the program until it
	needed that much again.
*/
void release_freed_memory();

#endif // HyrFreedMemoryH
