#ifndef KOR_VectorStateH
#define KOR_VectorStateH

/*! \file KOR_VectorState.h
	The state of the upper halves of the vector registers of the calling thread (x86-64).

	Code compiled for SSE, as all of this suite is, runs much slower while the upper halves of
	the AVX registers are in use: every SSE instruction then merges with them, and some
	processors even save and restore them at each change between SSE and AVX code, such as a
	call of the C library's exp or fma. The state belongs to a thread and a new thread starts
	with that of the thread that creates it. Code that leaves the upper halves in use without
	a VZEROUPPER (Qt's AVX2 pixel fills do) thus slows down every thread that its thread starts
	afterwards, for the thread's whole life. A thread that computes, started by a thread that
	paints, clears the state first (clearUpperVectorState()).
*/

namespace KOR {

/*! Ends the use of the upper halves of the vector registers on the calling thread (VZEROUPPER)
	on a processor with AVX; does nothing on any other. Leaves the lower 128 bits of every
	register, and thus all SSE values, unchanged. Costs a few cycles.
*/
void clearUpperVectorState();

/*! True when the processor reports (XGETBV with ECX = 1) the upper halves of the vector
	registers of the calling thread as in use: bit 2 (upper 128 bits of YMM0-15) or bit 6
	(upper 256 bits of ZMM0-15). False on a processor that cannot tell (no XGETBV1).
*/
bool upperVectorStateInUse();

/*! True when upperVectorStateInUse() can give an answer on this processor. */
bool upperVectorStateKnown();

} // namespace KOR

#endif // KOR_VectorStateH
