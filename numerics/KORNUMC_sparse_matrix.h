#ifndef KORNUMC_sparse_matrixH
#define KORNUMC_sparse_matrixH

/*! Kernels of the sparse matrices: products, ILU(0) factorisation without fill-in
	and the solution with its factors, for element-index (EID) and compressed-row
	(CSR) storage, each scalar and with small dense bs x bs blocks.

	Element-index storage: n rows of m slots, slot k of row i at position i*m + k.
	The real entries of a row come first in increasing column order; the surplus
	slots after them repeat the last real column and hold 0.0.

	Compressed-row storage: row i at positions ia[i] .. ia[i+1]-1, columns increasing.
	The transposed tables list for column c the rows with an entry in it, ascending,
	at jaT[iaT[c]] .. jaT[iaT[c+1]-1].

	Block storage: the tables address bs x bs blocks of bs*bs consecutive doubles,
	stored column by column (entry (r,c) of a block at offset c*bs + r); vectors
	hold n*bs values.

	Factors written by the ILU(0) kernels in place of the values: for j < i the value
	is L(i,j), the diagonal holds L(i,i) (the pivot), for j > i the value is U(i,j) of
	a unit upper triangular U. Block form: lower blocks hold L blocks, the diagonal
	block its own Crout factors (L with diagonal in the lower triangle, unit U in the
	strict upper triangle), upper blocks P^-1 * B.

	Every row must hold its diagonal and rows must be sorted; the EID and symmetric
	CSR factorisations also need a structurally symmetric pattern. No kernel allocates.
	Walks never leave a row, so a missing diagonal cannot make a kernel read outside
	the arrays; the factorisations report it as a zero pivot.

	The factorisations return 0 on success, otherwise the 1-based (scalar) row of the
	first zero pivot; they stop there, leaving the rows before it factorised.
	b and res must not overlap.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! The team size of the parallel products from now on (every thread, process-wide):
	'threads' > 1 a team of that size, 1 the calling thread alone, 0 (the start) the
	default team for products of 4096 rows and more, the calling thread below. The model
	sets the team of its evaluation, so that no parallel region of a run switches team
	sizes. Results do not depend on it.
*/
void kornum_spmat_set_team_size(int threads);

/* --- element-index storage --- */

/*! res = A*b; runs its own OpenMP parallel region. m = 5, 7, 10, 14 and 15 use the unrolled forms. */
void kornum_spmat_eid_multiply(int n, int m, const unsigned int * index, const double * data,
							   const double * b, double * res);
void kornum_spmat_eid_multiply5(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_spmat_eid_multiply7(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_spmat_eid_multiply10(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_spmat_eid_multiply14(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_spmat_eid_multiply15(int n, const unsigned int * index, const double * data, const double * b, double * res);

/*! ILU(0) in place. Returns 0 or the 1-based row of the first zero pivot. */
int kornum_spmat_eid_ilu(int n, int m, const unsigned int * index, double * data);

/*! Solves L*U*x = b with the factors of kornum_spmat_eid_ilu; x replaces b. */
void kornum_spmat_eid_backsolve(int n, int m, const unsigned int * index, const double * data, double * b);

/*! Row positions for kornum_spmat_eid_backsolve_split, 2n values: split[2i] counts the slots of
	row i with a column below i, split[2i+1] is the first slot with a column above i (m when there
	is none). Row i holds its diagonal at slot split[2i] when split[2i+1] > split[2i].
	The rows must be sorted, as the element-index rules have them.
*/
void kornum_spmat_eid_row_split(int n, int m, const unsigned int * index, int * split);

/*! kornum_spmat_eid_backsolve with the row positions of kornum_spmat_eid_row_split: the same
	operations in the same order (surplus slots included), so bit for bit its result, without
	testing every slot of every row.
*/
void kornum_spmat_eid_backsolve_split(int n, int m, const unsigned int * index, const double * data,
									  const int * split, double * b);


/* --- compressed-row storage --- */

/*! res = A*b; an empty row gives 0. Serial. */
void kornum_spmat_csr_multiply(int n, const double * data, const unsigned int * ia, const unsigned int * ja,
							   const double * b, double * res);

/*! ILU(0) in place for a structurally symmetric pattern. Returns 0 or the 1-based row of the zero pivot. */
int kornum_spmat_csr_ilu_symm(int n, const unsigned int * ia, const unsigned int * ja, double * data);

/*! ILU(0) in place for any pattern; the rows below a pivot come from the transposed tables. */
int kornum_spmat_csr_ilu_asymm(int n, const unsigned int * ia, const unsigned int * ja,
							   const unsigned int * iaT, const unsigned int * jaT, double * data);

/*! Solves with the factors of either CSR factorisation; x replaces b. */
void kornum_spmat_csr_backsolve(int n, const unsigned int * ia, const unsigned int * ja, const double * data, double * b);


/* --- block storage --- */

/*! Block product in compressed-row storage; bs = 1 uses kornum_spmat_csr_multiply. Serial. */
void kornum_blockspmat_csr_multiply(int n, int bs, const double * data, const unsigned int * ia,
									const unsigned int * ja, const double * b, double * res);

/*! Block product in element-index storage, dispatching to the forms below (bs = 1 to the
	parallel scalar product). Serial for bs > 1.
*/
void kornum_blockspmat_eid_multiply(int n, int m, int bs, const unsigned int * index, const double * data,
									const double * b, double * res);
void kornum_blockspmat_eid_multiply2(int n, int m, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_blockspmat_eid_multiply3(int n, int m, const unsigned int * index, const double * data, const double * b, double * res);
/*! bs = 2 with m = 5 and 7 */
void kornum_blockspmat_eid_multiply10(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_blockspmat_eid_multiply14(int n, const unsigned int * index, const double * data, const double * b, double * res);
/*! bs = 3 with m = 5 and 7 */
void kornum_blockspmat_eid_multiply15(int n, const unsigned int * index, const double * data, const double * b, double * res);
void kornum_blockspmat_eid_multiply21(int n, const unsigned int * index, const double * data, const double * b, double * res);

/*! Block ILU(0) for bs 1, 2 or 3; any other bs leaves the values alone and returns 0.
	Returns 0 or the 1-based scalar row (block row * bs + row in block + 1) of the zero pivot.
*/
int kornum_blockspmat_eid_ilu(int n, int bs, int m, const unsigned int * index, double * data);
int kornum_blockspmat_eid_ilu2(int n, int m, const unsigned int * index, double * data);
int kornum_blockspmat_eid_ilu3(int n, int m, const unsigned int * index, double * data);

/*! Block solution for bs 1, 2 or 3; any other bs does nothing. */
void kornum_blockspmat_eid_backsolve(int n, int bs, int m, const unsigned int * index, const double * data, double * b);
void kornum_blockspmat_eid_backsolve2(int n, int m, const unsigned int * index, const double * data, double * b);
void kornum_blockspmat_eid_backsolve3(int n, int m, const unsigned int * index, const double * data, double * b);

/*! y += A*x for one bs x bs block stored column by column. */
void dense_vec_mult_add(int bs, const double * A, const double * x, double * y);
void dense_vec_mult_add2(const double * A, const double * x, double * y);
void dense_vec_mult_add3(const double * A, const double * x, double * y);

#ifdef __cplusplus
}
#endif

#endif /* KORNUMC_sparse_matrixH */
